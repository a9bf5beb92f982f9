# The Debian package a resort installs: the program and its administrator's tool
# under /opt/sports (the client reads its INI files beside the executable), the
# aliases as a configuration file under /etc/sports, the report designs, a desktop
# entry for the demo resort and the tool's manual page. `cpack -G DEB` in the
# build folder writes sports_<version>_<arch>.deb.
set(SPORTS_PREFIX opt/sports)
set(pkgDir ${PROJECT_SOURCE_DIR}/packaging)
set(pkgBuild ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS sports sportsdb RUNTIME DESTINATION ${SPORTS_PREFIX})
install(FILES ${CMAKE_BINARY_DIR}/src/app/MainImg.rcc DESTINATION ${SPORTS_PREFIX})
if(EXISTS ${PROJECT_SOURCE_DIR}/reports)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/reports DESTINATION ${SPORTS_PREFIX})
endif()
install(FILES ${pkgDir}/databases.ini DESTINATION etc/sports)

# Links are made in the build tree and installed as links.
file(MAKE_DIRECTORY ${pkgBuild})
file(CREATE_LINK /etc/sports/databases.ini ${pkgBuild}/databases.ini SYMBOLIC)
file(CREATE_LINK /${SPORTS_PREFIX}/sportsdb ${pkgBuild}/sportsdb SYMBOLIC)
install(FILES ${pkgBuild}/databases.ini DESTINATION ${SPORTS_PREFIX})
install(FILES ${pkgBuild}/sportsdb DESTINATION usr/bin)

install(FILES ${pkgDir}/sports-demo.desktop DESTINATION usr/share/applications)
install(FILES ${pkgDir}/sports.svg DESTINATION usr/share/icons/hicolor/scalable/apps)
add_custom_command(OUTPUT ${pkgBuild}/sportsdb.1.gz
                   COMMAND gzip -9 -n -c ${pkgDir}/sportsdb.1 > ${pkgBuild}/sportsdb.1.gz
                   DEPENDS ${pkgDir}/sportsdb.1 VERBATIM)
add_custom_target(manpage ALL DEPENDS ${pkgBuild}/sportsdb.1.gz)
install(FILES ${pkgBuild}/sportsdb.1.gz DESTINATION usr/share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sports)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_SET_DESTDIR OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Resort IT <it@resort.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Ski resort sports back office client (Korean)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Desk program for equipment rental and return, storage, ski club and ski school,\n"
    " instructors, staff lessons, competitions, ski patrol accidents, season lockers,\n"
    " members, weather and their reports, on an embedded SQLite database or a shared\n"
    " PostgreSQL server.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so shlibdeps cannot see them: the SQL drivers, the platform
# plugins, the fonts and Qt's own Korean texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, libqt6sql6-psql, qt6-qpa-plugins, fonts-nanum, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "postgresql-client")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${pkgDir}/postinst;${pkgDir}/postrm;${pkgDir}/conffiles")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

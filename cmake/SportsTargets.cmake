# Precompiled headers: the Qt and standard headers nearly every file includes,
# parsed once per set instead of once per file. Only headers that never change
# belong here, or every edit would rebuild the tree. ccache cannot cache a file
# that uses a precompiled header unless its sloppiness allows it, so a build
# with a compiler launcher keeps them off unless asked.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(pchDefault OFF)
else()
  set(pchDefault ON)
endif()
option(SPORTS_PCH "Precompile the common Qt headers" ${pchDefault})

# The database side links no widgets, so it gets a set of its own.
set(SPORTS_PCH_CORE
  <algorithm> <functional> <memory> <optional> <vector>
  <QDate> <QDateTime> <QDir> <QFile> <QHash> <QList> <QMap> <QObject> <QRegularExpression>
  <QSet> <QString> <QStringList> <QVariant> <QVariantHash> <QVector>
  <QSqlDatabase> <QSqlError> <QSqlQuery> <QSqlRecord>)
set(SPORTS_PCH_WIDGETS ${SPORTS_PCH_CORE}
  <QAction> <QApplication> <QBoxLayout> <QColor> <QComboBox> <QCoreApplication> <QDateEdit>
  <QEvent> <QFileInfo> <QFrame> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView>
  <QKeyEvent> <QLabel> <QLineEdit> <QPainter> <QPlainTextEdit> <QPointer> <QPushButton>
  <QTextEdit> <QTimer> <QToolButton> <QVBoxLayout> <QWidget>)
set(SPORTS_PCH_TESTS ${SPORTS_PCH_WIDGETS}
  <QProcess> <QSignalSpy> <QTemporaryDir> <QTest>)

# sports_pch(target HEADERS ...) gives a target its own precompiled headers;
# sports_pch(target REUSE_FROM other) shares another target's, which is only
# sound when both compile with the same definitions and options.
function(sports_pch target)
  if(NOT SPORTS_PCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "REUSE_FROM" "HEADERS" ${ARGN})
  if(ARG_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
  endif()
endfunction()

# One static library per source folder; every .cpp/.h in the folder belongs to it,
# so adding a screen never needs a CMake edit.
function(sports_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    # Every widget library above the shell compiles like the shell.
    if(TARGET shell AND NOT name STREQUAL "shell")
      sports_pch(${name} REUSE_FROM shell)
    endif()
  else()
    # A subsystem without screens yet still takes part in the dependency chain.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Every tests/<folder>/tst_<name>.cpp becomes one QtTest executable registered with CTest.
function(sports_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/tst_*.cpp)
  foreach(t ${tests})
    get_filename_component(n ${t} NAME_WE)
    add_executable(${n} ${t})
    target_link_libraries(${n} PRIVATE testsupport ${ARG_DEPS})
    sports_pch(${n} REUSE_FROM testsupport)
    # A test includes its own moc output, so the generated collection file is
    # empty; loading the precompiled headers would cost more than compiling it.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${n}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    add_test(NAME ${folder}/${n} COMMAND ${n})
    set_tests_properties(${folder}/${n} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SPORTS_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      TIMEOUT 300)
  endforeach()
endfunction()

#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what a resort gets:
# the files, the declared dependencies, the configuration file, and that the
# packaged tool runs and creates the demo resort.
set -euo pipefail
build="$1"
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb="$(ls "$work"/out/sports_*.deb)"
echo "package: $(basename "$deb")"

contents="$(dpkg-deb -c "$deb")"
for f in ./opt/sports/sports ./opt/sports/sportsdb ./opt/sports/MainImg.rcc ./opt/sports/databases.ini \
         ./etc/sports/databases.ini ./usr/bin/sportsdb ./usr/share/applications/sports-demo.desktop \
         ./usr/share/icons/hicolor/scalable/apps/sports.svg ./usr/share/man/man1/sportsdb.1.gz; do
  grep -qE " $f( ->|\$)" <<<"$contents" || fail "missing $f"
done
if [ -d "$src/reports" ]; then
  for design in "$src"/reports/*; do
    grep -qF "./opt/sports/reports/$(basename "$design")" <<<"$contents" || fail "missing report design $(basename "$design")"
  done
fi
grep -qE " ./opt/sports/databases.ini -> /etc/sports/databases.ini\$" <<<"$contents" || fail "databases.ini is not linked to /etc/sports"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "depends: $depends"
for d in libqt6core6 libqt6widgets6 libqt6sql6 libqt6printsupport6 libqt6serialport6 libqt6network6 \
         libqt6sql6-sqlite libqt6sql6-psql qt6-qpa-plugins fonts-nanum fonts-dejavu-core qt6-translations-l10n libqt6charts6; do
  grep -qE "(^|, )$d( |,|\$)" <<<"$depends" || fail "undeclared dependency $d"
done

dpkg-deb -e "$deb" "$work/control"
grep -qx /etc/sports/databases.ini "$work/control/conffiles" || fail "databases.ini is not a configuration file"
[ -x "$work/control/postinst" ] || fail "no postinst"

dpkg-deb -x "$deb" "$work/root"
grep -q '^Name\[ko\]=스포츠관리' "$work/root/usr/share/applications/sports-demo.desktop" || fail "no Korean name in the desktop entry"
exe="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$work/root/usr/share/applications/sports-demo.desktop")"
[ -x "$work/root$exe" ] || fail "the desktop entry starts $exe, which the package lacks"
zcat "$work/root/usr/share/man/man1/sportsdb.1.gz" | grep -q '^\.SH SYNOPSIS' || fail "manual page"

# The packaged tool does what postinst does.
"$work/root/opt/sports/sportsdb" create --sqlite "$work/demo.db" --demo >/dev/null || fail "packaged sportsdb cannot create the demo resort"
n="$("$work/root/opt/sports/sportsdb" sql --sqlite "$work/demo.db" "SELECT COUNT(*) AS N FROM ZA040MS" | sed -n 2p)"
[ "${n:-0}" -gt 0 ] || fail "the demo resort has no menu"
echo "ok"

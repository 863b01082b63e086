#!/bin/bash
# Installs the build into a temporary prefix, checks the tree and its desktop metadata, then
# builds and runs a program of an engineer's own against the installed CMake package.
# Usage: check_installed_tree.sh BUILD_DIR CONSUMER_SOURCE_DIR
set -euo pipefail
build_dir=$1
consumer_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build_dir" --prefix "$prefix" > /dev/null

for file in \
    bin/mirelt \
    bin/mirelt-cli \
    share/applications/mirelt.desktop \
    share/metainfo/io.github.mirelt.Mirelt.metainfo.xml \
    share/icons/hicolor/32x32/apps/mirelt.png \
    share/icons/hicolor/scalable/apps/mirelt.svg \
    share/doc/mirelt/copyright \
    share/doc/mirelt/changelog.gz \
    share/man/man1/mirelt.1.gz \
    share/man/man1/mirelt-cli.1.gz \
    include/mirelt/equations/equations.h \
    include/mirelt/regions/regions.h \
    include/mirelt/transport/transport.h \
    include/mirelt/properties/properties.h \
    include/mirelt/calculation/calculation.h \
    include/mirelt/tables/tables.h \
    include/mirelt/wet_steam/wet_steam.h \
    include/mirelt/diagram/diagram.h \
    lib/cmake/Mirelt/MireltConfig.cmake \
    lib/libmirelt_equations.a \
    lib/libmirelt_regions.a \
    lib/libmirelt_transport.a \
    lib/libmirelt_properties.a \
    lib/libmirelt_calculation.a \
    lib/libmirelt_tables.a \
    lib/libmirelt_wet_steam.a \
    lib/libmirelt_diagram.a; do
  [ -f "$prefix/$file" ] || { echo "missing from the installed tree: $file"; exit 1; }
done
[ -x "$prefix/bin/mirelt" ] || { echo "bin/mirelt is not executable"; exit 1; }
# The command-line tool runs without a display: no Qt at all.
if ldd "$prefix/bin/mirelt-cli" | grep -i qt; then
  echo "bin/mirelt-cli links Qt"
  exit 1
fi
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/mirelt-cli" state p 1 --show T |
  grep -qx 'Температура  453.04000  К' || { echo "bin/mirelt-cli did not compute 1 MPa"; exit 1; }
man -l "$prefix/share/man/man1/mirelt-cli.1.gz" > /dev/null 2>&1 ||
  { echo "the manual page of mirelt-cli does not format"; exit 1; }
if grep -rl 'include <Q' "$prefix/include"; then
  echo "an installed header pulls in Qt"
  exit 1
fi
file "$prefix/share/icons/hicolor/32x32/apps/mirelt.png" | grep -q '32 x 32' ||
  { echo "the menu icon is not 32 x 32"; exit 1; }

desktop-file-validate "$prefix/share/applications/mirelt.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.mirelt.Mirelt.metainfo.xml"

# Only the installed package: no path into the source or build tree.
cmake -S "$consumer_dir" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$prefix" > /dev/null
cmake --build "$work/consumer" > /dev/null
# IF97: Ts(1 MPa) = 453.035632 K; the enthalpies at 1 MPa and the row of 100 °C to the
# digits the results table shows.
expected_saturation="Ts  = 453.035632 K
h'  = 762.683 kJ/kg
h'' = 2777.120 kJ/kg"
actual=$("$work/consumer/saturation_at_1mpa")
[ "$actual" = "$expected_saturation" ] || {
  printf 'saturation_at_1mpa printed:\n%s\nexpected:\n%s\n' "$actual" "$expected_saturation"
  exit 1
}
"$work/consumer/result_rows" | grep -qx 'Давление | 0.10141797800 | МПа' ||
  { echo "result_rows did not give the saturation pressure of 100 °C"; exit 1; }
# IAPWS R12-08 at 373.15 K and 1000 kg/m³, R1-76 at 373.15 K.
expected_transport="mu    = 307.883622 uPa s
sigma = 58.91 mN/m"
actual=$("$work/consumer/transport_at_100c")
[ "$actual" = "$expected_transport" ] || {
  printf 'transport_at_100c printed:\n%s\nexpected:\n%s\n' "$actual" "$expected_transport"
  exit 1
}
echo "installed tree, desktop metadata and consumer project: ok"

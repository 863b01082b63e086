#!/bin/bash
# Builds the .deb and checks its name, dependencies and files; lintian must find no error.
# Usage: check_debian_package.sh BUILD_DIR
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$work" > /dev/null)
package=$(ls "$work"/mirelt_*_amd64.deb)

info=$(dpkg-deb --info "$package")
for field in 'Package: mirelt' 'Section: science' 'Maintainer: ' 'Description: '; do
  grep -q "^ $field" <<< "$info" || { echo "control field missing: $field"; exit 1; }
done
depends=$(dpkg-deb --field "$package" Depends)
for dependency in libqt6widgets6 fonts-liberation qt6-translations-l10n; do
  grep -q "$dependency" <<< "$depends" || { echo "no dependency on $dependency: $depends"; exit 1; }
done

contents=$(dpkg-deb --contents "$package" | awk '{print $6}')
for file in \
    ./usr/bin/mirelt \
    ./usr/bin/mirelt-cli \
    ./usr/share/man/man1/mirelt-cli.1.gz \
    ./usr/share/applications/mirelt.desktop \
    ./usr/share/metainfo/io.github.mirelt.Mirelt.metainfo.xml \
    ./usr/share/icons/hicolor/32x32/apps/mirelt.png \
    ./usr/share/icons/hicolor/scalable/apps/mirelt.svg \
    ./usr/share/doc/mirelt/copyright \
    ./usr/share/man/man1/mirelt.1.gz \
    ./usr/lib/cmake/Mirelt/MireltConfig.cmake; do
  grep -qx -- "$file" <<< "$contents" || { echo "not in the package: $file"; exit 1; }
done

status=0
report=$(lintian --fail-on error "$package" 2>&1) || status=$?
grep -v 'running with root privileges' <<< "$report" || true
[ "$status" -eq 0 ] || { echo "lintian found errors"; exit 1; }
echo "debian package: ok"

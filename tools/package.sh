#!/usr/bin/env bash
# Builds the Debian package build-package/plenko_<version>_<arch>.deb: a Release
# build for the prefix /usr with Debian's hardening flags, packed by cpack from
# the install rules, then checked by lintian (errors fail, warnings are shown).
#
#   bash tools/package.sh          then   sudo apt install ./build-package/plenko_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
build=build-package
# Debian's compiler and linker flags, with every hardening feature (bind now
# included); given on each run, so a build folder never keeps stale ones.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
  >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/plenko_*.deb
(cd "$build" && cpack -G DEB)
lintian --fail-on error "$build"/plenko_*.deb
echo "Built $(ls "$build"/plenko_*.deb)"

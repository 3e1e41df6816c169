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
# CMake takes the compiler and linker flags from the environment when it first
# configures a build folder; Debian keeps its preprocessor flags apart.
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/plenko_*.deb
(cd "$build" && cpack -G DEB)
lintian --fail-on error "$build"/plenko_*.deb
echo "Built $(ls "$build"/plenko_*.deb)"

#!/usr/bin/env bash
# Builds everything with the tests and runs them three ways:
#  1. the normal build: unit tests, screen tests painted off screen, the soak,
#     the package; everything but the real-window tests (label "window");
#  2. the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer,
#     the real window under Xvfb included (among it a short storm of input):
#     the window tests run once, in the build where they find the most;
#  3. a short run of each fuzz target (clang's libFuzzer) on its seeds.
# Each build keeps its own folder, so running it again rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
jobs=$(nproc)

echo "== Build and test (all but the real window)"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build-test -j"$jobs"
(cd build-test && ctest --output-on-failure -j"$jobs" -LE window)

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer, the real window included"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DPLENKO_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs")

echo "== Short fuzz runs"
CC=clang-14 CXX=clang++-14 cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=ON >/dev/null
cmake --build build-fuzz -j"$jobs"
(cd build-fuzz && ctest --output-on-failure)
echo "All tests passed."

#!/usr/bin/env bash
# Installs the build into a temporary prefix and compiles each installed header of the control
# library on its own against the installed CMake package.
set -euo pipefail
build_dir=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/prefix" --component dev >/dev/null
cmake --install "$build_dir" --prefix "$work/prefix" --component controls >/dev/null
cmake -S "$source_dir/tests/packaging/headers" -B "$work/check" -G Ninja \
  -DCMAKE_PREFIX_PATH="$work/prefix" | grep 'installed headers'
cmake --build "$work/check" -j "${KELVO_JOBS:-2}" >/dev/null

#!/usr/bin/env bash
# Installs the build into a temporary prefix and builds a host program against the installed
# control library with find_package(KelvoControls), then runs it.
set -euo pipefail
build_dir=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
cmake -S "$source_dir/examples/host-program" -B "$work/host" -G Ninja \
  -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/host" >/dev/null
LD_LIBRARY_PATH="$work/prefix/lib:$work/prefix/lib/x86_64-linux-gnu" QT_QPA_PLATFORM=offscreen \
  "$work/host/host-example"

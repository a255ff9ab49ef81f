#!/usr/bin/env bash
# Installs the build into a temporary prefix and loads the installed Designer plugin the way
# Designer finds it (QT_PLUGIN_PATH), with nothing pointing at the build tree: the plugin must
# find the control library through its own run path.
set -euo pipefail
build_dir=$1
probe=$2
plugin_dir=$3 # relative to the prefix
expected=$4   # number of controls
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
plugins="$work/prefix/$(dirname "$plugin_dir")"
out=$(env -u LD_LIBRARY_PATH QT_PLUGIN_PATH="$plugins" QT_QPA_PLATFORM=offscreen "$probe" "$plugins/designer")
echo "$out"
created=$(grep -c '^created ' <<<"$out" || true)
if [ "$created" -ne "$expected" ]; then
  echo "expected $expected controls created through the installed plugin, got $created" >&2
  exit 1
fi

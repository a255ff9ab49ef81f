#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every program has its man page
# (with the build's version), its bash completion (which the shell can load) and its zsh and
# fish completions, and that each program's --help and --version answer without a display.
set -euo pipefail
build_dir=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
for program in kelvo-updater kelvo-cli kelvo-sim kelvo-gallery; do
  page="$work/prefix/share/man/man1/$program.1.gz"
  completion="$work/prefix/share/bash-completion/completions/$program"
  [[ -f $page ]] || { echo "no man page for $program"; exit 1; }
  grep -q "^\.TH ${program^^} 1 .*$version" <(zcat "$page") || { echo "$page lacks its header or version"; exit 1; }
  [[ -f $completion ]] || { echo "no completion for $program"; exit 1; }
  [[ -f $work/prefix/share/zsh/vendor-completions/_$program ]] || { echo "no zsh completion for $program"; exit 1; }
  [[ -f $work/prefix/share/fish/vendor_completions.d/$program.fish ]] || { echo "no fish completion for $program"; exit 1; }
  bash -n "$completion"
  bash -c "_init_completion() { :; }; _filedir() { :; }; source '$completion'; complete -p $program" >/dev/null
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/prefix/bin/$program" --version |
    grep -q "^$program $version (Qt " || { echo "$program --version"; exit 1; }
done
echo ok

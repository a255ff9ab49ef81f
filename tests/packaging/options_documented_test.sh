#!/usr/bin/env bash
# Every option that a program's --help lists (for kelvo-cli: of every command) is in its man
# page and in its bash, zsh and fish completions; each man page formats without a warning and
# has FILES, ENVIRONMENT and EXIT STATUS; the completions load, and complete the command word
# after an option's value as the README writes it (kelvo-cli --port /dev/ttyUSB0 flash ...).
#   options_documented_test.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$1
pkg=$2/packaging
failed=0
problem() {
  echo "$*"
  failed=1
}
for shell in zsh fish; do
  command -v "$shell" >/dev/null || { echo "$shell is missing (scripts/setup installs it)"; exit 1; }
done

# The option names of a --help text: the lines that start with an option, left column only.
help_options() {
  grep -E '^ {1,4}-' | sed -E 's/^ +//; s/ {2,}.*//' |
    grep -oE '(^|[ ,])--?[A-Za-z0-9][A-Za-z0-9-]*' | tr -d ' ,' | sort -u
}
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/$1" "${@:2}"; }
# The man page as a reader sees its words: \- is -, fonts switched off.
man_words() { sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$pkg/man/$1.1"; }
has_word() { grep -qE -- "(^|[^A-Za-z0-9-])$2([^A-Za-z0-9-]|\$)" "$1"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for program in kelvo-updater kelvo-cli kelvo-sim kelvo-gallery; do
  run "$program" --help >"$work/help"
  if [[ $program == kelvo-cli ]]; then
    # Every command's own options too.
    for command in $(sed -n '/^Commands:/,/^$/p' "$work/help" | awk 'NF > 1 { print $1 }'); do
      run kelvo-cli "$command" --help >>"$work/help"
    done
  fi
  help_options <"$work/help" >"$work/options"
  [[ -s $work/options ]] || problem "$program --help lists no options"
  man_words "$program" >"$work/man"
  for section in FILES ENVIRONMENT 'EXIT STATUS'; do
    grep -q "^\.SH \"\?$section\"\?\$" "$work/man" || problem "man $program has no $section section"
  done
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$pkg/man/$program.1" 2>&1 >/dev/null) || true
  [[ -z $warnings ]] || problem "man $program formats with warnings: $warnings"
  while read -r option; do
    has_word "$work/man" "$option" || problem "$program $option is not in its man page"
    has_word "$pkg/bash-completion/$program" "$option" ||
      problem "$program $option is not in its bash completion"
    has_word "$pkg/zsh-completion/_$program" "$option" ||
      problem "$program $option is not in its zsh completion"
    if [[ $option == --* ]]; then
      grep -qE -- "-l ${option#--}( |\$)" "$pkg/fish-completion/$program.fish"
    else
      grep -qE -- "-s ${option#-}( |\$)" "$pkg/fish-completion/$program.fish"
    fi || problem "$program $option is not in its fish completion"
  done <"$work/options"

  bash -n "$pkg/bash-completion/$program"
  zsh -n "$pkg/zsh-completion/_$program"
  fish -n "$pkg/fish-completion/$program.fish"
done

# zsh finds each completion function by its file name.
zsh -f -c "fpath=('$pkg/zsh-completion' \$fpath); autoload -Uz compinit; compinit -u -d '$work/zcompdump'
  for p in kelvo-updater kelvo-cli kelvo-sim kelvo-gallery; do
    [[ \${_comps[\$p]} == _\$p ]] || { print \"zsh does not complete \$p\"; exit 1; }
  done" || failed=1

# What a completion offers for the last word of a command line, in bash and in fish.
bash_offers() {
  bash -c '
    _init_completion() { words=("${COMP_WORDS[@]}"); cword=$COMP_CWORD; cur=${words[cword]}; prev=${words[cword-1]}; }
    _filedir() { COMPREPLY=(); }
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _kelvo_cli; printf "%s\n" "${COMPREPLY[@]}"' \
    _ "$pkg/bash-completion/kelvo-cli" "$@"
}
fish_offers() {
  fish -c "source '$pkg/fish-completion/kelvo-cli.fish'; complete -C '$*'" | cut -f1
}
while IFS='|' read -r name line offered; do
  read -ra words <<<"$line"
  [[ $line == *' ' ]] && words+=("")
  # Read whole before grep: grep -q leaving early would end the writer with SIGPIPE, which
  # pipefail counts as a failure.
  bash_said=$(bash_offers "${words[@]}")
  fish_said=$(fish_offers "$line")
  grep -qx -- "$offered" <<<"$bash_said" || problem "bash: $name: '$line' does not offer $offered"
  grep -qx -- "$offered" <<<"$fish_said" || problem "fish: $name: '$line' does not offer $offered"
done <<'ROWS'
CommandAfterThePortsValue|kelvo-cli --port /dev/ttyUSB0 fl|flash
CommandAfterSeveralValues|kelvo-cli --baud 57600 --timeout 5 te|test
VerbAfterThePortsValue|kelvo-cli --port /dev/ttyUSB0 presets |list
CommandsOwnOptionAfterValues|kelvo-cli --trace t.txt --port /dev/ttyUSB0 doctor --f|--fix
CommandAfterHelp|kelvo-cli help fl|flash
ROWS

[[ $failed == 0 ]] && echo ok
exit "$failed"

#!/bin/bash
# The --port completions of kelvo-cli and kelvo-updater (bash, zsh, fish) against device names
# that hold shell code, blanks and quotes: each name is one candidate, as it is, and nothing in
# a name is run. /dev is a folder of the test's in a mount namespace of its own, so the
# machine's devices are left alone.
set -euo pipefail
src=$1
if [[ ${KELVO_IN_NAMESPACE:-} != 1 ]]; then
  if ! unshare -m true 2>/dev/null; then
    echo "SKIP: no mount namespace here (unshare -m needs root)"
    exit 0
  fi
  KELVO_IN_NAMESPACE=1 exec unshare -m --propagation private "$0" "$@"
fi

work=$(mktemp -d)
cleanup() {
  local status=$?
  cd /
  umount /dev 2>/dev/null || true
  umount "$work/dev/null" 2>/dev/null || true
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
dev=$work/dev
mkdir -p "$dev/serial/by-id"
touch "$dev/null"
mount --bind /dev/null "$dev/null"
names=(
  'ttyUSB$(touch ran-dollar)'
  'ttyUSB`touch ran-backtick`'
  'ttyACM0'
  "serial/by-id/usb-My Adapter 'quoted' \"x\"-if00"
)
for n in "${names[@]}"; do : >"$dev/$n"; done
mount --bind "$dev" /dev
# A name that was run would leave its file here.
cd "$work"

expected=$(for n in "${names[@]}"; do printf '%s\n' "/dev/$n"; done | sort)
fail=0
check() { # shell program got
  local got
  got=$(printf '%s\n' "$3" | grep -v '^$' | sort)
  if [[ $got != "$expected" ]]; then
    echo "FAIL: $1 $2 offers:"; printf '%s\n' "$got"; fail=1
  fi
}

for program in kelvo-cli kelvo-updater; do
  # bash, with stand-ins for bash-completion's helpers: only the ports are looked at.
  got=$(bash -c '
    _init_completion() { cur=${COMP_WORDS[COMP_CWORD]}; prev=${COMP_WORDS[COMP_CWORD-1]}; words=("${COMP_WORDS[@]}"); cword=$COMP_CWORD; }
    _filedir() { :; }
    compopt() { :; }
    source "$1"
    COMP_WORDS=("$2" --port /dev/); COMP_CWORD=2
    ${3}
    printf "%s\n" "${COMPREPLY[@]}"' _ "$src/packaging/bash-completion/$program" "$program" \
      "$([[ $program == kelvo-cli ]] && echo _kelvo_cli || echo _kelvo_updater)")
  check bash "$program" "$got"

  got=$(fish -c "source '$src/packaging/fish-completion/$program.fish'; __${program//-/_}_ports")
  check fish "$program" "$got"

  got=$(zsh -f -c "
    compadd() { local a; [[ \$1 == -a ]] && { for a in \${(P)2}; do print -r -- \$a; done; }; }
    _alternative() { local alt; for alt in \"\$@\"; do [[ \$alt == ports:* ]] && eval \${alt#ports:*:}; done; }
    source '$src/packaging/zsh-completion/_$program' >/dev/null 2>&1 || true
    _${program//-/_}_ports") || true
  check zsh "$program" "$got"
done

for ran in "$work"/ran-*; do
  [[ -e $ran ]] && { echo "FAIL: a device name was run as code: $ran"; fail=1; }
done
[[ $fail == 0 ]] && echo "every port completion offers each name once, as it is, and runs none"
exit $fail

#!/usr/bin/env bash
# Starts kelvo-gallery under Xvfb on a private session bus with the AT-SPI bus, then reads its
# accessibility tree with read_tree.py. Exit 77 (skipped) only when the AT-SPI bus cannot start.
# Usage: run-atspi-test.sh GALLERY_BINARY
set -u
gallery=${1:?gallery binary}
here=$(cd "$(dirname "$0")" && pwd)
skip=77

for tool in dbus-run-session Xvfb /usr/bin/python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is missing (scripts/setup installs it)"
    exit $skip
  fi
done
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ]; then
  echo "SKIP: $launcher is missing (package at-spi2-core)"
  exit $skip
fi

exec dbus-run-session -- bash -s "$gallery" "$here" "$launcher" <<'INNER'
set -u
gallery=$1 here=$2 launcher=$3
skip=77
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
# The bus is up once the launcher answers with its address.
address=
for _ in $(seq 100); do
  address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
  [ -n "$address" ] && break
  sleep 0.1
done
if [ -z "$address" ]; then
  echo "SKIP: the AT-SPI bus did not start"; cat "$work/launcher.log"
  exit $skip
fi

display=
for n in $(seq 120 160); do
  if [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$gallery" >"$work/gallery.log" 2>&1 &
gallery_pid=$!
pids+=($gallery_pid)

# A sanitizer build under a loaded machine takes long to start; the bound is generous.
/usr/bin/python3 "$here/read_tree.py" 120 "$gallery_pid"
status=$?
if [ $status -ne 0 ]; then
  echo "--- gallery log"; cat "$work/gallery.log"
fi
exit $status
INNER

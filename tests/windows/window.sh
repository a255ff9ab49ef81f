# shellcheck shell=bash
# Sourced by tests/windows/run: kelvo-updater.exe under Wine on an Xvfb screen of its own,
# driven by real mouse clicks and keys (xdotool) against the Linux kelvo-sim through ser2net:
# the server's port typed into the port box, Connect, then Test USB, which must bring up the "USB Test:" box, with the status LED lit; the screen
# is kept as window/main-window-windows-usb-test.png.

# The window of this Wine whose title matches the regular expression $1, once shown; prints
# its id.
wine_window() {
  DISPLAY=$display xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1
}

# The main window's title names the product and the version.
main_title='Firmware updater v[0-9]'


window_pixel() { # window_pixel WINDOW X Y: the colour there now, as #rrggbb
  DISPLAY=$display xwd -id "$1" -silent >"$work/window/pixel.xwd" &&
    python3 "$root/tests/windows/xwd-png.py" pixel "$work/window/pixel.xwd" "$2" "$3"
}

# Ends this prefix's Wine server and every program of it, waits for that, and starts a new one.
restart_wineserver() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  wineserver -p 2>/dev/null || true
}

led_is() { [ "$(window_pixel "$main" "$led_x" "$led_y")" = "$1" ]; }
show_windows() {
  local w
  for w in $(DISPLAY=$display xdotool search --onlyvisible --name . 2>/dev/null); do
    echo "    $(DISPLAY=$display xdotool getwindowname "$w")"
  done
}
has_window() { [ -n "$(wine_window "$1")" ]; }
painted() { [ "$(window_pixel "$1" "$2" "$3")" != "#000000" ]; }

# A Wine server of its own for the screen: one that has run programs without a display keeps
# their desktop away from X, and the window would never show. The case ends with the window,
# the link and the screen, and leaves a fresh server to what follows.
run_window_case() {
  echo "== kelvo-updater.exe under Wine, by clicks"
  local dir=$work/window
  mkdir -p "$dir"
  restart_wineserver
  sim_pid=
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  app_pid=
  window_steps "$dir"
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
  [ -z "$app_pid" ] || wait "$app_pid" 2>/dev/null || true
  stop_link
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  restart_wineserver
}

window_steps() {
  local dir=$1
  if ! wait_for 20 has_line "$dir/display"; then
    fail "window: Xvfb did not start ($dir/xvfb.log)"
    return
  fi
  display=:$(head -n1 "$dir/display")
  local side=windows
  if ! start_link "$dir" socket; then
    fail "window: simulator or ser2net did not start ($dir)"
    return
  fi
  (cd "$dir" && DISPLAY=$display exec "$wine" "$win_bin/kelvo-updater.exe" --port "$url" \
    >"$dir/updater.out" 2>&1) &
  app_pid=$!
  pids+=("$app_pid")
  local main started=$SECONDS
  if ! wait_for 120 has_window "$main_title"; then
    fail "window: the main window did not appear ($dir/updater.out); the windows shown:"
    show_windows
    return
  fi
  main=$(wine_window "$main_title")
  local shown_after=$((SECONDS - started))
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$main")"
  # The status LED's centre; grey while disconnected, lime once the processor answers.
  led_x=$((8 + 80 + 21))
  led_y=$((4 + 18 + 12))
  local ok=1
  # The serial server's port typed into the port box (Wine's own COM ports come first in its
  # list), then Connect, below the left group.
  DISPLAY=$display xdotool mousemove --sync $((X + 8 + 80 + 60)) $((Y + 4 + 56 + 11)) click 1
  DISPLAY=$display xdotool key --clearmodifiers ctrl+a
  DISPLAY=$display xdotool type --delay 20 "$url"
  DISPLAY=$display xdotool mousemove --sync $((X + 8 + 121)) $((Y + 292 + 18)) click 1
  if ! wait_for 30 led_is "#00ff00"; then
    ok=0
    echo "  the status LED did not light after Connect: $(window_pixel "$main" "$led_x" "$led_y")"
  fi
  # Test USB, in the left group.
  DISPLAY=$display xdotool mousemove --sync $((X + 8 + 14 + 118)) $((Y + 4 + 124 + 16)) click 1
  if ! wait_for 30 has_window '^USB Test:$'; then
    ok=0
    echo "  no \"USB Test:\" box after Test USB; the windows shown:"
    show_windows
  fi
  # The photograph: the main window with the box laid over it where it stands.
  DISPLAY=$display xwd -id "$main" -silent >"$dir/main.xwd"
  local box over=()
  box=$(wine_window '^USB Test:$')
  if [ -n "$box" ]; then
    local bx by
    eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$box" |
      sed -n 's/^X=/bx=/p; s/^Y=/by=/p')"
    wait_for 20 painted "$box" 8 8 || echo "  the box did not paint itself"
    DISPLAY=$display xwd -id "$box" -silent >"$dir/box.xwd"
    over=("$dir/box.xwd" $((bx - X)) $((by - Y)))
  fi
  python3 "$root/tests/windows/xwd-png.py" png "$dir/main-window-windows-usb-test.png" \
    "$dir/main.xwd" "${over[@]}"
  # The USBTEST request (code 16) went out and its answer came back.
  if ! frames "$dir/sim.trace" | awk '$11 $12 == "0010" { n[$1]++ } END { exit !(n["rx"] && n["tx"]) }'; then
    ok=0
    echo "  no USBTEST exchange in the simulator's trace"
  fi
  if [ $ok = 1 ]; then
    echo "ok   window: shown after ${shown_after} s; Connect and Test USB by clicks, \"USB Test:\" shown ($dir/main-window-windows-usb-test.png)"
  else
    fail "window: Connect and Test USB by clicks ($dir)"
  fi
}

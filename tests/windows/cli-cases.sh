# shellcheck shell=bash
# Sourced by tests/windows/run: kelvo-cli.exe under Wine and the Linux kelvo-cli, each against
# a fresh Linux kelvo-sim behind ser2net, case by case; what the simulator received and sent,
# the exit status, the output and every file written must be the same for both.

wait_for() { # wait_for SECONDS COMMAND...: true once COMMAND succeeds, false after SECONDS
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

has_line() { [ -s "$1" ]; }

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

listening() { # listening PORT: a socket listens on 127.0.0.1:PORT
  local hex
  hex=$(printf ':%04X' "$1")
  awk -v p="$hex" '$2 ~ p"$" && $4 == "0A" { found = 1 } END { exit !found }' /proc/net/tcp
}

# start_link DIR KIND [SIM OPTIONS...]: kelvo-sim on a pseudo-terminal and, for KIND socket or
# rfc2217, ser2net in front of it; KIND com: the pseudo-terminal itself, a COM port under Wine.
# Sets url, sim_pid, ser2net_pid.
com_number=9
start_link() {
  local dir=$1 kind=$2
  shift 2
  "$linux_bin/kelvo-sim" --trace "$dir/sim.trace" "$@" >"$dir/sim.out" 2>"$dir/sim.err" &
  sim_pid=$!
  pids+=("$sim_pid")
  wait_for 10 has_line "$dir/sim.out" || return 1
  local pty port accepter
  pty=$(head -n1 "$dir/sim.out")
  if [ "$kind" = com ]; then
    # The Linux side opens the pseudo-terminal itself; the Windows side as a COM port of the
    # Wine prefix that leads to it.
    if [ "${side:-linux}" = windows ]; then
      ln -sfn "$pty" "$WINEPREFIX/dosdevices/com$com_number"
      url=COM$com_number
    else
      url=$pty
    fi
    return 0
  fi
  port=$(free_port)
  accepter="tcp(nodelay)"
  [ "$kind" = rfc2217 ] && accepter="telnet(rfc2217),tcp(nodelay)"
  cat >"$dir/ser2net.yaml" <<YAML
%YAML 1.1
---
connection: &kelvo
  accepter: $accepter,127.0.0.1,$port
  connector: serialdev,$pty,57600n81,local
  options:
    kickolduser: false
    chardelay: false
YAML
  /usr/sbin/ser2net -n -d -u -c "$dir/ser2net.yaml" >"$dir/ser2net.log" 2>&1 &
  ser2net_pid=$!
  pids+=("$ser2net_pid")
  wait_for 10 listening "$port" || return 1
  url=$kind://127.0.0.1:$port
}

stop_link() {
  kill ${ser2net_pid:+"$ser2net_pid"} ${sim_pid:+"$sim_pid"} 2>/dev/null || true
  [ -z "${ser2net_pid:-}" ] || wait "$ser2net_pid" 2>/dev/null || true
  [ -z "${sim_pid:-}" ] || wait "$sim_pid" 2>/dev/null || true
  ser2net_pid= sim_pid=
  rm -f "$WINEPREFIX/dosdevices/com$com_number"
}

# The frames of a simulator trace, without times.
frames() {
  awk '$3 == "rx" || $3 == "tx" { $1 = ""; $2 = ""; print }' "$1"
}

# client SIDE ARGS...: the Linux or the Windows kelvo-cli, in the current folder.
client() {
  local side=$1
  shift
  if [ "$side" = linux ]; then
    "$linux_bin/kelvo-cli" "$@"
  else
    "$wine" "$win_bin/kelvo-cli.exe" "$@"
  fi
}

# cli_case NAME KIND "OUTPUT FILES" ARGS...: one case on both sides; {URL} in ARGS is the port.
cli_case() {
  local name=$1 kind=$2 outputs=$3
  shift 3
  local side dir args a
  for side in linux windows; do
    dir=$work/cli/$name-$kind/$side
    mkdir -p "$dir"
    cp "$work/cli/inputs/"* "$dir/"
    if ! start_link "$dir" "$kind"; then
      fail "$name over $kind: simulator or ser2net did not start ($dir)"
      stop_link
      return
    fi
    args=()
    for a in "$@"; do
      args+=("${a//\{URL\}/$url}")
    done
    local status=0
    (cd "$dir" && timeout 120 bash -c 'source "$0"; client "$@"' "$work/cli/client.sh" "$side" \
      --port "$url" "${args[@]}" >stdout 2>stderr) || status=$?
    stop_link
    echo "$status" >"$dir/status"
    # The port's URL differs between the two runs; Windows ends lines with CR LF.
    tr -d '\r' <"$dir/stdout" | sed "s|$url|URL|g" >"$dir/stdout.cmp"
    frames "$dir/sim.trace" >"$dir/frames"
  done
  local l=$work/cli/$name-$kind/linux w=$work/cli/$name-$kind/windows ok=1 f
  cmp -s "$l/status" "$w/status" || { ok=0; echo "  exit status: linux $(cat "$l/status"), windows $(cat "$w/status")"; }
  cmp -s "$l/frames" "$w/frames" || { ok=0; echo "  frames differ:"; diff "$l/frames" "$w/frames" | head -n 6; }
  cmp -s "$l/stdout.cmp" "$w/stdout.cmp" || { ok=0; echo "  output differs:"; diff "$l/stdout.cmp" "$w/stdout.cmp" | head -n 6; }
  for f in $outputs; do
    if [ ! -f "$l/$f" ] || ! cmp -s "$l/$f" "$w/$f"; then
      ok=0
      echo "  file $f differs or is missing"
    fi
  done
  if [ "$(cat "$l/status")" != 0 ]; then
    ok=0
    echo "  the Linux kelvo-cli failed: $(head -c 300 "$l/stderr")"
  fi
  if [ $ok = 1 ]; then
    echo "ok   $name over $kind ($(wc -l <"$l/frames") frames)"
  else
    fail "$name over $kind: Windows and Linux differ ($work/cli/$name-$kind)"
  fi
}

# The report of a flash holds times, and the backup's path (the data folder of each system, the
# port in its folder name); the rest must match.
normalise_report() {
  python3 - "$1" <<'PY'
import json, re, sys
def strip(v):
    if isinstance(v, dict):
        return {k: re.sub(r"^.*/\d{8}T\d{6}Z", "", x) if k == "backup" and isinstance(x, str)
                else strip(x) for k, x in v.items()
                if not any(t in k.lower() for t in ("time", "ms", "second", "start", "end", "port"))}
    if isinstance(v, list):
        return [strip(x) for x in v]
    return v
with open(sys.argv[1]) as f:
    print(json.dumps(strip(json.load(f)), sort_keys=True, indent=1))
PY
}

# Ctrl-C in the middle of an update: exit status 130 and SIGNOFF as the last frame to the
# processor, on Windows as on Linux.
ctrl_c_case() {
  local kind=$1 side dir pid status
  for side in linux windows; do
    dir=$work/cli/ctrl-c-$kind/$side
    mkdir -p "$dir"
    cp "$work/cli/inputs/"* "$dir/"
    if ! start_link "$dir" "$kind" --wire-baud 9600; then
      fail "ctrl-c over $kind: simulator or ser2net did not start"
      stop_link
      return
    fi
    (cd "$dir" && exec bash -c 'source "$0"; client "$@"' "$work/cli/client.sh" "$side" \
      --port "$url" flash image.bin --config config.ini >stdout 2>stderr) &
    pid=$!
    pids+=("$pid")
    # Interrupted once a few blocks have gone out (UPDBLOCK, code 240).
    if ! wait_for 60 blocks_sent "$dir/sim.trace" 3; then
      fail "ctrl-c over $kind on $side: the update did not start"
      kill "$pid" 2>/dev/null || true
      stop_link
      continue
    fi
    kill -INT "$(client_pid "$pid")"
    status=0
    wait "$pid" || status=$?
    # The sign-off is on its way through ser2net when the program ends.
    wait_for 5 signed_off "$dir/sim.trace" || true
    stop_link
    local last
    last=$(last_command "$dir/sim.trace")
    if [ "$status" = 130 ] && [ "$last" = 00E0 ]; then
      echo "ok   ctrl-c over $kind on $side (exit 130, SIGNOFF last)"
    else
      fail "ctrl-c over $kind on $side: exit $status, last command $last ($dir)"
    fi
  done
}

# The command code of the last frame the simulator received.
last_command() {
  frames "$1" | awk '$1 == "rx" { cmd = $11 $12 } END { print cmd }'
}

signed_off() { [ "$(last_command "$1")" = 00E0 ]; }

blocks_sent() {
  [ "$(frames "$1" | awk '$1 == "rx" && $11 $12 == "00F0"' | wc -l)" -ge "$2" ]
}

# The program's own process among those below the shell that started it (Wine may start a
# console host beside it).
client_pid() {
  local queue=("$1") p child
  while [ ${#queue[@]} -gt 0 ]; do
    p=${queue[0]}
    queue=("${queue[@]:1}")
    if tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null | grep -q 'kelvo-cli' &&
      ! tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null | grep -q 'bash -c'; then
      echo "$p"
      return
    fi
    for child in $(pgrep -P "$p"); do
      queue+=("$child")
    done
  done
  echo "$1"
}

run_cli_cases() {
  echo "== kelvo-cli.exe against the Linux simulator through ser2net"
  mkdir -p "$work/cli/inputs"
  declare -f client >"$work/cli/client.sh"
  echo "linux_bin='$linux_bin' win_bin='$win_bin' wine='$wine'" >>"$work/cli/client.sh"
  local inputs=$work/cli/inputs
  # A firmware image of 20 blocks and the service password of the built-in settings.
  python3 -c 'import random; random.seed(29); open("'"$inputs"'/image.bin", "wb").write(bytes(random.randrange(256) for _ in range(19 * 1024 + 300)))'
  printf 'KVOR6385\n' >"$inputs/pw.txt"
  : >"$inputs/config.ini"
  # A preset file and an all-presets file to upload, taken from the simulator once.
  local dir=$work/cli/prepare
  mkdir -p "$dir"
  start_link "$dir" socket || { fail "preparing the upload files: no simulator"; stop_link; return; }
  (cd "$dir" && "$linux_bin/kelvo-cli" --port "$url" presets get 5 -o "$inputs/slot5.preset" >/dev/null &&
    "$linux_bin/kelvo-cli" --port "$url" backup -o "$inputs/all.ept" >/dev/null) ||
    fail "preparing the upload files"
  stop_link

  local kind
  for kind in socket rfc2217; do
    cli_case test "$kind" "" test
    cli_case test-json "$kind" "" --json test
    cli_case pin-reset "$kind" "" pin-reset --config config.ini
    cli_case presets-list "$kind" "" presets list
    cli_case presets-list-json "$kind" "" --json presets list
    cli_case presets-get "$kind" "got.preset" presets get 3 -o got.preset
    cli_case presets-put "$kind" "" --yes presets put slot5.preset
    cli_case presets-reset "$kind" "" --yes presets reset 2
    cli_case presets-rename "$kind" "" --yes presets rename 4 WINDOWS
    cli_case backup "$kind" "backup.ept" backup -o backup.ept
    cli_case restore "$kind" "" --yes restore all.ept
    cli_case flash "$kind" "" flash image.bin --report report.json --config config.ini
    cli_case flash-service "$kind" "" flash image.bin --service --password-file pw.txt \
      --report report.json --config config.ini
    local side
    for side in linux windows; do
      normalise_report "$work/cli/flash-$kind/$side/report.json" >"$work/cli/flash-$kind/$side/report.cmp" 2>/dev/null || true
    done
    cmp -s "$work/cli/flash-$kind/linux/report.cmp" "$work/cli/flash-$kind/windows/report.cmp" ||
      fail "flash over $kind: the reports differ beyond their times"
    ctrl_c_case "$kind"
  done

  echo "== kelvo-cli.exe through a Wine COM port on the simulator's pseudo-terminal"
  cli_case test com "" test
  cli_case backup com "backup.ept" backup -o backup.ept
  cli_case flash com "" flash image.bin --report report.json --config config.ini
  doctor_com_case
}

# doctor on Windows: the COM port is listed and opens; --fix has nothing to do.
doctor_com_case() {
  local dir=$work/cli/doctor-com side=windows
  mkdir -p "$dir"
  if ! start_link "$dir" com; then
    fail "doctor on a COM port: the simulator did not start"
    stop_link
    return
  fi
  local status=0 fix_status=0
  (cd "$dir" && timeout 60 "$wine" "$win_bin/kelvo-cli.exe" --port "$url" doctor >stdout 2>stderr) || status=$?
  (cd "$dir" && timeout 60 "$wine" "$win_bin/kelvo-cli.exe" doctor --fix >fix.stdout 2>fix.stderr) || fix_status=$?
  stop_link
  if [ $status = 0 ] && grep -q "^$url: no problem found" <(tr -d '\r' <"$dir/stdout") &&
    [ $fix_status = 0 ] && grep -q "nothing to fix on Windows" "$dir/fix.stderr"; then
    echo "ok   doctor on $url (no problem found; --fix has nothing to do)"
  else
    fail "doctor on a COM port: exit $status / $fix_status ($dir)"
  fi
}

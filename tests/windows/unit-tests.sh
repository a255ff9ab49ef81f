# shellcheck shell=bash
# Sourced by tests/windows/run: the unit tests built for Windows, each program run under Wine.
# Test files that need Linux are not built for Windows (listed in skipped-under-wine.txt by
# CMake); single cases that cannot run under Wine are in wine-skips.txt with their reason.

# The test programs find their DLLs (the build's, the prefix's, MinGW's run time) on WINEPATH.
use_build_dlls() {
  local gcc_dir
  gcc_dir=/usr/lib/gcc/x86_64-w64-mingw32/$(x86_64-w64-mingw32-gcc-posix -dumpversion)
  local path_list=()
  local d
  for d in "$build_dir/build/bin" "$build_dir/prefix/bin" "$build_dir/prefix/lib" "$gcc_dir" /usr/x86_64-w64-mingw32/lib; do
    path_list+=("$(winepath -w "$d" 2>/dev/null)")
  done
  local IFS=';'
  export WINEPATH="${path_list[*]}"
  unset IFS
}

run_unit_tests() {
  echo "== unit tests under Wine"
  local tests_dir=$build_dir/build/bin
  use_build_dlls
  if [ -s "$build_dir/build/skipped-under-wine.txt" ]; then
    echo "not built for Windows (they need Linux):"
    sed 's/^/  /' "$build_dir/build/skipped-under-wine.txt"
  fi
  local filter=-
  local line
  while read -r line; do
    case "$line" in '' | '#'*) continue ;; esac
    filter+="${line%% *}:"
    echo "skipped under Wine: $line"
  done <"$root/tests/windows/wine-skips.txt"
  local exe name log
  for exe in "$tests_dir"/test_*.exe; do
    name=$(basename "$exe" .exe)
    log=$work/$name.log
    if (cd "$work" && timeout 900 "$wine" "$exe" --gtest_brief=1 "--gtest_filter=$filter" >"$log" 2>&1); then
      echo "ok   $name ($(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$log" | head -n1))"
    else
      fail "$name under Wine (log: $log)"
      grep -E '^\[  FAILED  \]' "$log" | sort -u | head -n 40 || true
    fi
  done
}

# A program of another maker's kind: it links the control DLL alone, connects to a control's
# signal by member-function pointer and must receive it (examples/host-program).
run_host_program() {
  echo "== a host program of the control DLL under Wine"
  local log=$work/host-example.log
  use_build_dlls
  if (cd "$work" && timeout 120 "$wine" "$build_dir/build/bin/host-example.exe" -platform offscreen \
    >"$log" 2>&1) && grep -q '^ledStatusChanged: 2' <(tr -d '\r' <"$log"); then
    echo "ok   host-example ($(tr -d '\r' <"$log" | paste -sd' '))"
  else
    fail "host-example under Wine (log: $log)"
    cat "$log"
  fi
}

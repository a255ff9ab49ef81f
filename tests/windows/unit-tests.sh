# shellcheck shell=bash
# Sourced by tests/windows/run: the unit tests built for Windows, each program run under Wine.
# Test files that need Linux are not built for Windows (listed in skipped-under-wine.txt by
# CMake); single cases that cannot run under Wine are in wine-skips.txt with their reason.

run_unit_tests() {
  echo "== unit tests under Wine"
  local tests_dir=$build_dir/build/bin
  local gcc_dir
  gcc_dir=/usr/lib/gcc/x86_64-w64-mingw32/$(x86_64-w64-mingw32-gcc-posix -dumpversion)
  local path_list=()
  local d
  for d in "$tests_dir" "$build_dir/prefix/bin" "$build_dir/prefix/lib" "$gcc_dir" /usr/x86_64-w64-mingw32/lib; do
    path_list+=("$(winepath -w "$d" 2>/dev/null)")
  done
  local IFS=';'
  export WINEPATH="${path_list[*]}"
  unset IFS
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

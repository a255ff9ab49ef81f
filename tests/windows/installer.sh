# shellcheck shell=bash
# Sourced by tests/windows/run: the installer, silently, under Wine. Installed under Program
# Files, the programs keep their settings and history in %APPDATA%\Kelvo updater, which the
# uninstaller leaves; everything else it removes.

run_installer() {
  echo "== installer under Wine"
  local setup
  setup=$(ls "$build_dir"/packages/kelvo-updater-*-setup.exe)
  local drive=$WINEPREFIX/drive_c
  local dest="$drive/Program Files/Kelvo updater"
  rm -rf "$dest"
  if ! timeout 300 "$wine" "$setup" /S >"$work/install.log" 2>&1; then
    fail "the installer failed (log: $work/install.log)"
    return
  fi
  local f missing=0
  for f in kelvo-cli.exe kelvo-updater.exe kelvo-gallery.exe libkelvo-controls.dll Qt6Core.dll \
    platforms/qwindows.dll LICENSES.txt uninstall.exe; do
    [ -f "$dest/$f" ] || { missing=1; fail "installer: $f is not installed"; }
  done
  [ $missing = 0 ] && echo "ok   installed into C:\\Program Files\\Kelvo updater"
  local version
  version=$(cd "$work" && timeout 60 "$wine" 'C:\Program Files\Kelvo updater\kelvo-cli.exe' --version 2>&1 | tr -d '\r')
  if grep -q '[0-9]\.[0-9]' <<<"$version"; then
    echo "ok   kelvo-cli.exe --version from the install folder: $version"
  else
    fail "installer: kelvo-cli.exe --version says '$version'"
  fi
  # The installed program writes its settings under %APPDATA%, never beside itself.
  printf 'KVOR6385\n' >"$work/pw.txt"
  (cd "$work" && timeout 60 "$wine" 'C:\Program Files\Kelvo updater\kelvo-cli.exe' \
    set-service-password --password-file pw.txt >"$work/settings.log" 2>&1) ||
    fail "installer: set-service-password failed ($work/settings.log)"
  local settings
  settings=$(find "$drive/users" -path '*Kelvo updater/config.ini' 2>/dev/null | head -n1)
  if [ -n "$settings" ] && [ ! -e "$dest/config.ini" ]; then
    echo "ok   the installed program keeps its settings in ${settings#"$drive"/}"
  else
    fail "installer: the settings are not under %APPDATA% (found '${settings}')"
  fi
  # Its history of runs goes with the settings too.
  local dir=$work/installed-backup side=windows
  mkdir -p "$dir"
  if start_link "$dir" socket; then
    (cd "$dir" && timeout 120 "$wine" 'C:\Program Files\Kelvo updater\kelvo-cli.exe' \
      --port "$url" backup -o backup.ept >"$dir/stdout" 2>"$dir/stderr") ||
      fail "installer: the installed kelvo-cli.exe could not take a backup ($dir)"
  else
    fail "installer: simulator or ser2net did not start ($dir)"
  fi
  stop_link
  if [ -n "$settings" ] && [ -s "$(dirname "$settings")/history.jsonl" ] &&
    [ ! -e "$dest/history.jsonl" ]; then
    echo "ok   the installed program keeps its history beside its settings"
  else
    fail "installer: the history is not beside the settings under %APPDATA%"
  fi
  # The uninstaller copies itself away and removes the folder from there.
  if ! timeout 120 "$wine" "C:\\Program Files\\Kelvo updater\\uninstall.exe" /S >"$work/uninstall.log" 2>&1; then
    fail "the uninstaller failed (log: $work/uninstall.log)"
    return
  fi
  if wait_for 60 gone "$dest"; then
    echo "ok   uninstalled: the program folder is gone"
  else
    fail "uninstall left: $(cd "$dest" && find . -type f | head -n 5 | tr '\n' ' ')"
  fi
  if [ -n "$settings" ] && [ -f "$settings" ]; then
    echo "ok   the user's settings stay after uninstalling"
  else
    fail "uninstall removed the user's settings"
  fi
}

gone() { [ ! -e "$1" ]; }

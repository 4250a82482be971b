#!/usr/bin/env bash
# Starts the real program (build/app/qor) on a virtual X display at 1920x1080,
# with a settings file in a temporary configuration folder, closes the about
# box and the start dialog, takes a picture of the screen (build/smoke/qor.png) and
# prints the time until the main window was mapped and the memory in use.
# Fails when no window maps within a minute (a stall, never a slow start on
# a loaded machine: the start's speed is bench/bench_Main.cpp's
# BM_ProcessStartToMappedWindow to measure), when a window does not come or
# go within a minute, or above 150 MB. Needs Xvfb and xdotool,
# and a build (tools/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--display" ]; then
  exec bash tools/xvirtuale.sh bash "$0" --display
fi

mkdir -p build/smoke
config=$(mktemp -d)
pid=
finish() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$config"
}
trap finish EXIT

# The settings file: Italian; three horizontal bands, also on the tool bar;
# the desktop's window colour; the default extension; no report styles.
le32() { local v=$(( $1 & 0xFFFFFFFF )); printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24 & 255)))"; }
mkdir -p "$config/qor16"
{ le32 0; le32 0xB4FF96; le32 0xFFFFFF; le32 0; le32 3; le32 1; le32 0xFF00000F; le32 0; le32 0; le32 1; } > "$config/qor16/qorE16.ini"

# Waits up to a minute for a visible window named $1; prints its id.
wait_window() {
  for _ in $(seq 1 12000); do
    if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.005
  done
  echo "no window named '$1'" >&2
  return 1
}

export XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$config/run"
mkdir -m 700 "$config/run"
# qor_smoke gives up after a minute without a mapped window.
read -r pid mapped_ms < <(build/tools/smoke/qor_smoke start build/app/qor)
[ "$mapped_ms" -ge 0 ] || exit 1
main=$(wait_window '^Velmo \* QOR 16\.0')

# Presses key $2 in the window named $1 and waits up to a minute for it to go.
close_window() {
  local id
  id=$(wait_window "$1")
  xdotool windowfocus --sync "$id" key --clearmodifiers "$2" 2>/dev/null || xdotool key --window "$id" "$2"
  for _ in $(seq 1 6000); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.01
  done
  echo "the window '$1' did not close" >&2
  return 1
}

# The about box comes after the first paint; its button closes it. Then the
# start dialog: Enter keeps the new project ("Crea Nuovo Lavoro").
close_window '^Informazioni$' Escape
close_window '^Nuovo Lavoro$' Return
# The new project's graphics window opens inside the main window.
sleep 0.3
build/tools/smoke/qor_smoke shot build/smoke/qor.png
rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
rss_mb=$(( rss_kb / 1024 ))
title=$(xdotool getwindowname "$main")

echo "window: $title"
echo "main window mapped after ${mapped_ms} ms; VmRSS ${rss_mb} MB (limit 150); picture build/smoke/qor.png"
[ "$rss_mb" -le 150 ] || { echo "too much memory" >&2; exit 1; }

#!/usr/bin/env bash
# Runs "$@" on a virtual X display of its own at 1920x1080 and ends the
# display before it returns. Xvfb takes a free display number itself
# (-displayfd) and is waited for on the way out, so a run that follows
# another never meets the last one's display going away under it, as
# xvfb-run -a allowed. Exits with the command's status; when the display
# does not start within a minute, prints the server's log and exits 1.
set -uo pipefail

tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/numero" 2>"$tmp/xvfb.log" &
xvfb=$!
finish() {
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap finish EXIT

# The server writes its number once it takes connections.
for _ in $(seq 1 6000); do
  grep -q '^[0-9]' "$tmp/numero" 2>/dev/null && break
  if ! kill -0 "$xvfb" 2>/dev/null; then break; fi
  sleep 0.01
done
if ! grep -q '^[0-9]' "$tmp/numero" 2>/dev/null; then
  echo "the virtual display did not start" >&2
  sed 's/^/  Xvfb: /' "$tmp/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$tmp/numero")"
"$@"

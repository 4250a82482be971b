#!/usr/bin/env bash
# A working session on the real program (build/app/qor), driven from outside
# by xdotool on a virtual X display at 1920x1080, step by step from
# tests/smoke/sessione.txt. The program runs with a temporary HOME and an
# empty configuration folder, so it starts as on its first run: the language
# question comes first, and the settings file it writes is checked after the
# session. A recording xdg-open comes first on PATH, so what the shell would
# open is logged, not run. The session types in a new wall, saves it as
# $NUOVO and checks it with qor_controlla_lavoro; the project it opens next
# is the tests' wall, written by qor_paratia. Each step leaves a picture
# under build/smoke/; a step whose window does not come (or go) in time, or
# an exit of the program, fails the run: its picture is kept, the step is
# named, exit 1.
# Another steps file may be given as the argument.
# Needs Xvfb, xdotool and a build (tools/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--display" ]; then
  exec bash tools/xvirtuale.sh bash "$0" --display "$@"
fi
steps=${2:-tests/smoke/sessione.txt}

out=build/smoke
mkdir -p "$out"
rm -rf "$out"/[0-9]*_*.png "$out/relazione" "$out/immagini"
home=$(mktemp -d)
pid=
finish() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$home"
}
trap finish EXIT

# No settings file: the program starts as on its first run.
mkdir -p "$home/config" "$home/bin" "$home/lavori"

# The shell's "open": logged, never run.
cat > "$home/bin/xdg-open" <<SCRIPT
#!/bin/sh
echo "\$*" >> "$home/xdg-open.log"
SCRIPT
chmod +x "$home/bin/xdg-open"

LAVORO="$home/lavori/paratia.zuq"
CARTELLA="$home/lavori/paratia"
NUOVO="$home/lavori/muro.zuq"
build/tools/smoke/qor_paratia "$LAVORO"

export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" PATH="$home/bin:$PATH"
export QT_QPA_PLATFORM=xcb
mkdir -m 700 "$home/run"

start=$(date +%s%N)
build/app/qor > "$home/qor.log" 2>&1 &
pid=$!

number=0
step=
current=
picture() { build/tools/smoke/qor_smoke shot "$out/$(printf '%02d' "$number")_$step.png" >/dev/null 2>&1 || true; }
fail() {
  picture
  echo "step '$step' failed: $*" >&2
  [ -s "$home/qor.log" ] && sed 's/^/  qor: /' "$home/qor.log" >&2
  [ -s "$home/xdg-open.log" ] && sed 's/^/  shell open: /' "$home/xdg-open.log" >&2
  exit 1
}
alive() { kill -0 "$pid" 2>/dev/null || fail "the program has ended"; }

# A stall bound for every wait: what takes a moment alone may take seconds
# on a machine loaded by other builds; only what never comes waits this long.
ATTESA_S=60

# Runs the command "$2..." every 10 ms until it succeeds, for up to
# ATTESA_S seconds; then fails the step with the reason $1.
entro() {
  local motivo=$1 fine=$((SECONDS + ATTESA_S))
  shift
  while [ "$SECONDS" -lt "$fine" ]; do
    "$@" && return 0
    sleep 0.01
  done
  fail "$motivo"
}

# The last visible window whose name matches $1 becomes the current one.
trovata() {
  local id
  alive
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1) && [ -n "$id" ] && current=$id
}
nessuna() { alive; ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Waits for a visible window whose name matches $1 and focuses it.
attendi() {
  entro "no window named '$1'" trovata "$1"
  # No window manager runs: focus, never activate.
  xdotool windowfocus --sync "$current" 2>/dev/null || true
}
chiusa() { entro "the window '$1' is still open" nessuna "$1"; }
esiste() { entro "no file $1" test -s "$1"; }

# Types each of the values parted by ';', a Tab after each (an empty value
# only passes over its field).
campi() {
  local valore
  local -a valori
  IFS=';' read -r -a valori <<< "$1"
  for valore in "${valori[@]}"; do
    valore=${valore#"${valore%%[![:space:]]*}"}
    valore=${valore%"${valore##*[![:space:]]}"}
    # One field's keys after the other's in the same queue: no wait needed.
    [ -z "$valore" ] || xdotool type --delay 5 "$valore"
    xdotool key --clearmodifiers Tab
  done
}

# The project saved as $1 holds the values of the file $2, read back
# through the model's own reader.
controlla() {
  local esito
  esiste "$1"
  esito=$(build/tools/smoke/qor_controlla_lavoro "$1" "$2" 2>&1) || fail "$esito"
  echo "$esito"
}

# The settings file the program wrote: there, whole enough to hold its
# fixed fields, with the language $1; and, when given, $2 first in the
# recent list.
impostazioni() {
  local file="$home/config/qor16/qorE16.ini" recenti="$home/config/qor16/qor16.rfi"
  [ "$(stat -c %s "$file" 2>/dev/null || echo 0)" -ge 32 ] || fail "no settings file written at $file"
  [ "$(od -An -t d4 -N4 "$file" | xargs)" = "$1" ] || fail "the settings file holds language $(od -An -t d4 -N4 "$file" | xargs), not $1"
  [ -z "${2:-}" ] || [ "$(head -n 1 "$recenti" 2>/dev/null)" = "$2" ] || fail "the recent list does not start with $2"
}

shell() { entro "the shell opened no file matching '$1'" grep -Eqs "$1" "$home/xdg-open.log"; }

# A click at x, y inside the window focused last that must change the
# screen: waits (up to ATTESA_S seconds) for a picture, the mouse in the
# bottom right corner so that no hover counts, that differs from the one
# before the click.
cambia() {
  local x y fine
  read -r x y <<< "$1"
  # A hover highlight fades only after the mouse has left.
  if [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" != "x:1919 y:1079" ]; then
    xdotool mousemove 1919 1079
    sleep 0.2
  fi
  build/tools/smoke/qor_smoke shot "$home/prima.png" >/dev/null
  xdotool mousemove --window "$current" "$x" "$y" click 1 mousemove 1919 1079
  # Each picture takes about 0.1 s: no sleep between them.
  fine=$((SECONDS + ATTESA_S))
  while [ "$SECONDS" -lt "$fine" ]; do
    alive
    build/tools/smoke/qor_smoke shot "$home/ora.png" >/dev/null
    cmp -s "$home/ora.png" "$home/prima.png" || return 0
  done
  fail "the screen did not change"
}

# Keys to the focused window in one go, 20 ms apart: a walk through the
# menus, whose pop-ups take the keys that follow them in order.
menu() {
  alive
  read -r -a keys <<< "$1"
  xdotool key --clearmodifiers --delay 20 "${keys[@]}"
}

# A file's checksum kept now, and later the file unchanged.
impronta() { esiste "$1"; md5sum < "$1" > "$home/impronta_$(basename "$1")"; }
intatto() {
  md5sum < "$1" | cmp -s - "$home/impronta_$(basename "$1")" || fail "$1 has changed"
}

finito() { ! kill -0 "$pid" 2>/dev/null; }
uscita() {
  entro "the program is still running" finito
  wait "$pid" || fail "the program ended with an error"
  pid=
}

while IFS= read -r line; do
  case "$line" in '' | '#'*) continue ;; esac
  step=$(echo "${line%%|*}" | xargs)
  action=$(echo "${line#*|}" | sed 's/^ *//')
  verb=${action%% *}
  args=${action#"$verb"}
  args=${args# }
  args=${args//\$CARTELLA/$CARTELLA}
  args=${args//\$LAVORO/$LAVORO}
  args=${args//\$NUOVO/$NUOVO}
  number=$((number + 1))
  case "$verb" in
    attendi) attendi "$args" ;;
    chiusa) chiusa "$args" ;;
    tasti)
      alive
      sleep 0.1
      read -r -a keys <<< "$args"
      for k in "${keys[@]}"; do
        xdotool key --clearmodifiers "$k"
        sleep 0.05
      done ;;
    scrivi) alive; xdotool type --delay 5 "$args" ;;
    campi) alive; sleep 0.1; campi "$args" ;;
    controlla) read -r file valori <<< "$args"; controlla "$file" "$valori" ;;
    impostazioni) read -r lingua recente <<< "$args"; impostazioni "$lingua" "$recente" ;;
    clic) alive; read -r x y <<< "$args"; xdotool mousemove --window "$current" "$x" "$y" click 1 ;;
    trascina)
      alive
      read -r x1 y1 x2 y2 <<< "$args"
      xdotool mousemove --window "$current" "$x1" "$y1" mousedown 1
      # Through a middle point: the drawing follows the mouse as it moves.
      xdotool mousemove --window "$current" $(( (x1 + x2) / 2 )) $(( (y1 + y2) / 2 ))
      xdotool mousemove --window "$current" "$x2" "$y2" mouseup 1 ;;
    foto)
      alive
      xdotool mousemove 1919 1079
      sleep 0.3
      build/tools/smoke/qor_smoke shot "$home/foto_$args.png" >/dev/null ;;
    diversa)
      alive
      xdotool mousemove 1919 1079
      sleep 0.3
      build/tools/smoke/qor_smoke shot "$home/ora.png" >/dev/null
      ! cmp -s "$home/ora.png" "$home/foto_$args.png" || fail "the screen is still as in '$args'" ;;
    shell) shell "$args" ;;
    esiste) esiste "$args" ;;
    formato)
      read -r file pattern <<< "$args"
      esiste "$file"
      file -b "$file" | grep -Eq "$pattern" || fail "$file is $(file -b "$file")" ;;
    cambia) alive; cambia "$args" ;;
    menu) menu "$args" ;;
    impronta) impronta "$args" ;;
    intatto) intatto "$args" ;;
    uscita) uscita ;;
    *) fail "unknown action '$verb'" ;;
  esac
  # A step that acted gives the program a moment to draw before its
  # picture; a wait or a check has nothing left to draw.
  case "$verb" in tasti | menu | clic | scrivi | campi | trascina) sleep 0.05 ;; esac
  picture
done < "$steps"

elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
# The program has ended: the settings it wrote at its close stay, Italian.
step=impostazioni
impostazioni 0
# What the session wrote, kept for the readers of each format.
cp -r "$CARTELLA/_relazione" "$out/relazione"
cp -r "$CARTELLA/_immagini" "$out/immagini"
echo "session: $number steps in $elapsed ms; pictures in $out/"
[ -s "$home/xdg-open.log" ] && sed 's/^/shell open: /' "$home/xdg-open.log"
# What the session wrote, read back by readers that are not ours.
bash tools/smoke-readers.sh || exit 1
exit 0

#!/usr/bin/env bash
# The independent readers of what the smoke session (tools/smoke-session.sh)
# kept under build/smoke/: each output is read back by a program that is not
# ours, or by the tests' own checker, as the next user of the file would.
#   - both reports (relparatia.rtf, relsismica.rtf): the tests' RTF checker,
#     then LibreOffice to text: the chapter headings there, no U+FFFD;
#   - the DXF of view 0: ezdxf, a clean audit and the drawing's layers;
#   - the printed page layout: pdfinfo (one A4 page) and pdftotext (the
#     capping beams' labels);
#   - the seismic tables: the export's own Python reader, with the angles of
#     the session's project.
# Every reader runs; any that fails names itself and the run ends with 1.
# The time of each is printed, LibreOffice's apart.
# Needs a build (qor_rtfcheck, qor_paratia), LibreOffice, /usr/bin/python3
# with ezdxf, poppler-utils (tools/deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

out=build/smoke
relazione=$out/relazione
immagini=$out/immagini
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

falliti=()
# Runs reader $1 (the rest: its command), timed.
leggi() {
  local nome=$1 inizio
  shift
  inizio=$(date +%s%N)
  if "$@" > "$tmp/$nome.log" 2>&1; then
    echo "reader $nome: ok ($(( ($(date +%s%N) - inizio) / 1000000 )) ms)"
  else
    echo "reader $nome: FAILED" >&2
    sed 's/^/  /' "$tmp/$nome.log" >&2
    falliti+=("$nome")
  fi
}

rtf() { build/tools/smoke/qor_rtfcheck "$relazione/relparatia.rtf" "$relazione/relsismica.rtf"; }

# Each heading must stand on a line of its own in the text LibreOffice reads.
titoli() {
  local testo=$1 righe=$1.righe titolo
  shift
  sed 's/^\xef\xbb\xbf//; s/^[[:space:]]*//; s/[[:space:]]*$//' "$testo" > "$righe" || return 1
  for titolo in "$@"; do
    grep -qxF "$titolo" "$righe" || { echo "$(basename "$testo"): no heading '$titolo'"; return 1; }
  done
}

libreoffice() {
  timeout 300 soffice "-env:UserInstallation=file://$tmp/profilo" --headless \
    --convert-to "txt:Text (encoded):UTF8" --outdir "$tmp" \
    "$relazione/relparatia.rtf" "$relazione/relsismica.rtf" || return 1
  local testo
  for testo in "$tmp/relparatia.txt" "$tmp/relsismica.txt"; do
    [ -s "$testo" ] || { echo "LibreOffice wrote no $(basename "$testo")"; return 1; }
    if grep -q $'\xef\xbf\xbd' "$testo"; then
      echo "$(basename "$testo"): U+FFFD, a character LibreOffice could not read"
      return 1
    fi
  done
  titoli "$tmp/relparatia.txt" "Normative di riferimento" "Richiami teorici" "Geometria paratia" \
    "Descrizione terreni" "Stabilità globale" "Risultati tiranti" "Verifica sezione cordoli" || return 1
  titoli "$tmp/relsismica.txt" "Opera progettuale" "Identificazione progetto" "Effetti di sito" \
    "Sistema strutturale" "Analisi strutturale"
}

dxf() {
  /usr/bin/python3 - "$immagini/vista0.dxf" <<'PYTHON'
import sys
from collections import Counter

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
audit = doc.audit()
if audit.has_errors:
    sys.exit("audit: " + "; ".join(str(e.message) for e in audit.errors))
names = {layer.dxf.name for layer in doc.layers}
used = Counter(e.dxf.layer for e in doc.modelspace())
for layer in ("PRINCIPALE", "TESTO", "LINEE_QUOTA"):
    if layer not in names or not used[layer]:
        sys.exit("layer %s: missing or empty (entities per layer: %s)" % (layer, dict(used)))
texts = " ".join(t.dxf.text for t in doc.modelspace().query("TEXT"))
for soil in ("Riporto", "Sabbia limosa", "Argilla"):
    if soil not in texts:
        sys.exit("no text names the soil " + soil)
print("%d entities on %d layers" % (sum(used.values()), len(used)))
PYTHON
}

pdf() {
  local file=$immagini/impaginato.pdf info testo
  info=$(pdfinfo "$file") || return 1
  grep -Eq '^Pages:[[:space:]]+1$' <<< "$info" || { echo "$info"; return 1; }
  grep -Eq '^Page size:.*\(A4\)' <<< "$info" || { echo "$info"; return 1; }
  testo=$(pdftotext -layout "$file" -) || return 1
  # The tests' wall stands on a stem: its head beam is not in use, only the
  # beam of the anchors is drawn.
  grep -qF "Cordolo N. 2" <<< "$testo" && ! grep -qF "Cordolo N. 1" <<< "$testo" ||
    { echo "the page does not read as the capping beams' view:"; echo "$testo"; return 1; }
}

# A wall of piles has no structural steel: its export writes four tables.
csv() {
  local angoli
  angoli=$(build/tools/smoke/qor_paratia --angoli) || return 1
  # shellcheck disable=SC2086  # the two angles
  /usr/bin/python3 tests/report/seismic_csv_check.py "$relazione" $angoli \
    F1_GEO_PRO.csv F2_GEO_TER.csv F2_MAT_CLS.csv F2_MAT_BAR.csv
}

leggi rtf rtf
leggi dxf dxf
leggi pdf pdf
leggi csv csv
leggi libreoffice libreoffice

if [ ${#falliti[@]} -gt 0 ]; then
  echo "readers failed: ${falliti[*]}" >&2
  exit 1
fi
echo "readers: all agree"

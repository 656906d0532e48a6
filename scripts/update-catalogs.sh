#!/bin/bash
# Brings every catalog (i18n/quorlex_<code>.ts) up to date with the texts in
# the code: new texts are added as unfinished, texts no longer in the code
# are dropped. Run it after adding or changing a text, then translate what
# it marks unfinished (Qt Linguist, or any editor).
#   scripts/update-catalogs.sh
#   scripts/update-catalogs.sh --part NAME PATH...   only PATH's texts, into
#       i18n/incoming/NAME_<code>.ts: a part of each catalog made on a branch,
#       folded into the catalogs when it is merged (--fold)
#   scripts/update-catalogs.sh --fold   merges every part into its catalog
#   scripts/update-catalogs.sh --copy DIR   leaves i18n/ as it is: each
#       catalog with its parts, brought up to date with the code, written to
#       DIR/quorlex_<code>.ts, entries no text uses any more kept (marked
#       vanished) so that the catalog check can name them
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=/usr/lib/qt6/bin
LUPDATE=${LUPDATE:-$BIN/lupdate}
[ -x "$LUPDATE" ] || { echo "update-catalogs: lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 1; }
LANGS=()
for ts in i18n/quorlex_*.ts; do c=${ts#i18n/quorlex_}; LANGS+=("${c%.ts}"); done
ALIAS='translate+=Tr,QT_TRANSLATE_NOOP+=QLX_TEXT'
# The folders whose texts people read; tests, benchmarks and the guest's
# tools have none.
SOURCES=(app cli common controls i18n packaging platform simulator update window_model writer)
# lupdate as every mode runs it: no line numbers (catalogs merge cleanly),
# the three marked forms of tr.h.
extract() {
  "$LUPDATE" -silent -locations none -extensions cpp,h,inc -tr-function-alias "$ALIAS" "$@"
}

if [ "${1:-}" = --part ]; then
  name=$2; shift 2
  mkdir -p i18n/incoming
  for c in "${LANGS[@]}"; do
    extract -no-obsolete -target-language "$c" "$@" -ts "i18n/incoming/${name}_$c.ts"
  done
  exit 0
fi
if [ "${1:-}" = --copy ]; then
  out=$2
  mkdir -p "$out"
  for c in "${LANGS[@]}"; do
    args=(-i "i18n/quorlex_$c.ts")
    for p in i18n/incoming/*_"$c".ts; do [ -e "$p" ] && args+=(-i "$p"); done
    "$BIN/lconvert" -locations none "${args[@]}" -o "$out/quorlex_$c.ts"
    extract "${SOURCES[@]}" -ts "$out/quorlex_$c.ts"
  done
  exit 0
fi
if [ "${1:-}" = --fold ]; then
  for c in "${LANGS[@]}"; do
    parts=(i18n/incoming/*_"$c".ts)
    [ -e "${parts[0]}" ] || continue
    args=(-i "i18n/quorlex_$c.ts")
    for p in "${parts[@]}"; do args+=(-i "$p"); done
    "$BIN/lconvert" -locations none "${args[@]}" -o "i18n/quorlex_$c.ts.new"
    mv "i18n/quorlex_$c.ts.new" "i18n/quorlex_$c.ts"
    rm -f "${parts[@]}"
  done
  rmdir i18n/incoming 2>/dev/null || true
fi
catalogs=()
for c in "${LANGS[@]}"; do catalogs+=("i18n/quorlex_$c.ts"); done
extract -no-obsolete "${SOURCES[@]}" -ts "${catalogs[@]}"

#!/usr/bin/env bash
# The Windows installer speaks the programs' languages: its script offers
# the Modern UI's English, Simplified and Traditional Chinese, Japanese and
# German, and a silent install under each display language (Wine takes it
# from LANG) gives the Start-menu shortcut that language's description,
# the catalog's translation of the desktop entry's Comment (as the build
# wrote it into TEXTS). It runs in a copy of the build's prefix, so that no
# other test sees the installs or Wine's locale settings change.
#
# installer_languages_test.sh SETUP_EXE TEXTS_NSH WINE_PREFIX
set -uo pipefail
setup="$1" texts="$2" source_prefix="$3"
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
work="$(mktemp -d)"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
cleanup() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
[ -f "$setup" ] || fail "no installer at $setup"
[ -f "$texts" ] || fail "no installer texts at $texts"
[ -f "$source_prefix/system.reg" ] || fail "no prefix at $source_prefix (scripts/test-windows.sh makes it)"

# languages: NSIS's name | LANG that selects it
languages=("English|C.UTF-8" "SimpChinese|zh_CN.UTF-8" "TradChinese|zh_TW.UTF-8" "Japanese|ja_JP.UTF-8"
           "German|de_DE.UTF-8")
for entry in "${languages[@]}"; do
  name="${entry%%|*}"
  grep -qx "!insertmacro MUI_LANGUAGE \"$name\"" "$texts" || fail "the installer does not offer $name"
done
# The LangString's text for one language, as makensis reads it.
langstring() {
  sed -n "s/^LangString $1 \${LANG_$2} \"\(.*\)\"\$/\1/p" "$texts" | sed 's/\$\\"/"/g; s/\$\$/$/g'
}
english="$(langstring Comment ENGLISH)"
[ -n "$english" ] || fail "no English Comment in $texts"

# shellcheck source=window_prefix.sh
. "$(dirname "$0")/window_prefix.sh"
export WINEPREFIX="$work/prefix"
copy_prefix "$source_prefix" "$WINEPREFIX" || fail "the prefix $source_prefix could not be copied"
users="$WINEPREFIX/drive_c/users"

for entry in "${languages[@]}"; do
  name="${entry%%|*}" lang="${entry#*|}"
  want="$(langstring Comment "${name^^}")"
  [ -n "$want" ] || fail "no $name Comment in $texts"
  [ "$name" = English ] || [ "$want" != "$english" ] || fail "the $name Comment is the English text: not translated"
  # A language kept from an earlier install would be taken again.
  LANG=C.UTF-8 timeout 60 wine reg delete 'HKCU\Software\Quorlex' /f >/dev/null 2>&1
  status=0
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" timeout 120 wine "$setup" /S </dev/null >"$work/setup.log" 2>&1 ||
    status=$?
  [ "$status" -eq 0 ] || fail "the silent install under LANG=$lang ended with $status: $(tail -n 5 "$work/setup.log")"
  link="$(find "$users" -path '*/Start Menu/Programs/Quorlex/*.lnk' | head -n 1)"
  [ -n "$link" ] || fail "no Start-menu shortcut after the install under LANG=$lang"
  python3 - "$link" "$want" <<'PY' || fail "under LANG=$lang the shortcut's description is not the $name text \"$want\""
import sys
data = open(sys.argv[1], "rb").read()
sys.exit(0 if sys.argv[2].encode("utf-16-le") in data else 1)
PY
  echo "ok: LANG=$lang -> $name: $want"
  rm -f "$link"
done
echo "PASS"

#!/usr/bin/env bash
# The Win32 window in one language under Xvfb and Wine, on the simulated
# writer, in a copy of the build's prefix with a CJK font installed: the
# whole job (Connect, a series, Transform to its box), the update page and
# the About box. The language comes the way a user gives it: HOW "system"
# starts Wine with the language's locale (the display language Wine tells
# the program), HOW "option" passes --language CODE. Each text the window
# shows is the catalog's translation of its English source (read from
# i18n/quorlex_CODE.ts and the parts in i18n/incoming/), the boxes'
# included. For the pseudo-language (CODE qps) every text a person reads
# must carry its marks and none may be cut (the probe's texts-fit, whose
# template fonts are the ones the marked Latin texts are shown in).
# Screenshots go to the artefacts folder: windows-window-CODE.png (connected),
# windows-box-CODE.png (the transform's box), windows-updates-CODE.png and
# windows-about-CODE.png.
#
# Usage: window_language_test.sh QUORLEX_EXE WINDOW_PROBE_EXE WINE_PREFIX ARTIFACTS_DIR SOURCE_DIR CODE HOW
set -euo pipefail
quorlex="$1" probe="$2" source_prefix="$3" artifacts="$4" src="$5" code="$6" how="$7"
here="$(dirname "$0")"
# shellcheck source=window_wine.sh
. "$here/window_wine.sh"
# shellcheck source=window_prefix.sh
. "$here/window_prefix.sh"
window_test_folders "$artifacts"
fail() {
  echo "FAIL ($code): $*" >&2
  [ -s "$work/quorlex.log" ] && tail -n 20 "$work/quorlex.log" >&2
  dump_window
  exit 1
}

export WINEPREFIX="$work/prefix"
copy_prefix "$source_prefix" "$WINEPREFIX" || fail "no prefix at $source_prefix (scripts/test-windows.sh makes it)"
# The copy is this script's own: the server the font's install starts in
# it is ended on the way out, with the window and the Xvfb.
note_own_server
clean_up_on_exit
install_cjk_font || fail "no CJK font installed (fonts-wqy-microhei or fonts-droid-fallback)"

# The translation of English SOURCE (any context) in the language's catalog
# and parts; the source itself when none has one.
translated() {
  python3 - "$src" "$code" "$1" <<'EOF'
import glob, sys, xml.etree.ElementTree as ET
src, code, source = sys.argv[1:]
for path in [f"{src}/i18n/quorlex_{code}.ts"] + sorted(glob.glob(f"{src}/i18n/incoming/*_{code}.ts")):
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError):
        continue
    for m in root.iter("message"):
        t = m.find("translation")
        if m.findtext("source") == source and t is not None and t.text and t.get("type") is None:
            print(t.text)
            sys.exit(0)
print(source)
EOF
}

start_xvfb "$work" || fail "Xvfb did not start"
desktop="quorlex-language-test-$$"
export QUORLEX_PROBE_DESKTOP="$desktop"
exe="$(winepath -w "$quorlex")"
case "$how" in
  # Wine tells the program the display language of its locale.
  system)
    locale="$code.UTF-8"
    replace_locale_faces
    LC_ALL="$locale" LANG="$locale" wine explorer "/desktop=$desktop,1024x768" "$exe" --simulate >"$work/quorlex.log" 2>&1 &
    ;;
  option) wine explorer "/desktop=$desktop,1024x768" "$exe" --simulate --language "$code" >"$work/quorlex.log" 2>&1 & ;;
  *) fail "HOW is system or option, not $how" ;;
esac
desktop_pid=$!
wine "$probe" wait-window 40000 || fail "the window did not appear"

pseudo=0
[ "$code" = qps ] && pseudo=1
# Marks on every text, nothing cut (pseudo-language); else the catalog's
# texts where the template has English ones.
check_texts() {
  if [ "$pseudo" = 1 ]; then
    wine "$probe" unmarked >"$work/marks" || fail "texts not through the catalog $1: $(tr -d '\r' <"$work/marks" | tr '\n' ' ')"
    wine "$probe" texts-fit >"$work/fit" || fail "texts cut $1: $(tr -d '\r' <"$work/fit" | tr '\n' ' ')"
  fi
}
expect_text() {
  local want
  want="$(translated "$2")"
  [ "$pseudo" = 1 ] && return 0
  [ "$code" = en ] || [ "$want" != "$2" ] || fail "the catalog has no translation of \"$2\""
  wine "$probe" wait-text "$1" "$want" 5000 >/dev/null 2>&1 || fail "control $1 does not show \"$want\""
}

expect_text 1003 "Connect"
expect_text 1004 "Disconnected"
check_texts "in the disconnected window"

# --- The whole job ------------------------------------------------------------
click 1003
wine "$probe" wait-shown 1001 1 15000 || fail "Connect did not connect"
expect_text 1004 "Connected"
expect_text 1001 "Transform"
check_texts "in the connected window"
wine "$probe" shot "$artifacts/windows-window-$code.png" || fail "no screenshot of the window"
wine "$probe" select 1000 4 || fail "no series to choose"
wine "$probe" wait-text 1000 ZK37E 5000 || fail "ZK37E was not chosen"
click 1001
success="$(translated "Download success!")"
if [ "$pseudo" = 1 ]; then
  wine "$probe" wait-box "" 60000 || fail "the transform showed no box"
else
  wine "$probe" wait-box "$success" 60000 || fail "the transform did not end in \"$success\""
fi
check_texts "in the transform's box"
wine "$probe" shot "$artifacts/windows-box-$code.png" || fail "no screenshot of the box"
xdotool key Return
wine "$probe" wait-no-box 5000 || fail "Enter did not dismiss the box"

# --- The update page ------------------------------------------------------------
click 1009
wine "$probe" wait-shown 0 1 5000 || fail "the update page did not show"
expect_text page:1011 "Download"
check_texts "on the update page"
wine "$probe" shot "$artifacts/windows-updates-$code.png" || fail "no screenshot of the update page"
click 1009
wine "$probe" wait-shown 0 0 5000 || fail "the update page did not go"

# --- The About box, from the window menu ----------------------------------------
read -r x0 y0 width height <<<"$(dump | awk '$1 == "dialog" { print $2, $3, $4, $5 }')"
xdotool mousemove $((x0 + width / 2)) $((y0 + height - 20))
xdotool key alt+space
sleep 0.5
xdotool key Up Up Return
if [ "$pseudo" = 1 ]; then
  wine "$probe" wait-box "" 5000 || fail "the About box did not open"
else
  wine "$probe" wait-box "$(translated "Quorlex, Version 1.2")" 5000 || fail "the About box did not open in $code"
fi
check_texts "in the About box"
wine "$probe" shot "$artifacts/windows-about-$code.png" || fail "no screenshot of the About box"
xdotool key Return
wine "$probe" wait-no-box 5000 || fail "Enter did not close the About box"

# --- The Language submenu (in the German run) ------------------------------------
# The window menu ends with the Language submenu, "&Firmware folder...", a
# separator, "&About Quorlex...", a separator and the simulated writer's
# item: the submenu is four items up from the top. Its items: the system's
# language, then English, 简体中文, 繁體中文, 日本語, Deutsch. Japanese chosen
# becomes the Language setting and, after a box saying so, shows from the
# next start.
if [ "$code" = de ]; then
  roaming="$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')"
  settings="$(winepath -u "$roaming" 2>/dev/null)/Quorlex/Quorlex.conf"
  xdotool mousemove $((x0 + width / 2)) $((y0 + height - 20))
  xdotool key alt+space
  sleep 0.5
  xdotool key Up Up Up Up Right
  sleep 0.3
  xdotool key Down Down Down Down Return
  wine "$probe" wait-box "$(translated "Quorlex shows the language you chose the next time it starts.")" 5000 ||
    fail "choosing Japanese showed no box about the next start"
  tr -d '\r' <"$settings" | grep -qx 'Language=ja' || fail "the Language setting is not ja: $(grep Language "$settings" 2>/dev/null)"
  xdotool key Return
  wine "$probe" wait-no-box 5000 || fail "Enter did not dismiss the box"
  timeout 30 wine "$probe" end-program 5000 >/dev/null 2>&1 || fail "the window did not close"
  wait "$desktop_pid" 2>/dev/null || true
  wine explorer "/desktop=$desktop,1024x768" "$exe" --simulate >"$work/quorlex.log" 2>&1 &
  desktop_pid=$!
  wine "$probe" wait-window 40000 || fail "the window did not appear again"
  code=ja expect_text 1003 "Connect"
  wine "$probe" shot "$artifacts/windows-window-ja-from-setting.png" || fail "no screenshot of the window in Japanese"
fi
echo "window in $code ($how) passed; screenshots in $artifacts"

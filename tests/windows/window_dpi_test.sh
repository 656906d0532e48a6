#!/usr/bin/env bash
# The Win32 window at a high DPI setting under Xvfb and Wine: with Wine's
# LogPixels at DPI (144, 192), in a copy of the build's prefix made for it,
# the window, the update page and the About box show every text whole
# (each against its control, in the control's font), the hint picture
# below the "Connection Check" group, the update page over the whole client
# area below the banner. Screenshots of the three go to the artefacts
# folder, named windows-window-DPIdpi.png, windows-updates-DPIdpi.png and
# windows-about-DPIdpi.png.
#
# Usage: window_dpi_test.sh QUORLEX_EXE WINDOW_PROBE_EXE WINE_PREFIX ARTIFACTS_DIR DPI
set -euo pipefail
quorlex="$1" probe="$2" source_prefix="$3" artifacts="$4" dpi="$5"
# shellcheck source=window_wine.sh
. "$(dirname "$0")/window_wine.sh"
window_test_folders "$artifacts"
fail() {
  echo "FAIL ($dpi dpi): $*" >&2
  dump_window
  exit 1
}

# A copy of the build's prefix (scripts/test-windows.sh makes it before
# any test), which may be in use: its server is left alone.
# shellcheck source=window_prefix.sh
. "$(dirname "$0")/window_prefix.sh"
export WINEPREFIX="$work/prefix"
copy_prefix "$source_prefix" "$WINEPREFIX" || fail "no prefix at $source_prefix (scripts/test-windows.sh makes it)"

# The prefix is this script's own copy: its server is ended on the way out.
own_server=1
clean_up_on_exit

set_prefix_dpi "$dpi"

start_xvfb "$work" 1600x1200 || fail "Xvfb did not start"
desktop="quorlex-dpi-test-$$"
export QUORLEX_PROBE_DESKTOP="$desktop"
wine explorer "/desktop=$desktop,1600x1200" "$(winepath -w "$quorlex")" --simulate >"$work/quorlex.log" 2>&1 &
desktop_pid=$!
wine "$probe" wait-window 40000 || fail "the window did not appear"

scaled() { echo $(( ($1 * dpi + 48) / 96 )); }

# The window grew with the setting (its template is in dialog units).
read -r width height <<<"$(dump | awk '$1 == "dialog" { print $4, $5 }')"
[ "$width" -ge "$(( 532 * dpi / 96 - 20 ))" ] || fail "the window is $width pixels wide at $dpi dpi"
# The hint picture starts below the group box: its place grows with the
# setting as the dialog's does, and the window shows it there.
group_bottom="$(dump | awk '$1 == "control" && $2 == "-1" { print $6 + $8 }')"
[ "$(scaled 180)" -ge "$group_bottom" ] || fail "the hint picture at $(scaled 180) overlaps the group box ending at $group_bottom"
read -r _ colours <<<"$(wine "$probe" pixels 0 "$group_bottom" "$width" $(($(scaled 180) - group_bottom)) | tr -d '\r')"
[ "$colours" -le 2 ] || fail "the strip between the group box and the hint's place is painted ($colours colours): the hint is misplaced"
read -r _ colours <<<"$(wine "$probe" pixels 0 "$(scaled 180)" "$width" 40 | tr -d '\r')"
[ "$colours" -gt 2 ] || fail "no hint picture at y $(scaled 180)"
wine "$probe" texts-fit >"$work/fit" || fail "texts cut in the disconnected window: $(tr -d '\r' <"$work/fit")"
wine "$probe" shot "$artifacts/windows-window-${dpi}dpi.png" || fail "no screenshot of the window"

click 1003
wine "$probe" wait-text 1004 Connected 15000 || fail "Connect did not connect"
wine "$probe" wait-shown 1001 1 5000 || fail "the transform controls did not show"
wine "$probe" texts-fit >"$work/fit" || fail "texts cut in the connected window: $(tr -d '\r' <"$work/fit")"
wine "$probe" shot "$artifacts/windows-window-connected-${dpi}dpi.png" || fail "no screenshot of the connected window"

# The update page: from below the banner to the client area's right and
# bottom edges, every text whole.
click 1009
wine "$probe" wait-shown 0 1 5000 || fail "the update page did not show"
read -r px py pw ph <<<"$(dump | awk '$1 == "control" && $2 == "0" { print $5, $6, $7, $8 }')"
[ "$py" = "$(scaled 80)" ] || fail "the page starts at y $py, not $(scaled 80)"
[ $((px + pw)) -ge "$width" ] && [ $((py + ph)) -ge "$height" ] ||
  fail "the page ($px $py $pw $ph) does not reach the client area's edges ($width x $height)"
wine "$probe" texts-fit >"$work/fit" || fail "texts cut on the update page: $(tr -d '\r' <"$work/fit")"
wine "$probe" shot "$artifacts/windows-updates-${dpi}dpi.png" || fail "no screenshot of the update page"
click 1009
wine "$probe" wait-shown 0 0 5000 || fail "the update page did not go"

# The About box, from the window menu.
read -r x0 y0 <<<"$(dump | awk '$1 == "dialog" { print $2, $3 }')"
xdotool mousemove $((x0 + width / 2)) $((y0 + height - 20))
xdotool key alt+space
sleep 0.5
xdotool key Up Up Return
wine "$probe" wait-box "Quorlex, Version 1.2" 5000 || fail "the About box did not open"
wine "$probe" texts-fit >"$work/fit" || fail "texts cut in the About box: $(tr -d '\r' <"$work/fit")"
wine "$probe" shot "$artifacts/windows-about-${dpi}dpi.png" || fail "no screenshot of the About box"
xdotool key Return
wine "$probe" wait-no-box 5000 || fail "Enter did not close the About box"
echo "window at $dpi dpi passed; screenshots in $artifacts"

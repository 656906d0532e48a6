#!/usr/bin/env bash
# The Win32 window under Xvfb and Wine, on the simulated writer: the
# control rectangles against the dialog-unit template, Connect, a series,
# Transform to "Download success!", F8 pulling the writer out and plugging
# it back, Disconnect's one farewell packet, the Minimize button (the window
# iconic, still answering and painting, whole again once restored), Escape
# and then, in a second run, Alt+F4 closing the window while connected with
# nothing sent to the writer (its trace read). The window is driven with real X
# input (xdotool) and read from outside by window_probe.exe in the same
# Wine prefix. Screenshots of the connected window and of the window after
# the transform go to the artefacts folder.
#
# Usage: window_test.sh QUORLEX_EXE WINDOW_PROBE_EXE WINE_PREFIX ARTIFACTS_DIR
set -euo pipefail
quorlex="$1" probe="$2" artifacts="$4"
export WINEPREFIX="$3"
# shellcheck source=window_wine.sh
. "$(dirname "$0")/window_wine.sh"
window_test_folders "$artifacts"

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/quorlex.log" ] && { echo "--- the program's output:" >&2; tail -n 20 "$work/quorlex.log" >&2; }
  dump_window
  exit 1
}


note_own_server
clean_up_on_exit

# A display of its own: Xvfb picks a free number and tells it.
start_xvfb "$work" || fail "Xvfb did not start"

# The window gets a Wine desktop of its own on this display (the prefix's
# default desktop may have been made without one); the probe looks there.
# The simulated writer keeps a trace of every report it is sent in $1.
start_window() {
  local desktop="quorlex-window-test-$$-$1"
  export QUORLEX_PROBE_DESKTOP="$desktop"
  : >"$work/$1"
  wine explorer "/desktop=$desktop,1024x768" "$(winepath -w "$quorlex")" \
    "--simulate=trace=$(winepath -w "$work/$1")" >"$work/quorlex.log" 2>&1 &
  desktop_pid=$!
  wine "$probe" wait-window 40000 || fail "the window did not appear"
}
# The farewell packets (CMD_RUN_APROM, 0xAB) the writer was sent.
farewells() { grep -c '^OUT 00ab000000' "$work/$1" || true; }
# Once the program has ended, its desktop goes too (given 10 s).
end_desktop() {
  for _ in $(seq 100); do
    kill -0 "$desktop_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$desktop_pid" 2>/dev/null || true
  wait "$desktop_pid" 2>/dev/null || true
  desktop_pid=""
}
start_window trace


# --- Geometry ---------------------------------------------------------------
# The template in dialog units gives these pixels for the dialog font
# ("Microsoft Sans Serif" 9 pt under Wine: a dialog unit is 7/4 pixels
# across and 14/8 pixels down, each edge rounded to the nearest pixel).
# Columns: id, x, y, width, height, visible at start, text ("-": any).
# The combo box's height is that of its closed field (the font's), not the
# template's 77 units that include the list. The status label may be wider
# than its template (its text in the large font must fit): its width is
# checked as a least. The update page and its rows are hidden at start.
cat >"$work/expected" <<'TABLE'
1001 331 219 88 30 0 Transform
2 429 219 88 30 0 Close
1000 91 224 226 - 0 -
1002 0 320 530 26 0 -
1008 28 226 60 19 0 IC Serial:
1003 32 117 100 30 1 Connect
-1 12 96 504 63 1 Connection Check
1004 145 117 >=130 26 1 Disconnected
1005 480 2 21 19 1 Minimize
1006 502 2 21 19 1 Close
1009 488 47 30 26 1 Software updates
0 0 80 535 300 0 -
page:1009 37 110 144 18 0 ZK37E Writer Software 
page:1010 217 110 68 18 0 Ver 1.0
page:1011 331 110 - - 0 Download
page:1024 37 138 144 18 0 ZK37E IDE Software 
page:1025 217 138 96 18 0 Ver 1.0
page:1026 331 138 - - 0 Download
page:1012 37 168 144 18 0 ZK31 IDE Software 
page:1014 331 168 - - 0 Download
page:1015 37 197 144 18 0 ZK32 IDE Software 
page:1017 331 197 - - 0 Download
page:1018 37 229 144 18 0 ZK33 IDE Software 
page:1020 331 229 - - 0 Download
page:1021 37 259 144 18 0 ZK34 IDE Software 
page:1022 217 259 68 18 0 Ver 1.0
page:1023 331 259 - - 0 Download
TABLE
dump >"$work/start"
grep -qx 'dialog [0-9-]* [0-9-]* 532 348' "$work/start" || fail "client area is not 532 x 348: $(head -n1 "$work/start")"
awk '
  NR == FNR {
    id = $1; want[id] = $0; n++
    next
  }
  $1 == "control" {
    text = $0; sub(/^[^"]*"/, "", text); sub(/"( pos=.*| items=.*)?$/, "", text)
    got[$2] = $5 " " $6 " " $7 " " $8 " " $4 " " text
  }
  END {
    bad = 0
    for (id in want) {
      split(want[id], w, " ")
      wtext = want[id]; for (i = 1; i <= 6; i++) sub(/^[^ ]+ /, "", wtext)
      if (!(id in got)) { print "missing control " id; bad = 1; continue }
      split(got[id], g, " ")
      gtext = got[id]; for (i = 1; i <= 5; i++) sub(/^[^ ]+ /, "", gtext)
      for (i = 2; i <= 6; i++) {
        if (w[i] == "-") continue
        if (w[i] ~ /^>=/) { if (g[i - 1] + 0 < substr(w[i], 3) + 0) { print id ": field " i " is " g[i - 1] ", wanted " w[i]; bad = 1 } }
        else if (g[i - 1] != w[i]) { print id ": field " i " is " g[i - 1] ", wanted " w[i]; bad = 1 }
      }
      if (wtext != "-" && gtext != wtext) { print id ": text \"" gtext "\", wanted \"" wtext "\""; bad = 1 }
    }
    exit bad
  }' "$work/expected" "$work/start" || fail "the controls do not match the template"

# The series box holds the five series in their order, none chosen.
grep -q '^control 1000 .* items="ZK31A|ZK32A, ZK33A|ZK34A|ZK36A|ZK37E" sel=-1$' "$work/start" ||
  fail "the series box does not hold the five series, none chosen"

# --- Window menu, About box, dragging by the banner ---------------------------
# Keys go to the window under the pointer (there is no window manager).
read -r x0 y0 <<<"$(dump | awk '$1 == "dialog" { print $2, $3 }')"
xdotool mousemove $((x0 + 300)) $((y0 + 300))
# The window menu ends with "&About Quorlex..." and, with the simulated
# writer, its plug item: two items up from the top (the menu wraps).
xdotool key alt+space
sleep 0.5
xdotool key Up Up Return
wine "$probe" wait-box "Quorlex, Version 1.2" 5000 || fail "Alt+Space, A did not open the About box"
xdotool key Return
wine "$probe" wait-no-box 5000 || fail "Enter did not close the About box"

# A press in the banner's top 70 pixels moves the window with the pointer;
# one at y 70 (the strip under the banner) does not.
origin() { dump | awk '$1 == "dialog" { print $2, $3 }'; }
read -r x0 y0 <<<"$(origin)"
xdotool mousemove $((x0 + 200)) $((y0 + 69)) mousedown 1 mousemove $((x0 + 230)) $((y0 + 89)) \
  mousemove $((x0 + 250)) $((y0 + 109)) mouseup 1
sleep 0.5
[ "$(origin)" = "$((x0 + 50)) $((y0 + 40))" ] || fail "dragging the banner moved the window to $(origin), not by 50, 40"
read -r x0 y0 <<<"$(origin)"
xdotool mousemove $((x0 + 200)) $((y0 + 70)) mousedown 1 mousemove $((x0 + 250)) $((y0 + 110)) mouseup 1
sleep 0.5
[ "$(origin)" = "$x0 $y0" ] || fail "a press below the banner moved the window"

# --- Keyboard: Tab walks the visible controls, Enter presses the focused one -
focus() { dump | awk '$1 == "focus" { print $2 }'; }
read -r x0 y0 <<<"$(origin)"
xdotool mousemove $((x0 + 300)) $((y0 + 300))
[ "$(focus)" = 1003 ] || fail "the focus is not on Connect at start but on $(focus)"
xdotool key Tab
[ "$(focus)" = 1005 ] || fail "Tab went to $(focus), not to the first icon button"
xdotool key shift+Tab
[ "$(focus)" = 1003 ] || fail "Shift+Tab went to $(focus), not back to Connect"
# The update page by keyboard alone: Space on the arrow shows it, Tab
# reaches its first link, Enter follows it (not filled: the box says so),
# Shift+Tab comes back to the arrow and Space hides the page.
xdotool key Tab Tab Tab
[ "$(focus)" = 1009 ] || fail "three Tabs went to $(focus), not to the update-page arrow"
xdotool key space
wine "$probe" wait-shown 0 1 5000 || fail "Space on the arrow did not show the update page"
xdotool key Tab
wine "$probe" tab-cycle | tr -d '\r' | head -n1 | grep -qx 'page:1011' || fail "Tab from the arrow did not reach the first link"
xdotool key Return
wine "$probe" wait-box "Unable to open hyperlink:" 5000 || fail "Enter on a link did not follow it"
xdotool key Return
wine "$probe" wait-no-box 5000 || fail "Enter did not dismiss the box"
xdotool key shift+Tab
[ "$(focus)" = 1009 ] || fail "Shift+Tab from the first link went to $(focus), not to the arrow"
xdotool key space
wine "$probe" wait-shown 0 0 5000 || fail "Space on the arrow did not hide the update page"
# Escape leaves the page (and only then ends the program).
xdotool key space
wine "$probe" wait-shown 0 1 5000 || fail "Space on the arrow did not show the update page again"
xdotool key Escape
wine "$probe" wait-shown 0 0 5000 || fail "Escape did not leave the update page"
wine "$probe" ping 2000 || fail "Escape on the update page ended the program"
wine "$probe" wait-shown 1003 1 5000 || fail "Connect did not come back with the page hidden"
xdotool key shift+Tab shift+Tab shift+Tab
[ "$(focus)" = 1003 ] || fail "Shift+Tab went to $(focus), not back to Connect"

# --- The update page ----------------------------------------------------------
# The toggle shows the page over the connection check; a link whose row the
# scan has not filled holds no web address, and opening it says so without
# handing the text to the shell.
click 1009
wine "$probe" wait-shown 1003 0 5000 || fail "the update page did not cover Connect"
dump | grep -q '^control 0 #32770 1 0 80 535 300 ' || fail "the update page is not shown at (0, 80)"
click page:1011
wine "$probe" wait-box "Unable to open hyperlink:" 5000 || fail "an unfilled link did not report its failure"
wine "$probe" wait-box "The specified file was not found." 1000 || fail "the failure has not its reason"
xdotool key Return
wine "$probe" wait-no-box 5000 || fail "Enter did not dismiss the box"
click 1009
wine "$probe" wait-shown 1003 1 5000 || fail "the second toggle did not bring Connect back"
dump | grep -q '^control 0 #32770 0 ' || fail "the update page stayed"
# Two quick clicks are two toggles: the page shows and goes again.
# shellcheck disable=SC2046
xdotool mousemove $(centre 1009) click --repeat 2 --delay 120 1
sleep 0.5
wine "$probe" wait-shown 0 0 5000 || fail "two quick clicks on the arrow left the update page shown"
wine "$probe" wait-shown 1003 1 5000 || fail "two quick clicks on the arrow left Connect hidden"

# --- Connect, a series, Transform -------------------------------------------
click 1003
wine "$probe" wait-text 1004 Connected 15000 || fail "Connect did not connect"
wine "$probe" wait-shown 1001 1 5000 || fail "the transform controls did not show"
wine "$probe" wait-text 1003 Disconnect 5000 || fail "the button does not offer Disconnect"
# The focus stays on the button that connected (a second Space disconnects,
# it does not minimise the window).
[ "$(focus)" = 1003 ] || fail "after Connect the focus is on $(focus), not on Disconnect"

# --- What assistive tools read ------------------------------------------------
# The series box is named by "IC Serial:", the static text just before it
# in the sibling order (the system proxies' label rule).
wine "$probe" a11y 1000 | tr -d '\r' | grep -qx 'label "IC Serial:"' ||
  fail "the series box has no label before it: $(wine "$probe" a11y 1000 | tr -d '\r' | head -n1)"
# Every control is reached by Tab while the page is hidden: the connection,
# the series and the transform, then the banner's buttons.
[ "$(wine "$probe" tab-cycle | tr -d '\r' | sort | tr '\n' ' ')" = "1000 1001 1003 1005 1006 1009 2 " ] ||
  fail "the Tab cycle is $(wine "$probe" tab-cycle | tr -d '\r' | tr '\n' ' ')"
wine "$probe" shot "$artifacts/window-connected.png" || fail "no screenshot of the connected window"

click 1000
xdotool key Down Down Down Down Down
wine "$probe" wait-text 1000 ZK37E 5000 || fail "ZK37E was not chosen"
# The bar tells each change of its value to assistive tools (an
# out-of-context event hook in the probe hears them).
wine "$probe" value-events 1002 "Download success!" 60000 >"$work/events" 2>&1 &
events_pid=$!
for _ in $(seq 100); do grep -q hooked "$work/events" 2>/dev/null && break; sleep 0.1; done
click 1001
wine "$probe" wait-box "Download success!" 60000 || fail "the transform did not end in Download success!"
dump | grep -q '^control 1002 .* pos=100$' || fail "the progress bar does not stand at 100"
wait "$events_pid" || fail "the event probe did not see the box: $(tail -n3 "$work/events")"
# The bar as tools read it: a progress bar (role 48) named "Progress" at 100%.
wine "$probe" a11y 1002 | tr -d '\r' >"$work/a11y"
grep -qx 'name "Progress"' "$work/a11y" && grep -qx 'role 48' "$work/a11y" && grep -qx 'value "100%"' "$work/a11y" ||
  fail "the bar is read as: $(tr '\n' ' ' <"$work/a11y")"
# The events come after the fact: each is read at the position of the
# moment (when it can be read in time), which only grows, and the last one
# finds 100.
tr -d '\r' <"$work/events" | awk '
  $1 == "value" { n++; if ($2 < 0) next; if (read && $2 < last) back++; last = $2; read = 1 }
  END {
    if (n < 10) { print "only " n " value-change events"; exit 1 }
    if (back > 0) { print "the value went back " back " times"; exit 1 }
    if (last != 100) { print "the last event came at " last ", not 100"; exit 1 }
  }' || fail "the bar's value-change events are wrong: $(tr -d '\r' <"$work/events" | awk '$1 == "value" { print $2 }' | tr '\n' ' ')"
wine "$probe" shot "$artifacts/window-transformed.png" || fail "no screenshot after the transform"
xdotool key Return
wine "$probe" wait-no-box 5000 || fail "Enter did not dismiss the box"

# --- The update page on top ---------------------------------------------------
# Connected, with a series chosen: what a click that reached "Transform"
# would start. With the page shown, each case is a point and what it must
# meet: a link at the centre of each link, the page (or a label of it)
# wherever a control of the dialog lies under it. None of the covered
# controls is a Tab stop; only the links and the banner's buttons are.
click 1009
wine "$probe" wait-shown 0 1 5000 || fail "the update page did not show"
dump >"$work/page"
wine "$probe" shot "$artifacts/window-updates.png" || fail "no screenshot of the update page"
# The cases are the Qt window's too (tests/page_cover_cases.txt).
cases="$(dirname "$0")/../page_cover_cases.txt"
covered="$(awk '$1 == "covered" { print ($2 == "group" ? -1 : $2) }' "$cases" | tr '\n' ' ')"
links="$(awk '$1 == "link" { print "page:" $2 }' "$cases" | tr '\n' ' ')"
[ -n "$covered" ] && [ -n "$links" ] || fail "no cases in $cases"
for id in $links $covered; do
  at="$(awk -v id="$id" '$1 == "control" && $2 == id { printf "%d %d\n", $5 + $7 / 2, $6 + $8 / 2 }' "$work/page")"
  [ -n "$at" ] || fail "no control $id in the dump"
  # shellcheck disable=SC2086
  met="$(wine "$probe" hit $at | tr -d '\r')"
  case "$id" in
    page:*) [ "$met" = "$id" ] || fail "a click on link $id meets $met" ;;
    *) case "$met" in page | page:*) ;; *) fail "a click on covered control $id at $at meets $met" ;; esac ;;
  esac
  case "$id" in page:*) ;; *) ! grep -q "^control $id [^ ]* 1 " "$work/page" || fail "covered control $id is visible" ;; esac
done
# What assistive tools read of each link (its WM_GETOBJECT answer, through
# oleacc): a link (role 30) named after its row, shown, "Jump" to follow it.
while read -r kind id name; do
  [ "$kind" = link ] || continue
  wine "$probe" a11y "page:$id" | tr -d '\r' >"$work/a11y"
  grep -qx "name \"$name\"" "$work/a11y" || fail "link $id is read as $(grep '^name' "$work/a11y"), not \"$name\""
  grep -qx 'role 30' "$work/a11y" || fail "link $id is not a link: $(grep '^role' "$work/a11y")"
  grep -qx 'action "Jump"' "$work/a11y" || fail "link $id cannot be followed: $(grep '^action' "$work/a11y")"
  state="$(awk '$1 == "state" { print $2 }' "$work/a11y")"
  (( (16#$state & 0x8000) == 0 && (16#$state & 0x400000) != 0 )) || fail "link $id has the state $state (shown, linked wanted)"
done <"$cases"
# The covered controls are invisible to tools too.
state="$(wine "$probe" a11y 1001 | tr -d '\r' | awk '$1 == "state" { print $2 }')"
(( (16#$state & 0x8000) != 0 )) || fail "Transform is not invisible to tools under the page (state $state)"
[ "$(wine "$probe" tab-cycle | tr -d '\r' | sort | tr '\n' ' ')" = "1005 1006 1009 $(echo $links | tr ' ' '\n' | sort | tr '\n' ' ')" ] ||
  fail "with the page shown the Tab cycle is $(wine "$probe" tab-cycle | tr -d '\r' | tr '\n' ' ')"
# A real click at the ZK33 row's link opens the link (not filled: the box
# says so), and starts no transform.
reports="$(wc -l <"$work/trace")"
click page:1020
wine "$probe" wait-box "Unable to open hyperlink:" 5000 || fail "a click on the ZK33 link did not reach the link"
xdotool key Return
wine "$probe" wait-no-box 5000 || fail "Enter did not dismiss the box"
sleep 0.5
[ "$(wc -l <"$work/trace")" = "$reports" ] || fail "a click on the page sent the writer $(($(wc -l <"$work/trace") - reports)) reports"
# The writer pulled out while the page is shown: the page's pixels stay as
# they were, the controls under it follow the state unseen.
page_pixels() { wine "$probe" pixels 0 80 532 268 | tr -d '\r'; }
before="$(page_pixels)"
xdotool key F8
wine "$probe" wait-text 1004 Disconnected 10000 || fail "F8 did not disconnect under the page"
sleep 0.5
[ "$(page_pixels)" = "$before" ] || fail "the unplug changed the page's pixels"
wine "$probe" wait-shown 1004 0 1000 || fail "the status shows over the page"
# Plugged back in, under the page: connected, still unseen.
xdotool key F8
wine "$probe" wait-text 1004 Connected 15000 || fail "plugging back under the page did not reconnect"
sleep 0.5
[ "$(page_pixels)" = "$before" ] || fail "the reconnection changed the page's pixels"
dump | grep -q '^control 1001 Button 0 ' || fail "Transform shows over the page"
# Hiding the page gives back the connected look of the moment.
click 1009
wine "$probe" wait-shown 1001 1 5000 || fail "Transform did not come back with the page hidden"
for id in 2 1000 1002 1008 1003 -1 1004; do dump | grep -q "^control $id [^ ]* 1 " || fail "control $id did not come back"; done

# --- F8: the simulated writer pulled out and plugged back --------------------
xdotool key F8
wine "$probe" wait-text 1004 Disconnected 10000 || fail "F8 did not disconnect"
wine "$probe" wait-shown 1001 0 5000 || fail "the transform controls stayed after the removal"
xdotool key F8
wine "$probe" wait-text 1004 Connected 15000 || fail "plugging back did not reconnect"
wine "$probe" wait-shown 1001 1 5000 || fail "the transform controls did not come back"

# --- Disconnect writes one farewell packet (what closing must not do) -------
said="$(farewells trace)"
click 1003
wine "$probe" wait-text 1004 Disconnected 10000 || fail "Disconnect did not disconnect"
[ "$(farewells trace)" = $((said + 1)) ] || fail "Disconnect wrote $(($(farewells trace) - said)) farewell packets, not one"
said=$((said + 1))
click 1003
wine "$probe" wait-text 1004 Connected 15000 || fail "Connect did not connect again"
wine "$probe" wait-shown 1001 1 5000 || fail "the transform controls did not show again"

# --- Minimize: an icon that answers and paints, then restored whole -----------
# The banner left of the icon buttons, as the screen shows it; it is a
# picture, not a blank area of one colour.
banner=(0 0 470 70)
pixels() { wine "$probe" pixels "${banner[@]}" | tr -d '\r'; }
shown="$(pixels)"
[ "$(echo "$shown" | awk '{ print $2 }')" -gt 1 ] || fail "the banner is not painted: $shown"
click 1005
wine "$probe" wait-iconic 1 5000 || fail "the Minimize button did not minimise the window"
# Painting while minimised ends (no WM_PAINT loop) and the program answers.
wine "$probe" repaint 5000 || fail "the minimised window did not paint"
wine "$probe" ping 2000 || fail "the minimised window does not answer"
wine "$probe" restore || fail "no window to restore"
wine "$probe" wait-iconic 0 5000 || fail "the window was not restored"
wine "$probe" wait-window 5000 || fail "the restored window did not paint"
[ "$(pixels)" = "$shown" ] || fail "the banner is not painted as before after restoring: $(pixels), was $shown"
wine "$probe" wait-text 1004 Connected 1000 || fail "restoring lost the connection"

# --- Escape ends the program, and sends the writer nothing ---------------------
read -r x0 y0 <<<"$(origin)"
xdotool mousemove $((x0 + 300)) $((y0 + 300))
xdotool key Escape
wine "$probe" wait-gone 15000 || fail "Escape did not end the program"
[ "$(farewells trace)" = "$said" ] || fail "closing with Escape wrote a farewell packet"
end_desktop

# --- Alt+F4 closes the window as the close button does ------------------------
# Connected: the program ends, its worker lets go, nothing goes to the writer.
start_window trace-alt-f4
click 1003
wine "$probe" wait-text 1004 Connected 15000 || fail "Connect did not connect (Alt+F4 run)"
read -r x0 y0 <<<"$(origin)"
xdotool mousemove $((x0 + 300)) $((y0 + 300))
xdotool key alt+F4
wine "$probe" wait-gone 15000 || fail "Alt+F4 did not end the program"
[ -s "$work/trace-alt-f4" ] || fail "the Alt+F4 run left no trace"
[ "$(farewells trace-alt-f4)" = 0 ] || fail "closing with Alt+F4 wrote a farewell packet"
echo "window test passed; screenshots in $artifacts"

#!/usr/bin/env bash
# The window's fit test (window_fit_tests.exe) at DPI dots per inch, in a
# copy of the build's prefix with that setting and a CJK font installed:
# every text of the window in every language against its control, each
# language in a run of its own.
#
# Usage: window_fit_test.sh WINE_PREFIX WINDOW_FIT_TESTS_EXE DPI
set -euo pipefail
source_prefix="$1" program="$2" dpi="$3"
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
here="$(dirname "$0")"
work="$(mktemp -d)"
cleanup() {
  set +e
  wineserver -k >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# shellcheck source=window_prefix.sh
. "$here/window_prefix.sh"
export WINEPREFIX="$work/prefix"
copy_prefix "$source_prefix" "$WINEPREFIX" || { echo "no prefix at $source_prefix (scripts/test-windows.sh makes it)" >&2; exit 1; }
install_cjk_font || { echo "no CJK font installed (fonts-wqy-microhei or fonts-droid-fallback)" >&2; exit 1; }
set_prefix_dpi "$dpi"
# One language a run: a process that has shown one language shows the next
# in fonts Wine may have kept from it.
for code in en zh_CN zh_TW ja de qps; do
  GTEST_FILTER="Languages/WindowFitTest.*/$code" bash "$here/gtest_on_wine_desktop.sh" "$WINEPREFIX" "$program"
done

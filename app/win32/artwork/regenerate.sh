#!/usr/bin/env bash
# Redraws the Windows forms of the artwork (BMP and ICO) in this folder from
# the PNG files in res/artwork; run it after regenerating those.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
python3 "$here/png_to_win32.py" "$here/../../../res/artwork" "$here"

#!/usr/bin/env bash
# Runs a validator of the desktop conventions on one file:
#   validate.sh TOOL FILE
# TOOL is desktop-file-validate or appstreamcli. A missing tool is a skip
# (status 77), with the package that brings it named.
set -euo pipefail
tool="$1"
file="$2"
case "$tool" in
  desktop-file-validate) package=desktop-file-utils; command=(desktop-file-validate "$file") ;;
  appstreamcli) package=appstream; command=(appstreamcli validate --no-net --strict "$file") ;;
  *) echo "unknown validator $tool"; exit 2 ;;
esac
if ! command -v "$tool" >/dev/null; then
  echo "SKIP: $tool is not installed (apt-get install $package, or bash scripts/install-deps.sh)"
  exit 77
fi
# desktop-file-validate prints its findings and may still exit 0 for hints:
# any output counts as a failure.
output="$("${command[@]}" 2>&1)" || { echo "$output"; exit 1; }
echo "$output"
if [ "$tool" = desktop-file-validate ] && [ -n "$output" ]; then exit 1; fi
echo "$tool: $(basename "$file") valid"

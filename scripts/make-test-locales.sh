#!/usr/bin/env bash
# Makes the UTF-8 locales of the shipped languages (zh_CN, zh_TW, ja_JP,
# de_DE) when the system lacks them, with localedef from Debian's locales
# package. The tests run the programs in each language by LANG: the
# character set of the output (newlocale) and Wine's display language both
# need the locale to exist. Called by install-deps.sh and
# install-windows-deps.sh; runs as root (uses sudo otherwise, if present).
set -euo pipefail
SUDO=""
[ "$(id -u)" != 0 ] && SUDO=sudo
have="$(locale -a 2>/dev/null || true)"
for l in zh_CN zh_TW ja_JP de_DE; do
  grep -qix "$l.utf-\?8" <<<"$have" && continue
  echo "Making the locale $l.UTF-8 for the tests…"
  $SUDO localedef -i "$l" -f UTF-8 "$l.UTF-8"
done

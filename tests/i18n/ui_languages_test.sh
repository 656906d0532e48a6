#!/usr/bin/env bash
# The system's languages as each system's own implementation reads them,
# through ui_languages_probe, for a table of environments: what it lists
# first and the language the programs then start in. On POSIX the probe
# reads the variables itself; under Wine the display language comes from
# the same variables (Wine takes it from the locale of messages, so the
# locales must exist: scripts/install-windows-deps.sh makes them), and the
# probe runs in a copy of the build's prefix so that no other test sees
# Wine's locale settings change.
#
# Usage: ui_languages_test.sh posix PROBE
#        ui_languages_test.sh windows PROBE_EXE WINE_PREFIX
set -uo pipefail
system="$1" probe="$2" source_prefix="${3:-}"
work="$(mktemp -d)"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
cleanup() {
  [ "$system" = windows ] && [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [ "$system" = windows ]; then
  export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
  [ -f "$source_prefix/system.reg" ] || fail "no prefix at $source_prefix (scripts/test-windows.sh makes it)"
  for locale in zh_CN zh_TW ja_JP de_DE; do
    locale -a | grep -qix "$locale.utf-\?8" ||
      fail "the locale $locale.UTF-8 is missing, so Wine cannot take it from LANG (scripts/install-windows-deps.sh)"
  done
  # shellcheck source=../windows/window_prefix.sh
  . "$(dirname "$0")/../windows/window_prefix.sh"
  export WINEPREFIX="$work/prefix"
  copy_prefix "$source_prefix" "$WINEPREFIX" || fail "the prefix $source_prefix could not be copied"
fi

run_probe() {
  if [ "$system" = windows ]; then
    # Through the tests' relay and a pipe, so that a probe Wine never
    # started is started once more (and listed by the test run).
    timeout 120 env "$@" perl "$(dirname "$0")/../windows/wine_run_relay.pl" wine "$probe" </dev/null 2>/dev/null |
      cat >"$work/out"
  else
    timeout 30 env "$@" "$probe" </dev/null >"$work/out" 2>/dev/null
  fi
  tr -d '\r' <"$work/out"
}

# environment | first listed on POSIX | first listed on Windows | chosen
cases=(
  "LANG=zh_CN.UTF-8|zh_CN.UTF-8|zh-CN|zh_CN"
  "LANG=zh_TW.UTF-8|zh_TW.UTF-8|zh-TW|zh_TW"
  "LANG=ja_JP.UTF-8|ja_JP.UTF-8|ja-JP|ja"
  "LANG=de_DE.UTF-8|de_DE.UTF-8|de-DE|de"
  "LANG=C.UTF-8|C.UTF-8|en-US|en"
  "LC_MESSAGES=ja_JP.UTF-8 LANG=de_DE.UTF-8|ja_JP.UTF-8|ja-JP|ja"
  "LC_ALL=zh_TW.UTF-8 LANG=de_DE.UTF-8|zh_TW.UTF-8|zh-TW|zh_TW"
  "LANGUAGE=de LANG=C.UTF-8|C.UTF-8|en-US|en"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r environment posix_first windows_first chosen <<<"$entry"
  # shellcheck disable=SC2086  # the environment is words on purpose
  out="$(run_probe -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $environment)"
  first="$(head -n 1 <<<"$out")"
  got="$(sed -n 's/^chosen: //p' <<<"$out")"
  want_first="$posix_first"
  [ "$system" = windows ] && want_first="$windows_first"
  [ "$first" = "$want_first" ] || fail "with $environment the system's first language was '$first', not '$want_first' (all: $(tr '\n' ' ' <<<"$out"))"
  [ "$got" = "$chosen" ] || fail "with $environment the programs chose '$got', not '$chosen'"
  echo "ok: $environment -> $first -> $got"
done
echo "PASS"

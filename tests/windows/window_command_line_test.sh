#!/usr/bin/env bash
# quorlex.exe's command line under Wine beside the Linux build's quorlex:
# both parse it with the same parser (app_command_line.h), so each case
# must end with the same exit status and the same text (line ends aside):
# an unknown --language code refused with status 2 and the codes Quorlex
# has, a --language without a code, and help and refusals in the language
# --language names. Neither program gets as far as a window.
#
#   window_command_line_test.sh LINUX_QUORLEX WINE_RUN QUORLEX_EXE SCRATCH
set -euo pipefail
linux_quorlex="$1" wine_run="$2" windows_quorlex="$3" scratch="$4"
if [ ! -x "$linux_quorlex" ]; then
  echo "FAIL: the Linux build's quorlex is missing ($linux_quorlex): build it first (scripts/build.sh)"
  exit 1
fi
rm -rf "$scratch"
mkdir -p "$scratch/config"
# No language from the system or a setting on Linux; Wine's display
# language follows LANG.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
failures=0

# run NAME STATUS ARGS...: both programs with the same arguments, each
# expected to end with STATUS.
run() {
  local name="$1" want="$2"
  shift 2
  local dir="$scratch/$name" linux_status=0 windows_status=0
  mkdir -p "$dir"
  XDG_CONFIG_HOME="$scratch/config" timeout 60 "$linux_quorlex" "$@" >"$dir/linux.out" 2>"$dir/linux.err" ||
    linux_status=$?
  timeout 120 "$wine_run" "$windows_quorlex" "$@" >"$dir/windows.raw" 2>"$dir/windows.err.raw" || windows_status=$?
  tr -d '\r' <"$dir/windows.raw" >"$dir/windows.out"
  tr -d '\r' <"$dir/windows.err.raw" >"$dir/windows.err"
  if [ "$linux_status" != "$want" ] || [ "$windows_status" != "$want" ]; then
    echo "FAIL $name: status linux $linux_status, windows $windows_status, not $want"
    head -n 3 "$dir/windows.err"
    failures=$((failures + 1))
  elif ! cmp -s "$dir/linux.out" "$dir/windows.out" || ! cmp -s "$dir/linux.err" "$dir/windows.err"; then
    echo "FAIL $name: the output differs"
    diff "$dir/linux.out" "$dir/windows.out" | head -n 10
    diff "$dir/linux.err" "$dir/windows.err" | head -n 10
    failures=$((failures + 1))
  fi
}
# expect NAME FILE TEXT: the case's FILE (out or err) holds TEXT.
expect() {
  grep -qF -- "$3" "$scratch/$1/windows.$2" || {
    echo "FAIL $1: no \"$3\" in its standard ${2/err/error}: $(head -c 300 "$scratch/$1/windows.$2")"
    failures=$((failures + 1))
  }
}

run unknown-code 2 --language xx
expect unknown-code err "quorlex: --language: no language xx (one of en, zh_CN, zh_TW, ja, de)"
expect unknown-code err "Try 'quorlex --help'."
run unknown-code-with-simulate 2 --simulate --language=klingon
expect unknown-code-with-simulate err "no language klingon"
run no-code 2 --language
expect no-code err "--language needs a language code"
run empty-code 2 --language=
run german-refusal 2 --language de --bogus
expect german-refusal err "quorlex: "
run japanese-help 0 --language=ja --help
expect japanese-help out "使い方: quorlex"
expect japanese-help out "en, zh_CN, zh_TW, ja, de"
run spelling-of-the-system 0 --language zh-Hant --help
expect spelling-of-the-system out "用法：quorlex"
if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "window command line: the same refusals and help as the Linux window"

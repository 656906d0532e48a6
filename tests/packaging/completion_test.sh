#!/usr/bin/env bash
# The bash completion of quorlex-cli, as bash-completion runs it: commands,
# options, series names and the --device paths that `list` shows.
#   completion_test.sh COMPLETION_FILE QUORLEX_CLI
set -uo pipefail
completion="$1"
cli="$2"
framework=/usr/share/bash-completion/bash_completion
if [ ! -r "$framework" ]; then
  echo "SKIP: bash-completion is not installed (bash scripts/install-deps.sh installs it)"
  exit 77
fi
# shellcheck disable=SC1090
source "$framework"
# shellcheck disable=SC1090
source "$completion"
export XDG_DATA_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

failures=0
# Completes LINE (the cursor at its end) and compares the sorted candidates.
check() {
  local line="$1" expected="$2"
  # Words as bash splits them: blanks, and '=' as a word of its own.
  local split
  split="$(printf '%s' "$line" | sed 's/=/ = /g')"
  read -r -a COMP_WORDS <<<"$split"
  [[ $line == *" " || $line == *"=" ]] && COMP_WORDS+=("")
  COMP_WORDS[0]="$cli"
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$cli${line#quorlex-cli}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _quorlex_cli
  local got
  got="$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)"
  if [ "$got" != "$expected" ]; then
    echo "FAIL: '$line' completes to '$got', expected '$expected'"
    failures=$((failures + 1))
  fi
}

check "quorlex-cli " "doctor images info list transform updates watch"
check "quorlex-cli tr" "transform"
check "quorlex-cli transform --se" "--series"
check "quorlex-cli transform --series ZK3" "ZK31A ZK32A ZK33A ZK34A ZK36A ZK37E"
check "quorlex-cli transform --a" "--all --allow-stand-in-images"
check "quorlex-cli im" "images"
check "quorlex-cli images --" "--firmware-dir --help --json --language --version"
check "quorlex-cli watch --al" "--allow-stand-in-images"
check "quorlex-cli transform --progress=" "json"
check "quorlex-cli watch --co" "--count"
check "quorlex-cli watch --series ZK34A --l" "--language --log"
check "quorlex-cli updates --" "--base-url --help --json --language --version"
check "quorlex-cli --language z" "zh_CN zh_TW"
check "quorlex-cli watch --series ZK34A --language " "de en ja zh_CN zh_TW"
check "quorlex-cli --la" "--language"
check "quorlex-cli info --simulate=count=2 --device " "/dev/hidraw-sim1 /dev/hidraw-sim2"
check "quorlex-cli info --simulate=count=2 --device /dev/hidraw-sim2" "/dev/hidraw-sim2"

[ "$failures" = 0 ] || exit 1
echo "completion ok"

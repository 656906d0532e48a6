#!/usr/bin/env bash
# Writes the firmware folders the signature tests read, signed by the real
# minisign program: two key pairs (no password), images of the tests' own
# (laid out as Cortex-M flash images, none of them a stand-in), SHA256SUMS
# written by sha256sum, and one folder per case:
#   good/             signed (prehashed, minisign's default)
#   legacy/           signed with -l (the older, not prehashed form)
#   image-changed/    zk37e.bin changed after signing
#   sums-changed/     SHA256SUMS changed after signing
#   comment-changed/  the trusted comment changed after signing
#   other-key/        signed with the other key (its id begins with a zero)
#   unsigned/         SHA256SUMS without a signature
# The trusted key is keys/trusted.pub. When minisign is missing it leaves
# OUT/minisign-missing and exits 77.
#
#   make_signed_folders.sh OUT
set -euo pipefail
out="$1"
rm -rf "$out"
if ! command -v minisign >/dev/null 2>&1; then
  mkdir -p "$out" && touch "$out/minisign-missing"
  echo "minisign is not installed" >&2
  exit 77
fi
mkdir -p "$out/keys"
minisign -G -W -p "$out/keys/trusted.pub" -s "$out/keys/trusted.sec" >/dev/null
# The other key's id begins with a zero digit, which minisign leaves out
# when it prints the id (made again until it does: one key in 16).
for attempt in $(seq 1 400); do
  rm -f "$out/keys/other.pub" "$out/keys/other.sec"
  minisign -G -W -p "$out/keys/other.pub" -s "$out/keys/other.sec" >/dev/null
  id="$(sed -n '1s/.*public key //p' "$out/keys/other.pub")"
  [ "${#id}" -lt 16 ] && break
done

# A flash image: initial stack pointer in SRAM, reset handler (Thumb bit
# set) inside the image, then bytes that differ per seed.
image() {  # FILE SIZE SEED
  python3 - "$@" <<'PY'
import struct, sys
path, size, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
out = bytearray(struct.pack("<II", 0x20001000, 0x101))
state = seed
while len(out) < size:
    state = (state * 6364136223846793005 + 1442695040888963407) & 0xFFFFFFFFFFFFFFFF
    out.append(state >> 56)
open(path, "wb").write(bytes(out[:size]))
PY
}

fill() {  # FOLDER
  mkdir -p "$1"
  image "$1/zk31a.bin" 3000 31
  image "$1/zk37e.bin" 4096 37
  (cd "$1" && sha256sum zk31a.bin zk37e.bin >SHA256SUMS)
}
sign() {  # FOLDER KEY [minisign options]
  local folder="$1" key="$2"
  shift 2
  minisign -S -s "$out/keys/$key.sec" -m "$folder/SHA256SUMS" -t "quorlex test images" "$@" >/dev/null
}

for case in good legacy image-changed sums-changed comment-changed other-key unsigned; do
  fill "$out/$case"
done
sign "$out/good" trusted
sign "$out/legacy" trusted -l
sign "$out/image-changed" trusted
image "$out/image-changed/zk37e.bin" 4096 99
sign "$out/sums-changed" trusted
image "$out/sums-changed/zk37e.bin" 4096 99
(cd "$out/sums-changed" && sha256sum zk31a.bin zk37e.bin >SHA256SUMS)
sign "$out/comment-changed" trusted
sed -i '3s/^trusted comment: .*/trusted comment: quorlex test images, changed/' "$out/comment-changed/SHA256SUMS.minisig"
sign "$out/other-key" other
touch "$out/done"

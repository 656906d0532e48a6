#!/usr/bin/env python3
"""Writes the benchmarks' own ZK37E image: FOLDER/zk37e.bin.

The guest benchmarks send it through quorlex-cli --firmware-dir (and the
bus benchmark through the same folder), never a built-in image. It has the
size of the ZK37E image the program carries (59,004 bytes, so a transform
has the same 1,055 exchanges) and the layout of a Cortex-M flash image: a
vector table (initial stack pointer at the top of 32 KiB of SRAM from
0x20000000, reset and other handlers with the Thumb bit set), pseudo-random
"code" from this benchmark's own seed, and a tail of zero bytes.
Deterministic: the same bytes every time.

    bench_image.py FOLDER
"""
import os
import struct
import sys

SIZE = 59004
SRAM = 0x8000
SEED = 0xBE4C37
VECTORS = 48
ZERO_TAIL = 512


def image():
    out = bytearray(struct.pack("<I", 0x20000000 + SRAM))
    reset = VECTORS * 4 + 0x40
    out += struct.pack("<I", reset | 1)
    for i in range(2, VECTORS):
        out += struct.pack("<I", (reset + 0x20 + 8 * (i % 5)) | 1 if i < 16 or i % 4 else 0)
    state = SEED
    while len(out) < SIZE - ZERO_TAIL:
        state = (state * 6364136223846793005 + 1442695040888963407) & 0xFFFFFFFFFFFFFFFF
        out.append(state >> 56)
    out += bytes(SIZE - len(out))
    return bytes(out)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: bench_image.py FOLDER")
    os.makedirs(sys.argv[1], exist_ok=True)
    path = os.path.join(sys.argv[1], "zk37e.bin")
    data = image()
    tmp = path + ".part"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


if __name__ == "__main__":
    main()

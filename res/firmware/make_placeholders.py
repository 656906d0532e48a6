#!/usr/bin/env python3
"""Writes the five placeholder writer-firmware images.

The real images come from the writer's maker and are dropped in over these
files (same names). Until then the build embeds placeholders of exactly the
sizes the program expects, laid out like a Cortex-M flash image: a vector
table (initial stack pointer in SRAM at 0x20000000 and up, reset handler
with the Thumb bit set, further handlers), deterministic pseudo-random
"code" that differs per series, and a tail of zero bytes.

Deterministic: running it again writes the same bytes. With a folder
argument the images go there instead of beside this script (the build
writes them into its own folder and hashes them, so that the programs know
every stand-in by its SHA-256).
"""
import os
import struct
import sys

IMAGES = [
    # file name, size in bytes, SRAM size, seed
    ("zk31a.bin", 56240, 0x2000, 0x31A),
    ("zk32a.bin", 57388, 0x4000, 0x32A),
    ("zk34a.bin", 56268, 0x4000, 0x34A),
    ("zk36a.bin", 58684, 0x8000, 0x36A),
    ("zk37e.bin", 59004, 0x8000, 0x37E),
]
VECTORS = 48          # words of the vector table
ZERO_TAIL = 512       # trailing zero bytes


def make(size, sram, seed):
    out = bytearray()
    out += struct.pack("<I", 0x20000000 + sram)          # initial stack pointer
    reset = VECTORS * 4 + 0x40
    out += struct.pack("<I", reset | 1)                  # reset handler, Thumb
    for i in range(2, VECTORS):                          # other handlers
        handler = reset + 0x10 + 4 * (i % 7)
        out += struct.pack("<I", (handler | 1) if i < 16 or i % 3 else 0)
    state = seed * 2654435761 & 0xFFFFFFFF
    while len(out) < size - ZERO_TAIL:
        state = (state * 1103515245 + 12345) & 0xFFFFFFFF
        out.append((state >> 16) & 0xFF)
    out += bytes(size - len(out))
    assert len(out) == size
    return bytes(out)


def main():
    if len(sys.argv) > 2:
        sys.exit("usage: make_placeholders.py [OUTPUT_FOLDER]")
    here = sys.argv[1] if len(sys.argv) == 2 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(here, exist_ok=True)
    for name, size, sram, seed in IMAGES:
        with open(os.path.join(here, name), "wb") as f:
            f.write(make(size, sram, seed))
        print(f"{name}: {size} bytes")


if __name__ == "__main__":
    main()

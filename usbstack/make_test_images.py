#!/usr/bin/env python3
"""Writes the test bench's own writer-firmware images into a folder.

The tests on the emulated USB writer re-flash it through the real HID path,
where the programs refuse the built-in stand-in images. They give these
instead, with --firmware-dir (or QUORLEX_FIRMWARE_DIR): one per series,
named and sized as the built-in ones and laid out the same way (a Cortex-M
vector table, pseudo-random "code", a tail of zero bytes), made by the
stand-ins' own generator with other seeds, so their bytes, and with them
their SHA-256, are no stand-in's.

    make_test_images.py OUTPUT_FOLDER

Deterministic: running it again writes the same bytes.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res", "firmware"))
import make_placeholders  # noqa: E402

# Added to each stand-in's seed.
SEED_OFFSET = 0x7E57


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_test_images.py OUTPUT_FOLDER")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, size, sram, seed in make_placeholders.IMAGES:
        image = make_placeholders.make(size, sram, seed + SEED_OFFSET)
        part = os.path.join(folder, name + ".part")
        with open(part, "wb") as f:
            f.write(image)
        os.replace(part, os.path.join(folder, name))


if __name__ == "__main__":
    main()

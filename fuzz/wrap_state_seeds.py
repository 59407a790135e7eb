"""Wraps state texts into host state blocks, as copyXmlToBinary lays them out:
magic "VC2!", the text's length (little-endian), the UTF-8 text and a zero byte.

Usage: wrap_state_seeds.py OUTPUT_FOLDER TEXT_FILE...
"""
import os
import struct
import sys

MAGIC = 0x21324356


def main(output, texts):
    os.makedirs(output, exist_ok=True)
    for path in texts:
        with open(path, "rb") as source:
            text = source.read()
        name = os.path.splitext(os.path.basename(path))[0] + ".bin"
        with open(os.path.join(output, name), "wb") as block:
            block.write(struct.pack("<II", MAGIC, len(text)) + text + b"\0")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])

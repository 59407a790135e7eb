"""Compares two float32 files sample by sample: exit 0 when bit-identical, else prints
how many samples differ and by how much."""
import struct
import sys

a, b = (open(path, "rb").read() for path in sys.argv[1:3])
if a == b:
    sys.exit(0)
if len(a) != len(b):
    print(f"{sys.argv[1]}: {len(a)} bytes, {sys.argv[2]}: {len(b)} bytes")
    sys.exit(1)
x = struct.unpack(f"<{len(a) // 4}f", a)
y = struct.unpack(f"<{len(b) // 4}f", b)
diffs = [(i, p, q) for i, (p, q) in enumerate(zip(x, y)) if struct.pack("<f", p) != struct.pack("<f", q)]
worst = max(abs(p - q) for _, p, q in diffs)
print(f"{sys.argv[1]}: {len(diffs)} of {len(x)} samples differ, first at {diffs[0][0]}, largest difference {worst:g}")
sys.exit(1)

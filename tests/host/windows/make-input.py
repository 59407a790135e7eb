"""Writes the shared input file of the platform comparison: interleaved stereo 32-bit
floats at 48 kHz, made once on the build machine so that neither platform's maths
library shapes it: noise, a hot sweep into the clipper, quiet noise, silence, clicks
and a full-scale square, with different material on the two channels."""
import math
import random
import struct
import sys

RATE = 48000
SEGMENT = RATE // 4


def samples():
    rng = random.Random(8)
    for i in range(SEGMENT):
        yield rng.uniform(-0.5, 0.5), rng.uniform(-0.5, 0.5)
    for i in range(SEGMENT):
        phase = 2 * math.pi * (40 * i + 8000 * i * i / (2 * SEGMENT)) / RATE
        yield 1.8 * math.sin(phase), 1.2 * math.cos(phase)
    for i in range(SEGMENT):
        yield rng.gauss(0, 0.01), rng.gauss(0, 0.02)
    for i in range(SEGMENT // 4):
        yield 0.0, 0.0
    for i in range(SEGMENT // 4):
        yield (2.5 if i % 997 == 0 else 0.0), (-2.5 if i % 1499 == 0 else 0.0)
    for i in range(SEGMENT // 2):
        square = 1.0 if (i // 60) % 2 == 0 else -1.0
        yield square, -square * 0.9


# An optional second argument repeats the material (longer input for timing).
repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 1
block = b"".join(struct.pack("<ff", left, right) for left, right in samples())
with open(sys.argv[1], "wb") as out:
    out.write(block * repeats)

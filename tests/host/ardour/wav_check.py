"""Checks a rendered WAV file: length, channels, not silent, and its peak against full scale.

    wav_check.py <file> <frames> <channels> within|over <label...>

"within": the peak is above the silence floor and at most full scale (the clip guard holds it).
"over": the peak is above full scale (shows that the file format carries overs at all).
Reads PCM 16/24/32-bit and IEEE float 32/64-bit, skipping chunks it does not need.
"""
import struct
import sys

FULL_SCALE = 1.0
SILENCE_FLOOR = 0.01  # -40 dBFS; the source is white noise at 0 dBFS
FORMAT_PCM = 1
FORMAT_FLOAT = 3
FORMAT_EXTENSIBLE = 0xFFFE
CHUNK_HEADER = 8


def read_chunks(data):
    if data[0:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError("not a RIFF WAVE file")
    chunks = {}
    pos = 12
    while pos + CHUNK_HEADER <= len(data):
        cid, size = struct.unpack_from("<4sI", data, pos)
        chunks.setdefault(cid, data[pos + CHUNK_HEADER:pos + CHUNK_HEADER + size])
        pos += CHUNK_HEADER + size + (size & 1)
    return chunks


def decode(fmt, payload):
    tag, channels, _rate, _bytes_per_sec, block_align, bits = struct.unpack_from("<HHIIHH", fmt, 0)
    if tag == FORMAT_EXTENSIBLE:
        tag = struct.unpack_from("<H", fmt, 24)[0]  # first two bytes of the sub-format GUID
    width = bits // 8
    count = len(payload) // width
    if tag == FORMAT_FLOAT and width in (4, 8):
        samples = struct.unpack("<%d%s" % (count, "f" if width == 4 else "d"), payload[:count * width])
    elif tag == FORMAT_PCM and width in (2, 3, 4):
        scale = float(1 << (bits - 1))
        if width == 3:
            samples = [int.from_bytes(payload[i:i + 3], "little", signed=True) / scale
                       for i in range(0, count * 3, 3)]
        else:
            ints = struct.unpack("<%d%s" % (count, "h" if width == 2 else "i"), payload[:count * width])
            samples = [s / scale for s in ints]
    else:
        raise ValueError("unsupported sample format %d with %d bits" % (tag, bits))
    return channels, len(payload) // block_align, samples


def main():
    path, frames, channels, rule = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    label = " ".join(sys.argv[5:])
    try:
        with open(path, "rb") as f:
            chunks = read_chunks(f.read())
        got_channels, got_frames, samples = decode(chunks[b"fmt "], chunks[b"data"])
    except (OSError, KeyError, ValueError, struct.error) as e:
        print("FAIL %s: cannot read %s: %s" % (label, path, e))
        return 1

    peak = max(abs(s) for s in samples) if samples else 0.0
    problems = []
    if got_channels != channels:
        problems.append("%d channels, expected %d" % (got_channels, channels))
    if got_frames != frames:
        problems.append("%d frames, expected %d" % (got_frames, frames))
    if rule == "within" and not SILENCE_FLOOR < peak <= FULL_SCALE:
        problems.append("peak %.6f, expected above %.2f and at most %.1f" % (peak, SILENCE_FLOOR, FULL_SCALE))
    if rule == "over" and not peak > FULL_SCALE:
        problems.append("peak %.6f, expected above full scale" % peak)

    print("%s %s: %d frames, %d channels, peak %.6f" %
          ("FAIL" if problems else "ok  ", label, got_frames, got_channels, peak))
    for p in problems:
        print("     " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

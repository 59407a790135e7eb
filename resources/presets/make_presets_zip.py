"""Packs the factory presets into the archive the plug-in embeds.

Usage: make_presets_zip.py OUTPUT.zip PRESET.xml...
Entries keep the order given, are deflated and carry fixed metadata, so the same
presets always give the same archive.
"""
import os
import sys
import zipfile

FIXED_TIME = (2026, 1, 1, 0, 0, 0)
REGULAR_FILE_MODE = 0o100644
UNIX_SYSTEM = 3


def main(output, presets):
    with zipfile.ZipFile(output + ".tmp", "w") as archive:
        for path in presets:
            entry = zipfile.ZipInfo(os.path.basename(path), FIXED_TIME)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = UNIX_SYSTEM
            entry.external_attr = REGULAR_FILE_MODE << 16
            with open(path, "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)
    os.replace(output + ".tmp", output)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])

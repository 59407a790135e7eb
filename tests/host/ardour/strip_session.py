"""Writes a copy of an Ardour session file in which only the plug-in can restore its values.

    strip_session.py <session.ardour> <copy.ardour>

Ardour keeps its own copy of every parameter (Controllable values, and Port values for
VST3) beside the plug-in's state (the VST2 chunk, the VST3 component state). Removing
Ardour's copies from the Tarvo Naught processors leaves the plug-in's state as the only
source of the values, so a reload of the copy tests getStateInformation and
setStateInformation, not Ardour.
"""
import sys
import xml.etree.ElementTree as ET

PLUGIN_NAME = "Tarvo Naught"
FORMAT_TYPES = ("lxvst", "vst3")


def main():
    source, copy = sys.argv[1], sys.argv[2]
    tree = ET.parse(source)
    stripped = 0
    for proc in tree.iter("Processor"):
        if proc.get("name") != PLUGIN_NAME or proc.get("type") not in FORMAT_TYPES:
            continue
        for child in list(proc):
            if child.tag == "Controllable":
                proc.remove(child)
            elif child.tag in FORMAT_TYPES:
                for port in child.findall("Port"):
                    child.remove(port)
        stripped += 1
    if stripped != len(FORMAT_TYPES):
        print("FAIL %s holds %d %s processors, expected %d" % (source, stripped, PLUGIN_NAME, len(FORMAT_TYPES)))
        return 1
    tree.write(copy, xml_declaration=True, encoding="UTF-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())

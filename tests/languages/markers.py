#!/usr/bin/python3
"""Every translation keeps the markers of its German text: each %1 … %9 and
%n of the source stands in the translation, in every plural form, and the
translation adds none. A marker the translator's comment names may differ (the
report's date offers %4 and %5 besides the three it writes).

    markers.py FILE.ts ...    exit 0, or 1 with one line for each entry that differs
"""
import re
import sys
import xml.etree.ElementTree as ET

MARKER = re.compile(r"%[1-9n]")


def pruefen(datei):
    fehler = []
    for nachricht in ET.parse(datei).getroot().iter("message"):
        quelle = nachricht.findtext("source") or ""
        kommentar = nachricht.findtext("extracomment") or ""
        frei = set(MARKER.findall(kommentar))
        gewollt = set(MARKER.findall(quelle)) - frei
        uebersetzung = nachricht.find("translation")
        formen = [f.text or "" for f in uebersetzung.findall("numerusform")]
        for form in formen or [uebersetzung.text or ""]:
            gefunden = set(MARKER.findall(form)) - frei
            if gefunden != gewollt:
                fehler.append(f"{datei}: {quelle!r} has {sorted(gewollt)}, "
                              f"its translation {form!r} {sorted(gefunden)}")
    return fehler


if __name__ == "__main__":
    alle = [zeile for datei in sys.argv[1:] for zeile in pruefen(datei)]
    print("\n".join(alle) if alle else f"{len(sys.argv) - 1} translation(s): every marker kept")
    sys.exit(1 if alle else 0)

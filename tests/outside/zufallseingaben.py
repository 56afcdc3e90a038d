#!/usr/bin/python3
"""Random input from outside: the real program under Xvfb, driven by xdotool
as a child with a quick hand would drive it, and watched through the
accessibility bus (AT-SPI), as a screen reader sees it.

    zufallseingaben.py --programm build/quorimo [--sekunden 120] [--seed N]
                       [--protokoll FILE]

Bursts of 3 to 12 random events: digits, letters, Tab, Return, Enter, Space,
Escape, F1, held keys (auto-repeated by the X server), left clicks (single,
double, triple) at random points of the topmost window, of one of its controls
or of the whole screen, and right clicks that pick a random context-menu entry
with the arrow keys. Qt's own file and print dialogs are closed with Escape:
random keys there would roam the file system. After every burst, once the
program has settled, it checks:

1. The program runs. It may have ended only with status 0 and only after an
   acting event (Escape, Return, Enter, Space, a click) that was sent while
   the main menu was the active window, judged by the window seen just before
   and just after the event (every look goes through the program's event
   loop, so a look lags at most one event). Then it is started again.
2. At most three of its windows are open (looked at before every event too).
3. The counters. Every look at an exercise's score panel or at the
   evaluation gives right and wrong counts r and f of an exercise. A check is
   judged only by Return, Enter or Space or by a press of the left button, so
   "checks sent" counts every such event (a held key and a press on a popup
   menu count once, a double click twice): a bound that legal behaviour can
   never exceed, whatever the key and bounce rules throw away. So:
   - r and f never decrease, unless a reset was possible: an event was sent
     while the evaluation was the active window since that exercise was last
     seen. A reset zeroes all seven exercises at once, so from then on every
     exercise's r + f is at most the checks sent since that event.
   - r + f grows by at most the checks sent since the exercise was last seen.
   - The panel's percentage line is r / (r + f) rounded half up ("0" when
     nothing was answered), as "<n> Prozent richtig".
   - In the evaluation, every row's "gesamt" is "richtig" + "falsch", and the
     total row is the sum of the seven rows, column by column.
4. The program answers: every look returns within the accessibility bus's
   timeout, and the counters settle (two equal reads) within a few seconds.

A failure prints the seed, the burst and its events; the protocol file holds
every event since the start as xdotool commands, to replay by hand. Exit
status 0: nothing found; 1: a fault; 77: Xvfb cannot start (CTest skips).
"""

import argparse
import math
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

MARKER = "QUORIMO_ZUFALL_SITZUNG"

UEBUNGEN = {
    "Kürzen von Brüchen": "Kürzen",
    "Erweitern von Brüchen": "Erweitern",
    "Kehrbruch bilden": "Kehrbruch",
    "Grundrechenarten bei Brüchen mit gleichem Nenner": "Gleiche Nenner",
    "Grundrechenarten bei Brüchen mit unterschiedlichen Nennern": "Verschiedene Nenner",
    "Bruchteilrechnung": "Bruchteilrechnung",
    "Textaufgaben zum Bruchrechnen": "Textaufgaben",
}
# The evaluation's rows, named as its fields are ("<row> richtig", ...).
ZEILEN = list(UEBUNGEN.values())
SUMME = "Gesamtauswertung"
AUSWERTUNG = "Gesamtauswertung"
# Qt's own dialogs, opened from the evaluation.
FREMDE = {"Ergebnisse als PDF speichern", "Ergebnisse drucken"}
MAX_FENSTER = 3
FENSTERTITEL = set(UEBUNGEN) | {AUSWERTUNG} | FREMDE

TASTEN = [str(z) for z in range(10)] + list("abcdefghijklmnopqrstuvwxyz")
HANDELNDE = {"Return", "KP_Enter", "space", "Escape"}
PRUEFENDE = {"Return", "KP_Enter", "space"}



def deutsche_namen():
    """The German texts of each translated one, from every translation file: a
    pupil may choose another language in the start dialog, and the checks here
    know the windows and fields by their German names."""
    namen = {}
    sprachen = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "languages")
    for datei in sorted(os.listdir(sprachen)):
        if not (datei.startswith("quorimo_") and datei.endswith(".ts")):
            continue
        for nachricht in ET.parse(os.path.join(sprachen, datei)).getroot().iter("message"):
            quelle = nachricht.findtext("source")
            uebersetzung = nachricht.findtext("translation")
            if quelle and uebersetzung and nachricht.get("numerus") != "yes":
                namen.setdefault(uebersetzung, set()).add(quelle)
    return namen


DEUTSCH = deutsche_namen()


def auf_deutsch(name, bekannte):
    """`name` as the German one of `bekannte` it translates, or as it stands."""
    if name in bekannte:
        return name
    for quelle in sorted(DEUTSCH.get(name, ())):
        if quelle in bekannte:
            return quelle
    return name


class Fehler(Exception):
    pass


# ---------------------------------------------------------------- outer part


def ueberspringen(grund):
    print(f"SKIPPED: {grund}", flush=True)
    sys.exit(77)


def xvfb_versuchen(xvfb, nummer):
    """Xvfb on display `nummer`: the process once it takes clients, or None and why not."""
    lesen, schreiben = os.pipe()
    # -noreset: by default the server resets when its last client leaves (the
    # bus launcher's probe, a program that ended), and a program connecting in
    # that moment is refused ("could not connect to display").
    try:
        prozess = subprocess.Popen(
            [xvfb, f":{nummer}", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"], pass_fds=(schreiben,), stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE)
    except OSError as fehler:
        os.close(lesen)
        os.close(schreiben)
        return None, str(fehler)
    os.close(schreiben)
    # It writes the display's number once it accepts clients, and ends if it cannot.
    with os.fdopen(lesen, "rb") as rohr:
        bereit = rohr.readline().strip()
    if bereit:
        return prozess, ""
    prozess.kill()
    prozess.wait()
    return None, prozess.stderr.read().decode(errors="replace").strip()[-300:]


def xvfb_starten():
    """Xvfb on a free display; the process and the display's name, or a skip."""
    xvfb = shutil.which("Xvfb")
    if not xvfb:
        ueberspringen("Xvfb is not installed (package xvfb); ./build.sh test installs it")
    # A high display number drawn afresh, out of the way of servers on the low
    # ones; taken, another.
    zufall = random.SystemRandom()
    warum = ""
    for _ in range(8):
        nummer = zufall.randrange(200, 900)
        if os.path.exists(f"/tmp/.X{nummer}-lock"):
            continue
        prozess, warum = xvfb_versuchen(xvfb, nummer)
        if prozess is not None:
            return prozess, f":{nummer}"
    ueberspringen(f"Xvfb cannot start: {warum}")


def aussen(argumente):
    # Everything the test needs besides Xvfb: missing, it is a failure (CI
    # installs it), not a skip.
    xvfb, display = xvfb_starten()
    try:
        fehlend = [p for p in ("xdotool", "dbus-run-session") if not shutil.which(p)]
        if fehlend:
            print(f"FAIL: missing {', '.join(fehlend)} (packages xdotool, dbus)", flush=True)
            return 1
        umgebung = dict(os.environ, DISPLAY=display, **{MARKER: "1"})
        umgebung.pop("DBUS_SESSION_BUS_ADDRESS", None)
        umgebung.pop("WAYLAND_DISPLAY", None)
        return subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)]
                               + sys.argv[1:], env=umgebung)
    finally:
        xvfb.terminate()
        try:
            xvfb.wait(10)
        except subprocess.TimeoutExpired:
            xvfb.kill()


# ---------------------------------------------------------------- the bus


def atspi_laden():
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
    except (ImportError, ValueError) as fehler:
        raise SystemExit(f"FAIL: AT-SPI's Python bindings are missing ({fehler}): "
                         "packages python3-gi and gir1.2-atspi-2.0; run with Debian's /usr/bin/python3")
    return Atspi, GLib


Atspi = GLib = None


def nachfahren(knoten, tiefe=6):
    for i in range(knoten.get_child_count()):
        kind = knoten.get_child_at_index(i)
        if kind is None:
            continue
        yield kind
        if tiefe > 1:
            yield from nachfahren(kind, tiefe - 1)


class Fenster:
    def __init__(self, acc, titel, aktiv, rechteck):
        self.acc, self.titel, self.aktiv, self.rechteck = acc, titel, aktiv, rechteck
        self.pfad = acc.path


class Programm:
    """The running program as the bus shows it."""

    def __init__(self, pfad, umgebung, protokoll):
        self.pfad, self.umgebung, self.protokoll = pfad, umgebung, protokoll
        self.prozess = None
        self.app = None
        self.art_cache = {}  # window path -> kind
        self.steuer_cache = {}  # window path -> [(role, name, rect, acc)]
        self.feld_cache = {}  # window path -> {name: text field}

    def starten(self):
        self.protokoll.flush()
        anfang = self.protokoll.tell()
        self.prozess = subprocess.Popen([self.pfad], env=self.umgebung, stdout=self.protokoll,
                                        stderr=self.protokoll)
        self.app = None
        ende = time.monotonic() + 30
        while time.monotonic() < ende:
            if self.prozess.poll() is not None:
                # What it said (it writes into the protocol) belongs to the failure.
                with open(self.protokoll.name, encoding="utf-8", errors="replace") as gelesen:
                    gelesen.seek(anfang)
                    gesagt = gelesen.read().strip()[-1500:]
                raise Fehler(f"the program ended at its start with status "
                             f"{self.prozess.returncode}; it said: {gesagt or '(nothing)'}")
            self.app = self._app_suchen()
            if self.app is not None and self.fenster():
                return
            time.sleep(0.2)
        raise Fehler("the program showed no window on the accessibility bus within 30 s")

    def _app_suchen(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == self.prozess.pid:
                    app.set_cache_mask(Atspi.Cache.NONE)
                    return app
            except GLib.Error:
                continue
        return None

    def laeuft(self):
        return self.prozess is not None and self.prozess.poll() is None

    def beenden(self):
        if self.laeuft():
            self.prozess.terminate()
            try:
                self.prozess.wait(10)
            except subprocess.TimeoutExpired:
                self.prozess.kill()
                self.prozess.wait()

    def fenster(self):
        """The program's shown windows; [] once it has ended."""
        if not self.laeuft() or self.app is None:
            return []
        liste = []
        try:
            for i in range(self.app.get_child_count()):
                acc = self.app.get_child_at_index(i)
                if acc is None:
                    continue
                zustand = acc.get_state_set()
                if not zustand.contains(Atspi.StateType.SHOWING):
                    continue
                e = acc.get_extents(Atspi.CoordType.SCREEN)
                titel = auf_deutsch(acc.get_name(), FENSTERTITEL)
                liste.append(Fenster(acc, titel, zustand.contains(Atspi.StateType.ACTIVE),
                                     (e.x, e.y, e.width, e.height)))
        except GLib.Error as fehler:
            if not self.laeuft():
                return []
            raise Fehler(f"the program does not answer on the accessibility bus: {fehler.message}")
        return liste

    def steuerelemente(self, fenster):
        if fenster.pfad not in self.steuer_cache:
            liste = []
            for acc in nachfahren(fenster.acc):
                zustand = acc.get_state_set()
                if not zustand.contains(Atspi.StateType.SHOWING):
                    continue
                e = acc.get_extents(Atspi.CoordType.SCREEN)
                if e.width > 0 and e.height > 0:
                    liste.append((acc.get_role_name(), acc.get_name(), (e.x, e.y, e.width, e.height),
                                  acc))
            self.steuer_cache[fenster.pfad] = liste
        return self.steuer_cache[fenster.pfad]

    def art(self, fenster):
        """What a window is: hauptmenue, start, uebung, auswertung, fremd or anderes."""
        if fenster.titel in UEBUNGEN:
            return "uebung"
        if fenster.titel == AUSWERTUNG:
            return "auswertung"
        if fenster.titel in FREMDE:
            return "fremd"
        if fenster.titel != "Quorimo":
            return "anderes"
        if fenster.pfad not in self.art_cache:
            namen = {(r, n) for r, n, _, _ in self.steuerelemente(fenster)}
            namen = {(r, auf_deutsch(n, {"Anwendung beenden", "Name"})) for r, n in namen}
            if ("push button", "Anwendung beenden") in namen:
                art = "hauptmenue"
            elif ("text", "Name") in namen:
                art = "start"
            else:
                art = "anderes"  # the start dialog's message box
            self.art_cache[fenster.pfad] = art
        return self.art_cache[fenster.pfad]

    def texte(self, fenster, namen):
        """The texts of the text fields with these names, read live."""
        # Found once per window, shown or not: a window looked at while it was
        # still being built, or covered, is looked at again.
        for versuch in range(2):
            felder = self.feld_cache.get(fenster.pfad)
            if felder is None or versuch:
                felder = {auf_deutsch(acc.get_name(), set(namen)): acc
                          for acc in nachfahren(fenster.acc) if acc.get_role() == Atspi.Role.TEXT}
                self.feld_cache[fenster.pfad] = felder
            fehlend = set(namen) - set(felder)
            if not fehlend:
                return {name: felder[name].get_text(0, -1) for name in namen}
        raise Fehler(f"window {fenster.titel!r} has no field {sorted(fehlend)}")


# ---------------------------------------------------------------- events


def x(befehl):
    subprocess.run(["xdotool"] + befehl, check=True, stdout=subprocess.DEVNULL)


class Ereignis:
    def __init__(self, art, text, befehle, pruefungen=0, handelnd=False):
        self.art, self.text, self.befehle = art, text, befehle
        self.pruefungen, self.handelnd = pruefungen, handelnd
        self.vorher = self.nachher = None  # kinds of the active window around it

    def ausfuehren(self):
        for befehl in self.befehle:
            if befehl[0] == "sleep":
                time.sleep(befehl[1])
            else:
                x(befehl)

    def als_shell(self):
        teile = []
        for befehl in self.befehle:
            if befehl[0] == "sleep":
                teile.append(f"sleep {befehl[1]:.3f}")
            else:
                teile.append("xdotool " + " ".join(befehl))
        return "; ".join(teile)


def punkt_in(zufall, rechteck):
    x0, y0, breite, hoehe = rechteck
    return x0 + zufall.randrange(max(1, breite)), y0 + zufall.randrange(max(1, hoehe))


# How often each kind of event comes, by the kind of the topmost window: a
# pupil types digits and Return in an exercise and clicks in the menus. Every
# kind stays possible everywhere.
GEWICHTE = {
    None: dict(ziffer=10, buchstabe=5, tab=8, taste=18, gehalten=5, klick=46, menue=8),
    "uebung": dict(ziffer=36, buchstabe=3, tab=10, taste=20, gehalten=5, klick=22, menue=4),
    "start": dict(ziffer=5, buchstabe=35, tab=5, taste=15, gehalten=5, klick=30, menue=5),
    "hauptmenue": dict(ziffer=3, buchstabe=2, tab=8, taste=12, gehalten=4, klick=64, menue=7),
}
EINZELTASTEN = ["Return", "Return", "KP_Enter", "space", "Escape", "F1"]


def ereignis_ziehen(zufall, programm, oben, art, bildschirm):
    """One random event aimed at the topmost window `oben` of kind `art`."""
    if art == "fremd":
        return Ereignis("taste", "Escape (Qt's own dialog)", [["key", "Escape"]], 0, True)
    gewichte = GEWICHTE.get(art, GEWICHTE[None])
    wahl = zufall.choices(list(gewichte), list(gewichte.values()))[0]
    if wahl in ("ziffer", "buchstabe", "tab", "taste"):
        t = {"ziffer": lambda: zufall.choice(TASTEN[:10]),
             "buchstabe": lambda: zufall.choice(TASTEN[10:]),
             "tab": lambda: "Tab",
             "taste": lambda: zufall.choice(EINZELTASTEN)}[wahl]()
        return Ereignis("taste", t, [["key", t]], int(t in PRUEFENDE), t in HANDELNDE)
    if wahl == "gehalten":
        t = zufall.choice(["Return", "space", "Escape", "F1", "Tab", "5"])
        dauer = round(zufall.uniform(0.3, 1.0), 3)
        return Ereignis("gehalten", f"{t} held {dauer} s",
                        [["keydown", t], ["sleep", dauer], ["keyup", t]], int(t in PRUEFENDE),
                        t in HANDELNDE)
    if wahl == "klick":
        if oben is None or zufall.random() < 0.08:
            ziel, wo = (0, 0, bildschirm[0], bildschirm[1]), "screen"
        elif zufall.random() < 0.4:
            ziel, wo = oben.rechteck, f"window {oben.titel!r}"
        else:
            try:
                elemente = [e for e in programm.steuerelemente(oben)
                            if e[0] in ("push button", "text", "check box", "radio button")]
            except GLib.Error:
                elemente = []  # closed meanwhile
            if elemente:
                rolle, name, ziel, _ = zufall.choice(elemente)
                wo = f"{rolle} {name!r}"
            else:
                ziel, wo = oben.rechteck, f"window {oben.titel!r}"
        px, py = punkt_in(zufall, ziel)
        anzahl = zufall.choices([1, 2, 3], [6, 3, 1])[0]
        pause = zufall.randrange(40, 220)
        klick = ["click"] + (["--repeat", str(anzahl), "--delay", str(pause)] if anzahl > 1 else [])
        name = {1: "click", 2: "double click", 3: "triple click"}[anzahl]
        return Ereignis("klick", f"{name} at {px},{py} ({wo})",
                        [["mousemove", "--sync", str(px), str(py)], klick + ["1"]], anzahl, True)
    # the context menu and a random entry of it, or Escape
    ziel = oben.rechteck if oben is not None else (0, 0, bildschirm[0], bildschirm[1])
    px, py = punkt_in(zufall, ziel)
    runter = zufall.randrange(0, 5)
    schluss = "Escape" if zufall.random() < 0.15 else "Return"
    befehle = [["mousemove", "--sync", str(px), str(py)], ["click", "3"],
               ["sleep", round(zufall.uniform(0.15, 0.5), 3)]]
    befehle += [["key", "Down"]] * runter + [["key", schluss]]
    return Ereignis("menue", f"right click at {px},{py}, Down x{runter}, {schluss}", befehle,
                    int(schluss == "Return"), True)


def auswertung_oeffnen(zufall, programm, menue):
    for rolle, name, rechteck, _ in programm.steuerelemente(menue):
        if rolle == "push button" and name == "Auswertung":
            px, py = punkt_in(zufall, rechteck)
            return Ereignis("klick", f"click at {px},{py} (push button 'Auswertung', to read it)",
                            [["mousemove", "--sync", str(px), str(py)], ["click", "1"]], 1, True)
    raise Fehler("the main menu has no button 'Auswertung'")


def pause_ziehen(zufall):
    # Mostly a quick hand; now and then long enough for grace times to pass.
    if zufall.random() < 0.2:
        return round(zufall.uniform(0.5, 1.2), 3)
    return round(zufall.uniform(0.02, 0.3), 3)


# ---------------------------------------------------------------- the model


def prozent_text(r, f):
    g = r + f
    p = 0.0 if g == 0 else r / g * 100.0
    ganz = math.floor(p)
    if p - ganz >= 0.5:
        ganz += 1
    return f"{ganz} Prozent richtig"


def zahl(text, wo):
    try:
        return int(text)
    except ValueError:
        raise Fehler(f"{wo} shows {text!r}, not a count")


class Zaehlerstand:
    """What is known of one exercise's counters."""

    def __init__(self, pruefungen):
        self.r = self.f = 0  # at least these, unless reset
        self.grenzen = [(0, pruefungen)]  # r + f <= basis + (checks now - checks then)
        self.gesehen_bei = -1  # event number of the last look

    def obergrenze(self, pruefungen):
        return min(basis + pruefungen - damals for basis, damals in self.grenzen)


class Modell:
    def __init__(self):
        self.pruefungen = 0  # checks sent since the program started
        self.ereignisse = []  # every event since the program started
        self.auswertung_bei = []  # (event number, checks before it): evaluation active
        self.stand = {z: Zaehlerstand(0) for z in ZEILEN}

    def gesehen(self, zeile, r, f, wo):
        s = self.stand[zeile]
        jetzt = len(self.ereignisse)
        if r < s.r or f < s.f:
            reset = [(i, p) for i, p in self.auswertung_bei if i > s.gesehen_bei]
            if not reset:
                raise Fehler(f"{wo}: {zeile} went down from {s.r} right / {s.f} wrong to {r} / {f}"
                             " without the evaluation being open in between")
            _, seit = reset[0]
            # A reset zeroes every exercise: all count only what came after it.
            for andere in self.stand.values():
                andere.r = andere.f = 0
                andere.grenzen.append((0, seit))
        grenze = s.obergrenze(self.pruefungen)
        if r + f > grenze:
            raise Fehler(f"{wo}: {zeile} answered {r + f} ({r} right, {f} wrong), more than the "
                         f"{grenze} that the checks sent allow (last seen {s.r} / {s.f}, "
                         f"{self.pruefungen} checks sent since the start)")
        s.r, s.f = r, f
        s.grenzen = [(r + f, self.pruefungen)]
        s.gesehen_bei = jetzt


def panel_lesen(programm, fenster):
    zeile = UEBUNGEN[fenster.titel]
    texte = programm.texte(fenster, ["Richtige Antworten", "Falsche Antworten",
                                     "Prozentuale Auswertung"])
    r = zahl(texte["Richtige Antworten"], f"{zeile}: 'Richtige Antworten'")
    f = zahl(texte["Falsche Antworten"], f"{zeile}: 'Falsche Antworten'")
    return ("uebung", zeile, r, f, texte["Prozentuale Auswertung"])


def auswertung_lesen(programm, fenster):
    namen = [f"{z} {s}" for z in ZEILEN + [SUMME] for s in ("richtig", "falsch", "gesamt")]
    texte = programm.texte(fenster, namen)
    return ("auswertung", {n: zahl(t, f"evaluation '{n}'") for n, t in texte.items()})


def stand_lesen(programm, fenster_liste):
    """The counters on screen: of an open exercise or of the evaluation."""
    staende = []
    for fenster in fenster_liste:
        art = programm.art(fenster)
        if art == "uebung":
            staende.append(panel_lesen(programm, fenster))
        elif art == "auswertung":
            staende.append(auswertung_lesen(programm, fenster))
    return staende


def stand_pruefen(staende, modell):
    for stand in staende:
        if stand[0] == "uebung":
            _, zeile, r, f, prozent = stand
            if prozent != prozent_text(r, f):
                raise Fehler(f"{zeile}: {r} right, {f} wrong, but the panel says {prozent!r} "
                             f"instead of {prozent_text(r, f)!r}")
            modell.gesehen(zeile, r, f, "score panel")
        else:
            werte = stand[1]
            for z in ZEILEN + [SUMME]:
                r, f, g = (werte[f"{z} {s}"] for s in ("richtig", "falsch", "gesamt"))
                if g != r + f:
                    raise Fehler(f"evaluation: {z} gesamt {g} != richtig {r} + falsch {f}")
            for s in ("richtig", "falsch", "gesamt"):
                summe = sum(werte[f"{z} {s}"] for z in ZEILEN)
                if werte[f"{SUMME} {s}"] != summe:
                    raise Fehler(f"evaluation: total row {s} {werte[f'{SUMME} {s}']} != "
                                 f"the rows' sum {summe}")
            for z in ZEILEN:
                modell.gesehen(z, werte[f"{z} richtig"], werte[f"{z} falsch"], "evaluation")


# ---------------------------------------------------------------- the run


def oberstes(fenster_liste):
    aktive = [f for f in fenster_liste if f.aktiv]
    if aktive:
        return aktive[-1]
    return fenster_liste[-1] if fenster_liste else None


class Lauf:
    def __init__(self, argumente):
        self.arg = argumente
        self.zufall = random.Random(argumente.seed)
        self.protokoll = open(argumente.protokoll, "w", encoding="utf-8", buffering=1)
        self.tmp = tempfile.mkdtemp(prefix="quorimo-zufall-")
        heim = os.path.join(self.tmp, "home")
        stubs = os.path.join(self.tmp, "bin")
        os.makedirs(heim)
        os.makedirs(stubs)
        # Links from the About box land here instead of in a browser.
        with open(os.path.join(stubs, "xdg-open"), "w") as stub:
            stub.write('#!/bin/sh\necho "$@" >> "$HOME/links.txt"\n')
        os.chmod(os.path.join(stubs, "xdg-open"), 0o755)
        umgebung = dict(os.environ, HOME=heim, PATH=stubs + ":" + os.environ.get("PATH", ""),
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                        LANGUAGE="de", LC_ALL="C.UTF-8", XDG_RUNTIME_DIR=self.tmp)
        for weg in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QUORIMO_TEST_UNTRANSLATED"):
            umgebung.pop(weg, None)
        self.programm = Programm(argumente.programm, umgebung, self.protokoll)
        self.modell = None
        self.burst = 0
        self.starts = 0
        self.ereignisse_gesamt = 0
        self.pruefungen_gesamt = 0
        self.geloesst = {"uebung": 0, "auswertung": 0}
        self.hoechster = {z: 0 for z in ZEILEN}
        self.bildschirm = (1280, 1024)

    def log(self, text):
        self.protokoll.write(text + "\n")

    def starten(self):
        self.starts += 1
        self.log(f"# start {self.starts} of the program (burst {self.burst})")
        self.modell = Modell()
        self.programm.starten()

    def blick(self):
        """The windows, looked at twice: the second look comes after the
        program's event loop has answered the first, so it sees what the
        events before it did."""
        self.programm.fenster()
        liste = self.programm.fenster()
        if len(liste) > MAX_FENSTER:
            raise Fehler(f"{len(liste)} windows open: {[f.titel for f in liste]}")
        return liste

    def art_von(self, liste):
        o = oberstes(liste)
        try:
            return self.programm.art(o) if o is not None else None
        except GLib.Error:
            return "geschlossen"  # closed while it was looked at

    def ruhig_lesen(self):
        """Counters read twice alike, once the program has settled."""
        ende = time.monotonic() + 10
        vorher = None
        while True:
            time.sleep(0.15)
            liste = self.blick()
            if not self.programm.laeuft():
                return None
            try:
                jetzt = stand_lesen(self.programm, liste)
            except GLib.Error:
                jetzt = None  # a window closed while it was read: not settled yet
            if jetzt is not None and jetzt == vorher:
                return jetzt
            if time.monotonic() > ende:
                raise Fehler(f"the counters did not settle within 10 s: {vorher} / {jetzt}")
            vorher = jetzt

    def burst_ausfuehren(self):
        self.burst += 1
        modell = self.modell
        anzahl = self.zufall.randint(3, 12)
        liste = self.blick()
        self.log(f"# burst {self.burst}: {[f.titel for f in liste]}")
        ereignisse = []
        geplant = anzahl
        while len(ereignisse) < anzahl:
            if not self.programm.laeuft():
                break
            oben = oberstes(liste)
            art = self.art_von(liste)
            if len(ereignisse) == anzahl - 1 and art == "hauptmenue" and anzahl > geplant:
                e = auswertung_oeffnen(self.zufall, self.programm, oben)
            else:
                e = ereignis_ziehen(self.zufall, self.programm, oben, art, self.bildschirm)
            e.vorher = art
            pause = pause_ziehen(self.zufall)
            nummer = len(modell.ereignisse)
            self.log(f"{e.als_shell()}; sleep {pause:.3f}   # {self.burst}.{len(ereignisse) + 1} "
                     f"{e.text} [in {oben.titel if oben else '-'}: {e.vorher}]")
            e.ausfuehren()
            modell.ereignisse.append(e)
            ereignisse.append(e)
            if e.vorher == "auswertung":
                modell.auswertung_bei.append((nummer, modell.pruefungen))
            modell.pruefungen += e.pruefungen
            self.pruefungen_gesamt += e.pruefungen
            self.ereignisse_gesamt += 1
            time.sleep(pause)
            liste = self.blick()
            e.nachher = self.art_von(liste)
            if e.nachher == "auswertung" and e.vorher != "auswertung":
                # A look may lag one event: it might have acted in the evaluation.
                modell.auswertung_bei.append((nummer, modell.pruefungen - e.pruefungen))
            if (len(ereignisse) == anzahl and e.nachher == "hauptmenue"
                    and self.zufall.random() < 0.4):
                # Random keys close the evaluation at once (its default button
                # is "Zurück zum Hauptmenü"): now and then a burst ends by
                # opening it, so that its sums are read.
                anzahl += 1
        return ereignisse

    def ende_pruefen(self, ereignisse):
        status = self.programm.prozess.returncode
        if status != 0:
            name = ""
            if status < 0:
                name = f" ({signal.Signals(-status).name})"
            raise Fehler(f"the program ended with status {status}{name}")
        gewollt = [e for e in ereignisse if e.handelnd and "hauptmenue" in (e.vorher, e.nachher)]
        if not gewollt:
            raise Fehler("the program ended (status 0), but no acting event was sent in the main "
                         "menu: " + "; ".join(f"{e.text} [in {e.vorher}]" for e in ereignisse))
        self.log(f"# the program ended by the main menu after burst {self.burst}")

    def ausfuehren(self):
        print(f"random input: seed {self.arg.seed}, {self.arg.sekunden} s, display "
              f"{os.environ.get('DISPLAY')}, program "
              f"{self.arg.programm}, protocol {self.arg.protokoll}", flush=True)
        ende = time.monotonic() + self.arg.sekunden
        ereignisse = []
        try:
            self.starten()
            while time.monotonic() < ende:
                ereignisse = self.burst_ausfuehren()
                staende = self.ruhig_lesen()
                if staende is None:
                    self.programm.prozess.wait()
                    self.ende_pruefen(ereignisse)
                    self.starten()
                    continue
                for s in staende:
                    self.geloesst[s[0]] += 1
                    self.log(f"# seen: {s}")
                stand_pruefen(staende, self.modell)
                for z, s in self.modell.stand.items():
                    self.hoechster[z] = max(self.hoechster[z], s.r + s.f)
        except Fehler as fehler:
            self.programm.beenden()
            print(f"FAIL: {fehler}", flush=True)
            print(f"  seed {self.arg.seed}, burst {self.burst}, start {self.starts}; replay with "
                  f"--seed {self.arg.seed}; every event since the start: {self.arg.protokoll}")
            print("  the burst's events (window before -> after):")
            for e in ereignisse:
                print(f"    {e.text} [{e.vorher} -> {e.nachher}]: {e.als_shell()}")
            self.log(f"# FAIL in burst {self.burst}: {fehler}")
            return 1
        finally:
            self.programm.beenden()
            shutil.rmtree(self.tmp, ignore_errors=True)
        print(f"nothing found: {self.burst} bursts, {self.ereignisse_gesamt} events, "
              f"{self.pruefungen_gesamt} checks sent, {self.starts} starts; counters read "
              f"{self.geloesst['uebung']} times in an exercise and {self.geloesst['auswertung']} "
              f"in the evaluation; most answered per exercise in one run: {self.hoechster}",
              flush=True)
        return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--programm", required=True)
    parser.add_argument("--sekunden", type=float, default=120)
    parser.add_argument("--seed", type=int, default=20240920)
    parser.add_argument("--protokoll", default="zufallseingaben.log")
    argumente = parser.parse_args()
    if os.environ.get(MARKER) != "1":
        sys.exit(aussen(argumente))
    global Atspi, GLib
    Atspi, GLib = atspi_laden()
    # The accessibility bus, before the program asks for it.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=True,
                   stdout=subprocess.DEVNULL)
    Atspi.set_timeout(8000, 30000)
    sys.exit(Lauf(argumente).ausfuehren())


if __name__ == "__main__":
    main()

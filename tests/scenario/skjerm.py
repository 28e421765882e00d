"""Drives the built program on a private X server with a window manager, using real input.

The program runs on its own Xvfb display under openbox; every click and key press goes through
the X server (xdotool), so activation, focus and key delivery are the window system's own.
Where to click is read from the widget map the program writes when RENNTELLER_WIDGETKART is
set (names, rectangles and texts of what is on the screen); the map is only read, never used
to change anything.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time


class ScenarioFeil(Exception):
    pass


def sjekk(vilkar, melding):
    """Fails the scenario with the message unless the condition holds."""
    if not vilkar:
        raise ScenarioFeil(melding)


class Oppforing:
    """One line of the widget map."""

    def __init__(self, felt):
        self.navn, self.klasse, rekt, self.tilstand, self.tekst = (felt + [""] * 5)[:5]
        deler = [int(v) for v in rekt.split(",")] if rekt else [0, 0, 0, 0]
        self.x, self.y, self.b, self.h = deler
        self.tekst = self.tekst.replace("\\n", "\n").replace("\\t", "\t")

    @property
    def midt(self):
        return self.x + self.b // 2, self.y + self.h // 2

    @property
    def aktivert(self):
        return self.tilstand.startswith("E")

    @property
    def fokus(self):
        return len(self.tilstand) > 1 and self.tilstand[1] == "F"

    @property
    def valgt(self):
        return self.tilstand == "S"

    def __repr__(self):
        return f"{self.navn} {self.klasse} ({self.x},{self.y},{self.b},{self.h}) {self.tilstand} {self.tekst!r}"


class Skjerm:
    def __init__(self, program, bredde=1366, hoyde=768, bildemappe=None, navn="scenario"):
        self.program = program
        self.mappe = tempfile.mkdtemp(prefix="rennteller-scenario-")
        self.hjem = os.path.join(self.mappe, "home")
        os.makedirs(self.hjem)
        self.kartfil = os.path.join(self.mappe, "kart.txt")
        self.bildemappe = bildemappe or os.environ.get("RENNTELLER_SCREENSHOTS")
        self.navn = navn
        self.bildenr = 0
        self.prosesser = []
        self.display = self._start_x(bredde, hoyde)
        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": self.display,
            "HOME": self.hjem,
            "XDG_CONFIG_HOME": os.path.join(self.hjem, ".config"),
            "XDG_DATA_HOME": os.path.join(self.hjem, ".local", "share"),
            "XDG_RUNTIME_DIR": self.mappe,
            "QT_QPA_PLATFORM": "xcb",
            "LC_ALL": "C.UTF-8",
            "RENNTELLER_WIDGETKART": self.kartfil,
        })
        for v in ("WAYLAND_DISPLAY", "SESSION_MANAGER"):
            self.env.pop(v, None)
        self._start(["openbox", "--sm-disable"], vent=0.8)
        self.app = None

    # ---- processes

    def _start_x(self, bredde, hoyde):
        les, skriv = os.pipe()
        p = subprocess.Popen(["Xvfb", "-displayfd", str(skriv), "-screen", "0", f"{bredde}x{hoyde}x24",
                              "-nolisten", "tcp"], pass_fds=(skriv,), stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        os.close(skriv)
        self.prosesser.append(p)
        tekst = b""
        slutt = time.time() + 20
        while not tekst.endswith(b"\n") and time.time() < slutt:
            bit = os.read(les, 16)
            if not bit:
                break
            tekst += bit
        os.close(les)
        if not tekst.strip():
            raise ScenarioFeil("Xvfb did not start")
        return ":" + tekst.decode().strip()

    def _start(self, argv, vent=0.0):
        p = subprocess.Popen(argv, env=getattr(self, "env", None), stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        self.prosesser.append(p)
        time.sleep(vent)
        return p

    def start_program(self, *args):
        logg = open(os.path.join(self.mappe, "program.log"), "w")
        self.app = subprocess.Popen([self.program, *args], env=self.env, stdout=logg, stderr=logg)
        self.prosesser.append(self.app)
        self.vent(lambda: self.finn("StoppeKlokke"), "the main window")

    def avslutt(self):
        for p in reversed(self.prosesser):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.mappe, ignore_errors=True)

    def programlogg(self):
        try:
            with open(os.path.join(self.mappe, "program.log"), encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    # ---- the widget map

    def kart(self):
        try:
            with open(self.kartfil, encoding="utf-8") as f:
                linjer = f.read().splitlines()
        except OSError:
            return []
        return [Oppforing(l.split("\t")) for l in linjer if l]

    def finn(self, navn, klasse=None, tekst=None):
        for o in self.kart():
            if (o.navn == navn or o.navn.endswith("/" + navn)) and (klasse is None or o.klasse == klasse) and (tekst is None or o.tekst == tekst):
                return o
        return None

    def alle(self, prefiks):
        return [o for o in self.kart() if o.navn.startswith(prefiks)]

    def aktivt(self):
        for o in self.kart():
            if o.navn == "active":
                return o.klasse
        return ""

    def vent(self, vilkar, hva, tid=15.0):
        slutt = time.time() + tid
        while time.time() < slutt:
            if self.app is not None and self.app.poll() is not None:
                raise ScenarioFeil(f"the program ended (status {self.app.returncode}) while waiting for {hva}\n"
                                   + self.programlogg())
            svar = vilkar()
            if svar:
                return svar
            time.sleep(0.1)
        self.bilde("feil")
        raise ScenarioFeil(f"timed out waiting for {hva}\n--- widget map ---\n"
                           + "\n".join(map(repr, self.kart())))

    def vent_pa(self, navn, klasse=None, tekst=None, tid=15.0):
        return self.vent(lambda: self.finn(navn, klasse, tekst), f"{navn} {tekst or ''}".strip(), tid)

    def svar_fildialog(self, sti, skrives=False):
        """Answers a file dialog: the path into its name field, then Enter. With skrives, waits
        until the program has written the file."""
        self.vent(lambda: self.aktivt() not in ("", "StoppeKlokke"), "the file dialog")
        time.sleep(0.5)
        self.tast("ctrl+a")
        self.skriv(sti)
        self.tast("Return")
        if skrives:
            self.vent(lambda: os.path.exists(sti), f"{sti} to be written")
        self.vent(lambda: self.aktivt() == "StoppeKlokke", "the file dialog to close")

    # ---- input through the X server

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def klikk(self, mål, knapp=1, dobbel=False):
        if isinstance(mål, str):
            mål = self.vent_pa(mål)
        x, y = mål.midt
        self.xdotool("mousemove", "--sync", str(x), str(y))
        time.sleep(0.05)
        self.xdotool("click", *(["--repeat", "2", "--delay", "80"] if dobbel else []), str(knapp))
        time.sleep(0.25)

    def tast(self, *taster):
        for t in taster:
            self.xdotool("key", "--clearmodifiers", t)
            time.sleep(0.12)

    def skriv(self, tekst):
        self.xdotool("type", "--delay", "40", tekst)
        time.sleep(0.2)

    def bilde(self, hva):
        if not self.bildemappe:
            return
        os.makedirs(self.bildemappe, exist_ok=True)
        self.bildenr += 1
        fil = os.path.join(self.bildemappe, f"{self.navn}-{self.bildenr:02d}-{hva}.png")
        try:
            subprocess.run(["import", "-display", self.display, "-window", "root", fil],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except FileNotFoundError:
            pass


def kjor(scenario):
    """Runs one scenario function with the program and tool paths from the command line."""
    if len(sys.argv) < 3:
        print("usage: SCENARIO.py RENNTELLER RENNTELLER-CLI", file=sys.stderr)
        sys.exit(2)
    skjerm = Skjerm(sys.argv[1], navn=os.path.splitext(os.path.basename(sys.argv[0]))[0])
    try:
        scenario(skjerm, sys.argv[2])
    except ScenarioFeil as e:
        print(f"FAILED: {e}", file=sys.stderr)
        sys.exit(1)
    finally:
        skjerm.avslutt()
    print("scenario passed")

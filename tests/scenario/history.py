"""The race's history, with the mouse and keyboard only.

Three participants are keyed in, the competition saved, all three started and registered at
the finish while the history window is open (it shows each finish as it comes). From the history window the middle finish is undone (the registration window has
the runner due at the finish again) and done again, the competition saved and the program
closed. Opened again, the history still lists every change, undo and redo included; the
command-line tool prints the same.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import kjor, sjekk  # noqa: E402

FOLK = [("Ola", "Nordmann"), ("Kari", "Aas"), ("Per", "Berg")]


def linje_med(s, liste, *tekster):
    for o in s.alle(liste + "#"):
        if all(t in o.tekst for t in tekster):
            return o
    return None


def rader(s):
    return [o.tekst for o in s.alle("frmHistorikk/grdHistorikk#")]


def apne_historikk(s):
    # Just after start-up a click on the menu bar can go to a window that is still settling:
    # the menu is opened again until its item shows.
    for _ in range(4):
        s.klikk(s.vent_pa("mnuInstillinger", "menu"))
        slutt = time.time() + 3
        while time.time() < slutt and not s.finn("mnuHistorikk", "action"):
            time.sleep(0.1)
        if s.finn("mnuHistorikk", "action"):
            break
        s.tast("Escape")
    s.klikk(s.vent_pa("mnuHistorikk", "action"))
    s.vent_pa("frmHistorikk/grdHistorikk")


def scenario(s, cli):
    s.start_program()
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)

    # Setup: three participants, the interval start far ahead so that nobody starts by himself.
    s.klikk(s.vent_pa("mnuInstillinger", "menu"))
    s.klikk(s.vent_pa("mnuDeltakerliste", "action"))
    s.vent_pa("frmNyKonkurranse/texDeltaker_0")
    s.klikk("texDeltaker_7")
    s.skriv("1")
    for i, (fornavn, etternavn) in enumerate(FOLK):
        if i > 0:
            s.tast("Return")
        s.klikk("texDeltaker_0")
        s.skriv(fornavn)
        s.tast("Tab")
        s.skriv(etternavn)
    s.klikk("SSTab1#2")
    s.vent_pa("texIntervall")
    for felt, verdi in (("texIntervall", "30"), ("texNedtell", "10"), ("texStarttidspunkt", "23:59:00")):
        s.klikk(felt)
        s.tast("ctrl+a")
        s.skriv(verdi)
    s.klikk("comSet")
    s.klikk("frmNyKonkurranse/comOK")
    s.vent(lambda: s.finn("frmNyKonkurranse") is None, "the setup window to close")

    kon = os.path.join(s.mappe, "historikk.kon")
    s.tast("ctrl+shift+s")
    s.svar_fildialog(kon, skrives=True)

    # Start all three with the space bar, then register them at the finish.
    s.klikk("Command4")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 3, "three participants due at the start")
    s.klikk("TaTiden/lisNavn#0")
    s.tast("space", "space", "space")
    s.vent(lambda: not s.alle("TaTiden/lisNavn#"), "everybody started")
    hs = s.finn("TaTiden/HScroll1")
    s.xdotool("mousemove", "--sync", str(hs.x + hs.b - 6), str(hs.y + hs.h // 2))
    s.xdotool("click", "1")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 3, "three participants due at the finish")

    # The history open beside the registration window follows each registration as it is
    # made, without being touched.
    apne_historikk(s)
    s.vent(lambda: len(rader(s)) == 3, "the three starts in the history")
    time.sleep(1.0)
    s.klikk("TaTiden/lisNavn#0")
    for i in range(3):
        s.tast("space")
        s.vent(lambda: len(rader(s)) == 4 + i, f"finish {i + 1} in the open history", 5)
        time.sleep(1.0)
    s.vent(lambda: not s.alle("TaTiden/lisNavn#"), "everybody at the finish")
    s.bilde("fulgt")

    # The history: six registrations, newest first.
    apne_historikk(s)
    s.vent(lambda: len(rader(s)) == 6, "six registrations in the history")
    s.bilde("historikk")
    kari = s.vent(lambda: linje_med(s, "frmHistorikk/grdHistorikk", "Registrering", "Kari Aas", "Mål"),
                  "Kari's finish in the history")
    sjekk(kari.navn.endswith("#1"), f"Kari's finish should be the middle one of the three finishes:\n{rader(s)}")
    s.klikk(kari)
    s.tast("Return")
    s.vent(lambda: len(rader(s)) == 7 and "Angret i historikken" in rader(s)[0], "the undo on top of the history")
    sjekk("(angret)" in rader(s)[2], f"Kari's finish marked as undone:\n{rader(s)}")
    # The registration window follows at once: Kari is due at the finish again.
    s.vent(lambda: linje_med(s, "TaTiden/lisNavn", "Kari Aas"), "Kari due at the finish again", 5)
    s.bilde("angret")

    # Redo: Enter on the undone entry.
    s.klikk(s.vent(lambda: linje_med(s, "frmHistorikk/grdHistorikk", "(angret)"), "the undone entry"))
    s.tast("Return")
    s.vent(lambda: len(rader(s)) == 8 and "Gjort om" in rader(s)[0], "the redo on top of the history")
    s.vent(lambda: not s.alle("TaTiden/lisNavn#"), "Kari at the finish again", 5)
    s.bilde("gjort-om")

    # Typing a start number filters; Esc gives the filter up, then closes.
    s.tast("2")
    s.vent(lambda: len(rader(s)) == 4, "Kari's four entries under the typed number")
    s.bilde("filter")
    s.tast("Escape")
    s.vent(lambda: len(rader(s)) == 8, "the whole history again")
    s.tast("Escape")
    s.vent(lambda: s.finn("frmHistorikk/grdHistorikk") is None, "the history window to close")

    # Save and quit, then open the file again.
    s.tast("ctrl+s")
    arkiv = kon + ".history"
    s.vent(lambda: os.path.isdir(arkiv) and any(n.endswith(".journal") for n in os.listdir(arkiv)),
           "the save to move the journal into the history folder", 10)
    time.sleep(0.5)
    s.klikk(s.vent_pa("mnuFil", "menu"))
    s.klikk(s.vent_pa("mnuSlutt", "action"))
    s.app.wait(10)
    sjekk(s.app.returncode == 0, f"the program ended with status {s.app.returncode}")

    s.app = None
    s.start_program(kon)
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)
    time.sleep(0.5)
    apne_historikk(s)
    s.vent(lambda: len(rader(s)) == 8, "the whole history after reopening")
    r = rader(s)
    sjekk("Gjort om" in r[0] and "Angret i historikken" in r[1] and sum("Registrering" in x for x in r) == 6,
          "the history after reopening:\n" + "\n".join(r))
    s.bilde("gjenapnet")

    ut = subprocess.run([cli, "history", kon], capture_output=True, text=True)
    sjekk(ut.returncode == 0, f"history of the saved file failed:\n{ut.stderr}")
    linjer = ut.stdout.splitlines()
    sjekk(len(linjer) == 9 and linjer[1].split("\t")[1] == "Gjort om", "rennteller-cli history:\n" + ut.stdout)
    ut = subprocess.run([cli, "history", kon, "--startno", "2", "--place", "Mål"], capture_output=True, text=True)
    sjekk(ut.returncode == 0 and len(ut.stdout.splitlines()) == 4, "history of start number 2 at the finish:\n" + ut.stdout)

    s.klikk(s.vent_pa("mnuFil", "menu"))
    s.klikk(s.vent_pa("mnuSlutt", "action"))
    s.app.wait(10)


if __name__ == "__main__":
    kjor(scenario)

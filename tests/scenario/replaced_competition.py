"""A second competition opened after the first was worked on, then raced from the keyboard.

A 25-runner file is opened and its setup window shown and closed; an 8-runner file is opened
over it. The setup window must show the 8 runners, and closing it must write nothing of the
first file into the second. Then at the registration window: a start number typed and
registered, a refused number, a change of place, a reopening of the window: every plain
space bar takes the first runner due at the place. What was saved is read back from the file.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import kjor, sjekk  # noqa: E402

HER = os.path.dirname(os.path.abspath(__file__))


def lag_fil(sti, n, navn):
    """The sample competition with n runners "<navn>1".."<navn>n", start numbers 1..n."""
    with open(os.path.join(HER, "..", "data", "sample.kon"), "rb") as f:
        linjer = f.read().split(b"\r\n")
    gammel = int(linjer[3].strip())
    hode, rad0 = linjer[:6], linjer[6:6 + 31]
    rest = linjer[6 + 31 * (gammel + 1):]
    hode[1] = rad0[1] = f"{navn}-rennet".encode()
    hode[3] = b" %d " % n
    rader = []
    for i in range(1, n + 1):
        rad = [b""] * 31
        rad[1], rad[2], rad[8], rad[9] = f"{navn}{i}".encode(), b"Etter" + navn.encode(), str(i).encode(), b"Mann"
        rader += rad
    with open(sti, "wb") as f:
        f.write(b"\r\n".join(hode + rad0 + rader + rest))


def deltakere(kon):
    """Count and (first name, progress) of every participant row, read from a saved file."""
    with open(kon, "rb") as f:
        linjer = f.read().decode("cp1252").split("\r\n")
    n = int(linjer[3].strip())
    return n, [(linjer[6 + 31 * r + 1], linjer[6 + 31 * r + 12].strip()) for r in range(1, n + 1)]


def svar_nei_om_spurt(s):
    """The save question after Open, if it comes, is answered No."""
    time.sleep(1.0)
    boks = next((o for o in s.kart() if o.klasse == "QMessageBox"), None)
    if boks:
        knapp = next((o for o in s.kart() if o.klasse == "QPushButton" and o.tekst.replace("&", "") in ("No", "Nei")), None)
        sjekk(knapp is not None, "the No button of the save question")
        s.klikk(knapp)


def valgt_linje(s):
    return next((o.tekst for o in s.alle("TaTiden/lisNavn#") if o.valgt), "")


def scenario(s, cli):
    a = os.path.join(s.mappe, "a.kon")
    b = os.path.join(s.mappe, "b.kon")
    ut = os.path.join(s.mappe, "ut.kon")
    lag_fil(a, 25, "Anna")
    lag_fil(b, 8, "Bjorn")
    s.start_program()
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)

    s.tast("ctrl+o")
    s.svar_fildialog(a)
    s.vent(lambda: s.finn("labLopstitel", tekst="Anna-rennet"), "the first competition to open")
    s.klikk(s.vent_pa("mnuInstillinger", "menu"))
    s.klikk(s.vent_pa("mnuDeltakerliste", "action"))
    s.vent(lambda: s.finn("labTittel", tekst="Deltaker 1 av 25"), "the setup window on the first competition")
    s.klikk("frmNyKonkurranse/comOK")
    s.vent(lambda: s.finn("frmNyKonkurranse_ramme") is None, "the setup window to close")

    s.tast("ctrl+o")
    svar_nei_om_spurt(s)
    s.svar_fildialog(b)
    s.vent(lambda: s.finn("labLopstitel", tekst="Bjorn-rennet"), "the second competition to open")
    s.klikk(s.vent_pa("mnuInstillinger", "menu"))
    s.klikk(s.vent_pa("mnuDeltakerliste", "action"))
    s.vent(lambda: s.finn("labTittel", tekst="Deltaker 1 av 8") and s.finn("texDeltaker_0", tekst="Bjorn1"),
           "the setup window on the second competition", 5)
    s.bilde("oppsett-andre")
    s.klikk("frmNyKonkurranse/comOK")
    s.vent(lambda: s.finn("frmNyKonkurranse_ramme") is None, "the setup window to close")

    # The registration window at the start.
    s.klikk("Command4")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 8, "eight runners due at the start")
    s.skriv("5")
    s.vent(lambda: valgt_linje(s).startswith("5 - "), "the typed number's line")
    s.tast("space")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 7, "no. 5 started")
    s.vent(lambda: valgt_linje(s).startswith("1 - "), "the first due selected after a typed number", 5)
    s.tast("space")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 6, "the next space bar")

    # A line picked by hand, then the finish: the space bar takes its first due.
    s.tast("Down", "Down")
    hs = s.finn("TaTiden/HScroll1")
    s.xdotool("mousemove", "--sync", str(hs.x + hs.b - 6), str(hs.y + hs.h // 2))
    s.xdotool("click", "1")
    s.vent(lambda: s.finn("TaTiden/Label1", tekst="Mål"), "the finish")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 2, "the two started runners due at the finish")
    s.vent(lambda: valgt_linje(s).startswith("1 - "), "the first due at the finish selected", 5)
    s.tast("space")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 1, "no. 1 at the finish")
    # A number not due here: a notice, the field empty; the next digit starts a new number.
    s.skriv("7")
    s.vent(lambda: s.finn("TaTiden/labStartnrMelding", tekst="Startnr 7 skal ikke registreres her"), "the notice")
    sjekk(s.finn("TaTiden/texStartnr").tekst == "", "the refused number is cleared")
    s.bilde("avvist")
    s.skriv("5")
    s.vent(lambda: valgt_linje(s).startswith("5 - "), "no. 5 at the finish")
    s.tast("space")
    s.vent(lambda: not s.alle("TaTiden/lisNavn#"), "no. 5 at the finish")

    # Back to the start, a line picked, the window closed and opened again.
    s.xdotool("mousemove", "--sync", str(hs.x + 6), str(hs.y + hs.h // 2))
    s.xdotool("click", "1")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 6, "the six not started")
    s.klikk(s.alle("TaTiden/lisNavn#")[3])
    s.klikk("TaTiden/comOK")
    s.vent(lambda: s.finn("TaTiden_ramme") is None, "the registration window to close")
    s.klikk("Command4")
    s.vent(lambda: valgt_linje(s).startswith("2 - "), "the first due selected on reopening")
    s.bilde("gjenapnet")
    s.tast("space")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 5, "the space bar after reopening")

    s.tast("ctrl+shift+s")
    s.svar_fildialog(ut, skrives=True)
    time.sleep(0.5)
    n, rader = deltakere(ut)
    sjekk(n == 8, f"the saved file has {n} participants, not 8")
    sjekk([r[0] for r in rader] == [f"Bjorn{i}" for i in range(1, 9)], f"the saved runners: {rader}")
    fremdrift = {i + 1: r[1] for i, r in enumerate(rader)}
    sjekk(fremdrift == {1: "2", 2: "1", 3: "", 4: "", 5: "2", 6: "", 7: "", 8: ""},
          f"who was started and finished: {fremdrift}")
    ut2 = subprocess.run([cli, "check", ut], capture_output=True, text=True)
    sjekk(ut2.returncode == 0 and "participants: 8" in ut2.stdout, f"check of the saved file:\n{ut2.stdout}{ut2.stderr}")


if __name__ == "__main__":
    kjor(scenario)

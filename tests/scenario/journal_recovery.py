"""A registration followed at once by a kill of the program, and the times back after a restart.

Three participants are keyed in and the competition saved; the race is started and the three
are started with the space bar, the program being killed (SIGKILL) as soon as the third start
shows on the screen, before anything is saved. Started again, the program says what the journal
holds and, answered yes, has all three start times back; saved, the file holds them (read back
with the command-line tool) and the journal is closed into the archive folder.
"""

import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import kjor, sjekk  # noqa: E402

FOLK = [("Ola", "Nordmann"), ("Kari", "Aas"), ("Per", "Berg")]




def meldingsboks(s):
    return next((o for o in s.kart() if o.klasse == "QMessageBox"), None)


def starttider(cli, kon):
    ut = subprocess.run([cli, "list", kon, "--kind", "start", "--sort", "startno", "--no-classes"],
                        capture_output=True, text=True)
    sjekk(ut.returncode == 0, f"list failed:\n{ut.stderr}")
    return ut.stdout


def framdrift_og_start(kon, rad):
    """Progress and start time cells of a participant row, read from the saved file."""
    with open(kon, "rb") as f:
        linjer = f.read().decode("cp1252").split("\r\n")
    forste = 6 + 31 * rad
    return linjer[forste + 12].strip(), linjer[forste + 15].strip()


def scenario(s, cli):
    kon = os.path.join(s.mappe, "renn.kon")
    s.start_program()
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)

    # Three participants, their planned starts far ahead, saved.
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
    s.tast("ctrl+shift+s")
    s.svar_fildialog(kon, skrives=True)
    liste = starttider(cli, kon)
    sjekk("Ola Nordmann" in liste and "23:59:00" in liste, f"the saved start list:\n{liste}")

    # The race: three starts with the space bar; killed as soon as the third one shows.
    s.klikk("Command4")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 3, "three participants due at the start")
    s.klikk("TaTiden/lisNavn#0")
    s.tast("space", "space")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 1, "two started")
    s.bilde("to-startet")
    s.tast("space")
    s.vent(lambda: not s.alle("TaTiden/lisNavn#"), "the third start on the screen", 5)
    os.kill(s.app.pid, signal.SIGKILL)
    s.app.wait(5)
    s.app = None
    sjekk(os.path.exists(kon + ".journal"), "a journal beside the competition file")
    sjekk(all(framdrift_og_start(kon, r)[0] in ("", "0") for r in (1, 2, 3)), "the file itself was not touched by the kill")

    # Started again: the question, answered yes. (The killed program's widget map goes first.)
    os.remove(s.kartfil)
    s.start_program()
    s.vent(lambda: meldingsboks(s), "the recovery question", 20)
    time.sleep(0.5)
    s.bilde("sporsmal")
    ja = next((o for o in s.kart() if o.klasse in ("QPushButton",) and o.tekst.replace("&", "") in ("Yes", "Ja")), None)
    if ja:
        s.klikk(ja)
    else:
        s.tast("Return")
    s.vent(lambda: meldingsboks(s) is None, "the question to close")
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)

    # The times are back: nobody is due at the start any more.
    s.klikk("Command4")
    s.vent_pa("TaTiden")
    time.sleep(0.5)
    sjekk(not s.alle("TaTiden/lisNavn#"), "all three started again after the recovery")
    s.bilde("tidene-tilbake")

    s.tast("ctrl+s")
    arkiv = kon + ".history"
    s.vent(lambda: os.path.isdir(arkiv) and any(n.endswith(".journal") for n in os.listdir(arkiv)),
           "the save to close the journal into its archive")
    for rad in (1, 2, 3):
        framdrift, start = framdrift_og_start(kon, rad)
        sjekk(framdrift == "1" and start, f"row {rad} saved as started: progress {framdrift!r}, start {start!r}")
    s.klikk(s.vent_pa("mnuFil", "menu"))
    s.klikk(s.vent_pa("mnuSlutt", "action"))
    s.app.wait(10)
    sjekk(s.app.returncode == 0, f"the program ended with status {s.app.returncode}")


if __name__ == "__main__":
    kjor(scenario)

"""A small race as an operator runs it, with the mouse and keyboard only.

Three participants are keyed in, started with the space bar and registered at the finish;
one finish is undone from the time list and taken again, one time is edited in the time
editor, the result list is written as PDF and the competition saved. The saved file and the
PDF are then read back with the command-line tool and pdftotext.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import kjor, sjekk  # noqa: E402

FOLK = [("Ola", "Nordmann"), ("Kari", "Aas"), ("Per", "Berg")]




def linje_med(s, liste, tekst):
    for o in s.alle(liste + "#"):
        if tekst in o.tekst:
            return o
    return None


def scenario(s, cli):
    s.start_program()
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)
    s.bilde("start")

    # Setup: three participants, interval start far ahead so that nobody starts by himself.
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
    s.bilde("deltakere")
    s.klikk("SSTab1#2")
    s.vent_pa("texIntervall")
    for felt, verdi in (("texIntervall", "30"), ("texNedtell", "10"), ("texStarttidspunkt", "23:59:00")):
        s.klikk(felt)
        s.tast("ctrl+a")
        s.skriv(verdi)
    s.klikk("comSet")
    s.bilde("startintervall")
    s.klikk("frmNyKonkurranse/comOK")
    s.vent(lambda: s.finn("frmNyKonkurranse") is None, "the setup window to close")

    # Start all three with the space bar on the first line.
    s.klikk("Command4")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 3, "three participants due at the start")
    s.klikk("TaTiden/lisNavn#0")
    s.tast("space", "space", "space")
    s.vent(lambda: not s.alle("TaTiden/lisNavn#"), "everybody started")

    # To the finish; register them a second apart, in row order (Per, Kari, Ola).
    hs = s.finn("TaTiden/HScroll1")
    s.xdotool("mousemove", "--sync", str(hs.x + hs.b - 6), str(hs.y + hs.h // 2))
    s.xdotool("click", "1")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 3, "three participants due at the finish")
    time.sleep(1.0)
    s.klikk("TaTiden/lisNavn#0")
    for _ in range(3):
        s.tast("space")
        time.sleep(1.0)
    s.vent(lambda: not s.alle("TaTiden/lisNavn#"), "everybody at the finish")
    s.bilde("maal")

    # The time list at the finish: undo Per's finish with a right-click and Enter.
    s.klikk("TaTiden/Command1")
    s.vent_pa("TidsListe")
    hs = s.finn("TidsListe/HScroll1")
    s.xdotool("mousemove", "--sync", str(hs.x + hs.b - 6), str(hs.y + hs.h // 2))
    s.xdotool("click", "1")
    s.vent(lambda: linje_med(s, "TidsListe/lisNavn", "Per Berg") and len(s.alle("TidsListe/lisNavn#")) == 3,
           "the finish times in the time list")
    s.klikk(linje_med(s, "TidsListe/lisNavn", "Per Berg"), knapp=3)
    boks = s.vent_pa("frmAngreSP")
    sjekk("Per" in (s.finn("lblAngre") or boks).tekst, "the undo box names Per")
    s.bilde("angre")
    s.tast("Return")
    s.vent(lambda: s.finn("frmAngreSP") is None, "the undo box to close")
    s.vent(lambda: linje_med(s, "TidsListe/lisNavn", "Per Berg") is None,
           "Per to leave the finish list after the undo", 5)
    s.vent(lambda: linje_med(s, "TaTiden/lisNavn", "Per Berg"), "Per due at the finish again", 5)

    # Per finishes again, now last.
    time.sleep(1.0)
    s.klikk(linje_med(s, "TaTiden/lisNavn", "Per Berg"))
    s.tast("space")
    s.vent(lambda: not s.alle("TaTiden/lisNavn#"), "Per registered again")

    # Edit Ola's time: half an hour more, so that he ends up last.
    s.vent(lambda: linje_med(s, "TidsListe/lisNavn", "Ola Nordmann"), "Ola in the time list")
    i = linje_med(s, "TidsListe/lisNavn", "Ola Nordmann").navn.split("#")[1]
    s.klikk(s.vent_pa(f"TidsListe/lisTid#{i}"), knapp=3)
    s.vent_pa("frmEditerTid")
    s.bilde("editer")
    s.tast(*["Left"] * 8, "Right", "Right")
    s.skriv("3")
    s.bilde("editert")
    s.tast("Return")
    s.vent(lambda: s.finn("frmEditerTid") is None, "the time editor to close")

    # The result list as PDF.
    mappe = s.mappe
    pdf = os.path.join(mappe, "resultater.pdf")
    kon = os.path.join(mappe, "renn.kon")
    s.tast("ctrl+p")
    s.klikk(s.vent_pa("optResultater"))
    s.klikk(s.vent_pa("optTid"))
    s.klikk(s.vent_pa("Utskrift/comVis"))
    s.klikk(s.vent_pa("comPDF"))
    s.bilde("pdf-dialog")
    s.svar_fildialog(pdf, skrives=True)
    s.bilde("forhandsvisning")

    # Save as.
    s.tast("ctrl+shift+s")
    s.svar_fildialog(kon, skrives=True)

    # What was saved: three participants, and the results in the order undo and edit made.
    ut = subprocess.run([cli, "check", kon], capture_output=True, text=True)
    sjekk(ut.returncode == 0 and "participants: 3" in ut.stdout, f"check of the saved file:\n{ut.stdout}{ut.stderr}")
    ut = subprocess.run([cli, "list", kon, "--kind", "results", "--sort", "result", "--no-classes"],
                        capture_output=True, text=True)
    sjekk(ut.returncode == 0, f"list of the saved file failed:\n{ut.stderr}")
    liste = ut.stdout
    plass = [liste.find(n) for n in ("Kari Aas", "Per Berg", "Ola Nordmann")]
    sjekk(all(p >= 0 for p in plass) and plass == sorted(plass),
          f"results after the undo and the edit should be Kari, Per, Ola:\n{liste}")

    tekst = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
    plass = [tekst.find(n) for n in ("Kari Aas", "Per Berg", "Ola Nordmann")]
    sjekk(all(p >= 0 for p in plass) and plass == sorted(plass), f"the PDF result list:\n{tekst}")

    # Quit: everything is saved, so no question.
    s.klikk(s.vent_pa("mnuFil", "menu"))
    s.klikk(s.vent_pa("mnuSlutt", "action"))
    s.app.wait(10)
    sjekk(s.app.returncode == 0, f"the program ended with status {s.app.returncode}")


if __name__ == "__main__":
    kjor(scenario)

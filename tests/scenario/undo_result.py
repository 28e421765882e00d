"""A finish undone from the time list no longer counts in the result list.

Two participants are keyed in, started and registered at the finish with the space bar; the
result list's preview shows both with their places. Kari's finish is then undone from the time
list with a right-click, and the preview, rebuilt when the print window is brought back, shows
her without a place and without a time, and Ola first. All with the mouse and keyboard only.
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import kjor, sjekk  # noqa: E402

FOLK = [("Ola", "Nordmann"), ("Kari", "Aas")]


def linje_med(s, liste, tekst):
    for o in s.alle(liste + "#"):
        if tekst in o.tekst:
            return o
    return None


def til_siste_sted(s, vindu):
    hs = s.finn(f"{vindu}/HScroll1")
    s.xdotool("mousemove", "--sync", str(hs.x + hs.b - 6), str(hs.y + hs.h // 2))
    s.xdotool("click", "1")


def forhandsvisning(s):
    """The preview's text as the widget map shows it (its beginning)."""
    o = s.finn("utskriftslister/RTF1")
    return o.tekst if o else ""


def scenario(s, cli):
    s.start_program()
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)

    # Two participants, the planned starts far ahead so that nobody starts by himself.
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

    # Start both, then register both at the finish a second apart (Kari first, in row order).
    s.klikk("Command4")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 2, "two participants due at the start")
    s.klikk("TaTiden/lisNavn#0")
    s.tast("space", "space")
    s.vent(lambda: not s.alle("TaTiden/lisNavn#"), "both started")
    til_siste_sted(s, "TaTiden")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 2, "two participants due at the finish")
    time.sleep(1.0)
    s.klikk("TaTiden/lisNavn#0")
    for _ in range(2):
        s.tast("space")
        time.sleep(1.0)
    s.vent(lambda: not s.alle("TaTiden/lisNavn#"), "both at the finish")

    # The result list in result order: Kari 1st, Ola 2nd.
    s.tast("ctrl+p")
    s.klikk(s.vent_pa("optResultater"))
    s.klikk(s.vent_pa("optTid"))
    s.klikk(s.vent_pa("Utskrift/comVis"))
    s.vent(lambda: re.search(r"\t 1\t\d+\tKari Aas\t\d", forhandsvisning(s)), "Kari first in the preview")
    foran = forhandsvisning(s)
    kari_tid = re.search(r"\tKari Aas\t(\S+)", foran).group(1)
    sjekk(re.search(r"\t 2\t\d+\tOla Nordmann\t\d", foran), f"Ola second in the preview:\n{foran!r}")
    s.bilde("resultater-for")

    # Undo Kari's finish from the time list at the finish: a right-click on her line, Enter.
    s.klikk("utskriftslister/comLukk")
    s.vent(lambda: s.finn("utskriftslister/RTF1") is None, "the preview to close")
    s.klikk("TaTiden/Command1")
    s.vent_pa("TidsListe")
    til_siste_sted(s, "TidsListe")
    s.vent(lambda: linje_med(s, "TidsListe/lisNavn", "Kari Aas") and len(s.alle("TidsListe/lisNavn#")) == 2,
           "both finish times in the time list")
    s.klikk(linje_med(s, "TidsListe/lisNavn", "Kari Aas"), knapp=3)
    s.vent_pa("frmAngreSP")
    s.bilde("angre")
    s.tast("Return")
    s.vent(lambda: s.finn("frmAngreSP") is None, "the undo box to close")
    s.vent(lambda: linje_med(s, "TaTiden/lisNavn", "Kari Aas"), "Kari due at the finish again", 5)

    # Back to the print window: the rebuilt preview has Ola first and Kari without a result.
    s.tast("ctrl+p")
    s.klikk(s.vent_pa("Utskrift/comVis"))
    s.vent(lambda: re.search(r"\t 1\t\d+\tOla Nordmann\t\d", forhandsvisning(s)),
           "Ola first in the preview after the undo")
    etter = forhandsvisning(s)
    s.bilde("resultater-etter")
    sjekk(re.search(r"\t\t\d+\tKari Aas\tIkke Tid", etter),
          f"Kari without place and time after the undo:\n{etter!r}")
    sjekk(kari_tid not in etter, f"Kari's undone time {kari_tid} still in the preview:\n{etter!r}")


if __name__ == "__main__":
    kjor(scenario)

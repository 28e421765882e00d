"""Opening a competition saved on a larger screen, then working it from the keyboard.

The file holds window positions far outside a 1366 x 768 screen: after Open every window
that is shown must lie wholly on the screen (inner windows inside the main window's
work area). Then the setup window's participant navigator is stepped with the arrow keys,
and a start number typed on the time registration list picks exactly that runner; a refused
one is cleared from the field.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import kjor, sjekk  # noqa: E402

HER = os.path.dirname(os.path.abspath(__file__))
SKJERM = (1366, 768)

# Header cells of the window positions (left, top in twips) and the values a large screen left.
POSISJONER = {
    6: "4815", 7: "3660",        # main window at 321, 244
    8: "21000", 9: "12000",      # time registration
    10: "18000", 11: "15000",    # time list
    12: "15000", 13: "9000",     # setup
    22: "30000", 23: "20000",    # print list
}



def lag_fil(mal):
    """The sample competition with the window positions of a large screen."""
    with open(os.path.join(HER, "..", "data", "sample.kon"), "rb") as f:
        linjer = f.read().split(b"\r\n")
    for celle, verdi in POSISJONER.items():
        linjer[6 + celle] = verdi.encode()
    with open(mal, "wb") as f:
        f.write(b"\r\n".join(linjer))


def innenfor(indre, ytre):
    return (indre.x >= ytre.x and indre.y >= ytre.y and indre.x + indre.b <= ytre.x + ytre.b
            and indre.y + indre.h <= ytre.y + ytre.h)


def sjekk_synlig(s, vindu):
    ramme = s.vent_pa(vindu + "_ramme")
    omrade = s.finn("mdiArea")
    sjekk(innenfor(ramme, omrade), f"{vindu} lies outside the work area: {ramme} in {omrade}")


def scenario(s, cli):
    fil = os.path.join(s.mappe, "stor skjerm.kon")
    lag_fil(fil)
    s.start_program()
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)

    s.tast("ctrl+o")
    s.svar_fildialog(fil)
    s.vent(lambda: s.finn("labLopstitel", tekst="Skolerennet 2026"), "the competition to open")
    time.sleep(0.5)
    s.bilde("apnet")
    hoved = s.finn("StoppeKlokke", "StoppeKlokke")
    sjekk(hoved.x >= 0 and hoved.y >= 0 and hoved.x + hoved.b <= SKJERM[0] and hoved.y + hoved.h <= SKJERM[1],
          f"the main window lies outside the screen: {hoved}")

    # The setup window, stepped with the arrow keys from the navigator.
    s.klikk(s.vent_pa("mnuInstillinger", "menu"))
    s.klikk(s.vent_pa("mnuDeltakerliste", "action"))
    sjekk_synlig(s, "frmNyKonkurranse")
    s.klikk("frmNyKonkurranse/cboKlasse")
    s.tast("Tab")
    s.vent(lambda: (o := s.finn("hscNaviger")) and o.fokus, "the navigator to have the focus")
    s.tast("Right")
    s.vent(lambda: s.finn("labTittel", tekst="Deltaker 2 av 4"), "Right to step to the next participant", 5)
    s.tast("Right", "Right")
    s.vent(lambda: s.finn("labTittel", tekst="Deltaker 4 av 4"), "two more steps forward", 5)
    s.tast("Left")
    s.vent(lambda: s.finn("labTittel", tekst="Deltaker 3 av 4"), "Left to step back", 5)
    s.bilde("oppsett")
    s.klikk("frmNyKonkurranse/comOK")
    s.vent(lambda: s.finn("frmNyKonkurranse") is None, "the setup window to close")

    # Time registration at the start, where only number 4 is still due. A typed number that is
    # not due is refused with a notice, and the space bar then registers nobody.
    s.klikk("Command4")
    sjekk_synlig(s, "TaTiden")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 1, "number 4 due at the start")
    s.klikk("TaTiden/lisNavn#0")
    s.skriv("3")
    melding = s.vent(lambda: (o := s.finn("TaTiden/labStartnrMelding")) and "3" in o.tekst and o,
                     "a notice that number 3 is not due", 5)
    # The refused number leaves the field, so the next digit begins a new number.
    sjekk(s.finn("TaTiden/texStartnr").tekst == "", "the refused number is cleared from the field")
    s.bilde("ikke-startnr")
    s.tast("space")
    time.sleep(0.5)
    sjekk([o.tekst for o in s.alle("TaTiden/lisNavn#")] == ["4 - \u00c5se Berg"],
          f"a refused number registered somebody (notice {melding.tekst!r})")
    # Typing "4" picks exactly that runner; Space starts him.
    s.tast("Escape")
    s.skriv("4")
    s.vent(lambda: s.finn("TaTiden/texStartnr", tekst="4"), "the typed start number to be shown", 5)
    valgt = [o for o in s.alle("TaTiden/lisNavn#") if o.valgt]
    sjekk(len(valgt) == 1 and valgt[0].tekst.startswith("4 - "), f"start number 4 is selected: {valgt}")
    s.bilde("startnr")
    s.tast("space")
    s.vent(lambda: not s.alle("TaTiden/lisNavn#"), "number 4 to be started")

    s.klikk("TaTiden/Command1")
    sjekk_synlig(s, "TidsListe")
    s.tast("ctrl+p")
    s.klikk(s.vent_pa("Utskrift/comVis"))
    sjekk_synlig(s, "utskriftslister")
    sjekk_synlig(s, "Utskrift")
    s.bilde("vinduer")

    # Save as: the positions read are kept (nobody moved a window).
    kopi = os.path.join(s.mappe, "kopi.kon")
    s.tast("ctrl+shift+s")
    s.svar_fildialog(kopi, skrives=True)
    ut = subprocess.run([cli, "check", kopi], capture_output=True, text=True)
    sjekk(ut.returncode == 0 and "participants: 4" in ut.stdout, f"check of the copy:\n{ut.stdout}{ut.stderr}")


if __name__ == "__main__":
    kjor(scenario)

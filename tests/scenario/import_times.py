"""Merging the finish PC's times into the open competition, with the mouse and keyboard only.

The other PC's copy of the competition has its participants in another order (sorted
backwards), a start and two finish times this one lacks, and a finish time that differs
from the one here. The competition is opened, the import window opened from the File menu,
the other file chosen in the file dialog, the times merged and the competition saved. The
saved file must hold what `rennteller-cli import-times` makes of the same two files; after
"Angre import" and another save, what it held before.
"""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import kjor, sjekk  # noqa: E402

HER = os.path.dirname(os.path.abspath(__file__))



def lag_filer(mappe):
    """The sample competition, and the finish PC's copy of it (4 participants, start and finish)."""
    with open(os.path.join(HER, "..", "data", "sample.kon"), "rb") as f:
        linjer = f.read().split(b"\r\n")
    her = os.path.join(mappe, "start-pc.kon")
    with open(her, "wb") as f:
        f.write(b"\r\n".join(linjer))

    n = int(linjer[3])
    rader = [linjer[6 + r * 31:6 + (r + 1) * 31] for r in range(n + 1)]
    start, maal, framdrift = 15, 16, 12
    rader[1][maal] = b" 36130"                    # Ola: five seconds off the time here
    rader[3][maal], rader[3][framdrift] = b" 36200.5", b"2"  # Per finished
    rader[4][start], rader[4][maal], rader[4][framdrift] = b" 36090", b" 36250", b"2"  # Åse
    rader[1:] = rader[1:][::-1]                  # the other PC sorted its list backwards
    annen = linjer[:6] + [c for rad in rader for c in rad] + linjer[6 + (n + 1) * 31:]
    der = os.path.join(mappe, "maal-pc.kon")
    with open(der, "wb") as f:
        f.write(b"\r\n".join(annen))
    return her, der



def resultater(cli, fil):
    ut = subprocess.run([cli, "list", fil, "--kind", "results", "--sort", "startno", "--no-classes"],
                        capture_output=True, text=True)
    sjekk(ut.returncode == 0, f"list of {fil} failed:\n{ut.stderr}")
    return ut.stdout


def scenario(s, cli):
    her, der = lag_filer(s.mappe)
    original = os.path.join(s.mappe, "original.kon")
    shutil.copy(her, original)
    forventet = os.path.join(s.mappe, "forventet.kon")
    ut = subprocess.run([cli, "import-times", original, der, forventet], capture_output=True, text=True)
    sjekk(ut.returncode == 0, f"import-times failed:\n{ut.stderr}")
    sjekk(ut.stdout == "0 1 3\n1 2 2\n", f"import-times counts:\n{ut.stdout}")

    s.start_program()
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)
    s.tast("ctrl+o")
    s.svar_fildialog(her)
    s.vent(lambda: s.finn("labLopstitel", tekst="Skolerennet 2026"), "the competition to open")

    s.klikk(s.vent_pa("mnuFil", "menu"))
    s.klikk(s.vent_pa("mnuImportTider", "action"))
    s.vent_pa("frmImportTider/comHentFil")
    s.bilde("importvindu")
    s.klikk("frmImportTider/comHentFil")
    s.svar_fildialog(der)
    s.vent(lambda: s.finn("frmImportTider/labOK_1", tekst="2"), "two finish times to import")
    sjekk(s.finn("frmImportTider/labNEI_1", tekst="2"), "two finish times in already")
    sjekk(s.finn("frmImportTider/labOK_0", tekst="1"), "one start time to import")
    konflikter = s.alle("frmImportTider/lisKonflikter#")
    sjekk(len(konflikter) == 1 and "Ola Nordmann" in konflikter[0].tekst,
          f"Ola's two finish times listed as a conflict: {konflikter}")
    s.bilde("fil-lest")

    s.klikk("frmImportTider/comImporter")
    s.vent(lambda: s.finn("frmImportTider/labOK_1", tekst="0"), "the finish times merged")
    sjekk(s.finn("frmImportTider/labNEI_1", tekst="4"), "four finish times in after the merge")
    s.vent(lambda: (o := s.finn("frmImportTider/comAngre")) and o.aktivert, "the undo to be offered")
    s.bilde("importert")

    # Save (the competition has its file name) and compare with the command-line merge.
    for_ = os.path.getmtime(her)
    s.tast("ctrl+s")
    s.vent(lambda: os.path.getmtime(her) != for_, "the competition to be saved")
    lagret = resultater(cli, her)
    sjekk(lagret == resultater(cli, forventet),
          f"the saved results differ from import-times:\n{lagret}\n---\n{resultater(cli, forventet)}")
    sjekk(lagret != resultater(cli, original), "the saved results are the ones before the merge")

    # Undo the merge and save again: the results are those from before.
    s.klikk("frmImportTider/comAngre")
    s.vent(lambda: s.finn("frmImportTider/labOK_1", tekst="2"), "the merge to be taken back")
    s.bilde("angret")
    for_ = os.path.getmtime(her)
    time.sleep(1.1)  # a new modification time the check can see
    s.tast("ctrl+s")
    s.vent(lambda: os.path.getmtime(her) != for_, "the competition to be saved again")
    sjekk(resultater(cli, her) == resultater(cli, original), "the results after the undo are the original ones")

    s.klikk(s.vent_pa("mnuFil", "menu"))
    s.klikk(s.vent_pa("mnuSlutt", "action"))
    s.app.wait(10)
    sjekk(s.app.returncode == 0, f"the program ended with status {s.app.returncode}")


if __name__ == "__main__":
    kjor(scenario)

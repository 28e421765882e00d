"""The file menu's two result exports with a participant named like a spreadsheet formula.

"Eksporter resultater..." writes the name with a leading ' so that a spreadsheet shows it as
text; "Eksporter resultater som rå CSV..." writes it as it is, for another program.
"""

import csv
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import kjor, sjekk  # noqa: E402

HER = os.path.dirname(os.path.abspath(__file__))
FORMEL = "=HYPERLINK(\"http://x\";\"klikk\")"


def les(sti):
    with open(sti, newline="", encoding="utf-8") as f:
        forste = f.readline()
        f.seek(0)
        return list(csv.reader(f, delimiter=";" if ";" in forste else ","))


def eksporter(s, handling, sti, bilde=None):
    s.klikk(s.vent_pa("mnuFil", "menu"))
    punkt = s.vent_pa(handling, "action")
    if bilde:
        s.bilde(bilde)
    s.klikk(punkt)
    s.svar_fildialog(sti, skrives=True)
    time.sleep(0.3)


def scenario(s, cli):
    fil = os.path.join(s.mappe, "formel.kon")
    with open(os.path.join(HER, "..", "data", "sample.kon"), "rb") as f:
        linjer = f.read().split(b"\r\n")
    sjekk(linjer[38] == b"Ola", f"the sample's first name moved: {linjer[38]!r}")
    linjer[38] = FORMEL.encode("cp1252")
    with open(fil, "wb") as f:
        f.write(b"\r\n".join(linjer))
    s.start_program(fil)
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)
    time.sleep(0.3)

    vernet = os.path.join(s.mappe, "vernet.csv")
    raa = os.path.join(s.mappe, "raa.csv")
    eksporter(s, "mnuEksporter", vernet)
    eksporter(s, "mnuEksporterRaa", raa, bilde="filmeny")

    def fornavn(sti):
        return [r[1] for r in les(sti)[1:] if r[2] == "Nordmann"]

    sjekk(fornavn(vernet) == ["'" + FORMEL], f"the guarded export: {fornavn(vernet)}")
    sjekk(fornavn(raa) == [FORMEL], f"the raw export: {fornavn(raa)}")


kjor(scenario)

"""Starting the program with a competition file, then exporting its results from the menu.

`rennteller FILE.kon` opens the file after the start-up: the caption names it. The file menu's
"Eksporter resultater..." then writes a CSV table that Python's csv module reads back.
"""

import csv
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import kjor, sjekk  # noqa: E402

HER = os.path.dirname(os.path.abspath(__file__))



def scenario(s, cli):
    fil = os.path.join(s.mappe, "vinter renn.kon")
    shutil.copy(os.path.join(HER, "..", "data", "sample.kon"), fil)
    s.start_program(fil)
    s.vent(lambda: s.finn("labLopstitel", tekst="Skolerennet 2026"), "the competition to open")
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)
    vinduer = subprocess.run(["xdotool", "search", "--name", "^" + fil + "$"], env=s.env,
                             capture_output=True, text=True).stdout.split()
    sjekk(vinduer, "no window has the file as its caption")
    time.sleep(0.3)
    s.bilde("apnet")

    ut = os.path.join(s.mappe, "resultater.csv")
    s.klikk(s.vent_pa("mnuFil", "menu"))
    eksporter = s.vent_pa("mnuEksporter", "action")
    s.bilde("filmeny")
    s.klikk(eksporter)
    s.vent(lambda: s.aktivt() not in ("", "StoppeKlokke"), "the save dialog")
    time.sleep(0.5)
    s.tast("ctrl+a")
    s.skriv(ut)
    s.tast("Return")
    s.vent(lambda: os.path.exists(ut), "the exported file")
    time.sleep(0.3)
    with open(ut, newline="", encoding="utf-8") as f:
        rader = list(csv.reader(f, delimiter=";" if ";" in f.readline() else ","))
    sjekk(len(rader) == 4, f"expected the four participants: {rader}")
    ola = [r for r in rader if r[2] == "Nordmann"]
    sjekk(ola and ola[0][-1] == "OK" and ola[0][-2] == "1", f"Ola Nordmann is not first and OK: {rader}")


kjor(scenario)

"""A second day's start: the clock correction seen, the menus from the keyboard, a wide list.

The settings file holds a clock correction of 5 h 37 min left from an earlier day: the status
bar shows the program clock with it, and a warning in a colour that stands out. The menus
are reached with Alt+letter and F10 alone. A timing point list of ten places is saved as PDF
from the print window: it goes on landscape paper with every participant on one line. The
competition opened is listed at the foot of the file menu, and Save As proposes its name.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import kjor, sjekk  # noqa: E402

HER = os.path.dirname(os.path.abspath(__file__))


def lag_fil(mal):
    """The sample competition with ten places and a time at each for every participant."""
    with open(os.path.join(HER, "..", "data", "sample.kon"), "rb") as f:
        linjer = f.read().split(b"\r\n")
    n, p = int(linjer[3]), int(linjer[5])
    linjer[5] = b" 10 "
    rader = [linjer[6 + r * 31:6 + (r + 1) * 31] for r in range(n + 1)]
    for r in range(1, n + 1):
        start = 36000 + 30 * r
        rader[r][15] = b" %d" % start
        for sted in range(1, 11):
            rader[r][15 + sted] = b" %.1f" % (start + 3600 + sted * 61.4)
        rader[r][12] = b" 11"
    poster = [b"Start"] + [b"Passering %d" % i for i in range(1, 10)] + ["Mål".encode("cp1252")]
    resten = linjer[6 + (n + 1) * 31 + p + 1:]
    ut = linjer[:6] + [c for rad in rader for c in rad] + poster + resten
    with open(mal, "wb") as f:
        f.write(b"\r\n".join(ut))


def initfil(s):
    """Yesterday's settings: a clock correction of -20220 s (the clock 5 h 37 min ahead)."""
    with open(os.path.join(HER, "..", "data", "settings", "Initfil.txt"), "rb") as f:
        linjer = f.read().split(b"\r\n")
    linjer[20] = b"-2022000"
    mappe = os.path.join(s.env["XDG_CONFIG_HOME"], "Rennteller")
    os.makedirs(mappe, exist_ok=True)
    with open(os.path.join(mappe, "Initfil.txt"), "wb") as f:
        f.write(b"\r\n".join(linjer))


def synlig_meny(s, navn):
    o = s.finn(navn)
    return o is not None and o.klasse == "action"


def scenario(s, cli):
    fil = os.path.join(s.mappe, "Ti plasser.kon")
    lag_fil(fil)
    r = subprocess.run([cli, "check", fil], capture_output=True, text=True)
    sjekk(r.returncode == 0 and "points: 10" in r.stdout, f"the ten-place file: {r.stdout}{r.stderr}")
    initfil(s)
    s.start_program(fil)
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)

    # The correction from yesterday, on screen.
    klokke = s.vent_pa("labProgramklokke")
    sjekk("(+05:37:00)" in klokke.tekst and klokke.tekst.startswith("Programklokke "), f"the status bar clock: {klokke}")
    varsel = s.vent_pa("labKlokkevarsel")
    sjekk("+05:37:00" in varsel.tekst, f"the start-up warning: {varsel}")
    s.bilde("klokkevarsel")

    # Alt+F opens the file menu; the file just opened is listed at its foot.
    s.tast("alt+f")
    s.vent(lambda: synlig_meny(s, "mnuNy"), "the file menu from Alt+F")
    siste = s.vent_pa("mnuSisteFil_1")
    sjekk(siste.tekst.replace("&", "") == "1 Ti plasser.kon", f"the recent file entry: {siste}")
    s.bilde("alt-f")
    s.tast("Escape", "Escape")
    s.vent(lambda: not synlig_meny(s, "mnuNy"), "the file menu to close")

    # F10 alone reaches the menu bar; the arrow keys go on to the next menu.
    s.tast("F10")
    s.vent(lambda: synlig_meny(s, "mnuNy"), "the file menu from F10")
    s.tast("Right")
    s.vent(lambda: synlig_meny(s, "mnuUtskrifter"), "the administration menu from the right arrow")
    s.bilde("f10")
    s.tast("Escape", "Escape")

    # Alt+A, then the print window's own letter.
    s.tast("alt+a")
    post = s.vent(lambda: s.finn("mnuUtskrifter") if synlig_meny(s, "mnuUtskrifter") else None, "the administration menu")
    bokstav = post.tekst[post.tekst.index("&") + 1].lower()
    s.tast(bokstav)
    s.vent_pa("Utskrift/optMellomtider")
    s.klikk("Utskrift/optMellomtider")
    papir = s.vent(lambda: (o := s.finn("Utskrift/labPapir")) and "liggende" in o.tekst and o, "landscape advice")
    s.bilde("utskrift")

    # The list as PDF from the preview: landscape, each participant on one line.
    s.klikk("Utskrift/comVis")
    s.klikk(s.vent_pa("utskriftslister/comPDF"))
    pdf = os.path.join(s.mappe, "mellomtider.pdf")
    s.vent(lambda: s.aktivt() not in ("", "StoppeKlokke"), "the save dialog")
    time.sleep(0.5)
    s.tast("ctrl+a")
    s.skriv(pdf)
    s.tast("Return")
    s.vent(lambda: os.path.exists(pdf), "the PDF")
    time.sleep(0.5)
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    storrelse = [l for l in info.splitlines() if l.startswith("Page size:")]
    sjekk(storrelse, f"pdfinfo: {info}")
    b, h = [float(v) for v in storrelse[0].split()[2:5:2]]
    sjekk(b > h, f"the wide list must be on landscape paper: {storrelse[0]}")
    tekst = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
    for navn in ("Ola Nordmann", "Kari Ødegård"):
        linje = [l for l in tekst.splitlines() if navn in l]
        sjekk(linje and sum(c == ":" for c in linje[0]) >= 20, f"{navn} and ten times on one line:\n{tekst}")
    s.bilde("pdf")

    # Save As proposes the competition's name as the file name.
    s.tast("ctrl+shift+s")
    s.vent(lambda: s.aktivt() not in ("", "StoppeKlokke"), "the save-as dialog")
    time.sleep(0.8)
    s.bilde("lagre-som")
    navnefelt = [o for o in s.kart() if o.klasse == "QLineEdit" and "Skolerennet 2026.kon" in o.tekst]
    sjekk(navnefelt, "the save-as dialog proposes the competition's name:\n" + "\n".join(map(repr, s.kart())))
    s.tast("Escape")


if __name__ == "__main__":
    kjor(scenario)

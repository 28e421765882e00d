"""The HTML pages during a race, with the mouse and keyboard only.

The HTML window is opened from the menu, the result list chosen and the pages saved through
the file dialog; live publishing is ticked, and a start with the space bar in the timing
window shows on the pages shortly after, while the timing window answers at once.
"""

import glob
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import kjor, sjekk  # noqa: E402



def les(sti):
    with open(sti, "rb") as f:
        return f.read().decode("cp1252")


def scenario(s, cli):
    web = os.path.join(s.mappe, "web")
    os.makedirs(web)
    forste = os.path.join(web, "renn.htm")
    s.start_program()
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)

    s.klikk(s.vent_pa("mnuInstillinger", "menu"))
    s.klikk(s.vent_pa("mnuLagreHTML", "action"))
    s.vent_pa("frmHtmlAlternativ/comGenererHTML")
    s.bilde("html-window")
    s.klikk(s.vent_pa("tabHTM#2"))
    time.sleep(1.0)  # the widget map follows the tab switch
    s.klikk(s.vent_pa("frmHtmlAlternativ/optResultatListe"))
    if "[x]" not in s.finn("frmHtmlAlternativ/optResultatListe").tekst:
        s.tast("space")
    s.vent(lambda: "[x]" in s.finn("frmHtmlAlternativ/optResultatListe").tekst, "the result list chosen", 5)

    # The untitled path asks for a file name first.
    s.klikk("frmHtmlAlternativ/comGenererHTML")
    s.vent(lambda: any(o.klasse == "QFileDialog" for o in s.kart()), "the save dialog")
    time.sleep(0.5)
    s.tast("ctrl+a")
    s.skriv(forste)
    s.tast("Return")
    s.vent(lambda: os.path.exists(forste) and os.path.exists(os.path.join(web, "rennN.htm")), "both first pages")
    sjekk("refresh" not in les(forste), "pages saved by hand carry no refresh")

    # Live publishing: the pages are rewritten with a refresh.
    s.klikk("frmHtmlAlternativ/cheLivePublisering")
    s.vent(lambda: "refresh" in les(forste), "live pages with a refresh")
    s.bilde("live")
    sjekk(re.search(r">0:00,00<", les(forste)) is not None, "nobody has started yet")

    # A start with the space bar: the timing window answers at once, the pages follow.
    s.klikk("Command4")
    s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 1, "one participant due at the start")
    s.klikk("TaTiden/lisNavn#0")
    s.tast("space")
    s.vent(lambda: not s.alle("TaTiden/lisNavn#"), "the participant started", 5)
    s.vent(lambda: "Ikke Tid" in les(forste), "the start on the pages", 20)
    s.bilde("after-start")
    for f in glob.glob(os.path.join(web, "*")):
        sjekk(f.endswith(".htm"), f"only pages in the folder, no temporary file: {f}")
        for href in re.findall(r'HREF="([^"]*)"', les(f)):
            sjekk(os.path.exists(os.path.join(web, href)), f"{os.path.basename(f)} links to a missing {href}")


if __name__ == "__main__":
    kjor(scenario)

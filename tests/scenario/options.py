"""The options window with the mouse and keyboard only.

The time list's display button opens the options window on its "Diverse" tab; clicking "time of
day" there re-titles the time list at once; the help texts are switched on and one shows when the
pointer rests on its control; the language is switched to English and back to Norwegian on the
first tab; OK writes the settings file, and a second start of the program has them all back.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import kjor, sjekk  # noqa: E402



def linjer(initfil):
    with open(initfil, "rb") as f:
        return f.read().decode("cp1252").split("\r\n")


def klikk_boks(s, navn):
    """Clicks a check box or option button on its indicator (its row is wider than its text)."""
    boks = s.vent_pa(navn)
    s.xdotool("mousemove", "--sync", str(boks.x + 8), str(boks.y + boks.h // 2))
    time.sleep(0.05)
    s.xdotool("click", "1")
    time.sleep(0.25)


def scenario(s, cli):
    initfil = os.path.join(s.env["XDG_CONFIG_HOME"], "Rennteller", "Initfil.txt")
    s.start_program()
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)

    # The time list's display button: the options window, on the tab of the display modes.
    s.klikk(s.vent_pa("StoppeKlokke/Command1"))
    s.klikk(s.vent_pa("TidsListe/comTidsvisning"))
    s.vent_pa("frmAlternativer/optKlokkeslett")
    fane = s.finn("frmAlternativer/SSTab1#3")
    sjekk(fane and fane.valgt and fane.tekst == "Diverse", f"the options window on its Diverse tab: {fane}")
    s.bilde("misc-tab")

    klikk_boks(s, "frmAlternativer/optKlokkeslett")
    s.vent(lambda: (s.finn("TidsListe_ramme") or None) and s.finn("TidsListe_ramme").tekst == "Klokkeslett når tiden ble tatt",
           "the time list's caption to name the display mode")

    # Help texts on; the pointer resting on the check box shows its text.
    klikk_boks(s, "frmAlternativer/cheVisHjelpetekst")
    boks = s.vent_pa("frmAlternativer/cheVisHjelpetekst")
    # A small move so that the pointer comes to rest on the box.
    s.xdotool("mousemove", "--sync", str(boks.x + 30), str(boks.y + boks.h // 2 + 1))
    tips = s.vent(lambda: s.finn("qtooltip_label"), "the help text to show", 10)
    sjekk(tips.tekst == "Viser en hjelpetekst når du peker på noe (som denne).", f"the help text: {tips}")
    s.bilde("tooltip")

    # English and back on the first tab.
    s.klikk("frmAlternativer/SSTab1#0")
    klikk_boks(s, "frmAlternativer/optEngelsk")
    s.vent(lambda: (s.finn("frmAlternativer/comAvbryt") or None) and s.finn("frmAlternativer/comAvbryt").tekst.replace("&", "") == "Cancel",
           "the options window in English")
    s.vent(lambda: (s.finn("TidsListe/comOK") or None) and s.finn("TidsListe/comOK").tekst.replace("&", "") == "Close",
           "the time list's Close button in English")
    s.bilde("english")
    s.klikk("frmAlternativer/SSTab1#2")
    s.vent_pa("frmAlternativer/comRND")
    s.bilde("english-clock")
    s.klikk("frmAlternativer/SSTab1#0")
    klikk_boks(s, "frmAlternativer/optNorsk")
    s.vent(lambda: (s.finn("frmAlternativer/comAvbryt") or None) and s.finn("frmAlternativer/comAvbryt").tekst.replace("&", "") == "Avbryt",
           "the options window in Norwegian")

    # The thickness typed in its box: Enter moves the scroll bar.
    s.klikk("frmAlternativer/SSTab1#2")
    s.klikk(s.vent_pa("frmAlternativer/txtTykk"))
    s.tast("ctrl+a")
    s.skriv("30")
    s.tast("Return")
    s.vent(lambda: s.finn("frmAlternativer/HScroll1").tekst.startswith("30 of"), "the scroll bar at 30")

    s.klikk("frmAlternativer/comLukk")
    s.vent(lambda: s.finn("frmAlternativer/comLukk") is None, "the options window to hide")
    l = linjer(initfil)
    sjekk(l[1] == " 1" and l[17] == " 2" and l[13] == " 30" and l[12] == " 80",
          f"help texts, display mode and thickness in the settings file: {l[:23]}")

    # A second start has them back.
    s.app.terminate()
    s.app.wait(10)
    os.remove(s.kartfil)  # the first run's map would show windows that are gone
    s.start_program()
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)
    s.klikk(s.vent_pa("mnuInstillinger", "menu"))
    s.klikk(s.vent_pa("mnuAlternativ", "action"))
    s.klikk(s.vent_pa("frmAlternativer/SSTab1#3"))
    s.vent(lambda: s.finn("frmAlternativer/optKlokkeslett", tekst="Klokkeslett når tiden ble tatt [x]"),
           "time of day chosen after the restart")
    s.vent(lambda: s.finn("frmAlternativer/cheVisHjelpetekst", tekst="Vis musepeker hjelpetekst [x]"),
           "help texts on after the restart")
    s.bilde("restarted")


if __name__ == "__main__":
    kjor(scenario)

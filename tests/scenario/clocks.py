"""Setting the program clock and showing the clocks, with the mouse and keyboard only.

The clock-adjust window is opened from the menu; a time that is no time of day is refused
with the format message and changes nothing; a reference time is typed and set, and the
clock then shows it and the settings file keeps the correction. The analog clock and the
clock-only window are opened from the adjust window, and a click on the clock-only window
brings the adjust window back in its place.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import kjor, sjekk  # noqa: E402



def skriv_tid(s, tekst):
    s.klikk("frmKlokke/texNytid")
    s.tast("ctrl+a")
    s.skriv(tekst)
    s.klikk("frmKlokke/comSet")


def meldingsboks(s):
    return any(o.klasse == "QMessageBox" for o in s.kart())


def scenario(s, cli):
    initfil = os.path.join(s.env["XDG_CONFIG_HOME"], "Rennteller", "Initfil.txt")
    s.start_program()
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)

    s.klikk(s.vent_pa("mnuInstillinger", "menu"))
    s.klikk(s.vent_pa("mnuStillKlokka", "action"))
    s.vent_pa("frmKlokke/texNytid")
    s.bilde("adjust")

    # Eight characters that are no time: the format message, and nothing set or written.
    skriv_tid(s, "ab:cd:ef")
    s.vent(lambda: meldingsboks(s), "the format message")
    s.bilde("refused")
    s.tast("Return")
    s.vent(lambda: not meldingsboks(s), "the message to close")
    sjekk(not os.path.exists(initfil), "a refused time must not write the settings file")

    # A reference time: the clock reads it at once and goes on from there.
    skriv_tid(s, "23:30:00")
    s.vent(lambda: (s.finn("frmKlokke/texKlokke") or None) and s.finn("frmKlokke/texKlokke").tekst.startswith("23:30:0"),
           "the clock to show the time set")
    s.vent(lambda: os.path.exists(initfil), "the settings file")
    with open(initfil, "rb") as f:
        linjer = f.read().split(b"\r\n")
    sjekk(len(linjer) >= 21 and linjer[20].strip() not in (b"", b"0"),
          f"the clock correction in line 21 of the settings file: {linjer[20:21]}")
    s.bilde("set")

    # The analog clock and the clock-only window from the adjust window's buttons.
    s.klikk("frmKlokke/comAnalog")
    s.vent_pa("frmClock_ramme")
    time.sleep(0.5)
    s.bilde("analog")
    s.klikk("frmKlokke/comKunKlokke")
    kun = s.vent_pa("frmKunKlokke/Label1")
    s.vent(lambda: s.finn("frmKunKlokke/Label1").tekst.startswith("23:30:"), "the clock-only window's time")
    s.bilde("clock-only")
    s.klikk(kun)
    s.vent(lambda: s.finn("frmKunKlokke/Label1") is None, "the clock-only window to hide")
    s.vent_pa("frmKlokke/texNytid")
    s.bilde("swapped")


if __name__ == "__main__":
    kjor(scenario)

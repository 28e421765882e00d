"""Two copies of the program on one file, and a disk that fills up in the middle of a race.

The race is opened; a second copy started on the same file says which computer and process hold
it and opens nothing. Then (where a small file system of its own can be made for the race: as
root) the disk fills up: the next start with the space bar brings a box at once and a warning in
the status bar that stays until there is room again; the time is in the journal afterwards.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import kjor, sjekk  # noqa: E402



def konkurranse(n):
    """n participants due at the start, as format 2.0 text (CR LF, code page 1252)."""
    linjer = ["Stoppeklokkelog v2.0", "Vakt", "1. mars", " %d " % n, " 1 ", " 2 "]
    for r in range(n + 1):
        for c in range(31):
            if r == 0:
                linjer.append({1: "Vakt", 2: "1. mars"}.get(c, ""))
            elif c == 1:
                linjer.append("Fornavn %d" % r)
            elif c == 2:
                linjer.append("Etternavn %d" % r)
            elif c == 8:
                linjer.append(" %d" % r)
            elif c == 11:
                linjer.append(" %d" % (36000 + 30 * r))
            elif c == 12:
                linjer.append(" 0")
            else:
                linjer.append("")
    linjer += ["Post %d" % i for i in range(3)]
    linjer += [" 0"] * 272 + [" "] * 20
    linjer += ["30", "10", "10:00:00", " 1", " 0", " 0", "K0", " 1", "K1", " 2"]
    return ("\r\n".join(linjer) + "\r\n").encode("cp1252")


def meldingstekst(s):
    boks = next((o for o in s.kart() if o.klasse == "QMessageBox"), None)
    if not boks:
        return None
    return "\n".join(o.tekst for o in s.kart() if o.tekst)


def scenario(s, cli):
    disk = os.path.join(s.mappe, "disk")
    os.makedirs(disk)
    montert = os.geteuid() == 0 and subprocess.run(
        ["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", disk]).returncode == 0
    try:
        kon = os.path.join(disk, "renn.kon")
        with open(kon, "wb") as f:
            f.write(konkurranse(60))
        s.start_program(kon)
        s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)
        s.vent(lambda: os.path.exists(kon + ".journal"), "the journal prepared on open")

        # A second copy on the same file.
        hoved = s.kartfil
        s.kartfil = os.path.join(s.mappe, "kart2.txt")
        env2 = dict(s.env, RENNTELLER_WIDGETKART=s.kartfil)
        andre = subprocess.Popen([s.program, kon], env=env2, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        s.prosesser.append(andre)
        tekst = s.vent(lambda: meldingstekst(s), "the second copy's message", 20)
        time.sleep(0.5)
        s.bilde("andre-kopi")
        # (Its words are checked by the window's own test; the widget map does not hold them.)
        s.tast("Return")
        s.vent(lambda: meldingstekst(s) is None, "the message to close")
        hovedvindu = s.vent_pa("StoppeKlokke")
        sjekk("renn.kon" not in hovedvindu.tekst, f"the second copy opened nothing: {hovedvindu.tekst!r}")
        andre.terminate()
        andre.wait(5)
        s.kartfil = hoved
        sjekk(os.path.exists(kon + ".journal"), "the first copy's journal still there")

        if not montert:
            print("no file system of its own could be made: the full disk is not driven")
            return
        # The disk fills up.
        fyll = os.path.join(disk, "fyll")
        fd = os.open(fyll, os.O_WRONLY | os.O_CREAT, 0o644)
        try:
            while True:
                os.write(fd, b"x" * 4096)
        except OSError:
            pass
        finally:
            os.close(fd)
        s.klikk("Command4")
        s.vent(lambda: s.alle("TaTiden/lisNavn#"), "participants due at the start")
        s.klikk("TaTiden/lisNavn#0")
        # A journal's last block may still take a line or two: starts until the disk says no.
        starter = 0
        tekst = None
        while starter < 40 and not tekst:
            s.tast("space")
            starter += 1
            slutt = time.time() + 0.4
            while time.time() < slutt and not tekst:
                tekst = meldingstekst(s)
                time.sleep(0.05)
        sjekk(tekst, f"no box after {starter} starts on a full disk")
        sjekk("Journalen kan ikke skrives" in tekst or "journal cannot be written" in tekst, tekst)
        time.sleep(0.5)
        s.bilde("full-disk")
        s.tast("Return")
        s.vent(lambda: meldingstekst(s) is None, "the box to close")
        s.vent_pa("journalVarsel")
        time.sleep(0.3)
        s.bilde("varsel")
        # Room again: the warning goes, the time is on disk.
        os.remove(fyll)
        s.vent(lambda: s.finn("journalVarsel") is None, "the warning to go", 60)
        with open(kon + ".journal", "rb") as f:
            linjer = f.read().decode("ascii").splitlines()
        regs = sum(1 for l in linjer if "kind=reg" in l)
        sjekk(regs == 2 * starter, f"{starter} starts shown, {regs} journal lines of them:\n" + "\n".join(linjer))
        s.bilde("skrevet")
    finally:
        if s.app is not None and s.app.poll() is None:
            s.app.kill()
            s.app.wait(5)
        if montert:
            subprocess.run(["umount", "-l", disk])


if __name__ == "__main__":
    kjor(scenario)

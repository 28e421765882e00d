#!/usr/bin/env python3
"""Key press to the new line on screen, measured in the running program.

Starts the built program on a private X server (Xvfb, 1366x768) under openbox with a
competition of 1000 participants in an interval start, opens the registration window with
the keyboard only (Alt+R, the mnemonic of "Registrere tid"; Alt+M first with --time-list),
presses the space bar N times the way an operator does, and prints the median, p99 and max of
what the program logged for each registration (RENNTELLER_TAST_TIL_SKJERM, see
src/gui/timing/Tastemaling.h):

  key to screen  from the key event's delivery to the program to the end of the frame that
                 shows the new due list (the window handed to the X server)
  from X stamp   from the X server's time stamp of the key to the same moment (this includes
                 the wait in the X server and in the program's event queue; the stamp is in
                 whole milliseconds)
  handling       from the key event's delivery to the end of its handling (registration, both
                 windows' lists updated), before any paint

The widget map of the scenario tests (RENNTELLER_WIDGETKART) is not switched on: it costs the
UI thread about 1 ms every 150 ms. This is a measuring script, not a test.

    scripts/key_to_screen.py [--build build] [--presses 300] [--gap-ms 125] [--place start|finish]
                             [--time-list] [--runs 1] [--keep-log FILE] [--screenshot FILE]

Needs Xvfb, openbox and xdotool (scripts/setup.sh installs them) and a built program
(cmake --build build --target rennteller).
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

HER = os.path.dirname(os.path.abspath(__file__))
ROT = os.path.dirname(HER)
sys.path.insert(0, os.path.join(ROT, "tests", "scenario"))
sys.dont_write_bytecode = True  # nothing left behind in the source tree
from skjerm import Skjerm  # noqa: E402

DELTAKERE = 1000
FORSTE_PLANLAGT = 36000  # 10:00:00
INTERVALL = 30


def lag_konkurranse(fil, ved_maal):
    """1000 participants in an interval start every 30 s from 10:00, built on the sample file's
    rows (two classes, start and finish). With ved_maal everybody started 30 s apart in the
    last nine hours (by this computer's clock) and is due at the finish; otherwise nobody has
    started and everybody is due at the start. The registration window is placed at the left
    and the time list beside it, so that both are seen whole."""
    with open(os.path.join(ROT, "tests", "data", "sample.kon"), "rb") as f:
        linjer = f.read().split(b"\r\n")
    n = int(linjer[3])
    rader = [linjer[6 + r * 31:6 + (r + 1) * 31] for r in range(n + 1)]
    resten = linjer[6 + (n + 1) * 31:]
    na = time.localtime()
    klokka = na.tm_hour * 3600 + na.tm_min * 60 + na.tm_sec
    forste = (klokka - DELTAKERE * INTERVALL) % 86400 if ved_maal else FORSTE_PLANLAGT
    deltakere = []
    for i in range(1, DELTAKERE + 1):
        rad = list(rader[1 + i % 2])
        planlagt = (forste + INTERVALL * (i - 1)) % 86400
        rad[1] = b"Fornavn%d" % i
        rad[2] = b"Etternavn%d" % i
        rad[8] = b" %d" % i
        rad[10] = b""
        rad[11] = b" %d" % planlagt
        rad[12] = b"1" if ved_maal else b""
        rad[15] = b" %d.37" % planlagt if ved_maal else b""
        rad[16] = b""
        deltakere += rad
    hode = linjer[:6]
    hode[3] = b" %d " % DELTAKERE
    # Window positions in twips (15 a pixel): the registration window, then the time list.
    topp = list(rader[0])
    topp[8], topp[9] = b" 0", b" 0"
    topp[10], topp[11] = b" 9600", b" 0"
    with open(fil, "wb") as f:
        f.write(b"\r\n".join(hode + topp + deltakere + resten))


def prosentil(verdier, p):
    s = sorted(verdier)
    return s[min(len(s) - 1, len(s) * p // 100)]


def vinduer(s, pid):
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=s.env,
                       capture_output=True, text=True)
    return r.stdout.split()


def ett_lop(args, program, cli):
    s = Skjerm(program, navn="key_to_screen")
    # No widget map in this measurement.
    s.env.pop("RENNTELLER_WIDGETKART", None)
    logg = os.path.join(s.mappe, "tast.log")
    s.env["RENNTELLER_TAST_TIL_SKJERM"] = logg
    # Waits stretch for a slow program (valgrind): KEY_TO_SCREEN_WAIT=10.
    vent = float(os.environ.get("KEY_TO_SCREEN_WAIT", "1"))
    try:
        fil = os.path.join(s.mappe, "tusen.kon")
        lag_konkurranse(fil, args.place == "finish")
        r = subprocess.run([cli, "check", fil], capture_output=True, text=True)
        if r.returncode != 0 or "participants: 1000" not in r.stdout:
            sys.exit(f"the generated competition was not read back: {r.stdout}{r.stderr}")

        programlogg = open(os.path.join(s.mappe, "program.log"), "w")
        s.app = subprocess.Popen([program, fil], env=s.env, stdout=programlogg, stderr=programlogg)
        s.prosesser.append(s.app)
        # The main window, then the splash window gone (it closes itself, or on any key).
        slutt = time.time() + 30 * vent
        while len(vinduer(s, s.app.pid)) != 1 and time.time() < slutt:
            if s.app.poll() is not None:
                sys.exit("the program ended at start:\n" + s.programlogg())
            time.sleep(0.2)
        time.sleep(1.0 * vent)

        # A slow start (a loaded machine, valgrind) may not have taken the first keys: the
        # window is opened again until one registration shows that the list has the keyboard.
        for _ in range(5):
            if args.time_list:
                s.tast("alt+m")
                time.sleep(0.8 * vent)
            s.tast("alt+r")
            time.sleep(1.0 * vent)
            if args.place == "finish":
                # From the due list back to the place bar, one place on; the list takes the keys again.
                s.tast("shift+Tab", "Right")
                time.sleep(0.5 * vent)
            s.tast("space")
            slutt = time.time() + 5 * vent
            while not (os.path.exists(logg) and os.path.getsize(logg) > 0) and time.time() < slutt:
                time.sleep(0.1)
            if os.path.exists(logg) and os.path.getsize(logg) > 0:
                break
        else:
            s.bilde("no-registration")
            sys.exit("the space bar registered nobody: the registration window did not take the keyboard")
        time.sleep(1.0 * vent)

        last = os.getloadavg()
        forst = os.path.getsize(logg)
        # One xdotool for all presses: no process start between two keys.
        s.xdotool("key", "--delay", str(args.gap_ms), *["space"] * args.presses)
        time.sleep(1.0 * vent)
        if args.screenshot:
            skjermbilde(s, args.screenshot)
        with open(logg, encoding="ascii") as f:
            f.seek(forst)
            linjer = [l.split() for l in f.read().splitlines() if l.strip()]
        if args.keep_log:
            shutil.copy(logg, args.keep_log)
        return linjer, last
    finally:
        s.avslutt()


def skjermbilde(s, fil):
    subprocess.run(["import", "-display", s.display, "-window", "root", fil],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--build", default=os.path.join(ROT, "build"), help="the build folder")
    p.add_argument("--presses", type=int, default=300)
    p.add_argument("--gap-ms", type=int, default=125, help="time between two presses")
    p.add_argument("--place", choices=("start", "finish"), default="start",
                   help="register at the start (nobody started) or at the finish (everybody started)")
    p.add_argument("--time-list", action="store_true", help="have the time list open beside it")
    p.add_argument("--runs", type=int, default=1, help="program starts, each with --presses presses")
    p.add_argument("--keep-log", help="copy the program's log of the last run here")
    p.add_argument("--screenshot", help="a PNG of the screen after the last press")
    args = p.parse_args()
    program = os.path.join(args.build, "src", "app", "rennteller")
    cli = os.path.join(args.build, "src", "cli", "rennteller-cli")
    for f in (program, cli):
        if not os.access(f, os.X_OK):
            sys.exit(f"{f} is not built")
    for verktoy in ("Xvfb", "openbox", "xdotool"):
        if shutil.which(verktoy) is None:
            sys.exit(f"{verktoy} is missing (scripts/setup.sh installs it)")

    alle_us, alle_ms, alle_beh = [], [], []
    for lop in range(1, args.runs + 1):
        linjer, last = ett_lop(args, program, cli)
        us = [float(l[0]) / 1000.0 for l in linjer]
        ms = [float(l[1]) for l in linjer]
        beh = [float(l[2]) / 1000.0 for l in linjer if len(l) > 2]
        if len(linjer) != args.presses:
            print(f"warning: {args.presses} presses, {len(linjer)} registrations logged", file=sys.stderr)
        if not linjer:
            sys.exit("nothing logged")
        print(f"run {lop}: {len(linjer)} registrations, load average {last[0]:.2f} {last[1]:.2f} {last[2]:.2f}")
        skriv("  key to screen", us)
        skriv("  from X stamp ", ms)
        if beh:
            skriv("  handling     ", beh)
        alle_us += us
        alle_ms += ms
        alle_beh += beh
    if args.runs > 1:
        print(f"all {args.runs} runs: {len(alle_us)} registrations")
        skriv("  key to screen", alle_us)
        skriv("  from X stamp ", alle_ms)
        if alle_beh:
            skriv("  handling     ", alle_beh)


def skriv(hva, ms):
    print(f"{hva}  median {statistics.median(ms):6.2f} ms   p99 {prosentil(ms, 99):6.2f} ms   max {max(ms):6.2f} ms")


if __name__ == "__main__":
    main()

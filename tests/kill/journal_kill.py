#!/usr/bin/env python3
"""Kills the program right after a registration is on the screen: the time must be in the journal.

Each trial starts the program (offscreen, its test hook on: RENNTELLER_TESTKROK) on a
competition of 1000 participants, opens the registration window and presses the space bar in
its list of participants due at the start; half the trials save the competition first. As soon
as the program says the list has been painted after the key, it is killed (SIGKILL) at a random
moment within the next few milliseconds. Then `rennteller-cli recover` must find the
registration in the journal (its start time and progress): 0 lost.

usage: journal_kill.py RENNTELLER RENNTELLER-CLI [TRIALS]
"""
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def competition(n=1000):
    """n participants due at the start, as format 2.0 text (CR LF, code page 1252)."""
    lines = ["Stoppeklokkelog v2.0", "Drepetest", "1. mars", " %d " % n, " 1 ", " 2 "]
    for r in range(n + 1):
        for c in range(31):
            if r == 0:
                lines.append({1: "Drepetest", 2: "1. mars"}.get(c, ""))
            elif c == 1:
                lines.append("Fornavn %d" % r)
            elif c == 2:
                lines.append("Etternavn %d" % r)
            elif c == 8:
                lines.append(" %d" % r)
            elif c == 11:
                lines.append(" %d" % (36000 + 30 * r))
            elif c == 12:
                lines.append(" 0")
            else:
                lines.append("")
    lines += ["Post %d" % i for i in range(3)]
    lines += [" 0"] * 272
    lines += [" "] * 20
    lines += ["30", "10", "10:00:00", " 1", " 0", " 0"]
    lines += ["K0", " 1", "K1", " 2"]
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


class Program:
    def __init__(self, exe, kon, env):
        self.p = subprocess.Popen([exe, "-platform", "offscreen", kon], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
        self.buf = b""

    def send(self, line):
        self.p.stdin.write((line + "\n").encode())
        self.p.stdin.flush()

    def line(self, timeout):
        end = time.monotonic() + timeout
        while b"\n" not in self.buf:
            left = end - time.monotonic()
            if left <= 0:
                return None
            r, _, _ = select.select([self.p.stdout], [], [], left)
            if r:
                chunk = os.read(self.p.stdout.fileno(), 4096)
                if not chunk:
                    return None
                self.buf += chunk
        line, self.buf = self.buf.split(b"\n", 1)
        return line.decode()

    def ask(self, line, timeout=10):
        self.send(line)
        return self.line(timeout)

    def kill(self):
        self.p.send_signal(signal.SIGKILL)
        self.p.wait()


def main():
    exe, cli = sys.argv[1], sys.argv[2]
    trials = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    rng = random.Random(int(os.environ.get("KILL_SEED", time.time_ns())))
    with tempfile.TemporaryDirectory(prefix="journal-kill-") as d:
        home = os.path.join(d, "home")
        race = os.path.join(d, "race")
        original = os.path.join(d, "original.kon")
        with open(original, "wb") as f:
            f.write(competition())
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CONFIG_HOME=os.path.join(home, "config"), RENNTELLER_TESTKROK="1",
                   QT_QPA_PLATFORM="offscreen")
        env.pop("RENNTELLER_WIDGETKART", None)
        lost = []
        t0 = time.monotonic()
        for i in range(trials):
            # A fresh start each time: no journal for the program to offer.
            shutil.rmtree(home, ignore_errors=True)
            shutil.rmtree(race, ignore_errors=True)
            os.makedirs(race)
            kon = os.path.join(race, "race.kon")
            shutil.copy(original, kon)
            prog = Program(exe, kon, env)
            try:
                # The file opens once the event loop runs; the window with the due list then.
                deadline = time.monotonic() + 30
                while True:
                    svar = prog.ask("klikk Command4")
                    if svar == "ok klikk Command4":
                        break
                    if svar is None or time.monotonic() > deadline:
                        sys.exit("trial %d: the program did not answer (%r)" % (i, svar))
                    time.sleep(0.02)
                while True:
                    svar = prog.ask("antall lisNavn")
                    if svar and svar.startswith("antall ") and int(svar.split()[1]) >= 10:
                        break
                    if svar is None or time.monotonic() > deadline:
                        sys.exit("trial %d: the due list never filled (%r)" % (i, svar))
                    time.sleep(0.02)
                saved = i % 2 == 1
                if saved:
                    svar = prog.ask("klikk mnuLagre")
                    if svar != "ok klikk mnuLagre":
                        sys.exit("trial %d: no save (%r)" % (i, svar))
                svar = prog.ask("velg lisNavn 0")
                if svar != "ok velg lisNavn":
                    sys.exit("trial %d: no row to pick (%r)" % (i, svar))
                prog.send("tast lisNavn space")
                svar = prog.line(10)
                if svar != "malt":
                    sys.exit("trial %d: no paint after the key (%r)" % (i, svar))
                time.sleep(rng.uniform(0, 0.015))
            finally:
                prog.kill()
            out = os.path.join(d, "out.kon")
            r = subprocess.run([cli, "recover", kon, out, "--lang", "en"], capture_output=True, text=True)
            applied = 0
            for line in r.stdout.splitlines():
                if line.startswith("applied: "):
                    applied = int(line.split()[1])
            if r.returncode != 0 or applied < 2:
                lost.append((i, saved, r.returncode, r.stdout.strip(), r.stderr.strip()))
        took = time.monotonic() - t0
        print("%d kills right after a registration was painted (%d after a save), %.0f s: %d lost"
              % (trials, trials // 2, took, len(lost)))
        for t in lost[:10]:
            print("  trial %d (saved first: %s): exit %d, %s %s" % t)
        if lost:
            sys.exit(1)


if __name__ == "__main__":
    main()

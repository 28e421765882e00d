#!/usr/bin/env python3
"""Kills saves of a 1000-participant competition at random moments.

Each trial puts the old file in place, starts `rennteller-cli convert NEW OUT` and kills it
with SIGKILL after a random delay spread over the whole run of a save (some kills land
before the write starts, some after it ended). Afterwards OUT must be, byte for byte, the
complete old file or the complete new one; never a mixture, a shortened file or nothing.

usage: save_kill.py RENNTELLER-CLI [TRIALS]
"""
import os
import random
import signal
import subprocess
import sys
import tempfile
import time


def competition(name, n=1000, points=10, classes=50):
    """The largest competition the format holds, as format 2.0 text (CR LF, code page 1252)."""
    lines = ["Stoppeklokkelog v2.0", name, "1. mars", " %d " % n, " 1 ", " %d " % points]
    for r in range(n + 1):
        for c in range(31):
            if r == 0:
                lines.append({1: name, 2: "1. mars"}.get(c, ""))
            elif c == 1:
                lines.append("%s fornavn %d" % (name, r))
            elif c == 2:
                lines.append("Etternavn %d" % r)
            elif c == 12:
                lines.append(" %d" % r)
            elif 15 <= c <= 15 + points:
                lines.append(" %d.25" % (36000 + 30 * r + 60 * (c - 15)))
            else:
                lines.append("")
    lines += ["Post %d" % i for i in range(points + 1)]
    lines += [" 0"] * 272
    lines += [" "] * 20
    lines += ["30", "10", "10:00:00", " %d" % classes, " 0", " 0"]
    for i in range(classes + 1):
        lines += ["K%d" % i, " %d" % (i + 1)]
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def main():
    cli = sys.argv[1]
    trials = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    rng = random.Random(int(os.environ.get("KILL_SEED", time.time_ns())))
    with tempfile.TemporaryDirectory(prefix="save-kill-") as d:
        def run(*args):
            return subprocess.run([cli, *args], capture_output=True, check=False)

        old_in, new_in = os.path.join(d, "old-in.kon"), os.path.join(d, "new-in.kon")
        with open(old_in, "wb") as f:
            f.write(competition("Gammel"))
        with open(new_in, "wb") as f:
            f.write(competition("Ny"))
        # The complete old and new files as a save writes them.
        old_path, new_path = os.path.join(d, "old.kon"), os.path.join(d, "new.kon")
        for src, dst in ((old_in, old_path), (new_in, new_path)):
            r = run("convert", src, dst)
            if r.returncode != 0:
                sys.exit("convert failed: %s" % r.stderr.decode())
        old = open(old_path, "rb").read()
        new = open(new_path, "rb").read()
        assert old != new

        # How long a whole save takes here, so that the kills spread over it.
        target = os.path.join(d, "out", "konkurranse.kon")
        os.mkdir(os.path.dirname(target))
        starts = []
        for _ in range(5):
            t = time.monotonic()
            run("convert", new_in, target)
            starts.append(time.monotonic() - t)
        whole = sorted(starts)[len(starts) // 2]

        counts = {"old": 0, "new": 0}
        for i in range(trials):
            with open(target, "wb") as f:
                f.write(old)
            p = subprocess.Popen([cli, "convert", new_in, target],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # Most of a run is the program starting and reading; the write, the sync and the
            # rename come in its last milliseconds, so two kills in three aim there.
            if i % 3 == 0:
                time.sleep(rng.uniform(0, whole * 1.1))
            else:
                time.sleep(rng.uniform(whole * 0.8, whole * 1.05))
            p.send_signal(signal.SIGKILL)
            p.wait()
            got = open(target, "rb").read()
            if got == old:
                counts["old"] += 1
            elif got == new:
                counts["new"] += 1
            else:
                sys.exit("trial %d: the file is neither the old nor the new one (%d bytes; old %d, new %d)"
                         % (i, len(got), len(old), len(new)))
            # A killed save may leave its temporary file; it never replaces the target.
            for name in os.listdir(os.path.dirname(target)):
                if name != os.path.basename(target):
                    os.remove(os.path.join(os.path.dirname(target), name))
        print("%d kills over saves of %.0f ms: %d left the old file, %d the new one"
              % (trials, whole * 1000, counts["old"], counts["new"]))
        if counts["old"] == 0 or counts["new"] == 0:
            # Every kill landing on one side means the moments missed the save.
            sys.exit("the kills did not spread over the save")


if __name__ == "__main__":
    main()

"""Two PCs on one competition through a PostgreSQL server started for the scenario.

Both programs run on one X server under openbox, each with its own home folder and copy of the
competition. Each connects through the "Several PCs" window; the start PC starts three runners
with the space bar, the finish PC sees them due at the finish and registers their finish (its
history lists the starts under the start PC's name), and
the start PC's time list shows the results. The server's competition is then pulled with the
command-line tool and checked.
"""

import glob
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from skjerm import ScenarioFeil, kjor, sjekk  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


class Tjener:
    """initdb into a temporary folder, a free port, fsync off; as the postgres user when root."""

    def __init__(self):
        bins = sorted(glob.glob("/usr/lib/postgresql/*/bin/initdb"))
        if not bins:
            print("SKIPPED: no PostgreSQL server installed")
            sys.exit(0)
        self.bin = os.path.dirname(bins[-1])
        self.mappe = tempfile.mkdtemp(prefix="rt-pg-")
        self.data = os.path.join(self.mappe, "data")
        self.passord = os.urandom(12).hex()
        self.root = os.geteuid() == 0
        if self.root:
            shutil.chown(self.mappe, "postgres", "postgres")
        pw = os.path.join(self.mappe, "pw")
        with open(pw, "w") as f:
            f.write(self.passord + "\n")
        if self.root:
            shutil.chown(pw, "postgres", "postgres")
        self.kjor("initdb", "-D", self.data, "-U", "admin", "--pwfile=" + pw, "--auth=scram-sha-256",
                  "-E", "UTF8", "--no-sync")
        os.remove(pw)
        s = socket.socket()
        s.bind(("127.0.0.1", 0))
        self.port = s.getsockname()[1]
        s.close()
        with open(os.path.join(self.data, "postgresql.conf"), "a") as f:
            f.write(f"\nport = {self.port}\nlisten_addresses = '127.0.0.1'\nunix_socket_directories = '{self.mappe}'\n"
                    "fsync = off\nfull_page_writes = off\n")
        self.kjor("pg_ctl", "start", "-w", "-D", self.data, "-l", os.path.join(self.mappe, "log"))
        self.env = dict(os.environ, PGPASSWORD=self.passord)
        subprocess.run([os.path.join(self.bin, "psql"), "-h", "127.0.0.1", "-p", str(self.port), "-U", "admin", "-d", "postgres",
                        "-c", "CREATE DATABASE rennteller"], env=self.env, check=True, capture_output=True)

    def kjor(self, program, *args):
        argv = [os.path.join(self.bin, program), *args]
        if self.root:
            argv = ["runuser", "-u", "postgres", "--"] + argv
        subprocess.run(argv, check=True, capture_output=True)

    def db(self):
        return f"host=127.0.0.1 port={self.port} dbname=rennteller user=admin"

    def stopp(self):
        try:
            self.kjor("pg_ctl", "stop", "-D", self.data, "-m", "immediate")
        finally:
            shutil.rmtree(self.mappe, ignore_errors=True)


def bytt(s, pc):
    """Drives the program of one PC: its widget map and process."""
    s.kartfil, s.app = pc["kart"], pc["app"]


def start_pc(s, navn, fil, venstre):
    hjem = os.path.join(s.mappe, navn)
    os.makedirs(hjem, exist_ok=True)
    kart = os.path.join(s.mappe, f"kart-{navn}.txt")
    env = dict(s.env, HOME=hjem, XDG_CONFIG_HOME=os.path.join(hjem, ".config"),
               XDG_DATA_HOME=os.path.join(hjem, ".local", "share"), RENNTELLER_WIDGETKART=kart)
    logg = open(os.path.join(s.mappe, f"{navn}.log"), "w")
    app = subprocess.Popen([s.program, fil], env=env, stdout=logg, stderr=logg)
    s.prosesser.append(app)
    pc = {"kart": kart, "app": app}
    bytt(s, pc)
    s.vent(lambda: s.finn("StoppeKlokke"), f"the main window of {navn}")
    s.vent(lambda: s.finn("frmSplash") is None, "the splash window to close", 12)
    # Side by side: the start PC left, the finish PC right.
    ut = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(app.pid)], env=s.env,
                        capture_output=True, text=True)
    for w in ut.stdout.split():
        subprocess.run(["xdotool", "windowsize", w, "683", "740", "windowmove", w, "0" if venstre else "683", "0"],
                       env=s.env, capture_output=True)
    time.sleep(0.8)
    return pc


def koble_til(s, tjener, konkurranse, navn, sted_nede):
    s.klikk(s.vent_pa("mnuInstillinger", "menu"))
    s.klikk(s.vent_pa("mnuFlerePc", "action"))
    s.vent_pa("frmFlerePc/texTjener")
    for felt, verdi in (("texTjener", "127.0.0.1"), ("texPort", str(tjener.port)), ("texKonkurranse", konkurranse),
                        ("texPassord", "race-day-secret"), ("texPcNavn", navn)):
        s.klikk("frmFlerePc/" + felt)
        s.tast("ctrl+a")
        s.skriv(verdi)
    s.klikk("frmFlerePc/cboSted")
    s.tast(*(["Down"] * sted_nede), "Return")
    s.klikk("frmFlerePc/cmdTest")
    s.vent(lambda: (s.finn("frmFlerePc/labMelding") or s.finn("labTjener")).tekst.startswith("Tilkoblingen virker"),
           "the connection test to pass")
    s.klikk("frmFlerePc/cmdKobleTil")
    s.vent(lambda: s.finn("labDelt") and s.finn("labDelt").tekst.startswith("Tilkoblet"), f"{navn} connected")


def scenario(s, cli):
    tjener = Tjener()
    try:
        kilde = os.path.join(s.mappe, "renn.kon")
        shutil.copy(os.path.join(DATA, "sample.kon"), kilde)
        ut = subprocess.run([cli, "server", "init", "--db", tjener.db(), "--competition", "vinter", kilde],
                            env=dict(tjener.env, RENNTELLER_PC_PASSWORD="race-day-secret"),
                            capture_output=True, text=True)
        sjekk(ut.returncode == 0, f"server init:\n{ut.stdout}{ut.stderr}")
        filer = {}
        for navn in ("start", "maal"):
            os.makedirs(os.path.join(s.mappe, navn + "-fil"))
            filer[navn] = os.path.join(s.mappe, navn + "-fil", "renn.kon")
            shutil.copy(kilde, filer[navn])

        start = start_pc(s, "start", filer["start"], True)
        koble_til(s, tjener, "vinter", "start", 0)
        maal = start_pc(s, "maal", filer["maal"], False)
        koble_til(s, tjener, "vinter", "maal", 10)
        s.bilde("tilkoblet")

        # The start PC starts three runners with the space bar.
        bytt(s, start)
        s.klikk("Command4")
        s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 4, "four participants due at the start")
        s.klikk("TaTiden/lisNavn#0")
        s.tast("space", "space", "space")
        s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 1, "three started")
        s.bilde("startet")

        # The finish PC sees them due at the finish and registers them.
        bytt(s, maal)
        s.klikk("Command4")
        s.vent_pa("TaTiden/HScroll1")
        hs = s.finn("TaTiden/HScroll1")
        s.xdotool("mousemove", "--sync", str(hs.x + hs.b - 6), str(hs.y + hs.h // 2))
        s.xdotool("click", "1")
        s.vent(lambda: len(s.alle("TaTiden/lisNavn#")) == 3, "the three starters due at the finish PC", 20)
        s.klikk("TaTiden/lisNavn#0")
        for _ in range(3):
            s.tast("space")
            time.sleep(1.0)
        s.vent(lambda: not s.alle("TaTiden/lisNavn#"), "all three at the finish")
        s.bilde("maal")

        # The finish PC's history lists the start PC's starts under its name, beside its own
        # finishes.
        s.klikk(s.vent_pa("mnuInstillinger", "menu"))
        s.klikk(s.vent_pa("mnuHistorikk", "action"))
        def rader():
            return [o.tekst for o in s.alle("frmHistorikk/grdHistorikk#")]

        # The file's own start times, which the server's set-up clears, are listed as changed
        # in the set-up.
        s.vent(lambda: sum("Registrering" in r for r in rader()) == 6, "six registrations in the finish PC's history")
        sjekk(sum("Registrering (start)" in r for r in rader()) == 3
              and sum("Registrering" in r and "(start)" not in r for r in rader()) == 3
              and not any("| entry |" in r for r in rader()),
              "the finish PC's history:\n" + "\n".join(rader()))
        s.bilde("historikk-maal")
        s.tast("Escape")

        # The start PC's time list shows the results.
        bytt(s, start)
        s.klikk("StoppeKlokke/Command1")
        s.vent_pa("TidsListe")
        hs = s.vent_pa("TidsListe/HScroll1")
        s.xdotool("mousemove", "--sync", str(hs.x + hs.b - 6), str(hs.y + hs.h // 2))
        s.xdotool("click", "1")
        s.vent(lambda: len(s.alle("TidsListe/lisNavn#")) == 3, "three results in the start PC's time list", 20)
        s.bilde("resultater-start")

        ut_fil = os.path.join(s.mappe, "ut.kon")
        ut = subprocess.run([cli, "server", "pull", "--db", tjener.db(), "--competition", "vinter", ut_fil],
                            env=tjener.env, capture_output=True, text=True)
        sjekk(ut.returncode == 0 and "events: 12" in ut.stdout, f"server pull:\n{ut.stdout}{ut.stderr}")
        ut = subprocess.run([cli, "list", ut_fil, "--kind", "results", "--sort", "result", "--no-classes"],
                            capture_output=True, text=True)
        linjer = ut.stdout.splitlines()
        for navn in ("Ola Nordmann", "Kari Ødegård", "Per Ås"):
            linje = next((l for l in linjer if navn in l), "")
            sjekk(linje and not linje.endswith("0:00,00"), f"{navn} without a finish time on the server:\n{ut.stdout}")
    finally:
        tjener.stopp()


if __name__ == "__main__":
    kjor(scenario)

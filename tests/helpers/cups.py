"""A private CUPS scheduler with a cups-pdf queue, for printing tests.

Run as a program (`python3 cups.py serve`), it starts one for a test written in another
language: it prints the scheduler's socket and its output folder on one line, then reads
commands, one a line, and answers each with "ok" or "failed: why": "reject" (the queue refuses
jobs), "pause" (the queue holds them), "remove" (the queue is deleted), "stop" (the scheduler
ends), "jobs" (how many wait, then "ok"). At the end of its input it stops and removes
everything.

The scheduler keeps all its state in a temporary folder and listens only on a Unix socket there;
clients reach it through CUPS_SERVER. The cups-pdf backend reads its settings from a fixed
place (/etc/cups/cups-pdf.conf): the scheduler runs in a mount namespace of its own in which a
private copy lies over that file, so the queue writes its documents into the temporary folder
and nothing outside the test sees any of it.
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

from process_groups import end_process

CUPSD = "/usr/sbin/cupsd"
CUPS_PDF_CONF = "/etc/cups/cups-pdf.conf"
CUPS_PDF_PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"

CUPSD_CONF = """\
Listen {root}/cups.sock
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
"""

CUPS_FILES_CONF = """\
ServerRoot {root}/etc
RequestRoot {root}/spool
TempDir {root}/spool/tmp
CacheDir {root}/cache
StateDir {root}/state
ErrorLog {root}/log/error_log
AccessLog {root}/log/access_log
PageLog {root}/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
FileDevice No
"""

CUPS_PDF_SETTINGS = """\
Out {root}/out
AnonDirName {root}/out
Spool {root}/pdf-spool
Log {root}/log
Grp root
"""


def missing_requirement():
    """Why a private scheduler cannot run here, or None."""
    if os.geteuid() != 0:
        return "the cups-pdf backend runs only for a scheduler started by root"
    for path in (CUPSD, CUPS_PDF_CONF, CUPS_PDF_PPD, "/usr/lib/cups/backend/cups-pdf"):
        if not os.path.exists(path):
            return path + " is missing (packages cups, printer-driver-cups-pdf)"
    if shutil.which("unshare") is None:
        return "unshare is missing (package util-linux)"
    return None


class PrivateCups:
    """A scheduler of its own with one cups-pdf queue, the default destination."""

    def __init__(self, queue="SheetPDF"):
        self.queue = queue
        self.root = tempfile.mkdtemp(prefix="settings-cups-")
        self.process = None
        try:
            self._prepare()
            self._start()
            self._add_queue()
        except BaseException:
            self.close()
            raise

    @property
    def socket(self):
        return os.path.join(self.root, "cups.sock")

    @property
    def output(self):
        return os.path.join(self.root, "out")

    def client_env(self, env=None):
        """An environment whose CUPS clients talk to this scheduler only."""
        env = dict(os.environ if env is None else env)
        env["CUPS_SERVER"] = self.socket
        return env

    def _prepare(self):
        # Filters run as the unprivileged "lp" user and must reach the spool.
        os.chmod(self.root, 0o755)
        for name in ("etc", "etc/ppd", "spool", "cache", "state", "log", "pdf-spool"):
            os.makedirs(os.path.join(self.root, name), mode=0o755, exist_ok=True)
        for name in ("spool/tmp", "out"):
            path = os.path.join(self.root, name)
            os.makedirs(path, exist_ok=True)
            os.chmod(path, 0o1777)
        self._write("etc/cupsd.conf", CUPSD_CONF)
        self._write("etc/cups-files.conf", CUPS_FILES_CONF)
        self._write("cups-pdf.conf", CUPS_PDF_SETTINGS)

    def _write(self, name, template):
        with open(os.path.join(self.root, name), "w") as out:
            out.write(template.format(root=self.root))

    def _start(self):
        script = 'mount --bind "$1" "$2" && exec "$3" -f -c "$4" -s "$5"'
        with open(os.path.join(self.root, "log", "cupsd.out"), "wb") as log:
            self.process = subprocess.Popen(
                ["unshare", "--mount", "--propagation", "private", "sh", "-c", script, "sh",
                 os.path.join(self.root, "cups-pdf.conf"), CUPS_PDF_CONF, CUPSD,
                 os.path.join(self.root, "etc", "cupsd.conf"),
                 os.path.join(self.root, "etc", "cups-files.conf")],
                stdout=log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("cupsd ended at its start:\n" + self.log())
            # lpstat ends with 0 either way; its words tell.
            if self._client("lpstat", "-r").stdout.strip() == "scheduler is running":
                return
            time.sleep(0.1)
        raise RuntimeError("cupsd did not start:\n" + self.log())

    def _client(self, *args):
        return subprocess.run(list(args), env=self.client_env(), capture_output=True, text=True)

    def _add_queue(self):
        # The queue turns the job into PostScript and back into PDF. Ghostscript, the default
        # renderer, drops the map from glyphs to characters on the way, so the document's text
        # could no longer be searched or read back; poppler's renderer keeps it (as Debian's
        # cups-pdf notes advise).
        for command in (["lpadmin", "-p", self.queue, "-E", "-v", "cups-pdf:/", "-P",
                         CUPS_PDF_PPD, "-o", "pdftops-renderer-default=pdftocairo"],
                        ["lpadmin", "-d", self.queue]):
            result = self._client(*command)
            if result.returncode != 0:
                raise RuntimeError("%s failed: %s\n%s" % (command, result.stderr, self.log()))

    def documents(self):
        return sorted(glob.glob(os.path.join(self.output, "**", "*.pdf"), recursive=True))

    def pending_jobs(self):
        return self._client("lpstat", "-o", self.queue).stdout.strip()

    def wait_for_document(self, timeout=120):
        """The path of the first document the queue has finished writing."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            documents = self.documents()
            if documents and not self.pending_jobs():
                return documents[0]
            time.sleep(0.2)
        raise AssertionError("the queue wrote no document; jobs: %r\n%s"
                             % (self._client("lpstat", "-W", "all", "-o").stdout, self.log()))

    def reject(self):
        """The queue refuses new jobs; the scheduler answers server-error-not-accepting-jobs."""
        self._admin("cupsreject", self.queue)

    def pause(self):
        """The queue takes jobs and holds them until it is resumed."""
        self._admin("cupsdisable", self.queue)

    def remove(self):
        self._admin("lpadmin", "-x", self.queue)

    def stop(self):
        """Ends the scheduler and waits until it is gone."""
        if self.process is not None:
            end_process(self.process, grace=10)
            self.process = None

    def _admin(self, *command):
        result = self._client(*command)
        if result.returncode != 0:
            raise RuntimeError("%s failed: %s" % (" ".join(command), result.stderr.strip()))

    def log(self):
        text = []
        for name in ("cupsd.out", "error_log"):
            path = os.path.join(self.root, "log", name)
            if os.path.exists(path):
                with open(path, errors="replace") as log:
                    text.append(log.read()[-4000:])
        return "\n".join(text)

    def close(self):
        self.stop()
        shutil.rmtree(self.root, ignore_errors=True)


def serve():
    """The line protocol of the module's docstring; exit status 77 when no scheduler can run."""
    reason = missing_requirement()
    if reason:
        # With CI=true nothing may be skipped: the answer is no "skip:" but the reason, which
        # the asking case fails on.
        if os.environ.get("CI", "").lower() == "true":
            print("CI=true and no print scheduler can run: " + reason, flush=True)
            return 1
        print("skip: " + reason, flush=True)
        return 77
    scheduler = PrivateCups()
    try:
        print(scheduler.socket, scheduler.output, flush=True)
        actions = {"reject": scheduler.reject, "pause": scheduler.pause,
                   "remove": scheduler.remove, "stop": scheduler.stop}
        for line in sys.stdin:
            command = line.strip()
            try:
                if command == "jobs":
                    pending = scheduler.pending_jobs()
                    print(len(pending.splitlines()) if pending else 0, flush=True)
                else:
                    actions[command]()
                print("ok", flush=True)
            except Exception as failure:  # the test reads why and fails
                print("failed: %s" % failure, flush=True)
    finally:
        scheduler.close()
    return 0


if __name__ == "__main__":
    if sys.argv[1:] != ["serve"]:
        sys.exit("usage: cups.py serve")
    sys.exit(serve())

"""A LibreOffice of the peers' own: soffice started headless on a fresh profile, reached
through a named pipe, and ended with everything it started."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

# Long enough for a first start, which builds the profile before it listens.
CONNECT_SECONDS = 120


def properties(**values):
    result = []
    for name, value in values.items():
        prop = PropertyValue()
        prop.Name = name
        prop.Value = value
        result.append(prop)
    return tuple(result)


class Office:
    """with Office(prepare) as office: office.desktop, office.context. prepare(profile_dir), when
    given, runs on the empty profile before soffice first starts."""

    def __init__(self, prepare=None):
        self._prepare = prepare
        self._profile = None
        self._process = None
        self.context = None
        self.desktop = None

    def __enter__(self):
        self._profile = tempfile.mkdtemp(prefix="tarvin-peers-")
        if self._prepare:
            self._prepare(self._profile)
        pipe = "tarvin-peers-%d" % os.getpid()
        self._process = subprocess.Popen(
            ["soffice", "--headless", "--invisible", "--norestore", "--nologo",
             "--nodefault", "--nolockcheck",
             "-env:UserInstallation=" + uno.systemPathToFileUrl(self._profile),
             "--accept=pipe,name=%s;urp;StarOffice.ComponentContext" % pipe],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            self.context = self._connect(pipe)
            self.desktop = self.context.ServiceManager.createInstanceWithContext(
                "com.sun.star.frame.Desktop", self.context)
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, *exc):
        self._stop()
        return False

    def _connect(self, pipe):
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        url = "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe
        deadline = time.monotonic() + CONNECT_SECONDS
        while True:
            try:
                return resolver.resolve(url)
            except NoConnectException:
                if self._process.poll() is not None:
                    raise RuntimeError("soffice ended with %d before it listened"
                                       % self._process.returncode)
                if time.monotonic() > deadline:
                    raise RuntimeError("soffice did not listen within %d s" % CONNECT_SECONDS)
                time.sleep(0.2)

    def _stop(self):
        if self.desktop is not None:
            try:
                self.desktop.terminate()
            except Exception:
                pass  # the bridge goes down with the office, often before the answer
            self.desktop = None
        if self._process is not None:
            try:
                self._process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                # Only the session this script started: soffice and the soffice.bin it spawned.
                os.killpg(self._process.pid, signal.SIGKILL)
                self._process.wait()
            self._process = None
        if self._profile is not None:
            shutil.rmtree(self._profile, ignore_errors=True)
            self._profile = None

#!/usr/bin/env python3
"""Installs the build into a temporary DESTDIR and checks the layout a Linux installation needs.

The programs lie in bin/, the client's data under share/, and the systemd unit of the server in
lib/systemd/system names the installed server program. A probe copied into the installed bin/
finds the hint pages from there as kvclient does. Exit code 0 when all holds, 1 otherwise.
"""

import argparse
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

PREFIX = "/opt/orvanta"
PROGRAMS = ["kvserver", "kvclient", "kvsrvnetfw", "kvmanager"]
UNIT = "lib/systemd/system/kvserver.service"
CLIENT_FILES = ["share/applications/kvclient.desktop", "share/applications/kvmanager.desktop",
                "share/icons/hicolor/256x256/apps/kvclient.png"]
HINTS = "share/kvclient/Hints"


def executable(path):
    return os.path.isfile(path) and os.access(path, os.X_OK)


def exec_start(unit_path):
    with open(unit_path, encoding="utf-8") as unit:
        for line in unit:
            if line.startswith("ExecStart="):
                return shlex.split(line[len("ExecStart="):])
    return []


def check_layout(installed, destdir, hint_pages, probe):
    """The problems of the installation under installed (DESTDIR + prefix); empty when it is right."""
    problems = []
    for program in PROGRAMS:
        if not executable(os.path.join(installed, "bin", program)):
            problems.append(f"bin/{program} is missing or not executable")
    unit = os.path.join(installed, UNIT)
    if not os.path.isfile(unit):
        problems.append(f"{UNIT} is missing")
    else:
        command = exec_start(unit)
        program = command[0] if command else ""
        if program != f"{PREFIX}/bin/kvserver" or not executable(destdir + program):
            problems.append(f"{UNIT}: ExecStart names {program or 'nothing'}, not the installed kvserver")
    for name in CLIENT_FILES + [f"{HINTS}/{page}" for page in hint_pages]:
        if not os.path.isfile(os.path.join(installed, name)):
            problems.append(f"{name} is missing")
    placed = os.path.join(installed, "bin", os.path.basename(probe))
    shutil.copy(probe, placed)
    found = subprocess.run([placed], capture_output=True, text=True, check=False).stdout.strip()
    if found != os.path.join(installed, HINTS) + "/":
        problems.append(f"a program in bin/ finds the hint pages in {found or 'no folder'}")
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cmake", required=True, help="the cmake program")
    parser.add_argument("--build", required=True, help="the build folder")
    parser.add_argument("--hints", required=True, help="the source folder of the hint pages")
    parser.add_argument("--probe", required=True, help="the hint folder probe program")
    args = parser.parse_args(argv)
    hint_pages = sorted(name for name in os.listdir(args.hints) if name.endswith(".html"))
    with tempfile.TemporaryDirectory(prefix="kv-install-") as destdir:
        install = subprocess.run([args.cmake, "--install", args.build, "--prefix", PREFIX],
                                 env=dict(os.environ, DESTDIR=destdir), capture_output=True, text=True,
                                 check=False)
        if install.returncode != 0:
            print(install.stdout + install.stderr, file=sys.stderr)
            return 1
        problems = check_layout(destdir + PREFIX, destdir, hint_pages, args.probe)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

"""Tests of check_install.py's layout check on hand-made installations."""

import os
import shutil
import stat
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import check_install  # noqa: E402

PAGES = ["settings_pl.html", "settings_en.html"]


class CheckLayoutTest(unittest.TestCase):
    def setUp(self):
        self.destdir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.destdir)
        self.installed = self.destdir + check_install.PREFIX

    def write(self, name, content="", mode=0o644):
        path = os.path.join(self.installed, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as file:
            file.write(content)
        os.chmod(path, mode)

    def install(self, exec_start="/opt/orvanta/bin/kvserver", hints="share/kvclient/Hints"):
        for program in check_install.PROGRAMS:
            self.write(f"bin/{program}", mode=0o755)
        self.write(check_install.UNIT, f"[Service]\nExecStart={exec_start} --data /var/lib/kvserver\n")
        for name in check_install.CLIENT_FILES + [f"{hints}/{page}" for page in PAGES]:
            self.write(name)

    def probe_printing(self, folder):
        probe = os.path.join(tempfile.mkdtemp(dir=self.destdir), "probe")
        with open(probe, "w", encoding="utf-8") as script:
            script.write(f"#!/bin/sh\necho '{folder}'\n")
        os.chmod(probe, stat.S_IRWXU)
        return probe

    def check(self, found_hints):
        return check_install.check_layout(self.installed, self.destdir, PAGES,
                                          self.probe_printing(found_hints))

    def test_the_linux_layout_passes(self):
        self.install()
        self.assertEqual(self.check(self.installed + "/share/kvclient/Hints/"), [])

    def test_a_unit_naming_a_program_outside_bin_fails(self):
        self.install(exec_start="/opt/orvanta/kvserver")
        self.assertEqual(self.check(self.installed + "/share/kvclient/Hints/"),
                         [f"{check_install.UNIT}: ExecStart names /opt/orvanta/kvserver, not the installed kvserver"])

    def test_a_server_program_that_cannot_run_fails(self):
        self.install()
        os.chmod(os.path.join(self.installed, "bin/kvserver"), 0o644)
        problems = self.check(self.installed + "/share/kvclient/Hints/")
        self.assertIn("bin/kvserver is missing or not executable", problems)
        self.assertIn(f"{check_install.UNIT}: ExecStart names /opt/orvanta/bin/kvserver, not the installed kvserver",
                      problems)

    def test_hint_pages_beside_the_programs_fail(self):
        self.install(hints="bin/Hints")
        problems = self.check(self.installed + "/bin/Hints/")
        self.assertIn("share/kvclient/Hints/settings_pl.html is missing", problems)
        self.assertIn(f"a program in bin/ finds the hint pages in {self.installed}/bin/Hints/", problems)


if __name__ == "__main__":
    unittest.main()

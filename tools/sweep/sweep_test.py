#!/usr/bin/python3
"""The sweep's judging of STEP files, against a stand-in for meru_occtcheck that reports its own facts:
a file that crashes or fails the reader is judged on its own, and the other files of its batch keep
their facts."""
import os
import stat
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import sweep  # noqa: E402

# Reports two valid solids for a file named ok*, one valid and one not for half*, "read 0" and an
# error for unread*, and dies of SIGSEGV on crash* after it has started to report on it.
CHECKER = """#!/usr/bin/python3
import os, signal, sys
files = sys.argv[1:]
status = 0
for f in files:
    if len(files) > 1:
        print("file " + f)
    name = os.path.basename(f)
    print("read " + ("0" if name.startswith("unread") else "1"))
    if name.startswith("crash"):
        sys.stdout.flush()
        os.kill(os.getpid(), signal.SIGSEGV)
    if name.startswith("unread"):
        print("error the file holds no STEP data")
        status = 1
        continue
    print("solids 2")
    print("solid 1 8 6 none")
    print("solid " + ("0" if name.startswith("half") else "1") + " 8 6 none")
    sys.stdout.flush()
sys.exit(status)
"""


class JudgeSteps(unittest.TestCase):

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.bin = Path(self.dir.name)
        checker = self.bin / "meru_occtcheck"
        checker.write_text(CHECKER)
        checker.chmod(checker.stat().st_mode | stat.S_IXUSR)

    def tearDown(self):
        self.dir.cleanup()

    def judge(self, names, jobs=1):
        files = [os.path.join(self.dir.name, n) for n in names]
        facts = sweep.judge_steps(self.bin, files, jobs)
        return {os.path.basename(f): tuple(v[:3]) for f, v in facts.items()}

    def test_each_file_of_a_batch_on_its_own(self):
        cases = [
            # (files in one batch, the facts expected of each)
            (["ok1", "crash", "ok2"], {"ok1": (2, 2, ""), "crash": (0, 0, "meru_occtcheck was killed by signal 11 on it"),
                                       "ok2": (2, 2, "")}),
            (["crash"], {"crash": (0, 0, "meru_occtcheck was killed by signal 11 on it")}),
            (["unread", "half", "ok"], {"unread": (0, 0, "the file holds no STEP data"), "half": (1, 2, ""),
                                        "ok": (2, 2, "")}),
            (["ok", "crash1", "unread", "crash2"], {"ok": (2, 2, ""), "unread": (0, 0, "the file holds no STEP data"),
                                                     "crash1": (0, 0, "meru_occtcheck was killed by signal 11 on it"),
                                                     "crash2": (0, 0, "meru_occtcheck was killed by signal 11 on it")}),
        ]
        for names, expected in cases:
            with self.subTest(names=names):
                self.assertEqual(self.judge(names), expected)

    def test_batches_of_twenty(self):
        names = [f"ok{i}" for i in range(45)]
        names[30] = "crash"
        facts = self.judge(names, jobs=2)
        self.assertEqual(len(facts), 45)
        self.assertEqual(facts.pop("crash")[2], "meru_occtcheck was killed by signal 11 on it")
        self.assertTrue(all(v == (2, 2, "") for v in facts.values()))


if __name__ == "__main__":
    unittest.main()

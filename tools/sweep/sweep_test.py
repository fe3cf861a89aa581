#!/usr/bin/python3
"""The sweep's judging: STEP files against a stand-in for meru_occtcheck that reports its own facts (a
file that crashes or fails the reader is judged on its own and the other files of its batch keep
their facts; volumes, boxes and solids inside out are read), and scaled runs against their main run."""
import os
import stat
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import sweep  # noqa: E402

# Reports two valid solids of volume 8 for a file named ok*, one valid and one not for half*, the
# second of volume -8 for inside*, "read 0" and an error for unread*, and dies of SIGSEGV on crash* after it has started to report on it.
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
    print("box 0 0 0 2 2 2")
    print("solid " + ("0" if name.startswith("half") else "1") + (" -8" if name.startswith("inside") else " 8") + " 6 none")
    print("box 1 -1 0 3 1 2")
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

    def test_volume_box_and_solids_inside_out(self):
        facts = sweep.judge_steps(self.bin, [os.path.join(self.dir.name, n) for n in ("ok", "inside")], 1)
        ok, inside = (facts[os.path.join(self.dir.name, n)] for n in ("ok", "inside"))
        self.assertEqual(ok[3:], [16.0, [0, -1, 0, 3, 2, 2], 0])
        self.assertEqual(inside[3:], [16.0, [0, -1, 0, 3, 2, 2], 1])

    def test_scaled_runs_against_their_main_run(self):
        main = {"box": [0, 0, 0, 10, 20, 5], "volume": 100.0}
        cases = [
            # (run, factor, (box shift, volume share off))
            ({"box": [0, 0, 0, 100, 200, 50], "volume": 1e5}, 10, (0.0, 0.0)),
            ({"box": [0, 0, 0, 100, 200, 50], "volume": 1.1e5}, 10, (0.0, 0.1)),
            ({"box": [-20, 0, 0, 100, 200, 50], "volume": 1e5}, 10, (0.1, 0.0)),
            ({"box": None}, 10, None),
        ]
        for run, factor, expected in cases:
            with self.subTest(run=run):
                off = sweep.off_scale(run, main, factor)
                if expected is None:
                    self.assertIsNone(off)
                else:
                    self.assertAlmostEqual(off[0], expected[0])
                    self.assertAlmostEqual(off[1], expected[1])

    def test_batches_of_twenty(self):
        names = [f"ok{i}" for i in range(45)]
        names[30] = "crash"
        facts = self.judge(names, jobs=2)
        self.assertEqual(len(facts), 45)
        self.assertEqual(facts.pop("crash")[2], "meru_occtcheck was killed by signal 11 on it")
        self.assertTrue(all(v == (2, 2, "") for v in facts.values()))


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/python3
"""The sweep's judging: STEP files against a stand-in for meru_occtcheck that reports its own facts (a
file that crashes or fails the reader is judged on its own and the other files of its batch keep
their facts; volumes, boxes and solids inside out are read), each class of fault from the runner's
reports, models against their main run (scaled, and with a value changed), and the edges every value
is pushed to."""
import json
import os
import stat
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import sweep  # noqa: E402

# Reports two valid solids of volume 8 for a file named ok*, one valid and one not for half*, the
# second of volume -8 for inside* and of -1.2e-13 (none, within the kernel's precision) for flat*, "read 0" and an error for unread*, and dies of SIGSEGV on crash* after it has started to report on it.
# The two solids stand apart (2 groups) in apart*, touch (1 group) elsewhere.
CHECKER = """#!/usr/bin/python3
import os, signal, sys
files = [a for a in sys.argv[1:] if not a.startswith("--")]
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
    second = " -8" if name.startswith("inside") else " -1.2e-13" if name.startswith("flat") else " 8"
    print("solid " + ("0" if name.startswith("half") else "1") + second + " 6 none")
    print("box 1 -1 0 3 1 2")
    print("groups " + ("2" if name.startswith("apart") else "1"))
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

    def test_volume_box_and_solids_inside_out_or_of_zero_volume(self):
        names = ("ok", "inside", "flat", "apart")
        facts = sweep.judge_steps(self.bin, [os.path.join(self.dir.name, n) for n in names], 1)
        ok, inside, flat, apart = (facts[os.path.join(self.dir.name, n)] for n in names)
        self.assertEqual(ok[3:], [16.0, [0, -1, 0, 3, 2, 2], 0, 0, 1])
        self.assertEqual(inside[3:], [16.0, [0, -1, 0, 3, 2, 2], 1, 0, 1])
        self.assertEqual(flat[3:5], [8.0 + 1.2e-13, [0, -1, 0, 3, 2, 2]])
        self.assertEqual(flat[5:], [0, 1, 1])
        self.assertEqual(apart[7], 2)

    def test_a_box_past_the_reported_one(self):
        reported = sweep.reported_box({"solids": [{"box": [-120, -120, -90, 120, 120, 0]},
                                                  {"box": [-120, -120, -180, 120, 120, -90]}, {"kind": "BOM"}]})
        self.assertEqual(reported, [-120, -120, -180, 120, 120, 0])
        cases = [
            # (OpenCASCADE's box, share of the reported box's largest side it reaches past it)
            ([-120.0001, -120, -180, 120, 120, 1e-7], 0.0001 / 240),
            ([-247.4, -247.4, -180, 247.4, 247.4, 0], 127.4 / 240),
            ([-100, -100, -100, 100, 100, 0], 0.0),
            (None, 0.0),
        ]
        for box, share in cases:
            with self.subTest(box=box):
                self.assertAlmostEqual(sweep.past_box(box, reported), share)
        self.assertEqual(sweep.past_box([0, 0, 0, 1, 1, 1], None), 0.0)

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


def run(folder, name, report, err="", code=11, changed=None, factor=None, parts_list_point=False):
    """A run whose runner wrote the report (and the error output) into the folder."""
    out = os.path.join(folder, name)
    Path(out + ".json").write_text(json.dumps(report))
    Path(out + ".err").write_text(err)
    return {"family": "F", "set": "F", "variant": name, "code": code, "ran": "report", "out": out,
            "changed": changed, "factor": factor, "parts_list_point": parts_list_point, "not_lengths": {4, 8, 9, 10}}


class JudgeReports(unittest.TestCase):

    def test_each_class_of_fault(self):
        model = {"solids": [{"kind": "Block"}]}
        cases = [
            # (name, report, error output, changed value, parts-list point, verdict, class)
            ("refused", {"status": 12}, "[error] Tivrend: F: F_SOLID: the bore V(21) = 200 must be below V(20) = 74\n",
             {21: 800.0}, False, "refused", None),
            ("numbers", {"status": 12}, "[error] Tivrend: F: the bore 200 is not smaller than the end faces' 74\n",
             {21: 800.0}, False, "fault", "refusal names no value"),
            ("not_built", {"status": 12}, "[error] Tivrend: F: F_SOLID11: the solid S10 was not built\n", {40: 72.0},
             False, "fault", "refusal names no value"),
            ("interface", {"status": 0, "failure": "the 2D interface reported error 123 in ARCF2E"}, "", {15: 0.001},
             False, "fault", "failure names no value"),
            ("interface_sizes", {"status": 0, "failure": "the 2D interface reported error 86 in TsKrnlIntrLinarcN"},
             "", {11: 48.5, 12: 61.0}, False, "fault", "failure names no value"),
            ("interface_sizes_at_0", {"status": 0, "failure": "the 2D interface reported error 86 in TsKrnlIntrLinarcN"},
             "", {11: 48.5, 12: 0.0}, False, "fault", "fails at 0"),
            ("interface_at_0", {"status": 0, "failure": "the 2D interface reported error 123 in ARCF2E"}, "",
             {15: 0.0}, False, "fault", "fails at 0"),
            ("dropped_at_0", {"status": 0, "failure": "solid 40 (CSG_Tree) came out empty"}, "", {15: 0.0}, False,
             "fault", "fails at 0"),
            ("inside_out", {"status": 0, "failure": "solid 12 (BRepSimpleSolid) is inside out (volume -77963)"}, "",
             {15: 0.0}, False, "fault", "inside out"),
            ("open", {"status": 0, "failure": "solid 3 (CSG_Tree) does not close"}, "", {31: 0.001}, False, "fault",
             "open solid"),
            ("message", {"status": 0, "failure": "the kernel reported \"Contour is not planar\""}, "", {15: 0.001},
             False, "fault", "kernel message"),
            ("flat", {"status": 0, "failure": "solid 7 (Block) came out flat (without volume)"}, "", {20: 0.01},
             False, "fault", "piece dropped"),
            ("refused_solid", {"status": 0, "failure": "the kernel built no solid in SLD_EXTRUSION"}, "", {96: 72.0},
             False, "fault", "piece dropped"),
            ("no_solid", {"status": 0, "failure": "the model holds no solid"}, "", {15: 0.001}, False, "fault",
             "no solid"),
            ("past_box", {"status": 0, "failure": "solid 312 (SimpleBoundaryRepSolid) reaches past the box reported "
                          "for it: its faces reach x = 247.4 where the box ends at x = 120"}, "", {23: 184.0}, False,
             "fault", "box differs"),
            ("delivered_message", {"status": 0, "kernel_message_boxes": 1, "kernel_messages": "Contour not closed\n",
                                   "model": model, "step": "x.stp", "step_solids": 1}, "", {47: 0.0}, False, "fault",
             "kernel message"),
            ("no_step", {"status": 0, "model": {"solids": []}}, "", None, False, "fault", "no solid"),
            ("parts_list_point", {"status": 0, "model": {"solids": []}}, "", None, True, "drawn", None),
            ("not_served", {"status": 3}, "", None, False, "not served", None),
        ]
        with tempfile.TemporaryDirectory() as folder:
            for name, report, err, changed, parts_list_point, verdict, kind in cases:
                with self.subTest(name=name):
                    r = run(folder, name, report, err, changed=changed, parts_list_point=parts_list_point)
                    sweep.judge_report(r)
                    self.assertEqual((r.get("verdict"), r.get("class")), (verdict, kind), r.get("why"))

    def test_models_against_their_main_run(self):
        main = {"family": "F", "set": "F", "variant": "main", "code": 11, "verdict": "drawn", "solids": 105,
                "step_solids": 105}
        cases = [
            # (variant, changed value, scale, kernel and STEP solids, note, fault class or None)
            ("x10", None, 10, 105, 105, "", None),
            ("x10", None, 10, 60, 60, "", "scale changes"),
            ("x10", None, 10, 27, 35, "", "scale changes"),
            ("x0.01", None, 0.01, 105, 106, "", "off scale"),
            ("V101=72", {101: 72.0}, None, 101, 101, "", "solids lost"),
            ("V101=72", {101: 72.0}, None, 101, 101, "left out the foot plates (V(101) = 72)", None),
            ("V101=0", {101: 0.0}, None, 101, 101, "", None),
            ("V9=36", {9: 36.0}, None, 101, 101, "", None),
            ("V100=36", {100: 36.0}, None, 125, 125, "", None),
            ("sizes1", {11: 41.5, 101: 80.0}, None, 101, 101, "", "solids lost"),
            ("sizes1", {11: 41.5, 101: 80.0}, None, 105, 105, "", None),
        ]
        for variant, changed, factor, solids, step_solids, note, kind in cases:
            with self.subTest(variant=variant, solids=solids, note=note):
                r = {"family": "F", "set": "F", "variant": variant, "code": 11, "verdict": "drawn", "changed": changed,
                     "factor": factor, "solids": solids, "step_solids": step_solids, "note": note,
                     "not_lengths": {4, 8, 9, 10}}
                sweep.judge_counts([main, r])
                if kind == "off scale":
                    self.assertEqual((r["verdict"], r.get("class")), ("off scale", None), r.get("why"))
                    continue
                self.assertEqual(r.get("class"), kind, r.get("why"))
                self.assertEqual(r["verdict"], "fault" if kind else "drawn")

    def test_pieces_standing_apart(self):
        main = {"family": "F", "set": "F", "variant": "main", "code": 11, "verdict": "drawn", "solids": 3,
                "step_solids": 3, "groups": 2}
        for variant, changed, factor, groups, kind in [("V12=40", {12: 40.0}, None, 3, "piece apart"),
                                                        ("x2", None, 2, 3, "piece apart"),
                                                        ("V12=20", {12: 20.0}, None, 2, None),
                                                        ("V12=10", {12: 10.0}, None, 1, None)]:
            with self.subTest(variant=variant):
                r = {"family": "F", "set": "F", "variant": variant, "code": 11, "verdict": "drawn", "changed": changed,
                     "factor": factor, "solids": 3, "step_solids": 3, "note": "", "groups": groups,
                     "not_lengths": set()}
                sweep.judge_counts([main, r])
                self.assertEqual(r.get("class"), kind, r.get("why"))
        # The main run's own model in two groups is a piece apart; in one group it is sound.
        for groups, kind in [(2, "piece apart"), (1, None)]:
            with self.subTest(main_groups=groups):
                own = dict(main, groups=groups)
                sweep.judge_main_groups([own])
                self.assertEqual(own.get("class"), kind, own.get("why"))

    def test_every_value_at_the_generic_edges(self):
        text = "V(4) = 1\nV(11) = 18  # foot hole\nV(12) = 0\nV(13) = 0.001\n"
        self.assertEqual(list(sweep.generic_edges(text)),
                         [(11, "0"), (11, "0.001"), (11, "72"), (12, "0.001"), (13, "0"), (13, "0.004")])

    def test_catalog_sizes(self):
        cases = [
            # (value as written, factor, size)
            ("40", 1.2, "48"), ("40", 1.21, "48.5"), ("40", 1.22, "49"), ("3", 0.1, "0.5"),
            ("12.5", 1.13, "14.1"), ("0.25", 0.5, "0.12"), ("0.02", 0.1, "0.01"), ("-30", 1.1, "-33"),
            ("1e2", 1.013, "101.5"),
        ]
        for written, factor, size in cases:
            with self.subTest(written=written, factor=factor):
                self.assertEqual(sweep.catalog_size(written, factor), size)

    def test_user_sizes(self):
        text = "V(4) = 1\nV(11) = 40\nV(12) = 60\nV(13) = 0\nV(14) = 2.5\nV(15) = 6\n"
        family = sweep.Sweep.__new__(sweep.Sweep)
        family.not_lengths = {15}
        draws = list(sweep.user_sizes(text, family, sweep.random.Random("1:F:F")))
        again = list(sweep.user_sizes(text, family, sweep.random.Random("1:F:F")))
        other = list(sweep.user_sizes(text, family, sweep.random.Random("2:F:F")))
        self.assertEqual(draws, again)
        self.assertNotEqual(draws, other)
        written = {11: 40, 12: 60, 14: 2.5}
        every = [c for label, c in draws if label.startswith("sizes")]
        one = [(label, c) for label, c in draws if not label.startswith("sizes") and len(c) == 1]
        self.assertEqual(len(every), sweep.USER_ALL_DRAWS)
        self.assertTrue(one)
        for changes in every:
            self.assertLessEqual(set(changes), set(written))  # not V(4), the none V(13), the count V(15)
            for k, v in changes.items():
                self.assertTrue(0.8 * written[k] - 0.25 <= float(v) <= 1.25 * written[k] + 0.25, (k, v))
        for label, changes in one:
            (k, v), = changes.items()
            self.assertEqual(label, f"V{k}={v}")
            self.assertTrue(0.5 * written[k] - 0.25 <= float(v) <= 2 * written[k] + 0.25, (k, v))
            self.assertNotEqual(float(v), written[k])

    def test_two_values_at_once(self):
        text = "V(4) = 1\nV(11) = 40\nV(12) = 60\nV(14) = 2.5\n"
        family = sweep.Sweep.__new__(sweep.Sweep)
        family.not_lengths = set()
        written = {11: 40, 12: 60, 14: 2.5}
        two = [(label, c) for label, c in sweep.user_sizes(text, family, sweep.random.Random("3:F:F"))
               if not label.startswith("sizes") and len(c) == 2]
        self.assertTrue(two)
        for label, changes in two:
            self.assertEqual(label, ",".join(f"V{k}={v}" for k, v in changes.items()))
            for k, v in changes.items():
                self.assertTrue(0.67 * written[k] - 0.25 <= float(v) <= 1.5 * written[k] + 0.25, (k, v))
                self.assertNotEqual(float(v), written[k])
        # A set of one length has no pair to move.
        one = sweep.user_sizes("V(11) = 40\n", family, sweep.random.Random("3:F:F"))
        self.assertFalse([c for label, c in one if len(c) == 2])

    def test_refusal_shares_by_kind_of_size(self):
        def r(family, variant, changed, verdict):
            return {"family": family, "variant": variant, "changed": changed, "verdict": verdict, "class": "crash"}

        runs = [r("A", "main", None, "drawn"), r("A", "sizes1", {11: 1.0, 12: 2.0}, "refused"),
                r("A", "sizes2", {11: 1.0, 12: 2.0}, "drawn"), r("A", "V11=2", {11: 2.0}, "drawn"),
                r("A", "V11=2,V12=3", {11: 2.0, 12: 3.0}, "fault"), r("B", "sizes1", {11: 1.0}, "refused"),
                r("B", "V11=3", {11: 3.0}, "not served")]
        self.assertEqual(sweep.share_lines(runs), [
            "A: every length: 1/2 refused (50.0%); one value: 0/1 refused (0.0%); "
            "two values: 0/1 refused (0.0%), 1 failed; crash 1",
            "B: every length: 1/1 refused (100.0%); one value: none served; two values: none served",
            "all families: every length: 2/3 refused (66.7%); one value: 0/1 refused (0.0%); "
            "two values: 0/1 refused (0.0%), 1 failed; crash 1"])

    def test_sizes_with_two_answers(self):
        def r(code, variant, verdict):
            return {"family": "A", "set": "A", "code": code, "variant": variant, "changed": {11: 1.0},
                    "verdict": verdict, "class": "crash"}

        # A size refused by one code and drawn (or drawn off scale) by another has two answers; one
        # that a code fails or does not serve is judged on its sound runs alone.
        runs = [r(11, "sizes1", "refused"), r(21, "sizes1", "off scale"), r(11, "sizes2", "refused"),
                r(21, "sizes2", "refused"), r(11, "V11=1", "drawn"), r(21, "V11=1", "fault"),
                r(31, "V11=1", "not served")]
        self.assertEqual(sweep.mixed_answers(runs), {("A", "A", "sizes1"): {11: "refused", 21: "drawn"}})
        self.assertTrue(sweep.share_lines(runs)[0].endswith("; 1 of 3 sizes refused in some codes and drawn in others"))

    def test_the_shares_codes(self):
        # The two models are built apart: "edges" runs the second one as well (its edge faults were
        # unseen); "ci" keeps the first model and the first view, "ci-views" the view alone.
        codes = [11, 13, 21, 31]
        for share, want in [("edges", codes), ("all", codes), ("ci", [11, 21]), ("ci-views", [21])]:
            self.assertEqual(sweep.share_codes(codes, share), want, share)


if __name__ == "__main__":
    unittest.main()

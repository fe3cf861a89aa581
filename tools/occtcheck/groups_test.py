#!/usr/bin/python3
"""meru_occtcheck --groups on OpenCASCADE's own fixtures: solids sharing a face, one within another
and one resting on another at a point are one group, a solid standing apart another; the two solids
of the assembly fixture stand apart; a pin standing clear in a plate's bore stands apart from it; a
plug whose end circle dips over a slanted face touches it."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BIN = Path(sys.argv.pop(1))


class Groups(unittest.TestCase):
    def test_groups_of_touching_solids(self):
        with tempfile.TemporaryDirectory() as folder:
            for flag in ([], ["--constructs"]):
                subprocess.run([str(BIN / "meru_occtfixture"), *flag, folder], check=True, capture_output=True)
            for name, solids, groups in (("touching.step", 5, 2), ("assembly.step", 2, 2), ("cylinder.step", 1, 1)):
                with self.subTest(name=name):
                    out = subprocess.run([str(BIN / "meru_occtcheck"), "--groups", "--no-box", f"{folder}/{name}"],
                                         capture_output=True, text=True).stdout.splitlines()
                    self.assertIn(f"solids {solids}", out)
                    self.assertIn(f"groups {groups}", out)

    def test_pin_clear_in_a_bore_stands_apart(self):
        # Two solids of B-spline faces as the kernel writes them: a plate and a pin standing in its
        # bore 1 clear of it, their far faces in one plane. The meshes' test named faces 25 apart as
        # overlapping and joined them.
        out = subprocess.run([str(BIN / "meru_occtcheck"), "--groups", "--no-box",
                              str(Path(__file__).parent / "testdata" / "pin_clear_in_bore.stp")],
                             capture_output=True, text=True).stdout.splitlines()
        self.assertIn("solids 2", out)
        self.assertIn("groups 2", out)

    def test_plug_dipping_over_a_slanted_face_touches_it(self):
        # A plug and the piece it stands in, as the kernel wrote them: the plug's end circle dips
        # 0.25 over the piece's slanted face, within the meshes' deflection, and the exact distance
        # measured 0.18 from the circle's lowest point to that face's plane.
        out = subprocess.run([str(BIN / "meru_occtcheck"), "--groups", "--no-box",
                              str(Path(__file__).parent / "testdata" / "plug_over_slant.stp")],
                             capture_output=True, text=True).stdout.splitlines()
        self.assertIn("solids 2", out)
        self.assertIn("groups 1", out)


if __name__ == "__main__":
    unittest.main()

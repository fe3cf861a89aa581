"""The converter refuses what it cannot convert, with a message and without writing output."""
import os
import subprocess
import sys
import tempfile

script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "mdb-to-sqlite")
with tempfile.TemporaryDirectory() as d:
    notaccess = os.path.join(d, "DB_2D.MDB")
    with open(notaccess, "wb") as f:
        f.write(b"SQLite format 3\0" + b"\0" * 100)
    out = os.path.join(d, "out.sqlite")
    cases = [([os.path.join(d, "missing.mdb"), out], "no such file"),
             ([notaccess, out], "is not an Access database"),
             ([notaccess], "usage")]
    for args, expected in cases:
        r = subprocess.run([sys.executable, script] + args, capture_output=True, text=True)
        assert r.returncode != 0, args
        assert expected in r.stderr, (args, r.stderr)
        assert not os.path.exists(out), args
    assert [n for n in os.listdir(d) if n.startswith(".mdb-to-sqlite-")] == []
print("ok")

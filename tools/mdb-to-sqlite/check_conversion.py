"""One real conversion: an Access 97 file written by jet3_file.py with two of the drawing server's
tables is converted, and the SQLite file holds the same tables, columns and rows: whole numbers as
integers, nulls as nulls, a quote and characters outside ASCII unchanged. An existing output is
replaced only with --force."""
import os
import sqlite3
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
import jet3_file as jet  # noqa: E402

GPART = [("Id", jet.TEXT, 50), ("SubId", jet.TEXT, 50), ("x", jet.LONG, 4), ("yo", jet.LONG, 4),
         ("Klassenname", jet.TEXT, 100)]
GPART_ROWS = [["ABG2", "TA30", 200, 0, "GEAR_TA30"],
              ["MOT", "Q06", -5, 10, None],
              ["FLA", "O'Neil", 0, -2147483648, "Größe"]]
ORDER = [("Id", jet.TEXT, 20), ("Position", jet.LONG, 4)]
ORDER_ROWS = [["ABG2", 50], ["MOT", 80]]


def convert(*args):
    return subprocess.run([sys.executable, os.path.join(here, "mdb-to-sqlite")] + list(args),
                          capture_output=True, text=True)


with tempfile.TemporaryDirectory() as d:
    source = os.path.join(d, "DB_2D.MDB")
    jet.write(source, [("GPart", GPART, GPART_ROWS), ("Reihenfolge", ORDER, ORDER_ROWS)])
    target = os.path.join(d, "db2d.sqlite")
    r = convert(source, target)
    assert r.returncode == 0, r.stderr
    db = sqlite3.connect(target)
    tables = sorted(n for (n,) in db.execute("SELECT name FROM sqlite_master WHERE type = 'table'"))
    assert tables == ["GPart", "Reihenfolge"], tables
    for table, columns, rows in (("GPart", GPART, GPART_ROWS), ("Reihenfolge", ORDER, ORDER_ROWS)):
        names = [c[1] for c in db.execute("PRAGMA table_info(%s)" % table)]
        assert names == [c[0] for c in columns], (table, names)
        got = [list(row) for row in db.execute("SELECT * FROM %s ORDER BY rowid" % table)]
        assert got == rows, (table, got)
    assert db.execute("SELECT typeof(x) FROM GPart").fetchone() == ("integer",)
    db.close()

    # A second run neither replaces the output nor leaves a temporary file, unless forced.
    jet.write(source, [("Reihenfolge", ORDER, ORDER_ROWS[:1])])
    r = convert(source, target)
    assert r.returncode != 0 and "exists" in r.stderr, r.stderr
    r = convert("--force", source, target)
    assert r.returncode == 0, r.stderr
    db = sqlite3.connect(target)
    assert db.execute("SELECT COUNT(*) FROM Reihenfolge").fetchone() == (1,)
    assert db.execute("SELECT name FROM sqlite_master WHERE name = 'GPart'").fetchone() is None
    db.close()
    assert [n for n in os.listdir(d) if n.startswith(".mdb-to-sqlite-")] == []
print("ok")

"""Reads SAT files of closed meshes written by the kernel: ezdxf's ACIS loader must accept them,
and a structural check written from the record layout must pass: every reference resolves to a
record of the right kind, coedge partners are mutual and of opposite sense, every loop closes
vertex to vertex, every edge has two coedges, and V - E + F is the bodies' Euler characteristic
(2 for each closed shell of the file, "--shells N" (1 unless given), unless "--euler N" precedes
the files: 0 for a solid with a through hole), and the bodies' lumps hold N shells in all."""
import re
import sys

from ezdxf.acis import api as acis

# Fields after "-N kind": the kinds each reference position must point to.
LAYOUT = {
    "body": ["rgb_color-st-attrib", "lump", None, "transform"],
    "lump": [None, None, "shell", "body"],
    "shell": [None, "shell", None, "face", None, "lump"],
    "face": [None, "face", "loop", "shell", None, "plane-surface"],
    "loop": [None, None, "coedge", "face"],
    "coedge": [None, "coedge", "coedge", "coedge", "edge", "#sense", "loop", None],
    "edge": [None, "vertex", "vertex", "coedge", "straight-curve"],
    "vertex": [None, "edge", "point"],
}


def parse(text):
    lines = text.split("\r\n")
    assert lines[0].startswith("400 0 "), lines[0]
    assert lines[2] == "1 9.9999999999999995e-007 1e-10", lines[2]
    end = lines.index("End-of-ACIS-data")
    records = []
    for n, line in enumerate(lines[3:end]):
        words = line.split()
        assert words[0] == "-%d" % n and words[-1] == "#", line
        records.append((words[1], words[2:-1]))
    assert int(lines[0].split()[2]) == sum(1 for k, _ in records if k == "body")
    return records


def ref(word):
    m = re.fullmatch(r"\$(-?\d+)", word)
    assert m, word
    return int(m.group(1))


def check(records, euler):
    fields = {}
    for i, (kind, words) in enumerate(records):
        layout = LAYOUT.get(kind)
        if not layout:
            continue
        refs = {}
        for pos, want in enumerate(layout):
            if want == "#sense":
                assert words[pos] in ("forward", "reversed"), (i, words)
                refs["sense"] = words[pos]
                continue
            r = ref(words[pos])
            if want is None:
                continue
            if r >= 0:
                assert r < len(records) and records[r][0] == want, (i, kind, pos, r)
            elif not (kind == "face" and pos == 1) and not (kind == "coedge" and pos == 3) \
                    and not (kind == "body" and pos == 0) and not (kind == "shell" and pos == 1):
                raise AssertionError("null reference %d %s %d" % (i, kind, pos))
            refs[pos] = r
        fields[i] = (kind, refs)

    def get(i, pos):
        return fields[i][1][pos]

    coedges = [i for i, (k, _) in fields.items() if k == "coedge"]
    edge_uses = {}
    for c in coedges:
        nxt, prv, partner, edge, loop = get(c, 1), get(c, 2), get(c, 3), get(c, 4), get(c, 6)
        assert get(nxt, 2) == c and get(prv, 1) == c, "next/previous not mutual at %d" % c
        assert partner >= 0 and get(partner, 3) == c, "partner not mutual at %d" % c
        assert fields[partner][1]["sense"] != fields[c][1]["sense"], "partner of same sense at %d" % c
        assert get(nxt, 6) == loop
        edge_uses[edge] = edge_uses.get(edge, 0) + 1

        def ends(co):
            e = get(co, 4)
            s, t = get(e, 1), get(e, 2)
            return (s, t) if fields[co][1]["sense"] == "forward" else (t, s)
        assert ends(c)[1] == ends(nxt)[0], "loop breaks after coedge %d" % c
    assert all(n == 2 for n in edge_uses.values()), edge_uses
    for i, (kind, refs) in fields.items():
        if kind == "loop":  # the ring from the first coedge comes back
            start = c = refs[2]
            for _ in range(len(coedges) + 1):
                c = get(c, 1)
                if c == start:
                    break
            else:
                raise AssertionError("loop %d does not close" % i)
    count = {k: sum(1 for kk, _ in fields.values() if kk == k) for k in ("vertex", "edge", "face")}
    assert count["vertex"] - count["edge"] + count["face"] == euler, count
    # The faces of each lump's first shell, and the shells of all lumps.
    count["first shell faces"] = 0
    count["shells"] = 0
    for i, (kind, refs) in fields.items():
        if kind != "lump":
            continue
        shell = refs[2]
        first = True
        while shell >= 0:
            count["shells"] += 1
            face = get(shell, 3)
            while first and face >= 0:
                count["first shell faces"] += 1
                face = get(face, 1)
            first = False
            shell = get(shell, 1)
    return count


def without_next_shells(text):
    """ezdxf (1.0) wants the record a shell's next-shell reference names to be of the kind
    "next_shell" and refuses every lump of more than one shell: it reads the file with the
    references cleared, so that it sees each lump's first shell."""
    return re.sub(r"^(-\d+ shell \$-?\d+) \$\d+ ", r"\1 $-1 ", text, flags=re.M)


def main():
    args = sys.argv[1:]
    euler = None
    shells = 1
    while args[:1] in (["--euler"], ["--shells"]):
        if args[0] == "--euler":
            euler = int(args[1])
        else:
            shells = int(args[1])
        args = args[2:]
    if euler is None:
        euler = 2 * shells  # each closed shell a sphere's
    for path in args:
        with open(path, newline="") as f:
            text = f.read()
        records = parse(text)
        count = check(records, euler)
        assert count["shells"] == shells, ("shells", count, shells)
        bodies = acis.load(without_next_shells(text))
        assert len(bodies) >= 1, len(bodies)
        faces = sum(len(shell.faces()) for body in bodies for lump in body.lumps() for shell in lump.shells())
        assert faces == count["first shell faces"], (faces, count)
        # ezdxf rebuilds a polygon mesh from the faces' loops and vertices.
        meshes = [m for body in bodies for m in acis.mesh_from_body(body)]
        assert sum(len(m.faces) for m in meshes) == faces
        print(path, count, "ezdxf faces", faces)


if __name__ == "__main__":
    main()

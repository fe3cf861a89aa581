#!/usr/bin/python3
"""The sweep: every family of the parts programs in every code it serves, on its main set and on
variants of it, each run judged by ezdxf (drawings) and OpenCASCADE (models).

Usage: sweep.py --bin DIR [--out DIR] [--jobs N] [--share all|ci|ci-views|values] [--family REGEX] [--rejudge]

--bin is the folder of the built programs (meru-partrun, meru_occtcheck, merucadc, libTivrend.so).
Each family's runs are written beside its value files, in partsprograms/<series>/tests/data/
<FAMILY>.sweep:
    set <value set>: <codes>      the value file (without .values) and the view codes run on it
    not-lengths <k>...            the values left as they are when the lengths are scaled
    edge <k>: <value>...          a value pushed, one at a time, to each of these
The share "all" runs each set as it is, with every length times 0.01, 0.1, 10 and 100, and each
edge; "ci" only the lengths times 0.1 and 10, on two codes of each family (its first model code
and its first view code); "ci-views" the same on the view code alone (the share of a build with
the sanitizers, under which a model run takes seconds); "values" every value file of a family
(<FAMILY>.values and <FAMILY>-*.values beside its .sweep file) as it is, in each model code (11, 13)
its sets run, a run's variant being the file's name.

A run is sound when it is drawn right or refused with a message naming a value:
  drawn      a DXF that ezdxf reads with a clean audit, curves besides the information entity and
             finite coordinates; or a STEP file whose solids OpenCASCADE reads valid and not inside
             out (of positive volume), as many as the runner's report says it holds; or a model of no solids with no STEP file
  refused    a status other than 0 whose message names a value ("V(k)" or "NAME = number"), or
             a part the runner failed (status 0, an error of the 2D interface or solids all flat
             or empty) on a value the run changed
  not served the family does not serve the code (status 3): the same for every variant
A drawn run with every length times f is also held against its main run: its box (the curves' or the
solids') f times the main run's and its solids' volume f³ times theirs: a model's box within 1 % of the
part's size and its volume within 2 %, a drawing's box (where f > 1) within 5 %. One further off is
"off scale": listed for a developer to look at, since a constant of a family's
construction (a fixed radius, an overhang) may rightly keep a part from scaling, but not a fault.
Anything else is a fault: a crash, a time-out, a refusal naming no value, a failed part on the
main set, a drawing or a model that the readers find wrong. The counts by verdict are printed;
the faults are listed, and written with every run's verdict to <out>/sweep.json. Exit 1 when
there is a fault that known-faults.txt (beside this script: "<FAMILY> <code> <variant>" a line,
each with the reason it is not mended yet) does not list; a listed one counts as "known fault".
"""
import argparse
import concurrent.futures
import json
import math
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CURVES = ("LINE", "ARC", "CIRCLE", "LWPOLYLINE", "POLYLINE", "ELLIPSE", "SPLINE")
UNSCALED = {4, 8, 9, 10}  # the scale and the part's three angles
# How far a run of scaled lengths may lie from its main run, scaled, before it is "off scale": a share
# of the part's size for its box (a view's drafting marks, such as a centre line's overhang, keep
# their size), a share of the volume for a model's solids.
MODEL_BOX, VIEW_BOX, MODEL_VOLUME = 0.01, 0.05, 0.02
LARGEST_DRAWING = 64e6  # bytes: a part's view is at most a few MB; beyond this a view has run away
NAMES_A_VALUE = re.compile(r"V\(\d+\)|\b[A-Za-z][A-Za-z0-9_()./+*-]* ?(=|<|>|<=|>=) ?-?\d")


def read_sweep(path):
    sets, not_lengths, edges = [], set(), []
    for raw in path.read_text().splitlines():
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        word, _, rest = line.partition(" ")
        if word == "set":
            name, _, codes = rest.partition(":")
            sets.append((name.strip(), [int(c) for c in codes.split()]))
        elif word == "not-lengths":
            not_lengths.update(int(k) for k in rest.split())
        elif word == "edge":
            k, _, values = rest.partition(":")
            edges += [(int(k), v) for v in values.split()]
        else:
            raise SystemExit(f"{path}: unknown line: {raw}")
    return sets, not_lengths, edges


def scaled(text, factor, not_lengths):
    def one(m):
        k = int(m.group(2))
        if k in not_lengths or k in UNSCALED:
            return m.group(0)
        return f"{m.group(1)}{float(m.group(3)) * factor!r}"

    return re.sub(r"^(\s*V\((\d+)\)\s*=\s*)([-+0-9.eE]+)", one, text, flags=re.M)


def variants(text, not_lengths, edges, share):
    if share == "all":
        yield "main", text, None
    factors = (0.1, 10) if share.startswith("ci") else (0.01, 0.1, 10, 100)
    for f in factors:
        yield f"x{f:g}", scaled(text, f, not_lengths), None
    if share == "all":
        for k, v in edges:
            yield f"V{k}={v}", text + f"\nV({k}) = {v}\n", k


def value_files(sweep, sets):
    """The "values" share: every value file of the family as it is, in the model codes its sets run."""
    codes = sorted({c for _, cs in sets for c in cs if c // 10 == 1})
    files = [sweep.with_suffix(".values"), *sorted(sweep.parent.glob(f"{sweep.stem}-*.values"))]
    return [(f.stem, codes) for f in files if f.exists() and codes]


def plan(share, family_filter):
    runs = []
    for sweep in sorted(ROOT.glob("partsprograms/*/tests/data/*.sweep")):
        family = sweep.stem
        if family_filter and not re.search(family_filter, family):
            continue
        sets, not_lengths, edges = read_sweep(sweep)
        if share == "values":
            for name, codes in value_files(sweep, sets):
                values = (sweep.parent / f"{name}.values").read_text()
                runs += [{"family": family, "set": name, "variant": name, "code": code, "values": values,
                          "changed": None} for code in codes]
            continue
        if share.startswith("ci"):
            codes = [c for _, cs in sets for c in cs]
            keep = {next((c for c in codes if c // 10 != 1), None)}
            if share == "ci":
                keep.add(next((c for c in codes if c // 10 == 1), None))
            sets = [(s, [c for c in cs if c in keep]) for s, cs in sets]
        for name, codes in sets:
            text = (sweep.parent / f"{name}.values").read_text()
            for label, values, changed in variants(text, not_lengths, edges, share):
                for code in codes:
                    runs.append({"family": family, "set": name, "variant": label, "code": code, "values": values,
                                 "changed": changed})
    return runs


def execute(runs, bin_dir, out, jobs):
    """Writes each run's value file, runs the lists in `jobs` batches and notes each run's verdict."""
    lists = [[] for _ in range(jobs)]
    for i, r in enumerate(runs):
        folder = out / r["family"] / r["set"] / r["variant"]
        folder.mkdir(parents=True, exist_ok=True)
        values = folder / "part.values"
        values.write_text(r["values"])
        r["out"] = str(folder / f"{r['family']}-{r['code']}")
        lists[i % jobs].append(f"{r['family']} {r['code']} {values} {folder}")
    by_name = {r["out"]: r for r in runs}
    procs = []
    for i, lines in enumerate(lists):
        if not lines:
            continue
        path = out / f"batch-{i}.txt"
        path.write_text("\n".join(lines) + "\n")
        procs.append(subprocess.Popen([str(bin_dir / "meru-partrun"), "--batch", str(bin_dir / "libTivrend.so"),
                                       str(path)], stdout=subprocess.PIPE, text=True))
    for p in procs:
        for line in p.stdout:
            verdict, _, name = line.strip().partition(" ")
            if name in by_name:
                by_name[name]["ran"] = verdict
        p.wait()


def judge_dxf(path):
    import ezdxf
    from ezdxf import bbox

    size = os.path.getsize(path)
    if size > LARGEST_DRAWING:
        return f"a drawing of {size / 1e6:.0f} MB", None
    try:
        doc = ezdxf.readfile(path)
    except Exception as e:  # noqa: BLE001 - any reader failure is the verdict
        return f"ezdxf cannot read it: {e}", None
    auditor = doc.audit()
    if auditor.errors or auditor.fixes:
        return f"audit: {len(auditor.errors)} errors, {len(auditor.fixes)} fixes", None
    curves = [e for e in doc.modelspace() if e.dxftype() in CURVES]
    if not curves:
        return "no curve besides the information entity", None
    box = bbox.extents(curves, fastflag=False)
    if not box.has_data or not all(math.isfinite(v) for v in (*box.extmin, *box.extmax)):
        return "coordinates that are not finite", None
    return "", [*box.extmin, *box.extmax]


def read_steps(bin_dir, files):
    """One meru_occtcheck process on the files: {path: [valid solids, all solids, error, the solids' volume,
    their box, solids inside out]} of the files it
    reported on whole, and the exit code ("timeout" when it hung). A process that did not end by itself
    (a crash, a hang) has reported whole only the files before the one it was reading."""
    try:
        done = subprocess.run([str(bin_dir / "meru_occtcheck"), *files], capture_output=True, text=True,
                              errors="replace", timeout=600 + 60 * len(files))
        stdout, code = done.stdout, done.returncode
    except subprocess.TimeoutExpired as e:
        stdout, code = e.stdout or "", "timeout"
        if isinstance(stdout, bytes):
            stdout = stdout.decode(errors="replace")
    facts, started = {}, []
    current = files[0] if len(files) == 1 else None
    if current:
        started.append(current)
    for line in stdout.splitlines():
        word, _, rest = line.partition(" ")
        if word == "file":
            current = rest
            started.append(current)
        if current is None or word == "file":
            continue
        fact = facts.setdefault(current, [0, 0, "", 0.0, None, 0])
        if word == "solid":
            fields = rest.split()
            fact[1] += 1
            fact[0] += fields[0] == "1"
            volume = float(fields[1]) if len(fields) > 1 else 0.0
            fact[3] += abs(volume)
            fact[5] += volume < 0
        elif word == "box":
            box = [float(v) for v in rest.split()]
            fact[4] = box if fact[4] is None else [*map(min, fact[4][:3], box[:3]), *map(max, fact[4][3:], box[3:])]
        elif word == "read" and rest == "0":
            fact[2] = fact[2] or "not read"
        elif word == "error":
            fact[2] = rest
    if code not in (0, 1):
        for f in started[-1:]:
            facts.pop(f, None)
    return facts, code


def ending(code):
    if code == "timeout":
        return "did not end"
    return f"was killed by signal {-code}" if code < 0 else f"exited {code}"


def judge_steps(bin_dir, files, jobs):
    """OpenCASCADE's solids of each file: {path: (valid solids, all solids, error, volume, box, inside out)}. The files are read in
    batches of 20; the files a batch's process did not report on whole (it crashed or hung on one of them)
    are read again one by one, so that each file is judged on its own."""

    def batch(chunk):
        facts, code = read_steps(bin_dir, chunk)
        for f in chunk:
            if f in facts:
                continue
            if len(chunk) > 1:
                facts.update(batch([f]))
            else:
                facts[f] = [0, 0, f"meru_occtcheck {ending(code)} on it", 0.0, None, 0]
        return facts

    chunks = [files[i:i + 20] for i in range(0, len(files), 20)]
    facts = {}
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for part in pool.map(batch, chunks):
            facts.update(part)
    return facts


def verdicts(runs, bin_dir, jobs):
    dxfs, steps = [], []
    for r in runs:
        if r.get("ran") != "report":
            r["verdict"], r["why"] = "fault", {"timeout": "timed out", "crash": "crashed"}.get(
                r.get("ran"), f"exit {r.get('ran', 'none')}")
            continue
        rep = json.loads(Path(r["out"] + ".json").read_text())
        err = Path(r["out"] + ".err").read_text(errors="replace") if Path(r["out"] + ".err").exists() else ""
        faults = " ".join(line for line in err.splitlines() if line.startswith("["))
        r["status"] = rep["status"]
        if rep["status"] == 3:
            r["verdict"], r["why"] = "not served", ""
        elif rep["status"] != 0:
            named = NAMES_A_VALUE.search(faults)
            r["verdict"] = "refused" if named else "fault"
            r["why"] = faults[:300] or f"status {rep['status']} with no message"
        elif "failure" in rep:
            r["verdict"] = "failed part" if r["changed"] or r["variant"] != "main" else "fault"
            r["why"] = rep["failure"]
        elif "dxf" in rep:
            dxfs.append(r)
        elif "step" in rep:
            r["step_solids"] = rep.get("step_solids", 0)
            steps.append(r)
        elif r["code"] // 10 == 1 and not rep.get("model", {}).get("solids"):
            r["verdict"], r["why"] = "drawn", "no solids, no STEP file"
        else:
            r["verdict"], r["why"] = "fault", "status 0 but nothing written"
    with concurrent.futures.ProcessPoolExecutor(jobs) as pool:
        for r, (why, box) in zip(dxfs, pool.map(judge_dxf, [r["out"] + ".dxf" for r in dxfs], chunksize=8)):
            r["verdict"], r["why"], r["box"] = ("fault", why, None) if why else ("drawn", "", box)
    files = [r["out"] + ".stp" for r in steps]
    facts = judge_steps(bin_dir, files, jobs)
    for r, f in zip(steps, files):
        valid, count, error, r["volume"], r["box"], inside_out = facts.get(f, [0, 0, "not read", 0.0, None, 0])
        if error:
            r["verdict"], r["why"] = "fault", f"OpenCASCADE: {error}"
        elif count != r["step_solids"]:
            r["verdict"], r["why"] = "fault", f"{count} solids in the file, the report says {r['step_solids']}"
        elif valid != count:
            r["verdict"], r["why"] = "fault", f"{count - valid} of {count} solids not valid"
        elif inside_out:
            r["verdict"], r["why"] = "fault", f"{inside_out} of {count} solids inside out (of negative volume)"
        else:
            r["verdict"], r["why"] = "drawn", ""


def off_scale(run, main, factor):
    """How far a run with every length times `factor` lies from its main run made `factor` times larger:
    the largest shift of a side of its box, as a share of the scaled main box's largest side, and for a
    model the share its volume is off. None where either run has no box."""
    if not run.get("box") or not main.get("box"):
        return None
    size = factor * max(hi - lo for lo, hi in zip(main["box"][:3], main["box"][3:]))
    if size <= 0:
        return None
    shift = max(abs(a - factor * b) for a, b in zip(run["box"], main["box"])) / size
    volume = 0.0
    if main.get("volume"):
        volume = abs(run.get("volume", 0.0) / (factor ** 3 * main["volume"]) - 1.0)
    return shift, volume


def judge_scale(runs):
    """Marks the drawn runs of scaled lengths whose box or volume is not their main run's, scaled, within
    the tolerances above: "off scale"; drawings are held so only where the lengths grow. A constant of a family's construction (a fixed radius, an overhang) may
    rightly keep a part from scaling, so these are listed for a developer to look at, not counted as
    faults."""
    mains = {(r["family"], r["set"], r["code"]): r for r in runs if r["variant"] == "main" and r.get("verdict") == "drawn"}
    for r in runs:
        main = mains.get((r["family"], r["set"], r["code"]))
        if r.get("verdict") != "drawn" or not main or not r["variant"].startswith("x"):
            continue
        factor = float(r["variant"][1:])
        model = r["code"] // 10 == 1
        if not model and factor < 1:
            continue  # a small drawing is mostly its drafting marks, which keep their size
        off = off_scale(r, main, factor)
        if off and (off[0] > (MODEL_BOX if model else VIEW_BOX) or off[1] > MODEL_VOLUME):
            r["verdict"] = "off scale"
            r["why"] = f"box off by {off[0]:.1%} of its size" + (f", volume by {off[1]:.1%}" if off[1] else "")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--bin", required=True, type=Path)
    ap.add_argument("--out", type=Path)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--share", choices=("all", "ci", "ci-views", "values"), default="all")
    ap.add_argument("--family", default="")
    ap.add_argument("--rejudge", action="store_true", help="judge the runs an earlier sweep left in --out again")
    a = ap.parse_args()
    # Without the mesh-Boolean worker every model with a Boolean comes out empty: a fault of the
    # build, not of the families.
    missing = [p for p in ("meru-partrun", "meru_occtcheck", "merucadc") if not (a.bin / p).exists()]
    if missing and not a.rejudge:
        raise SystemExit(f"{a.bin}: {', '.join(missing)} not built")
    out = a.out or Path(tempfile.mkdtemp(prefix="sweep-"))
    out.mkdir(parents=True, exist_ok=True)
    runs = plan(a.share, a.family)
    if a.rejudge:
        for r in runs:
            r["out"] = str(out.resolve() / r["family"] / r["set"] / r["variant"] / f"{r['family']}-{r['code']}")
            r["ran"] = "report" if Path(r["out"] + ".json").exists() else "none"
    else:
        execute(runs, a.bin.resolve(), out.resolve(), a.jobs)
    verdicts(runs, a.bin.resolve(), a.jobs)
    judge_scale(runs)
    (out / "sweep.json").write_text(json.dumps(
        [{k: r.get(k) for k in ("family", "set", "variant", "code", "status", "verdict", "why", "box", "volume")}
         for r in runs],
        indent=1))
    known = set()
    for line in (Path(__file__).parent / "known-faults.txt").read_text().splitlines():
        fields = line.split("#", 1)[0].split()
        if len(fields) == 3:
            known.add((fields[0], int(fields[1]), fields[2]))
    for r in runs:
        if r["verdict"] == "fault" and (r["family"], r["code"], r["variant"]) in known:
            r["verdict"] = "known fault"
    counts = {}
    for r in runs:
        counts[r["verdict"]] = counts.get(r["verdict"], 0) + 1
    faults = [r for r in runs if r["verdict"] == "fault"]
    for r in faults + [r for r in runs if r["verdict"] == "off scale"]:
        print(f"{r['verdict']}: {r['family']} {r['code']} {r['set']} {r['variant']}: {r['why']}")
    families = len({r["family"] for r in runs})
    print(f"sweep ({a.share}): {len(runs)} runs of {families} families: " +
          ", ".join(f"{v} {n}" for v, n in sorted(counts.items())) + f"; outputs in {out}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

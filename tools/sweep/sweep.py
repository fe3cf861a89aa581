#!/usr/bin/python3
"""The sweep: every family of the parts programs in every code it serves, on its main set and on
variants of it, each run judged by ezdxf (drawings) and OpenCASCADE (models).

Usage: sweep.py --bin DIR [--out DIR] [--jobs N] [--share all|edges|user|ci|ci-views|values] [--family REGEX]
                [--code N]... [--seed N] [--rejudge]

--bin is the folder of the built programs (meru-partrun, meru_occtcheck, merucadc, libTivrend.so).
Each family's runs are written beside its value files, in partsprograms/<series>/tests/data/
<FAMILY>.sweep:
    set <value set>: <codes>      the value file (without .values) and the view codes run on it
    not-lengths <k>...            the values left as they are when the lengths are scaled
    edge <k>: <value>...          a value pushed, one at a time, to each of these
    parts-list-point              the family's model is its parts-list point alone (no solid)
The share "all" runs each set as it is, with every length times 0.01, 0.1, 10 and 100, and each
edge; "edges" each set as it is and every value of it (V(11) on), one at a time, at 0, at 0.001 and
at four times its value (a hole four times its size, a count four times as large), in every code
of the set (the two models share their values but are built apart); "all" and "edges" together are
the whole sweep. "user" runs the sizes a user picks, in every code of each set: the set as it is, 12
runs with every length (a value from V(11) on, not 0 and not in not-lengths) times a factor of its own
within 0.8..1.25 ("sizes1".."sizes12"; enough that a family's share of them is its own, not the
luck of a few draws), 8 with one length, picked at random, times a factor within
0.5..2 ("V<k>=<value>"), and 8 with two lengths at once, each times a factor of its own within 0.67..1.5
("V<k>=<value>,V<j>=<value>"), each size rounded as a catalog gives it (to 0.5 where the set's value is whole,
else to its last decimal). The factors are drawn with a seed that changes from run to run; the sweep
prints it, and --seed repeats the run (each set draws on its own, so that --family repeats a family's
sizes of a run of all); without --seed every run draws a seed of its own, never a fixed one. It prints,
for each family and over all of them, the share of its runs refused (and how many failed) by kind of
size (every length, one value, two values), its faults by class and how many of its sizes some codes
refuse and others draw ("two answers", each listed with its codes). "ci" runs only the lengths
times 0.1 and 10, on two codes of each family (its first model code and its first view code); "ci-views" the same on the view code alone (the share of
a build with the sanitizers, under which a model run takes seconds); both also run the runs of
ci-runs.txt (beside this script), one for each class of fault below (a row may change several
values: "11=48.5,12=60"), each a reproduction that came back would show. "values" runs every value
file of a family (<FAMILY>.values and <FAMILY>-*.values beside its .sweep file) as it is, in each
model code (11, 13) its sets run, a run's variant being the file's name.

A run is sound when it is drawn right or refused with a message naming a value:
  drawn      a DXF that ezdxf reads with a clean audit, curves besides the information entity and
             finite coordinates; or a STEP file whose solids OpenCASCADE reads valid and not inside
             out (of positive volume), as many as the runner's report says it holds, built without
             a kernel message box; or, for a family whose model is its parts-list point, a model of
             no solid
  refused    a status other than 0 whose message names a value ("V(k)" or "NAME = number")
  not served the family does not serve the code (status 3): the same for every variant
A drawn run with every length times f is also held against its main run: its box (the curves' or the
solids') f times the main run's and its solids' volume f³ times theirs: a model's box within 1 % of the
part's size and its volume within 2 %, a drawing's box (where f > 1) within 5 %. One further off is
"off scale": listed for a developer to look at, since a constant of a family's
construction (a fixed radius, an overhang) may rightly keep a part from scaling, but not a fault.
Anything else is a fault, counted by its class:
  crash            the run crashed, timed out or wrote no report
  refusal names no value
                   a refusal whose message names no value ("the flange was not built")
  failure names no value
                   a part the runner failed (an error of the 2D interface, "error 123 in ARCF2E")
                   whose message names no value
  fails at 0       a part failed or refused naming no value where the run set a value to 0, which
                   for most values means "none": the part is drawn without that feature
  inside out       a solid of negative volume (the runner's judgement or OpenCASCADE's)
  box differs      a model whose solids OpenCASCADE reads reaching past the box the runner reports for them
                   (their boxes together, by more than REPORTED_BOX of its largest side), or that the
                   runner failed because its faces reach past that box
  zero volume      a solid delivered whose volume is zero within ZERO_VOLUME of its box's largest side,
                   cubed (OpenCASCADE's), of either sign
  open solid       a solid that does not close or that OpenCASCADE reads invalid
  no solid         a model without a solid, of a family whose model is not its parts-list point
  kernel message   a kernel message box ("Contour not closed") during a model
  piece dropped    a solid the kernel did not build, or that came out flat or empty, left out, or
                   one of whose pieces is a sliver
  solids lost      a model of fewer solids than its main run's (kernel or STEP file) without a
                   message naming the piece, where the run made a length other than 0 different
  piece apart      a model whose solids OpenCASCADE finds in more groups standing apart from each
                   other than its main run's (meru_occtcheck --groups: solids that meet or overlap,
                   their fine meshes crossing or their exact faces within a small gap, or one
                   within another, are one group): a lug or screw left in the air; a main run's
                   model whose own solids fall into more than one group is one as well
  scale changes    a model of lengths scaled whose kernel solids are not as many as its main run's (the
                   same solids written in more or fewer pieces are "off scale": the runner refuses a
                   piece that is a sliver)
  drawing wrong    a drawing or model the readers find wrong otherwise, or a main set that fails
The counts by verdict and by class of fault are printed; the faults are listed, and written with
every run's verdict to <out>/sweep.json. Exit 1 when there is a fault that known-faults.txt (beside
this script: "<FAMILY> <code> <variant>" a line, each with the reason it is not mended yet) does not
list; a listed one counts as "known fault". Runs of an identical output (a value no code reads) are
judged once.
"""
import argparse
import concurrent.futures
import hashlib
import json
import math
import os
import random
import re
import subprocess
import sys
from collections import Counter, defaultdict
from decimal import Decimal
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
# A solid whose volume is within this share of its box's largest side, cubed, of zero has no volume the
# kernel can tell from nothing (a model's solids are a few mm to a few m; the kernel's volumes are good
# to about 1e-12 of that).
ZERO_VOLUME = 1e-12
# The "user" share's draws on each set: runs with every length times its own factor within ALL_LENGTHS,
# runs with one length, picked at random, times a factor within ONE_LENGTH, and runs with two lengths,
# picked at random, each times a factor of its own within TWO_LENGTHS.
# How far the solids of a STEP file may reach past the box the runner reports for them, as a share of
# its largest side: OpenCASCADE's boxes stand a little out of the faces they hold.
REPORTED_BOX = 1e-3
USER_ALL_DRAWS, USER_ONE_DRAWS, USER_TWO_DRAWS = 12, 8, 8
ALL_LENGTHS, ONE_LENGTH, TWO_LENGTHS = (0.8, 1.25), (0.5, 2.0), (0.67, 1.5)
# The kinds of user sizes, by which the summary counts its shares.
EVERY_LENGTH, ONE_VALUE, TWO_VALUES = "every length", "one value", "two values"
NAMES_A_VALUE = re.compile(r"V\(\d+\)|\b[A-Za-z][A-Za-z0-9_()./+*-]* ?(=|<|>|<=|>=) ?-?\d")


class Sweep:
    """A family's .sweep file: its sets, the values that are not lengths, its edges and whether its
    model is its parts-list point alone."""

    def __init__(self, path):
        self.family = path.stem
        self.folder = path.parent
        self.sets, self.not_lengths, self.edges, self.parts_list_point = [], set(), [], False
        for raw in path.read_text().splitlines():
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            word, _, rest = line.partition(" ")
            if word == "set":
                name, _, codes = rest.partition(":")
                self.sets.append((name.strip(), [int(c) for c in codes.split()]))
            elif word == "not-lengths":
                self.not_lengths.update(int(k) for k in rest.split())
            elif word == "edge":
                k, _, values = rest.partition(":")
                self.edges += [(int(k), v) for v in values.split()]
            elif word == "parts-list-point":
                self.parts_list_point = True
            else:
                raise SystemExit(f"{path}: unknown line: {raw}")

    def values(self, name):
        return (self.folder / f"{name}.values").read_text()


VALUE_LINE = re.compile(r"^(\s*V\((\d+)\)\s*=\s*)([-+0-9.eE]+)", flags=re.M)


def scaled(text, factor, not_lengths):
    def one(m):
        k = int(m.group(2))
        if k in not_lengths or k in UNSCALED:
            return m.group(0)
        return f"{m.group(1)}{float(m.group(3)) * factor!r}"

    return VALUE_LINE.sub(one, text)


def number(x):
    return f"{x:g}"


def generic_edges(text):
    """Every value of the set from V(11) on, one at a time, at 0, 0.001 and four times its value."""
    values = {}
    for m in VALUE_LINE.finditer(text):
        values[int(m.group(2))] = float(m.group(3))
    for k, v in sorted(values.items()):
        if k < 11:
            continue
        for edge in (0.0, 0.001, 4 * v):
            if edge != v:
                yield k, number(edge)


def catalog_size(written, factor):
    """The value written times `factor`, rounded as a catalog gives its sizes: to 0.5 where the value is
    whole, else to its own last decimal; never to 0 (which means "none")."""
    step = Decimal(1).scaleb(Decimal(written).as_tuple().exponent)
    step = Decimal("0.5") if step >= 1 else step
    size = (Decimal(repr(float(written) * factor)) / step).quantize(Decimal(1)) * step
    if size == 0:
        size = step.copy_sign(Decimal(written))
    return number(float(size))


def user_sizes(text, sweep, rng):
    """The "user" share's variants of a set: (label, {k: value}) of USER_ALL_DRAWS runs with every length
    (a value from V(11) on other than 0 and not in not-lengths) times its own factor within ALL_LENGTHS,
    of USER_ONE_DRAWS runs with one length times a factor within ONE_LENGTH and of USER_TWO_DRAWS runs
    with two lengths at once, each times its own factor within TWO_LENGTHS. Each factor is drawn evenly
    on a log scale, so that a size is as often smaller as larger."""
    lengths = {int(m.group(2)): m.group(3) for m in VALUE_LINE.finditer(text)
               if int(m.group(2)) >= 11 and int(m.group(2)) not in sweep.not_lengths | UNSCALED
               and float(m.group(3)) != 0}

    def factor(span):
        return math.exp(rng.uniform(math.log(span[0]), math.log(span[1])))

    seen = set()
    for i in range(USER_ALL_DRAWS):
        changes = {k: catalog_size(v, factor(ALL_LENGTHS)) for k, v in sorted(lengths.items())}
        changes = {k: v for k, v in changes.items() if float(v) != float(lengths[k])}
        if changes:
            yield f"sizes{i + 1}", changes
    keys = sorted(lengths)
    for _ in range(USER_ONE_DRAWS if keys else 0):
        k = rng.choice(keys)
        v = catalog_size(lengths[k], factor(ONE_LENGTH))
        if float(v) != float(lengths[k]) and (k, v) not in seen:
            seen.add((k, v))
            yield f"V{k}={v}", {k: v}
    for _ in range(USER_TWO_DRAWS if len(keys) > 1 else 0):
        pair = sorted(rng.sample(keys, 2))
        changes = {k: catalog_size(lengths[k], factor(TWO_LENGTHS)) for k in pair}
        if all(float(v) != float(lengths[k]) for k, v in changes.items()) and tuple(changes.items()) not in seen:
            seen.add(tuple(changes.items()))
            yield ",".join(f"V{k}={v}" for k, v in changes.items()), changes


def size_kind(r):
    """The kind of a user size: every length moved, one value or two values; None for other runs."""
    if not r["changed"]:
        return None
    if r["variant"].startswith("sizes"):
        return EVERY_LENGTH
    return {1: ONE_VALUE, 2: TWO_VALUES}.get(len(r["changed"]))


def with_changes(text, changes):
    return text + "".join(f"\nV({k}) = {v}" for k, v in changes.items()) + "\n"


def variants(text, sweep, share, rng=None):
    """(label, values, the values changed {k: value} or None, the scale or None) of each run."""
    if share in ("all", "edges", "user"):
        yield "main", text, None, None
    if share == "user":
        for label, changes in user_sizes(text, sweep, rng):
            yield label, with_changes(text, changes), changes, None
        return
    if share != "edges":
        factors = (0.1, 10) if share.startswith("ci") else (0.01, 0.1, 10, 100)
        for f in factors:
            yield f"x{f:g}", scaled(text, f, sweep.not_lengths), None, f
    edges = sweep.edges if share == "all" else list(generic_edges(text)) if share == "edges" else []
    seen = set()
    for k, v in edges:
        label = f"V{k}={v}"
        if label not in seen:
            seen.add(label)
            yield label, with_changes(text, {k: v}), {k: v}, None


def value_files(sweep):
    """The "values" share: every value file of the family as it is, in the model codes its sets run."""
    codes = sorted({c for _, cs in sweep.sets for c in cs if c // 10 == 1})
    files = [sweep.folder / f"{sweep.family}.values", *sorted(sweep.folder.glob(f"{sweep.family}-*.values"))]
    return [(f.stem, codes) for f in files if f.exists() and codes]


def share_codes(codes, share):
    """The codes of a set the share runs."""
    if share.startswith("ci"):
        keep = {next((c for c in codes if c // 10 != 1), None)}
        if share == "ci":
            keep.add(next((c for c in codes if c // 10 == 1), None))
        return [c for c in codes if c in keep]
    return codes


def ci_runs(sweeps):
    """The runs of ci-runs.txt: "<FAMILY> <code> <set> <k>=<value>[,<k>=<value>]..." a line."""
    runs = []
    for raw in (Path(__file__).parent / "ci-runs.txt").read_text().splitlines():
        fields = raw.split("#", 1)[0].split()
        if len(fields) != 4 or fields[0] not in sweeps:
            continue
        family, code, name, change = fields
        changes = {int(k): v for k, _, v in (c.partition("=") for c in change.split(","))}
        sweep = sweeps[family]
        runs.append(run_of(sweep, name, ci_label(changes), int(code), with_changes(sweep.values(name), changes),
                           changes, None))
    return runs


def ci_label(changes):
    """A ci row's name, and its folder's: its values, or where they would make a name longer than a
    file system takes (a row of every length), how many they are and a digest of them."""
    label = ",".join(f"V{k}={v}" for k, v in changes.items())
    if len(label) <= 120:
        return label
    return f"{len(changes)}values-{hashlib.sha1(label.encode()).hexdigest()[:12]}"


def run_of(sweep, name, label, code, values, changed, factor):
    return {"family": sweep.family, "set": name, "variant": label, "code": code, "values": values,
            "changed": {k: float(v) for k, v in changed.items()} if changed else None, "factor": factor,
            "parts_list_point": sweep.parts_list_point, "not_lengths": sweep.not_lengths | UNSCALED}


def plan(share, family_filter, only_codes=None, seed=0):
    sweeps = {}
    for path in sorted(ROOT.glob("partsprograms/*/tests/data/*.sweep")):
        if not family_filter or re.search(family_filter, path.stem):
            sweeps[path.stem] = Sweep(path)
    runs = []
    for sweep in sweeps.values():
        if share == "values":
            for name, codes in value_files(sweep):
                runs += [run_of(sweep, name, name, code, sweep.values(name), None, None) for code in codes]
            continue
        for name, codes in sweep.sets:
            text = sweep.values(name)
            # Each set draws from a generator of its own, so that a run of one family repeats its draws
            # in a run of all of them with the same seed.
            rng = random.Random(f"{seed}:{sweep.family}:{name}")
            for label, values, changed, factor in variants(text, sweep, share, rng):
                runs += [run_of(sweep, name, label, code, values, changed, factor)
                         for code in share_codes(codes, share) if not only_codes or code in only_codes]
    if share.startswith("ci"):
        runs += ci_runs(sweeps)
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
    # Each batch writes its verdicts into a file of its own: a batch writing into a pipe that is not
    # being read would stop once the pipe is full, and the batches would run one after another.
    procs = []
    for i, lines in enumerate(lists):
        if not lines:
            continue
        path = out / f"batch-{i}.txt"
        path.write_text("\n".join(lines) + "\n")
        verdicts = (out / f"batch-{i}.out").open("w")
        procs.append((subprocess.Popen([str(bin_dir / "meru-partrun"), "--batch", str(bin_dir / "libTivrend.so"),
                                        str(path)], stdout=verdicts), verdicts))
    for p, verdicts in procs:
        p.wait()
        verdicts.close()
        for line in Path(verdicts.name).read_text().splitlines():
            verdict, _, name = line.strip().partition(" ")
            if name in by_name:
                by_name[name]["ran"] = verdict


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
    their box, solids inside out, solids of zero volume, groups of touching solids]} of the files it
    reported on whole, and the exit code ("timeout" when it hung). A process that did not end by itself
    (a crash, a hang) has reported whole only the files before the one it was reading."""
    try:
        done = subprocess.run([str(bin_dir / "meru_occtcheck"), "--groups", *files], capture_output=True, text=True,
                              errors="replace", timeout=600 + 60 * len(files))
        stdout, code = done.stdout, done.returncode
    except subprocess.TimeoutExpired as e:
        stdout, code = e.stdout or "", "timeout"
        if isinstance(stdout, bytes):
            stdout = stdout.decode(errors="replace")
    facts, started, volume = {}, [], None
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
        fact = facts.setdefault(current, [0, 0, "", 0.0, None, 0, 0, 0])
        if word == "solid":
            fields = rest.split()
            fact[1] += 1
            fact[0] += fields[0] == "1"
            volume = float(fields[1]) if len(fields) > 1 else 0.0
            fact[3] += abs(volume)
            fact[5] += volume < 0
        elif word == "box":
            box = [float(v) for v in rest.split()]
            side = max(hi - lo for lo, hi in zip(box[:3], box[3:]))
            if volume is not None and abs(volume) <= ZERO_VOLUME * side ** 3:
                # No volume to speak of, of either sign: flat, not inside out.
                fact[6] += 1
                fact[5] -= volume < 0
            volume = None
            fact[4] = box if fact[4] is None else [*map(min, fact[4][:3], box[:3]), *map(max, fact[4][3:], box[3:])]
        elif word == "groups":
            fact[7] = int(rest)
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
                facts[f] = [0, 0, f"meru_occtcheck {ending(code)} on it", 0.0, None, 0, 0, 0]
        return facts

    chunks = [files[i:i + 20] for i in range(0, len(files), 20)]
    facts = {}
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for part in pool.map(batch, chunks):
            facts.update(part)
    return facts


# The classes of a runner's failure (the part's status 0, not delivered), by the words of its message,
# in the order they are looked for.
FAILURE_CLASSES = (("inside out", "inside out"), ("does not close", "open solid"), ("do not close", "open solid"),
                   ("holds no solid", "no solid"), ("past the box reported", "box differs"), ("the kernel reported", "kernel message"),
                   ("came out", "piece dropped"), ("built no solid", "piece dropped"), ("a sliver", "piece dropped"))


def fault(r, kind, why):
    r["verdict"], r["class"], r["why"] = "fault", kind, why


def at_none(r):
    return bool(r["changed"]) and 0 in r["changed"].values()


def reported_box(model):
    """The box the runner reports for a model's solids together; None without one."""
    boxes = [s["box"] for s in model.get("solids", []) if s.get("box")]
    if not boxes:
        return None
    return [*(min(b[k] for b in boxes) for k in range(3)), *(max(b[k] for b in boxes) for k in range(3, 6))]


def past_box(box, reported):
    """How far the box reaches past the reported one, as a share of the reported one's largest side; 0
    where either is missing."""
    if not box or not reported:
        return 0.0
    size = max(hi - lo for lo, hi in zip(reported[:3], reported[3:])) or 1.0
    return max(0.0, *(lo - b for lo, b in zip(reported[:3], box[:3])), *(b - hi for hi, b in zip(reported[3:], box[3:]))) / size


def judge_report(r):
    """The verdict from the runner's report alone; the run is left without one where its output is to
    be read (r["dxf"] or r["step"] set)."""
    if r.get("ran") != "report":
        fault(r, "crash", {"timeout": "timed out", "crash": "crashed"}.get(r.get("ran"), f"exit {r.get('ran', 'none')}"))
        return
    rep = json.loads(Path(r["out"] + ".json").read_text())
    err = Path(r["out"] + ".err").read_text(errors="replace") if Path(r["out"] + ".err").exists() else ""
    said = " ".join(line for line in err.splitlines() if line.startswith("["))
    r["status"] = rep["status"]
    model = rep.get("model") or {}
    r["solids"] = len(model.get("solids", [])) if r["code"] // 10 == 1 else None
    r["note"] = rep.get("note", "")
    r["report_box"] = reported_box(model)
    if rep["status"] == 3:
        r["verdict"], r["why"] = "not served", ""
    elif rep["status"] != 0:
        if NAMES_A_VALUE.search(said):
            r["verdict"], r["why"] = "refused", said[:300]
        else:
            fault(r, "fails at 0" if at_none(r) else "refusal names no value",
                  said[:300] or f"status {rep['status']} with no message")
    elif "failure" in rep:
        kind = next((k for words, k in FAILURE_CLASSES if words in rep["failure"]), None)
        if kind is None or (at_none(r) and kind in ("piece dropped", "kernel message")):
            kind = "fails at 0" if at_none(r) else "failure names no value"
        fault(r, kind, f"failed part: {rep['failure']}"[:400])
    elif rep.get("kernel_message_boxes"):
        fault(r, "kernel message", f"delivered with kernel messages: {rep.get('kernel_messages', '').strip()}")
    elif "dxf" in rep:
        r["dxf"] = r["out"] + ".dxf"
    elif "step" in rep:
        r["step"], r["step_solids"] = r["out"] + ".stp", rep.get("step_solids", 0)
    elif r["code"] // 10 == 1 and not model.get("solids"):
        if r["parts_list_point"]:
            r["verdict"], r["why"] = "drawn", "no solids, no STEP file"
        else:
            fault(r, "no solid", "a model without a solid, and the family's model is not its parts-list point")
    else:
        fault(r, "drawing wrong", "status 0 but nothing written")


def output_key(path):
    """What a reader's verdict on the file depends on: its bytes (a STEP file's from its data on, after
    the header's date)."""
    data = Path(path).read_bytes()
    if path.endswith(".stp"):
        data = data[data.find(b"DATA;"):]
    return hashlib.sha1(data).hexdigest()


def verdicts(runs, bin_dir, jobs):
    for r in runs:
        judge_report(r)
    # Each distinct output is read once; the runs of an identical one share its verdict.
    dxfs, steps = {}, {}
    for r in runs:
        if r.get("dxf"):
            dxfs.setdefault(output_key(r["dxf"]), []).append(r)
        elif r.get("step"):
            steps.setdefault(output_key(r["step"]), []).append(r)
    with concurrent.futures.ProcessPoolExecutor(jobs) as pool:
        groups = list(dxfs.values())
        for group, (why, box) in zip(groups, pool.map(judge_dxf, [g[0]["dxf"] for g in groups], chunksize=8)):
            for r in group:
                if why:
                    fault(r, "drawing wrong", why)
                else:
                    r["verdict"], r["why"], r["box"] = "drawn", "", box
    groups = list(steps.values())
    facts = judge_steps(bin_dir, [g[0]["step"] for g in groups], jobs)
    for group in groups:
        valid, count, error, volume, box, inside_out, flat, touching = facts.get(group[0]["step"],
                                                                                 [0, 0, "not read", 0.0, None, 0, 0, 0])
        for r in group:
            r["volume"], r["box"], r["groups"] = volume, box, touching
            if error:
                fault(r, "drawing wrong", f"OpenCASCADE: {error}")
            elif count != r["step_solids"]:
                fault(r, "drawing wrong", f"{count} solids in the file, the report says {r['step_solids']}")
            elif valid != count:
                fault(r, "open solid", f"{count - valid} of {count} solids not valid")
            elif inside_out:
                fault(r, "inside out", f"{inside_out} of {count} solids inside out (of negative volume)")
            elif flat:
                fault(r, "zero volume", f"{flat} of {count} solids of zero volume")
            elif past_box(box, r.get("report_box")) > REPORTED_BOX:
                fault(r, "box differs", f"OpenCASCADE's box {[round(v, 3) for v in box]} reaches past the "
                      f"reported {[round(v, 3) for v in r['report_box']]}")
            else:
                r["verdict"], r["why"] = "drawn", ""


def judge_counts(runs):
    """Holds each drawn model against its main run: a model of lengths scaled has as many solids as its
    main run (in the kernel and in the STEP file); one whose run made a length other than 0 different
    has no fewer, unless the runner's message names the piece it goes without."""
    mains = {(r["family"], r["set"], r["code"]): r for r in runs if r["variant"] == "main" and r.get("verdict") == "drawn"}
    for r in runs:
        main = mains.get((r["family"], r["set"], r["code"]))
        if r.get("verdict") != "drawn" or not main or r is main or r["code"] // 10 != 1:
            continue
        counts = (r.get("solids"), r.get("step_solids", 0))
        before = (main.get("solids"), main.get("step_solids", 0))
        told = f" ({r['note']})" if r.get("note") else ""
        if r.get("factor") and counts[0] != before[0]:
            fault(r, "scale changes", f"{counts[0]} solids ({counts[1]} in the STEP file) against the main set's "
                  f"{before[0]} ({before[1]}){told}")
        elif r.get("factor") and counts != before:
            # The same solids, one of them in more or fewer pieces: a cut that a constant of the family's
            # construction places (a fixed overhang) may rightly reach across a piece at another size;
            # a piece that is a sliver the runner has already refused.
            r["verdict"] = "off scale"
            r["why"] = f"{counts[1]} solids in the STEP file against the main set's {before[1]} ({counts[0]} in the model)"
        elif r.get("changed") and not at_none(r) and set(r["changed"]) - set(r.get("not_lengths", ())) \
                and not r.get("note") and (counts[0] < before[0] or counts[1] < before[1]):
            fault(r, "solids lost", f"{counts[0]} solids ({counts[1]} in the STEP file) against the main set's "
                  f"{before[0]} ({before[1]}), without a message")
        elif r.get("groups", 0) > main.get("groups", 0):
            fault(r, "piece apart", f"its solids fall into {r['groups']} groups standing apart from each other, "
                  f"the main set's into {main.get('groups', 0)}{told}")


def judge_main_groups(runs):
    """A main run's model whose own solids fall into more than one group standing apart is a piece
    apart (the other runs are held against it: judged after them)."""
    for r in runs:
        if r["variant"] == "main" and r.get("verdict") == "drawn" and r["code"] // 10 == 1 and r.get("groups", 0) > 1:
            fault(r, "piece apart", f"the set's own solids fall into {r['groups']} groups standing apart from each other")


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
        if r.get("verdict") != "drawn" or not main or not r.get("factor"):
            continue
        factor = r["factor"]
        model = r["code"] // 10 == 1
        if not model and factor < 1:
            continue  # a small drawing is mostly its drafting marks, which keep their size
        off = off_scale(r, main, factor)
        if off and (off[0] > (MODEL_BOX if model else VIEW_BOX) or off[1] > MODEL_VOLUME):
            r["verdict"] = "off scale"
            r["why"] = f"box off by {off[0]:.1%} of its size" + (f", volume by {off[1]:.1%}" if off[1] else "")


def changes_text(changes):
    return " ".join(f"V({k})={number(v)}" for k, v in sorted(changes.items()))


def refused_share(runs):
    """How many of the runs a family serves are refused, and how many fail, as text."""
    served = [r for r in runs if r["verdict"] != "not served"]
    if not served:
        return "none served"
    refused = sum(r["verdict"] == "refused" for r in served)
    failed = sum(r["verdict"] in ("fault", "known fault") for r in served)
    return f"{refused}/{len(served)} refused ({refused / len(served):.1%})" + (f", {failed} failed" if failed else "")


def answers(runs):
    """Each user size ((family, set, variant): {code: "refused" or "drawn"}) by the answer of each code
    that served it and was judged sound (a drawn run off scale is drawn)."""
    sizes = defaultdict(dict)
    for r in runs:
        if size_kind(r) and r["verdict"] in ("refused", "drawn", "off scale"):
            sizes[(r["family"], r.get("set"), r["variant"])][r.get("code")] = \
                "refused" if r["verdict"] == "refused" else "drawn"
    return sizes


def mixed_answers(runs):
    """The user sizes some codes of a family refuse and others draw: one size, two answers."""
    return {size: codes for size, codes in answers(runs).items() if len(set(codes.values())) > 1}


def share_lines(runs):
    """For each family the share of its user sizes refused, by kind (every length, one value, two values),
    its faults by class and how many of its sizes its codes answer differently; then the same over all
    families."""
    by_family = defaultdict(list)
    for r in runs:
        by_family[r["family"]].append(r)
    lines = []
    for family, mine in [*sorted(by_family.items()), ("all families", runs)]:
        kinds = [f"{kind}: {refused_share([r for r in mine if size_kind(r) == kind])}"
                 for kind in (EVERY_LENGTH, ONE_VALUE, TWO_VALUES)]
        faults = Counter(r["class"] for r in mine if r["verdict"] in ("fault", "known fault"))
        mixed = len(mixed_answers(mine))
        lines.append(f"{family}: " + "; ".join(kinds) + "".join(f"; {c} {n}" for c, n in sorted(faults.items())) +
                     (f"; {mixed} of {len(answers(mine))} sizes refused in some codes and drawn in others"
                      if mixed else ""))
    return lines


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--bin", required=True, type=Path)
    ap.add_argument("--out", type=Path)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--share", choices=("all", "edges", "user", "ci", "ci-views", "values"), default="all")
    ap.add_argument("--seed", type=int, help="the user share's draws (a run prints the seed it drew)")
    ap.add_argument("--family", default="")
    ap.add_argument("--code", type=int, action="append", help="run only this view code (may be given again)")
    ap.add_argument("--rejudge", action="store_true", help="judge the runs an earlier sweep left in --out again")
    a = ap.parse_args()
    # Without the mesh-Boolean worker every model with a Boolean comes out empty: a fault of the
    # build, not of the families.
    missing = [p for p in ("meru-partrun", "meru_occtcheck", "merucadc") if not (a.bin / p).exists()]
    if missing and not a.rejudge:
        raise SystemExit(f"{a.bin}: {', '.join(missing)} not built")
    out = a.out or Path(tempfile.mkdtemp(prefix="sweep-"))
    out.mkdir(parents=True, exist_ok=True)
    seed = a.seed if a.seed is not None else random.SystemRandom().randrange(10 ** 6)
    if a.share == "user":
        print(f"seed {seed} (--seed {seed} repeats these sizes)", flush=True)
    runs = plan(a.share, a.family, a.code, seed)
    if a.rejudge:
        for r in runs:
            r["out"] = str(out.resolve() / r["family"] / r["set"] / r["variant"] / f"{r['family']}-{r['code']}")
            r["ran"] = "report" if Path(r["out"] + ".json").exists() else "none"
    else:
        execute(runs, a.bin.resolve(), out.resolve(), a.jobs)
    verdicts(runs, a.bin.resolve(), a.jobs)
    judge_counts(runs)
    judge_scale(runs)
    judge_main_groups(runs)
    (out / "sweep.json").write_text(json.dumps(
        [{k: r.get(k) for k in ("family", "set", "variant", "code", "changed", "status", "verdict", "class", "why",
                                "box", "volume")}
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
    faults = [r for r in runs if r["verdict"] == "fault"]
    for r in faults + [r for r in runs if r["verdict"] == "off scale"]:
        kind = f" [{r['class']}]" if r["verdict"] == "fault" else ""
        sizes = f" ({changes_text(r['changed'])})" if size_kind(r) == EVERY_LENGTH else ""
        print(f"{r['verdict']}{kind}: {r['family']} {r['code']} {r['set']} {r['variant']}{sizes}: {r['why']}")
    if a.share == "user":
        for (family, name, variant), codes in sorted(mixed_answers(runs).items()):
            by = {answer: " ".join(str(c) for c, a in sorted(codes.items()) if a == answer) for answer in codes.values()}
            print(f"two answers: {family} {name} {variant}: refused in {by['refused']}, drawn in {by['drawn']}")
        print("\n".join(share_lines(runs)))
    families = len({r["family"] for r in runs})
    print(f"sweep ({a.share}): {len(runs)} runs of {families} families: " +
          ", ".join(f"{v} {n}" for v, n in sorted(Counter(r["verdict"] for r in runs).items())) +
          f"; outputs in {out}")
    if faults:
        print("faults by class: " + ", ".join(f"{c} {n}" for c, n in sorted(Counter(r["class"] for r in faults).items())))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

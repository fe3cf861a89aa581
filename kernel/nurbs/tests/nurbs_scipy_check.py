"""Independent evaluation of NURBS curves and surfaces with scipy's BSpline.

Reads the JSON written by the kernel test (knots, homogeneous controls and the kernel's points and
derivatives), evaluates the homogeneous B-splines with scipy in double precision, applies the
quotient rule and compares. Exit status 0 when every value agrees within 1e-5 (relative for
values larger than 1), 1 otherwise.
"""
import json
import sys

import numpy as np
from scipy.interpolate import BSpline

TOLERANCE = 1e-5


def curve_derivatives(curve, u):
    t = np.array(curve["knots"])
    c = np.array(curve["controls"])
    p = curve["degree"]
    A = [BSpline(t, c, p)(u, nu=k) for k in range(3)]
    w = [a[3] for a in A]
    C0 = A[0][:3] / w[0]
    C1 = (A[1][:3] - w[1] * C0) / w[0]
    C2 = (A[2][:3] - 2 * w[1] * C1 - w[2] * C0) / w[0]
    return [C0, C1, C2]


def surface_homogeneous(surface, u, v, k, l):
    nu, nv = surface["nu"], surface["nv"]
    net = np.array(surface["controls"]).reshape(nv, nu, 4)  # [j][i]
    tu, tv = np.array(surface["uknots"]), np.array(surface["vknots"])
    columns = np.array([BSpline(tu, net[j], surface["udegree"])(u, nu=k) for j in range(nv)])
    return BSpline(tv, columns, surface["vdegree"])(v, nu=l)


def surface_derivatives(surface, u, v):
    A = {(k, l): surface_homogeneous(surface, u, v, k, l) for k in range(3) for l in range(3) if k + l <= 2}
    w = {key: a[3] for key, a in A.items()}
    S = {}
    S[0, 0] = A[0, 0][:3] / w[0, 0]
    S[1, 0] = (A[1, 0][:3] - w[1, 0] * S[0, 0]) / w[0, 0]
    S[0, 1] = (A[0, 1][:3] - w[0, 1] * S[0, 0]) / w[0, 0]
    S[2, 0] = (A[2, 0][:3] - 2 * w[1, 0] * S[1, 0] - w[2, 0] * S[0, 0]) / w[0, 0]
    S[0, 2] = (A[0, 2][:3] - 2 * w[0, 1] * S[0, 1] - w[0, 2] * S[0, 0]) / w[0, 0]
    S[1, 1] = (A[1, 1][:3] - w[1, 0] * S[0, 1] - w[0, 1] * S[1, 0] - w[1, 1] * S[0, 0]) / w[0, 0]
    return S


def compare(label, ours, reference, failures):
    ours = np.array(ours)
    scale = max(1.0, float(np.max(np.abs(reference))))
    error = float(np.max(np.abs(ours - reference))) / scale
    if error > TOLERANCE:
        failures.append(f"{label}: kernel {ours.tolist()} scipy {reference.tolist()} (error {error:.3g})")
    return error


def main():
    data = json.load(open(sys.argv[1]))
    failures = []
    worst = 0.0
    count = 0
    for ci, curve in enumerate(data["curves"]):
        for s in curve["samples"]:
            reference = curve_derivatives(curve, s["u"])
            for order in range(3):
                worst = max(worst, compare(f"curve {ci} u={s['u']} order {order}", s["d"][order], reference[order],
                                           failures))
                count += 1
    for si, surface in enumerate(data["surfaces"]):
        for s in surface["samples"]:
            reference = surface_derivatives(surface, s["u"], s["v"])
            for key, value in s["d"].items():
                k, l = int(key[0]), int(key[1])
                worst = max(worst, compare(f"surface {si} ({s['u']}, {s['v']}) d{k}{l}", value, reference[k, l],
                                           failures))
                count += 1
    print(f"{count} values compared, largest scaled difference {worst:.3g}")
    for f in failures[:20]:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

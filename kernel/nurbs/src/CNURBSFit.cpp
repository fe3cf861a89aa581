// Local cubic fitting through a sequence of points: centripetal parameters and blended tangents,
// then one cubic Bezier segment between two of the points.
#include <cmath>

#include "CBRepNURBSCurve.h"
#include "CNURBS.h"

namespace {
// An absolute limit, not scaled to the model: it bounds sums of cross product lengths, chord
// lengths, distances to the chord and dot products alike.
constexpr double kSmall = 0.00001;
constexpr double kNormalLength = 0.0001;

CBRepPoint cross(const CBRepPoint& a, const CBRepPoint& b) { return CrossProduct(a, b); }

double distanceToLine(const CBRepPoint& p, const CBRepPoint& a, const CBRepPoint& b) {
    CBRepPoint foot;
    ProjectPointOnLine(a, b - a, p, foot);
    return (p - foot).Length();
}
}  // namespace

// params is appended to while the other outputs are reset, so it has to arrive empty for its index
// k to belong to Q[k]. An empty Q leaves every output as it was.
void CNURBS::EstimateTangents(const std::vector<CBRepPoint>& Q, std::vector<double>& params, std::vector<double>& alpha,
                              std::vector<CBRepPoint>& T, std::vector<CBRepPoint>& V, std::vector<CBRepPoint>& S,
                              std::vector<double>& L) {
    if (Q.empty()) return;
    const int n = int(Q.size()) - 1;
    alpha.assign(n + 1, 0.5);
    T.assign(n + 1, CBRepPoint());
    V.assign(n + 1, CBRepPoint());
    S.assign(n + 1, CBRepPoint());
    L.assign(n + 1, 0.0);

    double D = 0;
    std::vector<double> c(n + 1, 0.0);
    // Centripetal spacing takes the square root of each chord: chords of 1 and 4 give c = 1 and 2,
    // D = 3 and the parameters 0, 1/3, 1.
    for (int k = 1; k <= n; ++k) D += c[k] = std::sqrt((Q[k] - Q[k - 1]).Length());
    params.push_back(0);
    for (int k = 1; k < n; ++k) params.push_back(params.back() + (D > 0 ? c[k] / D : 0));
    if (n > 0) params.push_back(1);

    std::vector<CBRepPoint> q(n + 4);
    for (int k = 1; k <= n; ++k) q[k + 1] = Q[k] - Q[k - 1];
    if (n >= 2) {
        // Two extrapolated differences at either end give the first and last points the four
        // neighbours that the loop below reads for each point.
        q[1] = q[2] * 2 - q[3];
        q[0] = q[1] * 2 - q[2];
        q[n + 2] = q[n + 1] * 2 - q[n];
        q[n + 3] = q[n + 2] * 2 - q[n + 1];
    } else if (n == 1) {  // a single chord: every difference is that chord
        q[0] = q[1] = q[3] = q[4] = q[2];
    }
    for (int k = 0; k <= n; ++k) {
        const double a = cross(q[k], q[k + 1]).Length(), b = cross(q[k + 2], q[k + 3]).Length();
        // When only the two chords before the point are in line, a is 0 and V follows the incoming
        // chord. When all four are, 0.5 averages the neighbours and avoids 0/0.
        alpha[k] = std::fabs(a + b) < kSmall ? 0.5 : a / (a + b);
        V[k] = q[k + 1] * (1 - alpha[k]) + q[k + 2] * alpha[k];
        const double length = V[k].Length();
        T[k] = length > 0 ? V[k] / length : V[k];
    }
    for (int k = 1; k <= n; ++k) L[k] = L[k - 1] + (Q[k] - Q[k - 1]).Length();
    S[0] = V[0];
    S[n] = V[n];
    for (int k = 1; k < n; ++k) {
        const double before = L[k] - L[k - 1];
        S[k] = std::fabs(before) < kSmall ? V[k] : V[k] * ((L[k + 1] - L[k]) / before);
    }
}

// Expects s < e. The search is only for the lengths along the two end tangents, and the last check
// can return false after inner1 and inner2 have been written.
bool CNURBS::FitCubicSegment(const CubicFit& f, CBRepPoint& inner1, CBRepPoint& inner2) {
    const int s = f.s, e = f.e;
    const CBRepPoint& Qs = f.Q[s];
    const CBRepPoint& Qe = f.Q[e];
    if (e == s + 1) {
        inner1 = Qs + f.T[s] * (f.V[s].Length() / 3);
        inner2 = Qe - f.T[e] * (f.V[e].Length() / 3);
        return true;
    }
    bool straight = true;
    for (int k = s + 1; k < e && straight; ++k) straight = distanceToLine(f.Q[k], Qs, Qe) < kSmall;
    if (straight) {
        inner1 = (Qs * 2 + Qe) / 3;
        inner2 = (Qs + Qe * 2) / 3;
        return true;
    }

    const CBRepPoint chord = Qe - Qs;
    CBRepPoint N = cross(chord, f.T[s]);
    if (N.Length() < kNormalLength) N = cross(chord, Qs + f.T[s] - Qe);
    if (N.Length() < kNormalLength) N = cross(f.T[s], Qs + f.T[s] - Qe);
    if (N.Length() < kNormalLength) return false;
    N.Normalize();

    double alphaSum = 0, betaSum = 0;
    double t = 0;
    for (int k = s + 1; k < e; ++k) {
        t += (f.t[k] - f.t[k - 1]) / (f.t[e] - f.t[s]);
        const CBRepPoint H = f.T[s] * (3 * (1 - t) * (1 - t) * t);
        const CBRepPoint F = f.T[e] * (3 * (1 - t) * t * t);
        // What the end points alone contribute is taken off, leaving H·a + F·b = R. At t = 0.5, Qs
        // and Qe weigh 0.5 each and the tangents 0.375.
        const CBRepPoint R = f.Q[k] - Qs * ((1 - t) * (1 - t) * (1 + 2 * t)) - Qe * (t * t * (3 - 2 * t));
        const bool planar = std::fabs((f.Q[k] - Qs) * N) < kSmall && std::fabs(f.T[e] * N) < kSmall;
        double a, b;
        if (planar) {
            const double det = H.X() * F.Y() - H.Y() * F.X();
            if (std::fabs(det) < 1e-6) return false;
            a = (R.X() * F.Y() - R.Y() * F.X()) / det;
            b = (H.X() * R.Y() - H.Y() * R.X()) / det;
        } else {
            // With both tangents in one plane the whole cubic stays in it, so a point off that
            // plane cannot be reached.
            if (std::fabs(f.T[e] * N) < kSmall) return false;
            // Least squares in space: the coefficients that bring H·a + F·b nearest to R.
            const double hh = H * H, hf = H * F, ff = F * F, hr = H * R, fr = F * R;
            const double det = hh * ff - hf * hf;
            if (std::fabs(det) < 1e-12) return false;
            a = (hr * ff - fr * hf) / det;
            b = (hh * fr - hf * hr) / det;
        }
        alphaSum += a;
        betaSum += b;
    }
    const double count = e - s - 1;
    // The mean b carries its own sign and is therefore added, where the two-point case subtracts a
    // length.
    inner1 = Qs + f.T[s] * (alphaSum / count);
    inner2 = Qe + f.T[e] * (betaSum / count);
    const CBRepNURBSCurve segment(Qs, inner1, inner2, Qe, -1);
    // Averaged lengths need not suit any single point, so each one is measured against the
    // finished segment.
    for (int k = s + 1; k < e; ++k) {
        float u = 0;
        CBRepPoint foot;
        segment.ProjectPoint(f.Q[k], u, foot);
        if ((f.Q[k] - foot).Length() > f.tolerance) return false;
    }
    return true;
}

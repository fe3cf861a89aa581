// Point inversion on a surface: closed forms for the analytic kinds (the angles turned into
// parameters on the unit circles, whose parametrisation is that of the revolved surfaces), Newton
// iteration on the squared distance for free surfaces and for cones whose closed form misses.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "CBRepNURBSSurface.h"
#include "CNURBS.h"

namespace {
constexpr double kTiny = 1e-10;
constexpr double kZero = 1e-5;
constexpr int kMaxIterations = 100;

bool inRange(double t) { return t > -0.0001 && t < 1.0001; }

CBRepPoint foot(const CBRepPoint& linePoint, const CBRepPoint& direction, const CBRepPoint& p) {
    CBRepPoint r;
    ProjectPointOnLine(linePoint, direction, p, r);
    return r;
}

// The foot of `point` on the line through `linePoint` along `direction`, without the check of the
// direction.
CBRepPoint footUnchecked(const CBRepPoint& point, const CBRepPoint& direction, const CBRepPoint& linePoint) {
    CBRepPoint r;
    ProjectPointOnLineUnchecked(point, direction, linePoint, r);
    return r;
}

float parameterOn(const CBRepNURBSCurve& circle, double a, double b) {
    float u = 0.0f;
    CBRepPoint onCircle;
    circle.ProjectPoint(CBRepPoint(a, b, 0), u, onCircle);
    return u;
}

// The whole unit circle's parameter of the point (a, b): its projection from the nearest of the circle's
// samples, taken once.
float unitCircleParameter(double a, double b) {
    static const CBRepNURBSCurve::Samples samples = theUnitCircle360.SamplePoints();
    const CBRepPoint p(a, b, 0);
    float u = 0.0f;
    CBRepPoint onCircle;
    theUnitCircle360.ProjectPointFrom(p, theUnitCircle360.SampleParameter(CBRepNURBSCurve::NearestSample(samples, p)),
                                      u, onCircle);
    return u;
}

float clampOrWrap(float t, float first, float last, bool closed) {
    if (!closed) return std::fmin(std::fmax(t, first), last);
    if (t < first) return last - (first - t);
    if (t > last) return first + (t - last);
    return t;
}
}  // namespace

void CBRepNURBSSurface::PointAt(CBRepPoint& point, float u, float v) const {
    point = CBRepPoint(0, 0, 0);
    if (!IsValid()) return;
    CNURBS::SurfacePoint(UKnotCount() - m_uDegree - 2, m_uDegree, m_uKnots.data(), VKnotCount() - m_vDegree - 2,
                         m_vDegree, m_vKnots.data(), m_controls.data(), u, v, point);
}

namespace {
// The span of t among the knots of a direction of the given degree, and its basis functions.
CBRepNURBSSurface::ParameterBasis basisOf(float t, int degree, const std::vector<float>& knots) {
    CBRepNURBSSurface::ParameterBasis b;
    b.span = CNURBS::FindSpan(int(knots.size()) - degree - 2, degree, t, knots.data());
    b.functions.resize(std::size_t(degree) + 1);
    CNURBS::BasisFunctions(b.span, t, degree, knots.data(), b.functions.data());
    return b;
}
}  // namespace

CBRepNURBSSurface::ParameterBasis CBRepNURBSSurface::UBasis(float u) const {
    return IsValid() ? basisOf(u, m_uDegree, m_uKnots) : ParameterBasis{};
}

CBRepNURBSSurface::ParameterBasis CBRepNURBSSurface::VBasis(float v) const {
    return IsValid() ? basisOf(v, m_vDegree, m_vKnots) : ParameterBasis{};
}

void CBRepNURBSSurface::PointAt(CBRepPoint& point, const ParameterBasis& u, const ParameterBasis& v) const {
    point = CBRepPoint(0, 0, 0);
    if (!IsValid()) return;
    double xyz[3];
    PointOfBases(xyz, u, v);
    point = CBRepPoint(xyz[0], xyz[1], xyz[2]);
}

void CBRepNURBSSurface::PointOfBases(double* xyz, const ParameterBasis& u, const ParameterBasis& v) const {
    CNURBS::SurfacePointOfBases(UKnotCount() - m_uDegree - 2, m_uDegree, u.span, u.functions.data(), m_vDegree, v.span,
                                v.functions.data(), m_controls.data(), xyz);
}

void CBRepNURBSSurface::derivativesAt(float u, float v, float* rat) const {
    float hom[9 * 4];
    CNURBS::SurfaceDerivatives(UKnotCount() - m_uDegree - 2, m_uDegree, m_uKnots.data(), VKnotCount() - m_vDegree - 2,
                               m_vDegree, m_vKnots.data(), m_controls.data(), u, v, 2, hom);
    CNURBS::RationalSurfaceDerivatives(hom, 2, rat);
}

void CBRepNURBSSurface::DerivativeAt(CBRepPoint& derivative, float u, float v, int k, int l) const {
    derivative = CBRepPoint(0, 0, 0);
    if (!IsValid() || k < 0 || l < 0 || k + l > 2) return;
    float rat[9 * 4];
    derivativesAt(u, v, rat);
    const float* d = rat + 4 * (k * 3 + l);
    derivative = CBRepPoint(d[0], d[1], d[2]);
}

namespace {
constexpr int kGridSteps = 10;

bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

// The surface points of the last sampled surface: the edges of a face are projected one after the
// other onto the same surface, each of their points starting from the nearest sample. The grid is
// the surface's whose degrees, knots and controls are those kept, bit for bit.
struct SampleGrid {
    int uDegree = -1, vDegree = -1;
    std::vector<float> uKnots, vKnots, controls;
    std::vector<double> points;  // x, y, z of each sample, v fastest
};
thread_local SampleGrid g_grid;
}  // namespace

void CBRepNURBSSurface::NearestSampleParameters(CBRepPoint& uv, const CBRepPoint& p) const {
    const double uLo = UMin(), uHi = UMax(), vLo = VMin(), vHi = VMax();
    SampleGrid& grid = g_grid;  // one look-up of the thread's grid
    if (grid.points.empty() || grid.uDegree != m_uDegree || grid.vDegree != m_vDegree ||
        !sameBits(grid.uKnots, m_uKnots) || !sameBits(grid.vKnots, m_vKnots) || !sameBits(grid.controls, m_controls)) {
        grid.uDegree = m_uDegree;
        grid.vDegree = m_vDegree;
        grid.uKnots = m_uKnots;
        grid.vKnots = m_vKnots;
        grid.controls = m_controls;
        grid.points.clear();
        for (int i = 0; i <= kGridSteps; ++i)
            for (int j = 0; j <= kGridSteps; ++j) {
                CBRepPoint q;
                PointAt(q, float(uLo + i * (uHi - uLo) / kGridSteps), float(vLo + j * (vHi - vLo) / kGridSteps));
                grid.points.insert(grid.points.end(), {q.X(), q.Y(), q.Z()});
            }
    }
    // The nearest by the distance (p - q).Length(), the first of equal ones: the square root is
    // taken only of a square below the best one's, the root being monotonic.
    double best = std::numeric_limits<double>::max(), bestSquare = std::numeric_limits<double>::infinity();
    int bestI = -1, bestJ = -1;
    const double px = p.X(), py = p.Y(), pz = p.Z();
    for (int i = 0; i <= kGridSteps; ++i)
        for (int j = 0; j <= kGridSteps; ++j) {
            const double* q = &grid.points[3 * std::size_t(i * (kGridSteps + 1) + j)];
            const double dx = px - q[0], dy = py - q[1], dz = pz - q[2];
            const double square = dx * dx + dy * dy + dz * dz;
            if (!(square < bestSquare)) continue;
            const double d = std::sqrt(square);
            if (d < best) {
                best = d;
                bestSquare = square;
                bestI = i;
                bestJ = j;
            }
        }
    uv = bestI < 0 ? CBRepPoint(uLo, vLo, 0)
                   : CBRepPoint(uLo + bestI * (uHi - uLo) / kGridSteps, vLo + bestJ * (vHi - vLo) / kGridSteps, 0);
}

float CBRepNURBSSurface::circleParameter(double a, double b) const { return unitCircleParameter(a, b); }

// (M·K1, M·K2) computed as the positions of M's feet on the frame's x and y axes.
CBRepPoint CBRepNURBSSurface::frameComponents(const CBRepPoint& m) const {
    const CBRepPoint& o = m_K[0];
    const double a = LineParameter(o, o + m_K[1], foot(o, m_K[1], o + m));
    const double b = LineParameter(o, o + m_K[2], foot(o, m_K[2], o + m));
    return CBRepPoint(a, b, 0);
}

bool CBRepNURBSSurface::ProjectPoint(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& footPoint) const {
    switch (m_kind) {
    case KindPlane: return projectPlane(p, uv, footPoint);
    case KindCylinder: return projectCylinder(p, uv, footPoint);
    case KindCone: {
        const int result = projectCone(p, uv, footPoint);
        if (result >= 0) return result == 1;
        return projectNewton(p, uv, footPoint);
    }
    case KindSphere: return projectSphere(p, uv, footPoint);
    case KindTorus: return projectTorus(p, uv, footPoint);
    default: return projectParallelogram(p, uv, footPoint) || projectNewton(p, uv, footPoint);
    }
}

namespace {
// The frame of the last bilinear patch projected onto, kept with the bits of its controls: the
// edges of a face are projected one point after the other onto the same patch.
struct ParallelogramFrame {
    std::vector<float> controls;
    bool parallelogram = false;
    CBRepPoint q00, du, dv;
    double a = 0, b = 0, c = 0, det = 0;
};
thread_local ParallelogramFrame g_parallelogram;
}  // namespace

bool CBRepNURBSSurface::projectParallelogram(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& footPoint) const {
    if (m_uDegree != 1 || m_vDegree != 1 || UControlCount() != 2 || VControlCount() != 2 || !IsValid()) return false;
    ParallelogramFrame& frame = g_parallelogram;  // one look-up of the thread's frame
    if (frame.controls.empty() || !sameBits(frame.controls, m_controls)) {
        frame.controls = m_controls;
        frame.parallelogram = parallelogramFrame(frame.q00, frame.du, frame.dv, frame.a, frame.b, frame.c, frame.det);
    }
    if (!frame.parallelogram) return false;
    const double a = frame.a, b = frame.b, c = frame.c, det = frame.det;
    const CBRepPoint &q00 = frame.q00, &du = frame.du, &dv = frame.dv;
    const CBRepPoint d = p - q00;
    const double s = std::clamp((c * (d * du) - b * (d * dv)) / det, 0.0, 1.0);
    const double t = std::clamp((a * (d * dv) - b * (d * du)) / det, 0.0, 1.0);
    footPoint = q00 + du * s + dv * t;
    uv = CBRepPoint(UMin() + s * (UMax() - UMin()), VMin() + t * (VMax() - VMin()), 0);
    return true;
}

bool CBRepNURBSSurface::parallelogramFrame(CBRepPoint& q00, CBRepPoint& du, CBRepPoint& dv, double& a, double& b,
                                           double& c, double& det) const {
    for (int i = 1; i < 4; ++i)
        if (m_controls[4 * i + 3] != m_controls[3]) return false;
    q00 = ControlPoint(0, 0);
    const CBRepPoint q10 = ControlPoint(1, 0), q01 = ControlPoint(0, 1);
    du = q10 - q00;
    dv = q01 - q00;
    a = du * du, b = du * dv, c = dv * dv, det = a * c - b * b;
    return det > 1e-12 * a * c && !((ControlPoint(1, 1) - (q10 + dv)).Length() > 1e-6 * std::sqrt(a + c));
}

bool CBRepNURBSSurface::projectPlane(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& footPoint) const {
    if (ControlPointCount() < 3) return false;
    const CBRepPoint q0 = ControlPoint(0, 0);
    const float* c1 = &m_controls[4];
    const float* c2 = &m_controls[8];
    const CBRepPoint q1(c1[0] / double(c1[3]), c1[1] / double(c1[3]), c1[2] / double(c1[3]));
    const CBRepPoint q2(c2[0] / double(c2[3]), c2[1] / double(c2[3]), c2[2] / double(c2[3]));
    const CBRepPoint f = footUnchecked(q0, m_patchNormal, p);
    double u = LineParameter(q0, q1, foot(q0, q1 - q0, f));
    double v = LineParameter(q0, q2, foot(q0, q2 - q0, f));
    // The sides of a patch made as a rectangle are not quite square once its corners are single
    // precision: on a long thin patch the projection onto one side then picks up the other
    // coordinate. f - q0 = u (q1 - q0) + v (q2 - q0) solved as a system has no such error.
    const CBRepPoint du = q1 - q0, dv = q2 - q0, d = f - q0;
    const double a = du * du, b = du * dv, c = dv * dv, det = a * c - b * b;
    if (det > 1e-12 * a * c) {
        u = (c * (d * du) - b * (d * dv)) / det;
        v = (a * (d * dv) - b * (d * du)) / det;
    }
    footPoint = f;
    uv = CBRepPoint(u, v, 0);
    return inRange(u) && inRange(v);
}

bool CBRepNURBSSurface::projectCylinder(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& footPoint) const {
    const CBRepPoint A = foot(m_K[0], m_K[3], p);
    CBRepPoint M = p - A;
    M.Normalize();
    if (M.Length() < kTiny) return false;
    const CBRepPoint f1 = A + M * m_R, f2 = A - M * m_R;
    const CBRepPoint f = (p - f2).Length() < (p - f1).Length() ? f2 : f1;
    CBRepPoint radial = footUnchecked(m_K[0], m_K[3], f) - m_K[0];
    radial.Normalize();
    const CBRepPoint ab = frameComponents(radial);
    const double u = circleParameter(ab.X(), ab.Y());
    const double v = LineParameter(foot(m_K[0], m_K[3], m_K[4]), foot(m_K[0], m_K[3], m_K[5]), A);
    uv = CBRepPoint(u, v, 0);
    footPoint = f;
    return inRange(u) && inRange(v);
}

// 1 found, 0 failed, -1 no candidate in range (the caller goes on with Newton iteration).
int CBRepNURBSSurface::projectCone(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& footPoint) const {
    const CBRepPoint& o = m_K[0];
    const CBRepPoint As = foot(o, m_K[3], m_K[4]), Ae = foot(o, m_K[3], m_K[5]);
    const double ss = LineParameter(o, o + m_K[1], foot(o, m_K[1], m_K[4])) >= 0 ? 1 : -1;
    const double se = LineParameter(o, o + m_K[1], foot(o, m_K[1], m_K[5])) >= 0 ? 1 : -1;
    const double rs = (m_K[4] - As).Length() * ss, re = (m_K[5] - Ae).Length() * se;

    const CBRepPoint A = foot(o, m_K[3], p);
    CBRepPoint M = p - A;
    M.Normalize();
    if (M.Length() < kTiny) {
        const CBRepPoint G = foot(m_K[4], m_K[5] - m_K[4], p);
        uv = CBRepPoint(0, LineParameter(m_K[4], m_K[5], G), 0);
        footPoint = G;
        return 0;
    }
    struct Candidate {
        double u, v, distance;
        CBRepPoint foot;
        bool valid;
    };
    auto candidate = [&](const CBRepPoint& dir) {
        const CBRepPoint ab = frameComponents(dir);
        Candidate c;
        c.u = circleParameter(ab.X(), ab.Y());
        const CBRepPoint start = As + dir * rs, end = Ae + dir * re;
        c.foot = foot(start, end - start, p);
        c.v = LineParameter(start, end, c.foot);
        c.distance = (p - c.foot).Length();
        c.valid = inRange(c.u) && inRange(c.v);
        return c;
    };
    const Candidate a = candidate(M), b = candidate(-M);
    const Candidate* chosen = nullptr;
    if (a.valid && b.valid) {
        if (a.distance == b.distance) return 0;
        chosen = a.distance < b.distance ? &a : &b;
    } else if (a.valid || b.valid) {
        chosen = a.valid ? &a : &b;
    } else {
        return -1;
    }
    uv = CBRepPoint(chosen->u, chosen->v, 0);
    footPoint = chosen->foot;
    return 1;
}

bool CBRepNURBSSurface::projectSphere(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& footPoint) const {
    const CBRepPoint& o = m_K[0];
    CBRepPoint M = p - o;
    M.Normalize();
    if (M.Length() < kTiny) return false;
    const CBRepPoint F = o + M * m_R;
    const double h = LineParameter(o, o + m_K[3], foot(o, m_K[3], F));
    const double s = std::sqrt(std::fmax(0.0, m_R * m_R - h * h));
    const double v = parameterOn(theUnitCircle180, -h, s);
    CBRepPoint radial = footUnchecked(o, m_K[3], F) - o;
    radial.Normalize();
    footPoint = F;
    if (radial.Length() < kTiny) {
        uv = CBRepPoint(0, v, 0);
        return false;
    }
    const CBRepPoint ab = frameComponents(radial);
    uv = CBRepPoint(circleParameter(ab.X(), ab.Y()), v, 0);
    return true;
}

bool CBRepNURBSSurface::projectTorus(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& footPoint) const {
    const CBRepPoint& o = m_K[0];
    CBRepPoint M = footUnchecked(o, m_K[3], p) - o;
    if (M.Length() < kTiny) {
        uv = CBRepPoint(0, 0, 0);
        footPoint = o;
        return false;
    }
    M.Normalize();
    const CBRepPoint ab = frameComponents(M);
    const double u = circleParameter(ab.X(), ab.Y());
    const CBRepPoint C = o + M * m_tubeDistance;
    CBRepPoint N = p - C;
    if (N.Length() < kTiny) {
        uv = CBRepPoint(u, 0, 0);
        footPoint = o;
        return false;
    }
    N.Normalize();
    const CBRepPoint F = C + N * m_tubeRadius;
    const double c = LineParameter(C - M, C + M, foot(C, M, F));
    const double e = LineParameter(C - m_K[3], C + m_K[3], foot(C, m_K[3], F));
    double a = 2 * c - 1, b = 2 * e - 1;
    if (m_tubeStart != 0.0) {
        // the tube's angle from where its circle starts
        const double cs = std::cos(m_tubeStart), sn = std::sin(m_tubeStart);
        const double turned = a * cs + b * sn;
        b = b * cs - a * sn;
        a = turned;
    }
    uv = CBRepPoint(u, circleParameter(a, b), 0);
    footPoint = F;
    return true;
}

namespace {
// The Newton step's vectors as plain coordinates: the products and sums are those of CBRepPoint's
// operators, without a point object (and its serial number) for each.
struct NewtonVector {
    double x, y, z;
};

double newtonDot(const NewtonVector& a, const NewtonVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double newtonLength(const NewtonVector& a) { return std::sqrt(newtonDot(a, a)); }

// The bits of a Newton step's parameters: the step depends on them alone.
std::uint64_t newtonState(float u, float v) {
    std::uint32_t a, b;
    std::memcpy(&a, &u, sizeof a);
    std::memcpy(&b, &v, sizeof b);
    return std::uint64_t(a) << 32 | b;
}
}  // namespace

bool CBRepNURBSSurface::projectNewton(const CBRepPoint& p, CBRepPoint& uv, CBRepPoint& footPoint) const {
    if (!IsValid()) return false;
    CBRepPoint start;
    NearestSampleParameters(start, p);
    float u = float(start.X()), v = float(start.Y());
    const float uFirst = m_uKnots.front(), uLast = m_uKnots.back();
    const float vFirst = m_vKnots.front(), vLast = m_vKnots.back();
    // Each step is a function of (u, v) alone. Where a step's (u, v) is one met before, the steps
    // since then repeat without end: the iteration would stop at its last step, on the state of
    // the cycle that step falls on, which is answered at once.
    std::uint64_t states[kMaxIterations + 1];
    NewtonVector points[kMaxIterations + 1];
    for (int iteration = 1;; ++iteration) {
        const std::uint64_t state = newtonState(u, v);
        for (int earlier = 1; earlier < iteration; ++earlier)
            if (states[earlier - 1] == state) {
                const int last = kMaxIterations + 1, at = earlier + (last - earlier) % (iteration - earlier);
                float atUV[2];
                const std::uint64_t bits = states[at - 1];
                const std::uint32_t a = std::uint32_t(bits >> 32), b = std::uint32_t(bits);
                std::memcpy(&atUV[0], &a, sizeof a);
                std::memcpy(&atUV[1], &b, sizeof b);
                uv = CBRepPoint(atUV[0], atUV[1], 0);
                footPoint = CBRepPoint(points[at - 1].x, points[at - 1].y, points[at - 1].z);
                return false;
            }
        float rat[9 * 4];  // the point and all derivatives up to the second at once
        derivativesAt(u, v, rat);
        const auto derivative = [&rat](int k, int l) {
            const float* d = rat + 4 * (k * 3 + l);
            return NewtonVector{d[0], d[1], d[2]};
        };
        const NewtonVector S = derivative(0, 0), Su = derivative(1, 0), Sv = derivative(0, 1);
        const NewtonVector Suu = derivative(2, 0), Svv = derivative(0, 2), Suv = derivative(1, 1);
        states[iteration - 1] = state;
        points[iteration - 1] = S;
        const auto result = [&](bool found) {
            uv = CBRepPoint(u, v, 0);
            footPoint = CBRepPoint(S.x, S.y, S.z);
            return found;
        };

        const NewtonVector r{S.x - p.X(), S.y - p.Y(), S.z - p.Z()};
        const double distance = newtonLength(r);
        if (distance < kZero && std::fabs(newtonDot(Su, r)) / (newtonLength(Su) * distance) < kZero &&
            std::fabs(newtonDot(Sv, r)) / (newtonLength(Sv) * distance) < kZero)
            return result(true);

        const double f = newtonDot(Su, r), g = newtonDot(Sv, r);
        const double J11 = newtonDot(Su, Su) + newtonDot(r, Suu), J12 = newtonDot(Su, Sv) + newtonDot(r, Suv),
                     J21 = J12, J22 = newtonDot(Sv, Sv) + newtonDot(r, Svv);
        const double det = J11 * J22 - J12 * J21;
        if (std::fabs(det) < 1e-10) return result(false);
        const double du = (-f * J22 + g * J12) / det, dv = (-g * J11 + f * J21) / det;
        const float nextU = clampOrWrap(float(u + du), uFirst, uLast, m_closedU);
        const float nextV = clampOrWrap(float(v + dv), vFirst, vLast, m_closedV);
        const double a = double(nextU) - u, b = double(nextV) - v;
        const NewtonVector step{Su.x * a + Sv.x * b, Su.y * a + Sv.y * b, Su.z * a + Sv.z * b};
        if (newtonLength(step) < kZero) return result(true);
        if (iteration > kMaxIterations) return result(false);
        u = nextU;
        v = nextV;
    }
}

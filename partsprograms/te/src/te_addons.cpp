// The trapezoid ring and the add-on components of the TE detailed models: a shaft along +x from
// the placement point, ribs rising from it to the housing face and, in some variants, a shoulder
// disc with or without a pattern of threaded holes.
#include "te_addons.h"

#include <cmath>
#include <string>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

using build3d::Built;
using build3d::mirrored;
using build3d::rotate;
using build3d::rotated;
using build3d::shifted;
using build3d::styleField;
using build3d::Vec;

constexpr Vec kXPlus{1, 0, 0};

// The values every component works out first, with the checks that keep them finite.
struct Worked {
    double A, B, h, e, d, s, b;
};

Worked worked(const char* routine, const AddOn& a) {
    if (!(a.T <= a.D))
        Refuse(routine, "the rib thickness T = " + Num(a.T) + " is greater than the shoulder diameter D = " + Num(a.D));
    Worked w{};
    w.A = a.X1 - a.X0;
    w.B = a.X1 - a.X2 + a.K;
    w.h = std::sqrt((a.D / 2) * (a.D / 2) - (a.T / 2) * (a.T / 2));
    w.e = a.H / 2 - w.h;
    w.d = a.X2 - a.X0 - a.K;
    w.s = std::sqrt(w.d * w.d + w.e * w.e);
    if (!(w.s > 0) && a.noRibs.empty())
        Refuse(routine, "the rib has neither run nor rise: d = X2 - X0 - K = 0 (X2 = " + Num(a.X2) + ", X0 = " +
                            Num(a.X0) + ", K = " + Num(a.K) + ") and e = H/2 - h = 0 (H = " + Num(a.H) + ")");
    // A rib of no run (it starts at the housing's face) stands straight up to it.
    w.b = w.d == 0 ? std::copysign(90.0, w.e) : std::atan(w.e / w.d) / kDegToRad;
    return w;
}

// The hole count of the pattern, refused where the pattern's storage or its pitch give out.
int holeCount(const char* routine, const AddOn& a) {
    if (a.N == 0) Refuse(routine, "the hole count N = 0 gives no pitch (360/N)");
    const int n = static_cast<int>(std::trunc(a.N));
    if (n > kMaxPatternHoles)
        Refuse(routine, "the hole count N = " + Num(a.N) + " exceeds the pattern's " +
                            std::to_string(kMaxPatternHoles) + " holes");
    return n;
}

// The pieces of one component, in the order the kernel makes them.
class Component {
public:
    Component(int32_t P, const AddOn& a, const Worked& w, bool round = false) : a_(a), w_(w), round_(round) {
        O_ = build3d::at(P, {0, 0, 0});
    }
    int32_t at(double x, double y, double z) const { return build3d::at(O_, {x, y, z}); }
    int32_t O() const { return O_; }
    // The values the family names the shoulder's thickness and the holes' thread by.
    std::string thicknessName = "V(37) - V(36)", threadName = "V(64)";

    // The shaft's rectangle of the diameter, to be revolved about the axis.
    int32_t shaftGroup(double diameter) const {
        return build3d::polygonGroup({O_, at(w_.A, 0, 0), at(w_.A, diameter / 2, 0), at(0, diameter / 2, 0)});
    }
    // The rib's trapezoid at the rib start; the rotation point K0 is kept.
    int32_t ribGroup(double q) {
        K0_ = at(w_.B, w_.h, 0);
        const double T = a_.T;
        return build3d::polygonGroup({at(w_.B, w_.h, -T / 2), at(w_.B, w_.h - T, -q * T / 2),
                                      at(w_.B, w_.h - T, q * T / 2), at(w_.B, w_.h, T / 2)});
    }
    int32_t shaft(int32_t surface) const {
        build3d::surfaceStyle(a_.Sb);
        return build3d::revolve(surface, build3d::axis(O_, kXPlus));
    }
    int32_t rib(int32_t surface) const {
        build3d::surfaceStyle(a_.Sb);
        const int32_t r = build3d::extrude(surface, kXPlus, w_.s);
        rotate(r, K0_, w_.b, 0, 0);
        return r;
    }
    // The rib's copies about the axis: one at 180 degrees or three at 90.
    std::vector<int32_t> copies(int32_t rib, int count) const {
        std::vector<int32_t> out;
        int32_t last = rib;
        for (int i = 0; i < count; ++i) {
            last = rotated(last, O_, 0, count == 1 ? 180 : 90, 0);
            out.push_back(last);
        }
        return out;
    }
    // The shoulder's centre C and its placement Q, its z axis along the shaft.
    void shoulderPlacement() {
        const double x = a_.X1 - a_.X2;
        C_ = at(x, 0, 0);
        int32_t onAxis = at(x + 1, 0, 0), ref = at(x, 1, 0);
        Q_ = A2P_3_PNT(&C_, &onAxis, &ref, &cad);
    }
    int32_t C() const { return C_; }
    int32_t Q() const { return Q_; }
    // The shoulder outline with its filleted inner corners: four quarter groups.
    int32_t cornerOutline() const {
        const double x = a_.X1 - a_.X2, r = a_.D / 2;
        const int32_t circle = build3d::circle(r, Q_, 0);
        const int32_t top = at(x, r, 0), side = at(x, 0, r);
        const int32_t Ly = build3d::line(top, at(x, -r, 0)), Lz = build3d::line(side, at(x, 0, -r));
        const int32_t Lw = build3d::line(at(x, a_.W / 2, r), at(x, a_.W / 2, 0));
        const int32_t Lu = build3d::line(at(x, r, a_.U / 2), at(x, 0, a_.U / 2));
        const int32_t corner = build3d::crossing(Lw, Lu), Pw = build3d::crossing(Lw, circle),
                      Pu = build3d::crossing(Lu, circle);
        const int32_t quarter = build3d::openGroup();
        build3d::arc(r, side, Pw, Q_, 0);
        int32_t first = build3d::line(Pw, corner), second = build3d::line(corner, Pu);
        build3d::arc(r, Pu, top, Q_, 0);
        double radius = a_.R;
        ARC_FILLET_2_ENT(&first, &second, &radius, &cad);
        build3d::closeGroup();
        const int32_t M1 = mirrored(quarter, Ly), M2 = mirrored(M1, Lz), M3 = mirrored(quarter, Lz);
        return build3d::contour({quarter, M1, M2, M3});
    }
    // The pattern of threaded holes on the shoulder: their contours, and a red ring in each.
    // The red rings chamfer both their ends at 45 degrees by (V(64) - 0.84 V(64))/2 = 0.08 V(64):
    // as long as the shoulder is thick, they need more than the two chamfers, or their profile
    // crosses itself. Thinner, the holes are cut without them, the model naming them.
    bool ringsFit() const {
        const double length = (a_.X2 - a_.X0) + (a_.X1 - a_.X2), chamfers = 2 * 0.08 * a_.Dh;
        if (length > chamfers + kKernelTolerance) return true;
        build3d::optionalPiece("the red rings of the shoulder holes",
                               "of thread diameter " + threadName + " = " + Num(a_.Dh) +
                                   ", as long as the shoulder is thick, " + thicknessName + " = " + Num(length) +
                                   ": their chamfers at both ends need over 0.16 " + threadName + " = " + Num(chamfers),
                               [] { return 0; });
        return false;
    }
    std::vector<int32_t> holePattern(int n, std::vector<int32_t>& rings) const {
        const double p = 360.0 / a_.N;
        const bool half = a_.F == 1.0;
        const int32_t Qh = shifted(Q_, {0, a_.Dp / 2, 0});
        if (half) rotate(Qh, C_, 0, -p / 2, 0);
        int32_t c = build3d::circle(a_.Dh / 2, Qh, 0);
        std::vector<int32_t> contours{build3d::contour({c})};
        int32_t G = at(a_.X1 - a_.X2, a_.Dp / 2, 0);
        double d1 = a_.Dh, d2 = 0.84 * a_.Dh, length = (a_.X2 - a_.X0) + (a_.X1 - a_.X2), angle = 45;
        const bool fit = ringsFit();
        int32_t ring = fit ? SLD_RING_TRAPEZOID(&G, &d1, &d2, &length, &angle, a_.Sr.data(), 40) : 0;
        if (fit && half) rotate(ring, C_, 0, -p / 2, 0);
        rings.clear();
        if (fit) rings.push_back(ring);
        for (int i = 2; i <= n; ++i) {
            c = rotated(c, C_, 0, p, 0);
            contours.push_back(build3d::contour({c}));
            if (!fit) continue;
            ring = rotated(ring, C_, 0, p, 0);
            rings.push_back(ring);
        }
        return contours;
    }
    enum class OnArms { Inside, Clear, Across };
    // Where the pattern's circle puts its holes against the shoulder's edge D/2: inside it (a
    // circle the kernel makes of 20 sides, 0.98769 of its radius at a side's middle), across it, or
    // clear beyond it.
    OnArms holesOnRim() const {
        const double r = a_.D / 2, h = a_.Dh / 2, p = a_.Dp / 2;
        if (p + h < 0.98769 * r) return OnArms::Inside;
        return p - h < r ? OnArms::Across : OnArms::Clear;
    }
    // Where the hole i (from 0) of the pattern lies on the shoulder: inside an arm clear of its
    // sides and inside the edge, clear of the shoulder (in the gap between two arms and their
    // fillet, or beyond the edge), or across an arm's side, its fillet or the edge. The first hole
    // lies on +y, or half a pitch back from it.
    OnArms holeOnArms(int i) const {
        const OnArms rim = holesOnRim();
        if (rim == OnArms::Clear) return rim;
        const OnArms arms = holeOnArm(i);
        if (arms != OnArms::Inside) return arms;
        return rim == OnArms::Inside && acrossArmEnd(i) ? OnArms::Across : rim;
    }
    // Whether the hole i, inside the shoulder's circle, crosses the outline at an arm's end: the
    // kernel makes each arc of the outline of 20 sides a full turn, at least one (an arm's end of
    // under 36 degrees is one straight side), so that a hole just inside the circle can reach past
    // that side.
    bool acrossArmEnd(int i) const {
        if (round_) return false;
        const double angle = (i - (a_.F == 1.0 ? 0.5 : 0.0)) * (360.0 / a_.N) * kDegToRad;
        const double y = std::fabs(a_.Dp / 2 * std::cos(angle)), z = std::fabs(a_.Dp / 2 * std::sin(angle));
        const double r = a_.D / 2, h = a_.Dh / 2;
        // The arm W wide ends between +z and the circle's point at y = W/2, the one U wide
        // between +y and z = U/2 (angles from +y); their sides are mirrored about both axes.
        const double ends[2][2] = {{std::atan2(std::sqrt(r * r - a_.W * a_.W / 4), a_.W / 2), 90 * kDegToRad},
                                   {0.0, std::atan2(a_.U / 2, std::sqrt(r * r - a_.U * a_.U / 4))}};
        for (const auto& [lo, hi] : ends) {
            const int k = std::max(1, static_cast<int>(20 * (hi - lo) / (360 * kDegToRad)));
            for (int j = 0; j < k; ++j) {
                const double a0 = lo + j * (hi - lo) / k, a1 = lo + (j + 1) * (hi - lo) / k;
                for (const double sy : {1.0, -1.0})
                    for (const double sz : {1.0, -1.0})
                        if (build3d::distanceToSide({sy * r * std::cos(a0), sz * r * std::sin(a0)},
                                                    {sy * r * std::cos(a1), sz * r * std::sin(a1)},
                                                    {y, z}) < h + kKernelTolerance)
                            return true;
            }
        }
        return false;
    }
    // Where the hole i lies on the cross alone; on a round shoulder (no arms) inside.
    OnArms holeOnArm(int i) const {
        if (round_) return OnArms::Inside;
        const double angle = (i - (a_.F == 1.0 ? 0.5 : 0.0)) * (360.0 / a_.N) * kDegToRad;
        const double y = std::fabs(a_.Dp / 2 * std::cos(angle)), z = std::fabs(a_.Dp / 2 * std::sin(angle));
        const double h = a_.Dh / 2, wy = a_.W / 2, uz = a_.U / 2, r = a_.R;
        if (z + h < uz || y + h < wy) return OnArms::Inside;
        if (y - h < wy || z - h < uz) return OnArms::Across;
        const bool pastFillet = y - h >= wy + r || z - h >= uz + r;
        return pastFillet || std::hypot(y - wy - r, z - uz - r) <= r - h ? OnArms::Clear : OnArms::Across;
    }
    // The pattern where some hole does not lie inside an arm: a hole inside is a contour of the
    // shoulder's face with its red ring; one across an arm's side or the edge is a cylinder through
    // the shoulder, cut out of it as a notch, with no ring (its thread is broken open); one in the
    // gap between the arms or beyond the edge cuts nothing. With throughInside, a hole inside is
    // a cylinder cut through the shoulder as well, not a contour of its face: on the cross, a hole
    // that is a contour leaves the face's triangles meeting a notch near an arm's fillet in
    // slivers, and the shoulder does not close.
    std::vector<int32_t> notchedPattern(int n, std::vector<int32_t>& rings, std::vector<int32_t>& cutters,
                                        bool throughInside = false) const {
        const double p = 360.0 / a_.N, length = (a_.X2 - a_.X0) + (a_.X1 - a_.X2);
        const bool half = a_.F == 1.0;
        const int32_t Qh = shifted(Q_, {0, a_.Dp / 2, 0});
        if (half) rotate(Qh, C_, 0, -p / 2, 0);
        int32_t c = build3d::circle(a_.Dh / 2, Qh, 0);
        int32_t G = at(a_.X1 - a_.X2, a_.Dp / 2, 0);
        if (half) rotate(G, C_, 0, -p / 2, 0);
        std::vector<int32_t> contours;
        bool fit = true, asked = false;
        for (int i = 0; i < n; ++i) {
            if (i > 0) c = rotated(c, C_, 0, p, 0), G = rotated(G, C_, 0, p, 0);
            const OnArms on = holeOnArms(i);
            if (on == OnArms::Inside) {
                if (throughInside)
                    cutters.push_back(build3d::contour({shifted(c, {-1, 0, 0})}));
                else
                    contours.push_back(build3d::contour({c}));
                if (!asked) fit = ringsFit(), asked = true;
                if (!fit) continue;
                double d1 = a_.Dh, d2 = 0.84 * a_.Dh, ringLength = length, angle = 45;
                rings.push_back(SLD_RING_TRAPEZOID(&G, &d1, &d2, &ringLength, &angle, a_.Sr.data(), 40));
            } else if (on == OnArms::Across) {
                // The cutter's sides turned half a side of the kernel's 20 from the hole's, so that no
                // corner of it meets the shoulder's edge where the hole's centre lies on it.
                const int32_t cutter = shifted(c, {-1, 0, 0});
                rotate(cutter, shifted(G, {-1, 0, 0}), 0, 9, 0);
                cutters.push_back(build3d::contour({cutter}));
            }
        }
        return contours;
    }
    // The numbers (from 1) of the holes that do not lie inside an arm, "2, 3" ("" none).
    std::string holesOffArms(int n) const {
        std::string list;
        for (int i = 0; i < n; ++i)
            if (holeOnArms(i) != OnArms::Inside) list += (list.empty() ? "" : ", ") + std::to_string(i + 1);
        return list;
    }
    bool allHolesInside(int n) const { return holesOffArms(n).empty(); }
    // The note of the rings the holes off the shoulder's face go without, `where` saying where
    // they lie when it is not the shoulder's edge.
    void ringsLeftOut(int n, const std::string& where) const {
        // The shoulder's values as the flange-mounted families hand them over.
        const std::string lie = holesOnRim() != OnArms::Inside
                                    ? ", they lie across or beyond the shoulder's edge V(20) = " + Num(a_.D)
                                    : where;
        build3d::optionalPiece("the red rings of the shoulder holes " + holesOffArms(n),
                               "of thread diameter V(64) = " + Num(a_.Dh) +
                                   " on the pitch circle V(69) = " + Num(a_.Dp) + lie + ": notches or no holes",
                               [] { return 0; });
    }
    // The cutters are joined first and cut out of the shoulder at once: cut one after the other,
    // notches across an arm's side where its corner fillet begins left slivers of the shoulder's
    // face between them that cross themselves, and the shoulder is not a valid solid.
    int32_t cutOut(int32_t shoulder, const std::vector<int32_t>& cutters) const {
        const double through = (a_.X2 - a_.X0) + (a_.X1 - a_.X2) + 2;
        if (cutters.empty()) return shoulder;
        int32_t all = 0;
        for (size_t i = 0; i < cutters.size(); ++i) {
            int32_t cutter = build3d::extrude(build3d::surface(cutters[i]), kXPlus, through);
            if (cutter == 0) return 0;
            all = i == 0 ? cutter : UNION_SLD(&all, &cutter, &cad);
            if (all == 0) return 0;
        }
        return shoulder == 0 ? 0 : DIFFERENCE_SLD(&shoulder, &all, &cad);
    }
    int32_t shoulder(int32_t surface, bool style) const {
        if (style) build3d::surfaceStyle(a_.Sb);
        return build3d::extrude(surface, kXPlus, (a_.X2 - a_.X0) + (a_.X1 - a_.X2));
    }

private:
    const AddOn& a_;
    Worked w_;
    bool round_;
    int32_t O_ = 0, K0_ = 0, C_ = 0, Q_ = 0;
};

std::vector<Built> named(const std::vector<int32_t>& ids, const char* name) {
    std::vector<Built> out;
    for (size_t i = 0; i < ids.size(); ++i) out.push_back({std::string(name) + " " + std::to_string(i + 1), ids[i]});
    return out;
}

// The rib and its copies about the axis; where the component goes without them, the note why.
void addRibs(const Component& c, int32_t ribSurface, int copies, const AddOn& a, std::vector<Built>& solids) {
    if (!a.noRibs.empty()) {
        build3d::optionalPiece("the ribs", a.noRibs, [] { return 0; });
        return;
    }
    const int32_t rib = c.rib(ribSurface);
    solids.push_back({"rib", rib});
    for (const Built& b : named(c.copies(rib, copies), "rib copy")) solids.push_back(b);
}

// Shaft and ribs, no shoulder (PART2: two ribs, PART4: four).
int32_t ribsOnly(const char* routine, int32_t* P, const AddOn& a, int copies, std::string* missing) {
    const Worked w = worked(routine, a);
    Component c(*P, a, w);
    const bool ribs = a.noRibs.empty();
    const int32_t shaftProfile = c.shaftGroup(a.D), ribProfile = ribs ? c.ribGroup(2.9) : 0;
    const int32_t shaftSurface = build3d::surface(build3d::contour({shaftProfile}));
    const int32_t ribSurface = ribs ? build3d::surface(build3d::contour({ribProfile})) : 0;
    const int32_t shaft = c.shaft(shaftSurface);
    std::vector<Built> solids{{"shaft", shaft}};
    addRibs(c, ribSurface, copies, a, solids);
    return build3d::gatherBuilt(routine, solids, missing);
}

// Shaft, four ribs (q = 1.8) and the shoulder with filleted inner corners; with the hole pattern
// (PART5) or without (PART6).
int32_t cornerShoulder(const char* routine, int32_t* P, const AddOn& a, bool holes, std::string* missing) {
    const Worked w = worked(routine, a);
    // A pattern of no holes leaves the shoulder whole, as the end views draw it.
    if (holes && a.N == 0) {
        build3d::optionalPiece("the shoulder holes", "the hole count V(63) = 0", [] { return 0; });
        holes = false;
    }
    const int n = holes ? holeCount(routine, a) : 0;
    Component c(*P, a, w);
    const int32_t shaftProfile = c.shaftGroup(a.Ds), ribProfile = c.ribGroup(1.8);
    c.shoulderPlacement();
    const int32_t outline = c.cornerOutline();
    const int32_t shaftContour = build3d::contour({shaftProfile}), ribContour = build3d::contour({ribProfile});
    std::vector<int32_t> rings, holeContours, cutters;
    if (holes && !c.allHolesInside(n)) {
        c.ringsLeftOut(n, ", they lie across or beside the arms V(21) = " + Num(a.U) + " and V(22) = " + Num(a.W) +
                              " wide");
        holeContours = c.notchedPattern(n, rings, cutters, true);
    } else if (holes) {
        holeContours = c.holePattern(n, rings);
    }
    const int32_t shaftSurface = build3d::surface(shaftContour), ribSurface = build3d::surface(ribContour);
    const int32_t shoulderSurface = build3d::surface(outline, holeContours);
    const int32_t shaft = c.shaft(shaftSurface), rib = c.rib(ribSurface);
    std::vector<Built> solids{{"shaft", shaft}, {"rib", rib}};
    for (const Built& b : named(c.copies(rib, 3), "rib copy")) solids.push_back(b);
    solids.push_back({"shoulder", c.cutOut(c.shoulder(shoulderSurface, !holes), cutters)});
    for (const Built& b : named(rings, "ring")) solids.push_back(b);
    return build3d::gatherBuilt(routine, solids, missing);
}

// Shaft (diameter Ds), ribs (q = 2.9) and a full circular shoulder with the hole pattern (PART1:
// two ribs, PART3: four).
int32_t roundShoulder(const char* routine, int32_t* P, const AddOn& a, int copies, std::string* missing) {
    const Worked w = worked(routine, a);
    const int n = holeCount(routine, a);
    Component c(*P, a, w, true);
    if (std::string(routine).starts_with("IVTEFU3KT")) c.thicknessName = "V(40) - V(39)", c.threadName = "V(66)";
    const bool ribs = a.noRibs.empty();
    const int32_t shaftProfile = c.shaftGroup(a.Ds), ribProfile = ribs ? c.ribGroup(2.9) : 0;
    c.shoulderPlacement();
    const int32_t shaftGroup = shaftProfile, ribGroup = ribProfile;
    const int32_t circle = build3d::circle(a.D / 2, c.Q(), 0);
    const int32_t shaftContour = build3d::contour({shaftGroup}), ribContour = ribs ? build3d::contour({ribGroup}) : 0;
    const int32_t circleContour = build3d::contour({circle});
    std::vector<int32_t> rings, holeContours, cutters;
    if (!c.allHolesInside(n)) {
        c.ringsLeftOut(n, "");
        holeContours = c.notchedPattern(n, rings, cutters);
    } else {
        holeContours = c.holePattern(n, rings);
    }
    const int32_t shaftSurface = build3d::surface(shaftContour), ribSurface = ribs ? build3d::surface(ribContour) : 0;
    const int32_t shoulderSurface = build3d::surface(circleContour, holeContours);
    const int32_t shaft = c.shaft(shaftSurface);
    std::vector<Built> solids{{"shaft", shaft}};
    addRibs(c, ribSurface, copies, a, solids);
    solids.push_back({"shoulder", c.cutOut(c.shoulder(shoulderSurface, true), cutters)});
    for (const Built& b : named(rings, "ring")) solids.push_back(b);
    return build3d::gatherBuilt(routine, solids, missing);
}

}  // namespace

int32_t SLD_RING_TRAPEZOID(int32_t* point, double* D1, double* D2, double* L, double* angle, const char* style,
                           int32_t styleLength) {
    const double t = (*D1 - *D2) / 2 * std::tan(*angle * kDegToRad);
    const int32_t p = *point;
    const int32_t P1 = build3d::at(p, {0, *D1 / 2, 0}), P2 = build3d::at(p, {*L, *D1 / 2, 0});
    const int32_t P3 = build3d::at(p, {*L - t, *D2 / 2, 0}), P4 = build3d::at(p, {t, *D2 / 2, 0});
    const int32_t contour =
        build3d::contour({build3d::line(P1, P2), build3d::line(P2, P3), build3d::line(P3, P4), build3d::line(P4, P1)});
    const int32_t surface = build3d::surface(contour);
    const int32_t axis = build3d::axis(p, kXPlus);
    SET_SURFACE_STYLE(" ", 1, style, styleLength);
    return build3d::revolve(surface, axis);
}

int32_t IVTEAN2KT_SOLID11_PART6(int32_t* P, const AddOn& a, std::string* missing) {
    return cornerShoulder("IVTEAN2KT_SOLID11_PART6", P, a, false, missing);
}
int32_t IVTEAN2KT_SOLID11_PART5(int32_t* P, const AddOn& a, std::string* missing) {
    return cornerShoulder("IVTEAN2KT_SOLID11_PART5", P, a, true, missing);
}
int32_t IVTEAN2KT_SOLID11_PART2(int32_t* P, const AddOn& a, std::string* missing) {
    return ribsOnly("IVTEAN2KT_SOLID11_PART2", P, a, 1, missing);
}
int32_t IVTEAN2KT_SOLID11_PART4(int32_t* P, const AddOn& a, std::string* missing) {
    return ribsOnly("IVTEAN2KT_SOLID11_PART4", P, a, 3, missing);
}
int32_t IVTEAN2KT_SOLID11_PART1(int32_t* P, const AddOn& a, std::string* missing) {
    return roundShoulder("IVTEAN2KT_SOLID11_PART1", P, a, 1, missing);
}
int32_t IVTEAN2KT_SOLID11_PART3(int32_t* P, const AddOn& a, std::string* missing) {
    return roundShoulder("IVTEAN2KT_SOLID11_PART3", P, a, 3, missing);
}
int32_t IVTEFU3KT_SOLID11_PART1(int32_t* P, const AddOn& a, std::string* missing) {
    return roundShoulder("IVTEFU3KT_SOLID11_PART1", P, a, 3, missing);
}
int32_t IVTEFU3KT_SOLID11_PART2(int32_t* P, const AddOn& a, std::string* missing) {
    return ribsOnly("IVTEFU3KT_SOLID11_PART2", P, a, 3, missing);
}

}  // namespace tivrend::te

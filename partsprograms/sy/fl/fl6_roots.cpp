// IVSYFL6KT1, IVSYFL6KT2 and IVSYFL6KT3: the roots of the flanged adapters on the flange families'
// root procedure (information records half S24 below the origin; IVSYFL6KT3's BOM point half S24
// above it). Views 2, 3 and 7 draw the keyed output shaft at the flange's outer face under a half
// turn of the reference position, then the body one view level in front (IVSYFL6KT2 its three
// visible screw heads one more level in front); view 4 the collar and the first step (IVSYFL6KT3
// its flange lobes); view 5 the flange end-on, then the shaft end. View 1 builds the detailed model
// in mode 1 and the simplified one in mode 3.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "fl6.h"
#include "fl_root.h"
#include "ivtew1kt_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

struct Fl6Call {
    Request c;
    Fl6Kind kind;
    int32_t W, F, R, A, B;
    // IVSYFL6KT2: the screw heads' corners and their axes, H[0..2] and C[0..2] for views 2 and 3,
    // H[3..5] and C[3..5] for view 7 (the images under x -> -x, y -> -y, drawn under the half turn).
    int32_t H[6]{}, C[6]{};
    Fl6Call(const Request& r, Fl6Kind k) : c(r), kind(k), W(r.width), F(r.font), R(r.point2d) {
        A = at(R, c.V(11), 0);
        B = at(R, -c.V(11), 0);
        if (kind != Fl6Kind::square) return;
        const double x = c.V(25) + c.V(32) / 2, h = c.V(33), b = c.V(27);
        const double low[] = {(b - h) / 2, -h / 2, (-b - h) / 2}, axis[] = {b / 2, 0, -b / 2};
        for (int i = 0; i < 3; ++i) {
            H[i] = at(R, x, low[i]);
            C[i] = at(R, c.V(25), axis[i]);
        }
        for (int i = 0; i < 3; ++i) C[3 + i] = at(R, -c.V(25), axis[i]);
        for (int i = 0; i < 3; ++i) H[3 + i] = at(R, -x, -low[2 - i]);
    }
    double* S(int32_t k) { return c.v.at(k); }
    static int32_t at(int32_t p, double x, double y) {
        double dx = x, dy = y, dz = 0;
        int32_t mode = 0;
        return PNTCRE(&p, &dx, &dy, &dz, &mode);
    }
    // The body from the side: the square flange across its flats, or across the corner circle where
    // the flats miss it.
    // No spigot (of no length or no wall): the body without it.
    void body() {
        const int32_t across = kind == Fl6Kind::square && c.V(31) < c.V(17) ? 31 : 17;
        double none = 0;
        IVSYFL6KT1_VIEW237(&W, &F, &R, S(23), S(26), S(24), S(25), S(across), S(11), S(16), spigot() ? S(12) : &none);
    }
    bool spigot() const { return Fl6HasSpigot(c.V(12), c.V(16), c.V(28)); }
    // The spigot's bore for the end views, which leave a ring of no wall out: the spigot itself
    // where it has no length.
    double* bore() { return c.V(12) == 0 ? S(16) : S(28); }
    // IVSYFL6KT2's three visible screw heads, S32 long from the flange's inner face, one view level
    // in front, and their axes: the first three (views 2 and 3) or the last three (view 7). Screws
    // with nothing of the flange to stand on are left out (the level is still taken).
    void screws(const Request& r, int first) {
        if (kind != Fl6Kind::square) return;
        RaiseViewValue(r);
        if (!Fl6ScrewsOnFlange(c.V(27), c.V(31), c.V(17), c.V(33))) return;
        for (int i = first; i < first + 3; ++i) SIL_RECT_CENTERED(&W, &F, &H[i], S(32), S(33));
        for (int i = first; i < first + 3; ++i) {
            int32_t mode = 1, five = 5, two = 2;
            double half = c.V(25) + 3;
            LIN_CENTER_CROSS(&C[i], &half, &half, &mode, &five, &two);
        }
    }
};

// The key stands out of the shaft, its top V(20) - V(22)/2 from the axis beyond the shaft's circle
// at its edges; one within the shaft shows nothing: the views draw the plain shaft, the models
// build it without the key and say so.
bool keyStandsOut(const Request& r) { return Fl6KeyStandsOut(r.V(20), r.V(22), r.V(21)); }

bool handOver(const Request& r, Fl6Kind kind) {
    Fl6Call k(r, kind);
    auto S = [&k](int32_t n) { return k.S(n); };
    int32_t view = r.view;
    double l = r.V(25) + r.V(13);
    switch (r.view) {
    case 1: {
        int32_t P = Origin3d();
        if (kind == Fl6Kind::square) {
            if (r.mode == 1)
                IVSYFL6KT2_VIEW11(&P, S(11), S(12), S(13), S(14), S(15), S(16), S(17), S(18), S(19), S(20), S(21),
                                  S(22), S(23), S(24), S(25), S(26), S(27), S(28), S(29), S(31), S(32), S(33), S(34));
            else
                IVSYFL6KT2_VIEW13(&P, S(11), S(12), S(13), S(14), S(15), S(16), S(17), S(18), S(19), S(20), S(21),
                                  S(22), S(23), S(24), S(25), S(26), S(27), S(28), S(29), S(31), S(32));
        } else {
            const bool one = kind == Fl6Kind::slotted;
            if (r.mode == 1)
                (one ? IVSYFL6KT1_VIEW11 : IVSYFL6KT3_VIEW11)(&P, S(11), S(12), S(13), S(14), S(15), S(16), S(17),
                                                              S(18), S(19), S(20), S(21), S(22), S(23), S(24), S(25),
                                                              S(26), S(27), S(28), S(29), S(30), S(31), S(34));
            else
                (one ? IVSYFL6KT1_VIEW13 : IVSYFL6KT3_VIEW13)(&P, S(11), S(12), S(13), S(14), S(15), S(16), S(17),
                                                              S(18), S(19), S(20), S(21), S(22), S(23), S(24), S(25),
                                                              S(26), S(27), S(28), S(29), S(30), S(31));
        }
        return true;
    }
    case 2:
    case 3: {
        const double x = r.view == 3 ? 180 : 0;
        if (keyStandsOut(r)) {
            TurnSystem(180, x, 0);
            te::IVTEW1KT_VIEW236(&k.A, &k.W, &k.F, &view, S(22), S(29), &l, S(15), S(13), S(20), S(14), S(21));
            TurnSystem(-180, x, 0);
        } else {
            te::IVTEW1KT_VIEW236_B(&k.A, &k.W, &k.F, S(22), S(29), &l, S(13));  // the plain shaft on +x
        }
        RaiseViewValue(r);
        k.body();
        k.screws(r, 0);
        return true;
    }
    case 4:
        // IVSYFL6KT3's flange lobes stand out of the collar; a flange within it is hidden.
        if (kind == Fl6Kind::filleted && r.V(17) > r.V(24)) {
            Fl6LobesView(k.W, k.F, k.R, r.V(24), r.V(23), r.V(17), r.V(31), r.V(18), r.V(19));
        } else {
            SIL_CIRCLE(&k.W, &k.F, &k.R, S(24));
            SIL_CIRCLE(&k.W, &k.F, &k.R, S(23));
            int32_t both = 2, five = 5, two = 2;
            double half = r.V(24) / 2 + 3;
            LIN_CENTER_CROSS(&k.R, &half, &half, &both, &five, &two);
        }
        return true;
    case 5:
        if (kind == Fl6Kind::slotted) {
            IVSYFL6KT1_VIEW5(&k.W, &k.F, &k.R, S(24), S(16), k.bore(), S(17), S(31), S(27), S(30), S(18), S(19), S(34));
            if (!keyStandsOut(r))
                Fl6PlainShaftEnd(k.R, k.W, k.F, r.V(22), r.V(29));
            else if (r.V(13) == 80.0)
                IVSYFL6KT1_VIEW5_B(&k.R, &k.W, &k.F, S(22), S(29), S(20), S(21));
            else
                IVMAWEKT_VIEW5(&k.R, &k.W, &k.F, S(22), S(29), S(20), S(21));
        } else {
            if (kind == Fl6Kind::square && !Fl6ScrewsOnFlange(r.V(27), r.V(31), r.V(17), r.V(33))) {
                Fl6SquareEndWithoutScrews(k.W, k.F, k.R, r.V(24), r.V(16), *k.bore(), r.V(17), r.V(31), r.V(18),
                                          r.V(19), r.V(34));
            } else if (kind == Fl6Kind::square) {
                IVSYFL6KT2_VIEW5(&k.W, &k.F, &k.R, S(24), S(16), k.bore(), S(17), S(31), S(27), S(30), S(18), S(19),
                                 S(34));
            } else {
                IVSYFL6KT3_VIEW5(&k.W, &k.F, &k.R, S(24), S(16), k.bore(), S(17), S(31), S(27), S(30), S(18), S(19),
                                 S(34), r.viewValueAdded);
                RaiseViewValue(r);
            }
            if (keyStandsOut(r))
                IVSYFL6KT1_VIEW5_B(&k.R, &k.W, &k.F, S(22), S(29), S(20), S(21));
            else
                Fl6PlainShaftEnd(k.R, k.W, k.F, r.V(22), r.V(29));
        }
        return true;
    case 7:
        TurnSystem(180, 0, 0);
        te::IVTEW1KT_VIEW236_B(&k.B, &k.W, &k.F, S(22), S(29), &l, S(13));
        RaiseViewValue(r);
        k.body();
        k.screws(r, 3);
        TurnSystem(-180, 0, 0);
        return true;
    default: return false;
    }
}

// What each family's values keep for its views and model to close: the pieces of some size in the
// codes that draw or build them, the part's shape (a flange of no thickness, tapped holes past the
// flange's rim, the slots, seats, shaft and key between their neighbours) in every code: the model's pieces of some
// size, the tapped holes inside the flange, the slot ends inside the flange (IVSYFL6KT1, IVSYFL6KT3: the slots
// reaching into the collar, cutting its rim or ending outside it; IVSYFL6KT2's screws off it are left out), the washer
// seats off the first step's and the collar's rims; IVSYFL6KT2's corner circle between its flats and their diagonal;
// IVSYFL6KT3's lugs between the slot ends and the slots.
const ValueRule kFl6Rules1[] = {
    // The flange runs from its inner face V(25) to its outer face V(11): turned the other way the
    // views draw it folded back over the collar and the tapped holes' threads are not built.
    {25, "the flange's inner face, the flange of some thickness,", '<', "V(11)"},
    // The collar runs from the first step's end V(26) to the flange's inner face V(25): one of no
    // length leaves the side views' corner fillets between two lines on one line.
    {25, "the flange's inner face", '>', "V(26)"},
    // A spigot of no length is none: every code goes without it, its diameters then unread.
    {12, "the spigot's length", '>', "0.001", 0, true},
    {13, "the shaft's length", '>', "0.001", InViews({1})},
    {14, "the key's length", '>', "0", InViews({3})},
    {16, "the spigot", '>', "0", InViews({5}), false, 12},
    {17, "the flange", '>', "0.001", InViews({1, 5})},
    {18, "the tapped holes' pitch circle", '>', "0.001", InViews({1})},
    {18, "the tapped holes' pitch circle", '>', "0", InViews({5})},
    // A tapped hole reaching past the flange's rim notches it, its centre inside the rim or past it;
    // one wholly outside the rim is no hole in the flange (left out).
    {19, "the tapped holes", '>', "0.001", InViews({1})},
    {19, "the tapped holes", '>', "0", InViews({5})},
    {21, "the key's width", '>', "0", InViews({2})},
    {21, "the key's width", '<', "V(22)"},
    {22, "the shaft", '>', "0.001", InViews({5})},
    {22, "the shaft", '>', "0", InViews({2, 3})},
    {23, "the first step", '>', "0.001", InViews({1})},
    {23, "the first step", '>', "0", InViews({4})},
    {24, "the collar", '>', "0.001", InViews({1})},
    {24, "the collar", '>', "0", InViews({4, 5})},
    {26, "the first step's length", '>', "0.001", InViews({1})},
    {27, "the slot ends' circle", '>', "0.001", InViews({1})},
    {27, "the slot ends' circle", '>', "0", InViews({5})},
    {27, "the slot ends' circle", '<', "V(17)"},
    {28, "the spigot's bore", '>', "0", InViews({5}), false, 12},
    {29, "the shaft collar", '>', "0", InViews({5})},
    {30, "the washer seats", '>', "0.001", InViews({1})},
    {30, "the washer seats", '>', "0", InViews({5})},
    {31, "the slots", '>', "0.001", InViews({1})},
    {31, "the slots", '>', "0", InViews({5})},
    {34, "the tapped holes' core", '>', "0.001", InViews({1}), true},
    {34, "the tapped holes' core", '>', "0", InViews({5})},
};
const ValueRule kFl6Rules2[] = {
    // The flange runs from its inner face V(25) to its outer face V(11): turned the other way the
    // views draw it folded back over the collar and the tapped holes' threads are not built.
    {25, "the flange's inner face, the flange of some thickness,", '<', "V(11)"},
    // The collar runs from the first step's end V(26) to the flange's inner face V(25): one of no
    // length leaves the side views' corner fillets between two lines on one line.
    {25, "the flange's inner face", '>', "V(26)"},
    // A spigot of no length is none: every code goes without it, its diameters then unread.
    {12, "the spigot's length", '>', "0.001", 0, true},
    {13, "the shaft's length", '>', "0.001", InViews({1})},
    {14, "the key's length", '>', "0", InViews({3})},
    {16, "the spigot", '>', "0", InViews({5}), false, 12},
    {17, "the corner circle", '>', "0.001", InViews({5})},
    {18, "the tapped holes' pitch circle", '>', "0.001", InViews({1})},
    {18, "the tapped holes' pitch circle", '>', "0", InViews({5})},
    // A tapped hole reaching past the flange's rim notches it, its centre inside the rim or past it;
    // one wholly outside the rim is no hole in the flange (left out).
    {19, "the tapped holes", '>', "0.001", InViews({1})},
    {19, "the tapped holes", '>', "0", InViews({5})},
    {21, "the key's width", '>', "0", InViews({2})},
    {21, "the key's width", '<', "V(22)"},
    {22, "the shaft", '>', "0.001", InViews({5})},
    {22, "the shaft", '>', "0", InViews({2, 3})},
    {23, "the first step", '>', "0.001", InViews({1})},
    {23, "the first step", '>', "0", InViews({4})},
    {24, "the collar", '>', "0.001", InViews({1})},
    {24, "the collar", '>', "0", InViews({4, 5})},
    {26, "the first step's length", '>', "0.001", InViews({1})},
    {27, "the screws' circle", '>', "0", InViews({5})},
    // The screws stand on the flange or are left out (Fl6ScrewsOnFlange).
    {28, "the spigot's bore", '>', "0", InViews({5}), false, 12},
    {29, "the shaft collar", '>', "0", InViews({5})},
    {30, "the screw circles", '>', "0", InViews({5})},
    {31, "the flats", '>', "0.001", InViews({5})},
    {32, "the screw heads' length", '>', "0.001", InViews({1})},
    {34, "the tapped holes' core", '>', "0.001", InViews({1}), true},
    {34, "the tapped holes' core", '>', "0", InViews({5})},
};
const ValueRule kFl6Rules3[] = {
    // The flange runs from its inner face V(25) to its outer face V(11): turned the other way the
    // views draw it folded back over the collar and the tapped holes' threads are not built.
    {25, "the flange's inner face, the flange of some thickness,", '<', "V(11)"},
    // The collar runs from the first step's end V(26) to the flange's inner face V(25): one of no
    // length leaves the side views' corner fillets between two lines on one line.
    {25, "the flange's inner face", '>', "V(26)"},
    // A spigot of no length is none: every code goes without it, its diameters then unread.
    {12, "the spigot's length", '>', "0.001", 0, true},
    {13, "the shaft's length", '>', "0.001", InViews({1})},
    {14, "the key's length", '>', "0", InViews({3})},
    {16, "the spigot", '>', "0", InViews({5}), false, 12},
    {16, "the spigot", '<', "V(17)", 0, false, 12},
    {17, "the flange", '>', "0.001", InViews({1, 4, 5})},
    {18, "the tapped holes' pitch circle", '>', "0.001", InViews({1})},
    {18, "the tapped holes' pitch circle", '>', "0", InViews({5})},
    // A tapped hole reaching past the flange's rim notches it, its centre inside the rim or past it;
    // one wholly outside the rim is no hole in the flange (left out).
    {19, "the tapped holes", '>', "0.001", InViews({1})},
    {19, "the tapped holes", '>', "0", InViews({5})},
    {21, "the key's width", '>', "0", InViews({2})},
    {21, "the key's width", '<', "V(22)"},
    {22, "the shaft", '>', "0.001", InViews({5})},
    {22, "the shaft", '>', "0", InViews({2, 3})},
    {23, "the first step", '>', "0.001", InViews({1})},
    {23, "the first step", '>', "0", InViews({4})},
    {24, "the collar", '>', "0.001", InViews({1, 4, 5})},
    {26, "the first step's length", '>', "0.001", InViews({1})},
    {27, "the slot ends' circle", '>', "0.001", InViews({1})},
    {27, "the slot ends' circle", '<', "V(17)"},
    {28, "the spigot's bore", '>', "0", InViews({5}), false, 12},
    {29, "the shaft collar", '>', "0", InViews({5})},
    {30, "the washer seats", '>', "0.001", InViews({1})},
    {30, "the washer seats", '>', "0", InViews({5})},
    {31, "the slots", '>', "0.001", InViews({1})},
    {31, "the slots", '>', "0", InViews({5})},
    {34, "the tapped holes' core", '>', "0.001", InViews({1}), true},
    {34, "the tapped holes' core", '>', "0", InViews({5})},
};

}  // namespace

Fl6Spigot Fl6SpigotOf(double ds, double dr, double db, double w) {
    const double ends = db - w;
    if (std::min(ds, dr) > ends) return Fl6Spigot::lugs;
    return std::max(ds, dr) > ends ? Fl6Spigot::notched : Fl6Spigot::ring;
}

bool Fl6HasSpigot(double l4, double ds, double dr) { return l4 != 0 && ds != dr; }
bool Fl6ScrewsOnFlange(double db, double w, double df, double dh) { return db < (w < df ? w : df) + std::max(0.0, dh); }

Fl6Notch Fl6NotchOf(double df, double dp, double d) {
    const double R = df / 2, c = dp / 2, r = d / 2;
    if (!(c + r > R) || !(c > 0) || !(r > 0)) return {};
    if (!(c - r < R)) return {.outside = true};
    const double deg = 180 / M_PI;
    const double along = (c * c + R * R - r * r) / (2 * c);
    const double alpha = std::atan2(std::sqrt(std::max(0.0, R * R - along * along)), along) * deg;
    const double gamma = std::acos(std::clamp((R * R - c * c - r * r) / (2 * c * r), -1.0, 1.0)) * deg;
    return {true, alpha, gamma};
}

Fl6Corner Fl6CornerOf(double w, double dp, double d) {
    const double a = dp / 2 / std::sqrt(2.0), r = d / 2, n = w / 2 - a, deg = 180 / M_PI;
    Fl6Corner c{.near = n};
    if (!(r > 0) || !(n < r)) return c;
    // Crossing both flats with the corner outside it, the hole cuts the corner off: the piece beyond
    // its arc goes with it, and it notches the corner as one reaching over it does.
    c.apart = !(n < r / std::sqrt(2.0));
    if (!(n > -r / std::sqrt(2.0))) {
        c.outside = true;
        return c;
    }
    c.cuts = true;
    c.from = a - std::sqrt(r * r - n * n);
    c.gamma = 45 + std::acos(std::clamp(n / r, -1.0, 1.0)) * deg;
    return c;
}

std::vector<std::pair<double, double>> Fl6CornerOutside(double w, double dp, double d) {
    const double n = w / 2 - dp / 2 / std::sqrt(2.0), r = d / 2;
    if (!(r > 0) || !(n < r)) return {};
    const double h = n > -r ? std::acos(std::clamp(n / r, -1.0, 1.0)) * 180 / M_PI : 180;
    if (h >= 45) return {{-45 - h, 45 + h}};
    return {{-45 - h, -45 + h}, {45 - h, 45 + h}};
}

namespace {

// The washer seats V(30) on the slot ends' circle V(27) cut holes into the first step V(23) and the
// collar V(24) or notch their rims: one touching a rim from either side leaves the notch's corners
// on one point.
// Neighbouring seats, a quarter turn apart (V(27)/sqrt 2 between their centres), meet from 0.7071
// V(27) on, about the radius V(27)/(2 sqrt 2) between them: where that meeting reaches inside either
// face's rim the notches' or holes' outlines cross each other there (the faces were not built,
// naming no value).
void fl6CheckSeats(const char* family, const Request& r) {
    const double rho = r.V(27) / 2, w = r.V(30) / 2;
    const double apart = rho * std::sqrt(2.0), mid = apart / 2;
    if (r.V(30) > 0 && !(r.V(30) < apart) &&
        mid - std::sqrt(std::max(0.0, w * w - mid * mid)) < std::max(r.V(23), r.V(24)) / 2)
        Refuse(family, "the washer seats V(30) = " + Num(r.V(30)) + " on the circle V(27) = " + Num(r.V(27)) +
                           " must be below 0.7071 V(27) = " + Num(apart) +
                           ": neighbouring seats meet inside the first step's or the collar's rim");
    for (auto [k, name] : {std::pair{23, "the first step's"}, std::pair{24, "the collar's"}}) {
        const double R = r.V(k) / 2, near = 1e-9 * std::max(1.0, R);
        if (std::fabs(rho + w - R) <= near || std::fabs(rho - w - R) <= near)
            Refuse(family, "the washer seats V(30) = " + Num(r.V(30)) + " on the circle V(27) = " + Num(r.V(27)) +
                               " must not touch " + name + " rim V(" + std::to_string(k) + ") = " + Num(r.V(k)) +
                               ": they lie inside it, cross it or pass outside it");
    }
}

// The spigot ring between V(16) and V(28) (IVSYFL6KT3's cut into four lugs by the slots' inner
// ends (V(27) - V(31))/2 from the axis, notched by them or left whole, a circle of it on the slots'
// ends leaving its quarters meeting there); a ring of no wall, or of no length, is no spigot:
// every code goes without it (Fl6HasSpigot).
// IVSYFL6KT3's ring left whole or notched is built in quarters between the slots, whose arcs the
// kernel builds from chords (one per 18 degrees of the arc, at least one, evenly): a wall so thin
// that the outer arc's chords pass inside the inner arc's corners crosses itself, and the
// quarters are not built.
void fl6CheckSpigot(const char* family, const Request& r) {
    if (!Fl6HasSpigot(r.V(12), r.V(16), r.V(28)) || std::string(family) != "IVSYFL6KT3") return;
    const double ds = r.V(16), dr = r.V(28), db = r.V(27), w = r.V(31);
    const Fl6Spigot spigot = Fl6SpigotOf(ds, dr, db, w);
    if (spigot == Fl6Spigot::lugs) return;
    const double R = std::max(ds, dr) / 2, in = std::min(ds, dr) / 2, c = db / 2, e = w / 2;
    double from = 0;  // the outer arc's ends from the slots' axes
    if (spigot == Fl6Spigot::notched && c > 0) {
        if (R >= std::hypot(c, e)) {
            from = std::atan2(e, std::sqrt(R * R - e * e));
        } else {
            const double y = (R * R - e * e + c * c) / (2 * c);
            from = std::atan2(std::sqrt(std::max(0.0, R * R - y * y)), y);
        }
    }
    // The outer arc's chords from its ends, the inner arc's of 18 degrees each from the slot's axis:
    // each corner of the inner one within the outer arc's reach must lie inside the outer chord
    // across it.
    const double step = M_PI / 10, span = M_PI / 2 - 2 * from;
    const double chords = std::max(1.0, std::floor(span / step + 1e-9)), phi = span / chords;
    double reach = R;  // the least distance of the outer chords from the axis at an inner corner
    for (int k = 1; k < 5; ++k) {
        const double psi = k * step;
        if (psi <= from || psi >= from + span) continue;
        const double j = std::min(chords - 1, std::floor((psi - from) / phi));
        reach = std::min(reach, R * std::cos(phi / 2) / std::cos(psi - (from + (j + 0.5) * phi)));
    }
    if (!(in < reach))
        Refuse(family, "the spigot ring V(16) = " + Num(ds) + " about its bore V(28) = " + Num(dr) +
                           " must be wider: its wall " + Num(R - in) + " must be above " + Num(R - reach) +
                           ", where the chords the kernel builds its outer arc between the slots from (" + Num(chords) +
                           " of " + Num(phi * 180 / M_PI) + " degrees) pass the inner arc's corners");
}

// The tapped holes V(19) on the circle V(18) lie inside the flange's rim V(17) or notch it: one
// touching it leaves the notch's ends on one point. A notch of the round flanges ends on the rim
// between the slots V(31) (IVSYFL6KT3: clear of the slot mouths' fillets V(31)/10).
void fl6CheckHoles(const char* family, Fl6Kind kind, const Request& r, double fillet) {
    const double R = r.V(17) / 2, reach = r.V(18) / 2 + r.V(19) / 2;
    // The end views draw each hole's thread as a three-quarter circle V(34): one larger than the
    // hole is cut back to the round flange where it reaches past the rim; the square flange's
    // holes inside the corner circle keep it inside the rim with them.
    if (kind == Fl6Kind::square && r.V(34) > r.V(19) && reach < R && !(r.V(18) / 2 + r.V(34) / 2 < R))
        Refuse(family, "the tapped holes' thread V(34) = " + Num(r.V(34)) + " on the circle V(18) = " + Num(r.V(18)) +
                           " must lie inside the flange's rim V(17) = " + Num(r.V(17)) +
                           ", or the holes V(19) = " + Num(r.V(19)) + " notch it");
    if (std::fabs(reach - R) <= 1e-9 * std::max(1.0, R))
        Refuse(family, "the tapped holes V(19) = " + Num(r.V(19)) + " on the circle V(18) = " + Num(r.V(18)) +
                           " must not touch the flange's rim V(17) = " + Num(r.V(17)) +
                           ": they lie inside it or notch it");
    // The models take the rim's arcs by chords: where a hole inside the rim reaches past the chord
    // across its diagonal, the arc is built in two meeting there, and the hole must still clear
    // the chords beside it (else it crossed the flange's outline, which was not built, naming no
    // value). A flange that is the square keeps the circle's 20 chords, their middles 0.98769 of
    // its radius out. In every code, the part's outline.
    const Fl6RimChords chords = Fl6RimChordsOf(kind, r.V(17), r.V(31), r.V(18), r.V(19));
    if (chords.arc && chords.crosses)
        Refuse(family, "the tapped holes V(19) = " + Num(r.V(19)) + " on the circle V(18) = " + Num(r.V(18)) +
                           " must stay " + Num(chords.room) + " inside the flange's rim V(17) = " + Num(r.V(17)) +
                           ", where its arc's chords meet on their diagonals, or notch the rim: V(18)/2 + V(19)/2 = " +
                           Num(reach) + " must be below " + Num(R - chords.room));
    if (!chords.arc && reach < R && !(reach < 0.98769 * R))
        Refuse(family,
               "the tapped holes V(19) = " + Num(r.V(19)) + " on the circle V(18) = " + Num(r.V(18)) +
                   " must lie inside the 20 chords of the flange's rim, V(18) + V(19) = " + Num(r.V(18) + r.V(19)) +
                   " below 0.98769 V(17) = " + Num(0.98769 * r.V(17)) + ", or notch the rim V(17)");
    const Fl6Notch n = Fl6NotchOf(r.V(17), r.V(18), r.V(19));
    if (!n.cuts || fillet < 0 || !(r.V(31) < r.V(17))) return;
    const double wall = std::asin(r.V(31) / r.V(17)) * 180 / M_PI;  // the slot wall's angle off the slot's axis
    const double room = (45 - wall - n.alpha) * M_PI / 180 * R;     // along the rim, notch to slot
    if (!(room > fillet * r.V(31)))
        Refuse(family, "the tapped holes V(19) = " + Num(r.V(19)) + " on the circle V(18) = " + Num(r.V(18)) +
                           " notch the flange's rim V(17) = " + Num(r.V(17)) +
                           ": the notch must end on the rim between the slots V(31) = " + Num(r.V(31)));
}

// The open slots V(31) wide, their round ends centred on the circle V(27), run out through the
// flange's rim V(17) between their walls: a rim that passes inside the ends' corners, at
// hypot(V(27), V(31)) across, would cut the round ends themselves and leave the walls and the
// mouths' lines running back across the outline (the end views failed and the models were built
// from an outline crossing itself).
void fl6CheckSlotsOpen(const char* family, const Request& r) {
    const double corners = std::hypot(r.V(27), r.V(31));
    if (!(r.V(27) < r.V(17)) || r.V(17) > corners) return;
    Refuse(family, "the flange's rim V(17) = " + Num(r.V(17)) +
                       " must pass beyond the slots' end corners, hypot(V(27), V(31)) = " + Num(corners) +
                       " across (the slot ends' circle V(27) = " + Num(r.V(27)) + ", the slots V(31) = " +
                       Num(r.V(31)) + "): the slots run out through the rim between their walls");
}

// The flange from its inner face V(25) to its outer face V(11) must be thicker than the model's
// file holds the part (some hundred-thousandths of its largest measure, the shaft's end V(11) +
// V(13) or the flange's half width, and no finer than a few thousandths): thinner, it comes out
// flat. Every code holds it, the views too, so that a size has one answer.
void fl6CheckFlangeThickness(const char* family, const Request& r) {
    const double t = r.V(11) - r.V(25);
    if (!(t > 0)) return;  // the value rules refuse it
    const double size = std::max({std::fabs(r.V(11) + r.V(13)), r.V(17) / 2, r.V(16) / 2});
    const double least = std::max(0.004, 1.5e-5 * size);
    if (!(t > least))
        Refuse(family, "the flange V(11) - V(25) = " + Num(t) + " must be thicker than " + Num(least) +
                           ", the least the model's file holds at the part's size");
}

bool fl6HandOver1(const Request& r) {
    CheckValueRules("IVSYFL6KT1", r.v, r.view, kFl6Rules1);
    fl6CheckFlangeThickness("IVSYFL6KT1", r);
    fl6CheckSlotsOpen("IVSYFL6KT1", r);
    fl6CheckHoles("IVSYFL6KT1", Fl6Kind::slotted, r, 0);
    fl6CheckSpigot("IVSYFL6KT1", r);
    fl6CheckSeats("IVSYFL6KT1", r);
    return handOver(r, Fl6Kind::slotted);
}
// IVSYFL6KT2's flange that is the square V(31): a tapped hole V(19) on a diagonal lies inside the
// flats, or notches the corner between them, its arc within the flange from one flat to the other.
// One crossing the flats with the corner outside it cuts the corner off: the piece beyond its arc
// goes with it, and the hole notches the corner as one reaching over it does. One
// beyond the corner misses the flange and is no hole in it (the model says so); the notches of
// neighbouring corners must not meet on the flats' middles. A thread's three-quarter circle V(34)
// wider than a hole inside the flats lies inside them with it; where the hole notches the corner
// it is cut back to the flange.
void fl6CheckHolesAtCorners(const Request& r) {
    const Fl6Corner hole = Fl6CornerOf(r.V(31), r.V(18), r.V(19));
    const double radius = r.V(19) / 2, near = 1e-9 * std::max(1.0, r.V(31));
    const std::string holes = "the tapped holes V(19) = " + Num(r.V(19)) + " on the circle V(18) = " + Num(r.V(18));
    const std::string flats = "the flats V(31) = " + Num(r.V(31));
    if (std::fabs(hole.near - radius) <= near)
        Refuse("IVSYFL6KT2", holes + " must not touch " + flats + ": they lie inside them or notch their corners");
    if (hole.cuts && !(hole.from > near))
        Refuse("IVSYFL6KT2", holes + " notch the corners of " + flats +
                                 ": the notches must end before the flats' middles, they reach " + Num(-hole.from) +
                                 " past them");
    if (hole.cuts || hole.outside || !(r.V(34) > r.V(19))) return;
    const Fl6Corner thread = Fl6CornerOf(r.V(31), r.V(18), r.V(34));
    if (!(thread.near > r.V(34) / 2 + near))
        Refuse("IVSYFL6KT2", "the tapped holes' thread V(34) = " + Num(r.V(34)) +
                                 " on the circle V(18) = " + Num(r.V(18)) + " must lie inside " + flats +
                                 ", 0.7071 V(18) + V(34) = " + Num(0.7071 * r.V(18) + r.V(34)) +
                                 " below V(31), or the holes V(19) = " + Num(r.V(19)) + " notch their corners");
}

// IVSYFL6KT2's tapped holes on the diagonals lie inside the flats as well as the corner circle
// (their thread's three-quarter circle V(34) too where it is the larger), unless they lie wholly
// beyond the corner circle, where there are none. Flats outside the corner circle leave the round
// flange, which has none to keep clear of. Between the corner circle's arcs, a hole past the flats'
// lines notches the arc across its corner while it stays clear of the flats where they run, from
// their middles to the circle: the outline is the arc notched there, as it is on the round flange.
void fl6CheckHolesInFlats(const Request& r) {
    if (Fl6NotchOf(r.V(17), r.V(18), r.V(19)).outside || !(r.V(31) < r.V(17))) return;
    const bool arcs = r.V(31) * std::sqrt(2.0) > r.V(17);
    const double h = r.V(31) / 2, R = r.V(17) / 2, a = r.V(18) / 2 / std::sqrt(2.0);
    const double end = std::sqrt(std::max(0.0, R * R - h * h));  // the flats' ends on the circle, from their middles
    if (!arcs) {
        fl6CheckHolesAtCorners(r);
        return;
    }
    for (int k : {19, 34}) {
        const double least = 0.7071 * r.V(18) + r.V(k);
        if (r.V(31) > least) continue;
        // The hole about (a, a) against the flat x = h, |y| <= end.
        const double clear = std::hypot(h - a, a - std::min(a, end)), radius = r.V(k) / 2;
        if (!(clear > radius * (1 + 1e-9)))
            Refuse("IVSYFL6KT2", std::string(k == 19 ? "the tapped holes" : "the tapped holes' thread") + " V(" +
                                     std::to_string(k) + ") = " + Num(r.V(k)) + " on the circle V(18) = " +
                                     Num(r.V(18)) + " must stay clear of the flats V(31) = " + Num(r.V(31)) +
                                     " where they run inside the corner circle V(17) = " + Num(r.V(17)) +
                                     ": they come within " + Num(clear) + " of them, below their radius " +
                                     Num(radius) + ", or lie inside them, 0.7071 V(18) + V(" + std::to_string(k) +
                                     ") = " + Num(least) + " below V(31)");
    }
}

bool fl6HandOver2(const Request& r) {
    CheckValueRules("IVSYFL6KT2", r.v, r.view, kFl6Rules2);
    fl6CheckFlangeThickness("IVSYFL6KT2", r);
    fl6CheckHolesInFlats(r);
    fl6CheckHoles("IVSYFL6KT2", Fl6Kind::square, r, -1);
    fl6CheckSpigot("IVSYFL6KT2", r);
    return handOver(r, Fl6Kind::square);
}
bool fl6HandOver3(const Request& r) {
    CheckValueRules("IVSYFL6KT3", r.v, r.view, kFl6Rules3);
    fl6CheckFlangeThickness("IVSYFL6KT3", r);
    fl6CheckSlotsOpen("IVSYFL6KT3", r);
    fl6CheckHoles("IVSYFL6KT3", Fl6Kind::filleted, r, 0.1);
    fl6CheckSpigot("IVSYFL6KT3", r);
    fl6CheckSeats("IVSYFL6KT3", r);
    return handOver(r, Fl6Kind::filleted);
}

const te::Family kFl6Family1 =
    FlFamily("IVSYFL6KT1", 10, 34, {32, 33}, FlHalfBelow<24>, FlHalfBelow<24>, FlBomAt<24>, fl6HandOver1);
const te::Family kFl6Family2 =
    FlFamily("IVSYFL6KT2", 10, 34, {}, FlHalfBelow<24>, FlHalfBelow<24>, FlBomAt<24>, fl6HandOver2);
const te::Family kFl6Family3 =
    FlFamily("IVSYFL6KT3", 10, 34, {32, 33}, FlHalfBelow<24>, FlHalfBelow<24>, FlBomAt<24, 1>, fl6HandOver3);

}  // namespace

}  // namespace tivrend::sy

void IVSYFL6KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFl6Family1, control, values, texts, status);
}
void IVSYFL6KT2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFl6Family2, control, values, texts, status);
}
void IVSYFL6KT3(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFl6Family3, control, values, texts, status);
}

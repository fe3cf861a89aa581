// The hub of the SD bracket families seen end-on, as the models build it when the jaws do not
// stand out of the hub.
#include "sd_slotted_hub.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "tivrend/values.h"

namespace tivrend::sy::sd {

Jaws jawsAgainstHub(double D, double DJ) {
    if (std::fabs(DJ - D) <= 1e-9 * std::max(1.0, std::fabs(D))) return Jaws::kNone;
    return DJ > D ? Jaws::kBeyond : Jaws::kInside;
}

void RequireCrossOfSlots(const char* family, const Values& v, int32_t s, int32_t d, int32_t dj) {
    const double S = v(s), D = v(d), DJ = v(dj);
    if (jawsAgainstHub(D, DJ) != Jaws::kInside || S * S < D * D / 2) return;
    const auto V = [](int32_t k) { return "V(" + std::to_string(k) + ")"; };
    Refuse(family, "the slots " + V(s) + " = " + Num(S) + ", where the jaws' circle " + V(dj) + " = " + Num(DJ) +
                       " lies inside the hub " + V(d) + " = " + Num(D) + ", must be narrower than " + V(d) +
                       "/sqrt 2 = " + Num(D / std::sqrt(2.0)) +
                       ": their floors stand as a cross whose arms would end inside their crossing");
}

int32_t crossedHubFace(int32_t P0, double XJ, double YA, double S, double D, double DJ) {
    using namespace tivrend::build3d;
    // A circle DJ no wider than the slots' crossing square (DJ at most S sqrt 2) lies inside the
    // cross: the face is the plain cross, its corners on the circle the square's corners.
    const double k = S / 2, h = std::sqrt(D * D / 4 - k * k), j = std::max(k, std::sqrt(DJ * DJ / 4 - k * k));
    // The frame's x runs along y, its y along z: counterclockwise in it is the views' sense.
    const int32_t PH = placement(P0, {XJ, YA, 0}, {1, 0, 0}, {0, 1, 0});
    std::vector<int32_t> p;
    for (auto [y, z] : {std::pair{k, h},
                        {-k, h},
                        {-k, j},
                        {-j, k},
                        {-h, k},
                        {-h, -k},
                        {-j, -k},
                        {-k, -j},
                        {-k, -h},
                        {k, -h},
                        {k, -j},
                        {j, -k},
                        {h, -k},
                        {h, k},
                        {j, k},
                        {k, j}})
        // The second end of an arc DJ of no length is its first.
        p.push_back(j <= k && p.size() % 4 == 3 ? p.back() : at(P0, {XJ, YA + y, z}));
    return hubEndFace(p, PH, D, DJ);
}

int32_t hubEndFace(const std::vector<int32_t>& p, int32_t PH, double D, double DJ) {
    using namespace tivrend::build3d;
    const int32_t group = openGroup();
    for (size_t i = 0; i < 16; ++i) {
        const int32_t from = p[i], to = p[(i + 1) % 16];
        const size_t kind = i % 4;  // 0 arc D, 1 line, 2 arc DJ, 3 line
        if (from == to) continue;   // the cross's corner where the circle DJ shows no arc
        if (kind % 2 == 1)
            build3d::line(from, to);
        else
            arc(kind == 0 ? D / 2 : DJ / 2, from, to, PH, 1);
    }
    closeGroup();
    return surface(build3d::contour({group}));
}

std::string jawsLeftOut(Jaws jaws, const std::string& DJ, double dj, const std::string& D, double d) {
    return "the jaws' circle " + DJ + " = " + Num(dj) +
           (jaws == Jaws::kInside ? " lies inside the hub " : " is the hub ") + D + " = " + Num(d) +
           (jaws == Jaws::kInside ? ": the slots' floors stand out as a cross" : "");
}

}  // namespace tivrend::sy::sd

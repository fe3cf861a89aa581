// IVMARSKT in 3D: the drivers of the modes 1 and 3 and their models.
#include <cmath>
#include <vector>

#include "build3d.h"
#include "dm_motor3d.h"
#include "ivmarskt.h"
#include "ma_shared.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

namespace {

// The heads the model's list of 12 solids holds besides its three solids of revolution.
constexpr int32_t kMostHeads = 9;

// The three solids of revolution about +x through q: the first section to x = front, the second
// from its step at V12 to the ring line, and the ring. A front at or past the ring line (the
// simplified model's pins reaching into the ring) ends the first section on that line, the
// second section's profile closing there.
std::vector<int32_t> turnedBody(int32_t q, double V11, double V12, double V13, double V14, double V15, double V19,
                                double front, const char* style) {
    auto P = [q](double x, double y) { return b3::at(q, {x, y, 0}); };
    const double ring = V11 - V19;
    const bool toRing = front >= ring - kKernelTolerance;
    if (toRing) front = ring;
    const int32_t p2 = P(0, -V13 / 2), p3 = P(front, -V13 / 2), p4 = P(front, 0), p5 = P(V12, -V14 / 2),
                  p6 = P(ring, -V14 / 2), p7 = toRing ? p4 : P(ring, 0), p8 = P(V11, -V14 / 2), p9 = P(V11, -V15 / 2),
                  p10 = P(ring, -V15 / 2);
    const int32_t a = b3::polygonGroup({q, p2, p3, p4}),
                  b = toRing ? b3::polygonGroup({p4, p5, p6}) : b3::polygonGroup({p4, p5, p6, p7}),
                  c = b3::polygonGroup({p10, p6, p8, p9});
    std::vector<int32_t> surfaces;
    for (int32_t g : {a, b, c}) surfaces.push_back(b3::surface(b3::contour({g})));
    const int32_t axis = b3::axis(q, {1, 0, 0});
    std::vector<int32_t> solids;
    for (int32_t s : surfaces) {
        b3::surfaceStyle(style);
        solids.push_back(b3::revolve(s, axis));
    }
    return solids;
}

}  // namespace

void IVMARSKT_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                     double* V19, double* V20, double* V18, double* V21, double* V22) {
    dm::OpenSet("IVMARSKT ");
    int32_t q = b3::at(*P, {0, 0, 0});
    const std::string body = DetailStyle("solid_surface_DeepSkyBlue4"), pins = DetailStyle("solid_surface_Azure3");
    dm::FixAndClose(
        {IVMARSKT_SOLID11(&q, V11, V12, V13, V14, V15, V16, V19, V20, V18, V21, V22, body.c_str(), pins.c_str())});
}

void IVMARSKT_VIEW13(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V19,
                     double* V21) {
    dm::OpenSet("IVMARSKT ");
    const std::string style = DetailStyle("solid_surface_DeepSkyBlue4");
    dm::FixAndClose({IVMARSKT_SOLID13(P, V11, V12, V13, V14, V15, V19, V21, style.c_str())});
}

int32_t IVMARSKT_SOLID11(int32_t* point, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                         double* V19, double* V20, double* V18, double* V21, double* V22, const char* style1,
                         const char* style2) {
    const double pitch = PinPitch("IVMARSKT_SOLID11", *V16);
    if (*V16 >= kMostHeads + 1)
        Refuse("IVMARSKT_SOLID11", "the number of pins V(16) = " + Num(*V16) + " needs more heads than the model's " +
                                       std::to_string(kMostHeads));
    const int32_t q = b3::at(*point, {0, 0, 0});
    const double half = pitch * 0.5 * kDegToRad;
    int32_t ps = *V20 == 1.0 ? b3::at(q, {*V12, std::cos(half) * *V18 / 2, -std::sin(half) * *V18 / 2})
                             : b3::at(q, {*V12, *V18 / 2, 0});
    std::vector<int32_t> solids = turnedBody(q, *V11, *V12, *V13, *V14, *V15, *V19, *V12, style1);
    if (PinsOffStepFace(*V13, *V18, *V22)) {
        b3::optionalPiece("the pins", OffStepFaceNote(*V13, *V18, *V22), [] { return 0; });
        return b3::gather(solids);
    }
    const int32_t axisPoint = b3::at(q, {*V12, 0, 0});
    double socket = *V22 / 2, depth = *V21 / 2, edge = 0.05 * *V22;
    b3::surfaceStyle(style2);
    int32_t head = SLD_SOCKET_HEAD(&ps, V22, V21, &socket, &depth, &edge);
    b3::rotate(head, ps, 180, 0, 0);
    const auto n = static_cast<int32_t>(*V16);
    if (n >= 1) solids.push_back(head);
    for (int32_t k = 2; k <= n; ++k) {
        head = b3::rotated(head, axisPoint, 0, pitch, 0);
        solids.push_back(head);
    }
    return b3::gather(solids);
}

int32_t IVMARSKT_SOLID13(int32_t* point, double* V11, double* V12, double* V13, double* V14, double* V15, double* V19,
                         double* V21, const char* style) {
    const int32_t q = b3::at(*point, {0, 0, 0});
    return b3::gather(turnedBody(q, *V11, *V12, *V13, *V14, *V15, *V19, *V12 + *V21, style));
}

}  // namespace tivrend::ma

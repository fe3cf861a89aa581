/*
 * Builds the flange solids and sets them with their screw heads into a named 3D set. Revolved and
 * Extruded turn frame points into solids, FixInOpenSet stores a finished group, and DriveFlange
 * runs a whole part: screw points first, then the body, then one head per point, with failures
 * gathered as text.
 */
#include "fl_drive.h"

#include <string>

#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::sy {

using namespace tivrend::build3d;

std::string BodyStyle() { return styleField("solid_surface_DeepSkyBlue4", 40); }
std::string FixedStyle() { return styleField("solid_surface_deepskyblue4", 35); }

void Shift(int32_t entity, Vec d) { SHIFT_DISPLACEMENT_ENT(&entity, &d.x, &d.y, &d.z); }

void FixInOpenSet(int32_t group) {
    int32_t one = 1;
    // A group of 0 means nothing was built; the construction entities are cleared all the same.
    if (group != 0) FIX_ENT(&one, &group);
    CLEAR_TDB();
}

namespace {
std::vector<int32_t> made(SolidFrame& f, const FramePoints& points) {
    std::vector<int32_t> ids;
    for (auto [u, v] : points) ids.push_back(f.point(u, v));
    return ids;
}
}  // namespace

int32_t Revolved(SolidFrame f, const FramePoints& points, FrameLines lines) {
    const int32_t s = profile(made(f, points), lines);
    // The axis comes from a frame of its own at the part's origin, so it stays the part's x axis
    // wherever the profile's frame f lies.
    SolidFrame part({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    int32_t a = part.point(5, 0), b = part.point(10, 0), cad = 0;
    const int32_t ax = A1P_2_PNT(&a, &b, &cad);
    surfaceStyle(FixedStyle());
    return revolve(s, ax);
}

int32_t Extruded(SolidFrame f, const FramePoints& points, FrameLines lines, double depth, std::vector<int32_t> holes,
                 double sign) {
    const int32_t s = profile(made(f, points), lines, std::move(holes));
    surfaceStyle(FixedStyle());
    return extrude(s, f.normal(sign), depth);
}

void RequireSocketBelowRounding(const char* model, const char* dName, double d, const char* kName, double k) {
    // The rounding laps a fifth of itself into the layers below it: a band the kernel keeps.
    if (!(d * kSingle0p1 / 5 > kKernelTolerance))
        Refuse(model, std::string("the screws ") + dName + " = " + Num(d) + " must be above " +
                          Num(50 * kKernelTolerance) + ": their heads' rounding " + dName +
                          "/10 laps a fifth of itself into the head, which must be more than the kernel's tolerance " +
                          Num(kKernelTolerance));
    // Equality is refused too. With k = 10 the socket is 5 deep: d = 49 rounds by about 4.9 and
    // passes, d = 60 by about 6 and is refused.
    if (!(k * 0.5 > d * kSingle0p1))
        Refuse(model, std::string("the screws ") + dName + " = " + Num(d) + " must be below 5 " + kName + " = " +
                          Num(5 * k) + ": their heads' rounding " + dName + "/10 must stay shallower than the socket " +
                          kName + "/2");
}

void DriveFlange(const char* setName, const std::function<SocketHeads()>& heads,
                 const std::function<int32_t(std::string* missing)>& body) {
    buildInSet(setName, [&](std::string* missing) {
        SocketHeads h = heads();
        int32_t group = body(missing);
        int32_t one = 1;
        // The body is fixed before the style changes for the screws.
        if (group != 0) FIX_ENT(&one, &group);
        surfaceStyle(styleField("solid_surface_Azure3", 40));
        for (size_t i = 0; i < h.points.size(); ++i) {
            int32_t point = h.points[i];
            const int32_t head = SLD_SOCKET_HEAD(&point, &h.D, &h.K, &h.S, &h.T, &h.R);
            // A failed head is noted by its number, counted from 1, and the loop goes on, so one
            // run names every missing head. The text is appended because the body may have
            // reported something already.
            if (head == 0) {
                *missing += (missing->empty() ? "" : "; ") + std::string(setName) + ": the screw head " +
                            std::to_string(i + 1) + " was not built";
                continue;
            }
            // The turn has to happen before the head is fixed into the set.
            if (h.standUp) rotate(head, point, 0, 0, 90);
            int32_t id = head;
            FIX_ENT(&one, &id);
        }
        return 0;
    });
}

}  // namespace tivrend::sy

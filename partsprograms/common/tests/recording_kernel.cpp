/*
 * Implements the geometry entry points as a recorder, so that tests can inspect which calls were
 * made and what they would build. Creating calls store an Entity under a new id and log their
 * name; later calls refer to it by that id. Curves keep references to their points, samples()
 * resolves these into point lists, and the extrusion and revolution derive their boxes from the
 * lists. Everything lives in one shared RecordingKernel, so a test has to call reset() to start
 * from an empty record.
 */
#include "recording_kernel.h"

#include <cmath>
#include <stdexcept>

#include "mriso13584w/entrypoints.h"

namespace tivrend::testing {

namespace {

V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(double s, V3 a) { return {s * a.x, s * a.y, s * a.z}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 unit(V3 a) {
    double l = std::sqrt(dot(a, a));
    // A zero vector comes back unchanged rather than being divided by zero.
    return l > 0 ? (1.0 / l) * a : a;
}
// Two unit vectors completing the normal n.
void frame(V3 n, V3& u, V3& v) {
    n = unit(n);
    // The helper axis must not be parallel to n, or the cross product vanishes. For n = (1, 0, 0)
    // the y axis is taken, giving u = (0, 0, 1) and v = (0, -1, 0). Since u × v = n, growing
    // angles run counter-clockwise about n.
    V3 t = std::fabs(n.x) < 0.9 ? V3{1, 0, 0} : V3{0, 1, 0};
    u = unit(cross(n, t));
    v = cross(n, u);
}
// p turned by the angle (radians) about the axis through o along unit a.
V3 rotate(V3 p, V3 o, V3 a, double angle) {
    V3 q = p - o;
    // Rodrigues' rotation formula; it holds only for an axis of unit length, so callers normalise
    // first.
    V3 r = std::cos(angle) * q + std::sin(angle) * cross(a, q) + (dot(a, q) * (1 - std::cos(angle))) * a;
    return o + r;
}

// Curves are sampled, so a box can fall slightly short of the true extent: by about 0.012 for a
// full circle of radius 10 whose extreme lies midway between two samples. As a multiple of four,
// 64 hits the quarter points of a full circle exactly.
constexpr int kSteps = 64;
constexpr double kPi = 3.14159265358979323846;

RecordingKernel& K() { return RecordingKernel::get(); }
int32_t record(const char* name, Entity e) {
    K().calls.push_back(name);
    return K().add(std::move(e));
}

}  // namespace

void Box::add(const V3& p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

RecordingKernel& RecordingKernel::get() {
    static RecordingKernel k;
    return k;
}

// Also drops open groups and the current style, which would otherwise leak into the next test.
void RecordingKernel::reset() { *this = RecordingKernel(); }

int32_t RecordingKernel::add(Entity e) {
    // Ids start at 1, so 0 is never a valid one. They stay unique because nothing here erases
    // entities.
    int32_t id = static_cast<int32_t>(entities.size()) + 1;
    entities[id] = std::move(e);
    // A new entity joins the innermost open group only, and a group never becomes a member of
    // another this way.
    if (!openGroups.empty() && entities[id].kind != "group") entities[openGroups.back()].refs.push_back(id);
    return id;
}

const Entity& RecordingKernel::at(int32_t id) const {
    auto it = entities.find(id);
    // Lines, contours and surfaces store their ids unchecked, so a wrong id in them surfaces here
    // only once they are sampled.
    if (it == entities.end()) throw std::out_of_range("no entity " + std::to_string(id));
    return it->second;
}

// Kinds without a branch, such as points, chamfers and solids, give an empty list.
std::vector<V3> RecordingKernel::samples(int32_t id) const {
    const Entity& e = at(id);
    std::vector<V3> out;
    auto append = [&](const std::vector<V3>& s) { out.insert(out.end(), s.begin(), s.end()); };
    if (e.kind == "line") {
        out = {at(e.refs[0]).p, at(e.refs[1]).p};
    } else if (e.kind == "circle" || e.kind == "arc") {
        V3 u, v;
        frame(e.d, u, v);
        double a0 = 0, sweep = 2 * kPi;
        if (e.kind == "arc") {
            // The end points supply only the angles; the distance from the centre is always the
            // stored radius.
            V3 s = at(e.refs[0]).p - e.p, t = at(e.refs[1]).p - e.p;
            a0 = std::atan2(dot(s, v), dot(s, u));
            double a1 = std::atan2(dot(t, v), dot(t, u));
            // From 0 to 90 degrees, sense 1 sweeps +90. Sense 0 starts from -90, is raised to 270
            // and then negated, so it goes the long way round. Equal end points give a full turn.
            sweep = e.sense ? a1 - a0 : a0 - a1;  // sense 1: counter-clockwise about the normal
            while (sweep <= 0) sweep += 2 * kPi;
            if (!e.sense) sweep = -sweep;
        }
        for (int i = 0; i <= kSteps; ++i) {
            double a = a0 + sweep * i / kSteps;
            out.push_back(e.p + (e.r * std::cos(a)) * u + (e.r * std::sin(a)) * v);
        }
    } else if (e.kind == "group" || e.kind == "contour") {
        for (int32_t m : e.refs) append(samples(m));
    } else if (e.kind == "surface") {
        // Only the outer contour counts, since inner ones lie within it and cannot widen the box.
        append(samples(e.refs[0]));
    }
    return out;
}

}  // namespace tivrend::testing

using tivrend::testing::Entity;
using tivrend::testing::V3;
namespace tt = tivrend::testing;
using namespace tivrend::testing;

extern "C" {

int32_t PNT_CARTESIAN_RELATIVE(int32_t* point, double* dx, double* dy, double* dz, int32_t*) {
    Entity e{"point"};
    e.p = tt::operator+(tt::K().at(*point).p, V3{*dx, *dy, *dz});
    return tt::record("PNT_CARTESIAN_RELATIVE", e);
}

int32_t PNT_CARTESIAN_ABSOLUTE(double* x, double* y, double* z, int32_t*) {
    Entity e{"point"};
    e.p = {*x, *y, *z};
    return tt::record("PNT_CARTESIAN_ABSOLUTE", e);
}

void PNT_RETRIEVE_COORDINATE(int32_t* point, double* x, double* y, double* z) {
    tt::K().calls.push_back("PNT_RETRIEVE_COORDINATE");
    V3 p = tt::K().at(*point).p;
    *x = p.x;
    *y = p.y;
    *z = p.z;
}

int32_t DIR_COMPONENT(double* a, double* b, double* c, int32_t*) {
    Entity e{"direction"};
    // Stored at unit length, so depths and shift lengths along it are true distances.
    e.d = tt::unit({*a, *b, *c});
    return tt::record("DIR_COMPONENT", e);
}

int32_t A1P_GEN(int32_t* point, int32_t* direction, int32_t*) {
    Entity e{"axis"};
    e.p = tt::K().at(*point).p;
    e.d = tt::K().at(*direction).d;
    return tt::record("A1P_GEN", e);
}

int32_t A2P_3_PNT(int32_t* centre, int32_t* axisPoint, int32_t* refPoint, int32_t*) {
    Entity e{"placement"};
    e.p = tt::K().at(*centre).p;
    // The normal runs from the centre to the axis point. The reference point is recorded but does
    // not turn the frame that samples() uses.
    e.d = tt::unit(tt::operator-(tt::K().at(*axisPoint).p, e.p));
    e.refs = {*refPoint};
    return tt::record("A2P_3_PNT", e);
}

int32_t LIN_2_PNT(int32_t* a, int32_t* b, int32_t*) {
    Entity e{"line"};
    e.refs = {*a, *b};
    return tt::record("LIN_2_PNT", e);
}

int32_t LIN_CHAMFER_2_LIN(double*, double*, int32_t* a, int32_t* b, int32_t*) {
    // The two sizes are not kept and the lines are not trimmed, so a box built from this contour
    // reaches their uncut ends.
    Entity e{"chamfer"};
    e.refs = {*a, *b};
    return tt::record("LIN_CHAMFER_2_LIN", e);
}

int32_t CIRCLE_RAD_A2P(double* radius, int32_t* placement, int32_t* sense, int32_t*) {
    const Entity& pl = tt::K().at(*placement);
    Entity e{"circle"};
    e.p = pl.p;
    e.d = pl.d;
    e.r = *radius;
    e.sense = *sense;
    return tt::record("CIRCLE_RAD_A2P", e);
}

int32_t ARC_RAD_2_PNT_A2P(double* radius, int32_t* start, int32_t* end, int32_t* placement, int32_t* sense, int32_t*) {
    const Entity& pl = tt::K().at(*placement);
    Entity e{"arc"};
    e.p = pl.p;
    e.d = pl.d;
    e.r = *radius;
    e.sense = *sense;
    e.refs = {*start, *end};
    return tt::record("ARC_RAD_2_PNT_A2P", e);
}

int32_t CREATE_GRP(void) {
    int32_t g = tt::record("CREATE_GRP", Entity{"group"});
    tt::K().openGroups.push_back(g);
    return g;
}

void CLOSE_GRP(void) {
    tt::K().calls.push_back("CLOSE_GRP");
    // A close without an open group is logged but otherwise ignored.
    if (!tt::K().openGroups.empty()) tt::K().openGroups.pop_back();
}

int32_t GATHER_ENT_GRP(int32_t* count, int32_t* ids) {
    // Unlike CREATE_GRP, this group is complete at once and is not opened, so later entities do
    // not join it.
    Entity e{"group"};
    e.refs.assign(ids, ids + *count);
    return tt::record("GATHER_ENT_GRP", e);
}

int32_t CTR_GEN(int32_t* count, int32_t* curves, int32_t*) {
    Entity e{"contour"};
    e.refs.assign(curves, curves + *count);
    return tt::record("CTR_GEN", e);
}

int32_t APS_GEN(int32_t* outer, int32_t* count, int32_t* inner, int32_t*) {
    Entity e{"surface"};
    e.refs = {*outer};
    // With a count of 0 the inner list is not read.
    if (*count > 0) e.refs.insert(e.refs.end(), inner, inner + *count);
    return tt::record("APS_GEN", e);
}

int32_t SLD_EXTRUSION(int32_t* surface, int32_t* direction, double* depth, int32_t*) {
    Entity e{"extrusion"};
    e.d = tt::K().at(*direction).d;
    // The field r depends on the kind: the depth here, the angle in degrees for a revolution, the
    // radius for a cylinder or circle.
    e.r = *depth;
    e.refs = {*surface};
    e.style = tt::K().style;
    // Each sample and its copy at full depth are enough, because the points between them lie on a
    // straight line. A negative depth extends the box the other way.
    for (const V3& p : tt::K().samples(*surface)) {
        e.box.add(p);
        e.box.add(tt::operator+(p, tt::operator*(*depth, e.d)));
    }
    return tt::record("SLD_EXTRUSION", e);
}

int32_t SLD_REVOLUTION(int32_t* surface, double* angle, int32_t* axis, int32_t*) {
    const Entity& ax = tt::K().at(*axis);
    Entity e{"revolution"};
    e.p = ax.p;
    e.d = ax.d;
    e.r = *angle;
    e.refs = {*surface};
    e.style = tt::K().style;
    // Every sample is turned through 65 positions, not just the first and last, because the widest
    // point may lie in mid-turn: half a turn of a point about an axis reaches its greatest
    // sideways distance at 90 degrees.
    for (const V3& p : tt::K().samples(*surface))
        for (int i = 0; i <= tt::kSteps; ++i)
            e.box.add(tt::rotate(p, ax.p, tt::unit(ax.d), *angle * tt::kPi / 180 * i / tt::kSteps));
    return tt::record("SLD_REVOLUTION", e);
}

int32_t CYL_GEN(double* radius, double* height, int32_t* axis, int32_t*) {
    const Entity& ax = tt::K().at(*axis);
    Entity e{"cylinder"};
    e.p = ax.p;
    e.d = ax.d;
    e.r = *radius;
    e.style = tt::K().style;
    V3 u, v;
    tt::frame(ax.d, u, v);
    for (int i = 0; i <= tt::kSteps; ++i) {
        double a = 2 * tt::kPi * i / tt::kSteps;
        V3 rim = tt::operator+(ax.p, tt::operator+((*radius * std::cos(a)) * u, (*radius * std::sin(a)) * v));
        e.box.add(rim);
        // The height is not stored in the entity; it shows only in the box.
        e.box.add(tt::operator+(rim, tt::operator*(*height, ax.d)));
    }
    return tt::record("CYL_GEN", e);
}

int32_t DIFFERENCE_SLD(int32_t* a, int32_t* b, int32_t*) {
    Entity e{"difference"};
    e.refs = {*a, *b};
    // Cutting cannot enlarge a solid, so the box of the first operand is an outer bound; it does
    // not shrink when the cut removes an end.
    e.box = tt::K().at(*a).box;
    return tt::record("DIFFERENCE_SLD", e);
}

int32_t DUP_SHIFT_DIR_ENT(int32_t* entity, int32_t* direction, double* length, int32_t*) {
    Entity e = tt::K().at(*entity);
    V3 shift = tt::operator*(*length, tt::K().at(*direction).d);
    e.p = tt::operator+(e.p, shift);
    e.box.min = tt::operator+(e.box.min, shift);
    e.box.max = tt::operator+(e.box.max, shift);
    return tt::record("DUP_SHIFT_DIR_ENT", e);
}

int32_t DUP_SHIFT_DISPLACEMENT_ENT(int32_t* entity, double* dx, double* dy, double* dz, int32_t*) {
    Entity e = tt::K().at(*entity);
    e.p = tt::operator+(e.p, V3{*dx, *dy, *dz});
    return tt::record("DUP_SHIFT_DISPLACEMENT_ENT", e);
}

// Only the call is logged; the recorded position and box of the entity stay as they were.
void ROTATE_ENT(int32_t*, int32_t*, double*, double*, double*) { tt::K().calls.push_back("ROTATE_ENT"); }

int32_t DUP_MIRROR_ENT(int32_t* entity, int32_t* line, int32_t*) {
    // The mirror image of a point about a line: the point turned half a turn about it.
    const Entity& l = tt::K().at(*line);
    V3 a = tt::K().at(l.refs[0]).p, b = tt::K().at(l.refs[1]).p;
    Entity e = tt::K().at(*entity);
    // About the x axis (1, 2, 0) becomes (1, -2, 0). Off the plane z changes sign too: (1, 2, 3)
    // becomes (1, -2, -3).
    e.p = tt::rotate(e.p, a, tt::unit(tt::operator-(b, a)), tt::kPi);
    return tt::record("DUP_MIRROR_ENT", e);
}

void SET_SURFACE_STYLE(const char*, int32_t, const char* name, int32_t nameLen) {
    tt::K().calls.push_back("SET_SURFACE_STYLE");
    std::string s(name, static_cast<size_t>(nameLen));
    // Callers may pass blank-padded fields. For an all-blank name the search gives npos, which
    // plus one wraps to 0, so the whole text is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    // Applies to the extrusions, revolutions and cylinders made from now on; existing ones keep
    // their copy.
    tt::K().style = s;
}

}  // extern "C"

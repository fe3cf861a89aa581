// Entry points that build points: absolute, relative, polar, characteristic points,
// intersections, feet and touching points.
#include "geom_util.h"
#include "tessaron/entrypoints.h"
#include "tessaron/internal/construct.h"
#include "tessaron/internal/frame.h"
#include "tessaron/internal/intersect.h"

namespace {

// A point at the characteristic point `selector` of an entity of one of `kinds`.
int32_t pointOf(const char* name, int selector, int32_t* id, int32_t* mode, std::initializer_list<int32_t> kinds) {
    // The pending and null tests are made here because the entry points that use this helper pass
    // their pointers on untested. offsetPoint and localPoint leave both tests to their callers.
    if (ep::pending()) return 0;
    if (!id || !mode) return ep::missing(name);
    int32_t k = ep::lookup(name, *id);
    if (!k) return 0;
    // The list of kinds is what sets the callers apart beside the selector. A kind outside it is
    // refused before any geometry is read.
    if (ep::refuseKind(name, 1, k, kinds) || ep::badMode(name, mode)) return 0;
    TsPoint p;
    if (TsKrnlGetpkt(selector, k, *id, &p) != 0) return ep::fail(name, 5);
    return ep::store(name, tk::PNT, 1, &p, *mode);
}

// A point at a given point plus a direction of the active local system.
int32_t offsetPoint(const char* name, int32_t* point, TsPoint offset, int32_t* mode) {
    // Reads through point and mode at once, so the caller must have tested them for null.
    int32_t k = ep::lookup(name, *point);
    if (!k) return 0;
    if (ep::refuseKind(name, 1, k, {tk::PNT}) || ep::badMode(name, mode)) return 0;
    TsPoint base;
    // The offset is a copy, so turning it leaves the caller's values alone. It must be turned
    // before the addition, because base is already in global coordinates. If the local x axis
    // points along global y, an offset of (1,0,0) becomes (0,1,0), and a base of (5,5,0) leads to
    // (5,6,0).
    if (!ep::readPoint(*point, &base) || TsKrnlAcsDir(&offset) != 0) return ep::fail(name, 5);
    TsPoint p = tg::add(base, offset);
    return ep::store(name, tk::PNT, 1, &p, *mode);
}

// A point given in the active local system.
int32_t localPoint(const char* name, TsPoint p, int32_t mode) {
    // The conversion changes the local copy of p. The mode is not checked here, so callers run
    // ep::badMode first.
    if (TsKrnlAcs2gcs(1, &p) != 0) return ep::fail(name, 5);
    return ep::store(name, tk::PNT, 1, &p, mode);
}

}  // namespace

extern "C" {

// The three values are a position in the active local system, not an offset from an entity; PNTCRE
// is the counterpart for that.
int32_t PNTCAB(double* x, double* y, double* z, int32_t* mode) {
    return ep::guard("PNTCAB", [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!x || !y || !z || !mode) return ep::missing("PNTCAB");
        if (ep::badMode("PNTCAB", mode)) return 0;
        return localPoint("PNTCAB", {*x, *y, *z}, *mode);
    });
}

int32_t PNTCRE(int32_t* point, double* dx, double* dy, double* dz, int32_t* mode) {
    return ep::guard("PNTCRE", [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!point || !dx || !dy || !dz || !mode) return ep::missing("PNTCRE");
        // The values are read into the offset only after the null test above. The mode goes on as
        // a pointer, since offsetPoint checks it itself.
        return offsetPoint("PNTCRE", point, {*dx, *dy, *dz}, mode);
    });
}

int32_t PNTPAB(double* angle1, double* angle2, double* dist, int32_t* mode) {
    return ep::guard("PNTPAB", [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!angle1 || !angle2 || !dist || !mode) return ep::missing("PNTPAB");
        if (ep::badMode("PNTPAB", mode)) return 0;
        TsPoint p;
        // The two angles and the distance are turned into x, y and z first; from there the point
        // takes the same way as in PNTCAB.
        TsKrnlPolarPnt(angle1, angle2, dist, nullptr, &p);
        return localPoint("PNTPAB", p, *mode);
    });
}

int32_t PNTPRE(int32_t* point, double* angle1, double* angle2, double* dist, int32_t* mode) {
    return ep::guard("PNTPRE", [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!point || !angle1 || !angle2 || !dist || !mode) return ep::missing("PNTPRE");
        TsPoint o;
        // The polar values describe an offset here, not a position: the result is turned as a
        // direction and added to the given point, as in PNTCRE.
        TsKrnlPolarPnt(angle1, angle2, dist, nullptr, &o);
        return offsetPoint("PNTPRE", point, o, mode);
    });
}

// Accepts the kinds that have a first point. A full circle is refused, while an arc is accepted.
// PNTEEN takes the same kinds, so a change to one list normally belongs in both.
int32_t PNTBEN(int32_t* entity, int32_t* mode) {
    return ep::guard("PNTBEN", [&] {
        return pointOf("PNTBEN", tsel::Start, entity, mode,
                       {tk::LIN, tk::PGN, tk::ARC, tk::ELL, tk::HYP, tk::PAR, tk::VEC});
    });
}

int32_t PNTEEN(int32_t* entity, int32_t* mode) {
    return ep::guard("PNTEEN", [&] {
        return pointOf("PNTEEN", tsel::End, entity, mode,
                       {tk::LIN, tk::PGN, tk::ARC, tk::ELL, tk::HYP, tk::PAR, tk::VEC});
    });
}

// One selector serves lines as well as circles and arcs; pointOf passes the kind on, so the lookup
// can tell which sort of centre is meant.
int32_t PNTCEN(int32_t* entity, int32_t* mode) {
    return ep::guard("PNTCEN", [&] {
        return pointOf("PNTCEN", tsel::Centre, entity, mode, {tk::LIN, tk::CIR, tk::ARC});
    });
}

// Uses the same selector as PNTCEN but refuses circles and arcs, and reports under its own name.
int32_t PNTCLN(int32_t* line, int32_t* mode) {
    return ep::guard("PNTCLN", [&] { return pointOf("PNTCLN", tsel::Centre, line, mode, {tk::LIN}); });
}

int32_t PNTI2E(int32_t* entity1, int32_t* entity2, int32_t* mode) {
    static const char* kName = "PNTI2E";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!entity1 || !entity2 || !mode) return ep::missing(kName);
        int32_t k1 = ep::lookup(kName, *entity1);
        if (!k1) return 0;
        int32_t k2 = ep::lookup(kName, *entity2);
        if (!k2) return 0;
        if (ep::refuseKind(kName, 1, k1, {tk::LIN, tk::CIR, tk::ARC}) ||
            ep::refuseKind(kName, 2, k2, {tk::LIN, tk::CIR, tk::ARC}))
            return 0;
        // Tested after the kinds, so an entity of a wrong kind is reported as such and not with
        // 121.
        if (ep::marked(*entity1) || ep::marked(*entity2)) return ep::fail(kName, 121);
        if (ep::badMode(kName, mode)) return 0;
        TsPoint p;
        int rc;
        // The mixed routine expects the line first. With a circle as entity1 and a line as
        // entity2, the third branch swaps the two. Two circles or arcs go to the last branch
        // together with their kinds.
        if (k1 == tk::LIN && k2 == tk::LIN)
            rc = TsKrnlPntI2Lin(*entity1, *entity2, &p);
        else if (k1 == tk::LIN)
            rc = TsKrnlPntILinArc(*entity1, *entity2, &p);
        else if (k2 == tk::LIN)
            rc = TsKrnlPntILinArc(*entity2, *entity1, &p);
        else
            rc = TsKrnlPntI2Arc(*entity1, k1, *entity2, k2, &p);
        // Result 1 has its own number, 3; any other nonzero result is reported as 5. On success a
        // single point is stored, even where two curves could meet in more than one.
        if (rc == 1) return ep::fail(kName, 3);
        if (rc != 0) return ep::fail(kName, 5);
        return ep::store(kName, tk::PNT, 1, &p, *mode);
    });
}

int32_t PNTPEN(int32_t* point, int32_t* entity, int32_t* mode) {
    static const char* kName = "PNTPEN";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!point || !entity || !mode) return ep::missing(kName);
        int32_t kp = ep::lookup(kName, *point);
        if (!kp) return 0;
        int32_t ke = ep::lookup(kName, *entity);
        if (!ke) return 0;
        if (ep::refuseKind(kName, 1, kp, {tk::PNT}) || ep::refuseKind(kName, 2, ke, {tk::LIN, tk::CIR, tk::ARC}) ||
            ep::badMode(kName, mode))
            return 0;
        TsPoint p, el[4], foot;
        // A line is described by two points and a circle or arc by four, so el has room for the
        // larger case and the kind decides how many are read.
        if (!ep::readPoint(*point, &p) || TsKrnlGetpktENT(*entity, ke == tk::LIN ? 2 : 4, el) != 0)
            return ep::fail(kName, 5);
        // The kind goes along so that the routine knows how many points of el are filled. Results
        // 3 and 2 have their own numbers, 113 and 154, and foot is stored for 0 alone.
        switch (TsKrnlFootPnt(&p, ke, el, &foot)) {
        case 0: return ep::store(kName, tk::PNT, 1, &foot, *mode);
        case 3: return ep::fail(kName, 113);
        case 2: return ep::fail(kName, 154);
        default: return ep::fail(kName, 5);
        }
    });
}

int32_t PNTTCI(int32_t* circle, int32_t* line, int32_t* mode) {
    static const char* kName = "PNTTCI";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!circle || !line || !mode) return ep::missing(kName);
        int32_t kc = ep::lookup(kName, *circle);
        if (!kc) return 0;
        int32_t kl = ep::lookup(kName, *line);
        if (!kl) return 0;
        if (ep::refuseKind(kName, 1, kc, {tk::CIR, tk::ARC}) || ep::refuseKind(kName, 2, kl, {tk::LIN}) ||
            ep::badMode(kName, mode))
            return 0;
        TsPoint c[4], l[2], t;
        if (TsKrnlGetpktENT(*circle, 4, c) != 0 || TsKrnlGetpktENT(*line, 2, l) != 0) return ep::fail(kName, 5);
        TsPlacement pl;
        // A placement is made from the circle, and both points of the line must fit it, or the
        // call ends with 155. The touching point is worked out only after that test.
        if (TsKrnlCsAxis(&c[0], &c[3], &c[1], nullptr, &pl) != 0) return ep::fail(kName, 5);
        if (TsKrnlPntsInCs(2, l, &pl) != 0) return ep::fail(kName, 155);
        // Result 2 is reported as 154, the same number PNTPEN uses for its own result 2.
        switch (TsKrnlTouchPnt(c, kc, l, &t)) {
        case 0: return ep::store(kName, tk::PNT, 1, &t, *mode);
        case 2: return ep::fail(kName, 154);
        default: return ep::fail(kName, 5);
        }
    });
}

}  // extern "C"

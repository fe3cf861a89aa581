// Entry points that move, rotate and mirror entities, copy them, build contours, and read
// points back in the active local system.
#include "geom_util.h"
#include "tessaron/entrypoints.h"
#include "tessaron/internal/contour.h"
#include "tessaron/internal/edit.h"
#include "tessaron/internal/frame.h"
#include "tessaron/internal/generators.h"

namespace {

// Result of an entry point that changes an entity in place and returns because of an error.
int32_t inPlaceFail(const char* name, int number, int integer = 0, const char* text = nullptr) {
    // Entry points that change an entity in place return an error number, with 0 for success,
    // whereas those that make a copy return an identifier or 0. This helper records the error and
    // hands its number back for the return statement.
    ep::fail(name, number, integer, text);
    return number;
}

// The rotation record: the active local system (or the identity) about `centre`, turned by the
// negated angles.
bool rotationRecord(const char* name, const TsPoint& centre, double a1, double a2, double a3, TsPlacement* rec) {
    if (TsKrnlActiveOrIdentity(rec) != 0) {
        TsKrnlReport(tl::Fatal, 47, name);
        return false;
    }
    // Replaces just the origin, so the axes stay those of the active system and the turn takes
    // place about the given point.
    rec->org = centre;
    // The signs are changed in the local copies: a caller's 30, 0, 0 goes in as -30, 0, 0. Both
    // DUPROT and ROTENT rely on this, so they turn in the same sense.
    a1 = -a1;
    a2 = -a2;
    a3 = -a3;
    // A failure here is not reported, unlike the one above. Callers tell the two apart with
    // ep::pending().
    return TsKrnlCsRot(rec, &a1, &a2, &a3, rec) == 0;
}

// Stores a transformed copy with the current group and visibility level; the copy's identifier
// for mode 0 and for copies that are always construction entities (vectors, local systems).
int32_t copyOf(const char* name, int type, int32_t id, int32_t mode, const TsPoint* vec, const TsPlacement* pl) {
    // The group and level come from the current settings, not from the entity being copied.
    TsAttr a;
    if (TsKrnlGetCurAttr(&a) != 0) {
        TsKrnlReport(tl::Fatal, 45, name);
        return 0;
    }
    int32_t copy = 0;
    // The type decides which pointer is used: a move passes the displacement and a line mirror the
    // two points of the line in vec, while a rotation and a record mirror pass pl. The other one
    // is null.
    if (TsKrnlDupmod(type, id, ep::flagsFor(mode), a.group, a.level, &copy, vec, pl) != 0) return ep::fail(name, 5);
    int32_t kind = TsKrnlGetEtyp(tf::AnyFlags, id);
    // With mode 1 a copied line gives 0, but a copied vector still gives its identifier.
    return (mode == 0 || kind == tk::VEC || kind == tk::LCS) ? copy : 0;
}

}  // namespace

extern "C" {

int32_t CARPNT(int32_t* point, double* x, double* y, double* z) {
    static const char* kName = "CARPNT";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!point || !x || !y || !z) return ep::missing(kName);
        int32_t k = ep::lookup(kName, *point);
        if (!k || ep::refuseKind(kName, 1, k, {tk::PNT})) return 0;
        TsPoint p;
        // x, y and z are written only after the point has been read and converted, so they keep
        // their old values on failure.
        if (!ep::readPoint(*point, &p) || TsKrnlGcs2acs(1, &p) != 0) return 0;
        *x = p.x;
        *y = p.y;
        *z = p.z;
        return 0;
    });
}

int32_t DUPMOV(int32_t* entity, int32_t* vector, int32_t* mode) {
    static const char* kName = "DUPMOV";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!entity || !vector || !mode) return ep::missing(kName);
        // Any kind found by the lookup is accepted here; just the vector is restricted.
        if (!ep::lookup(kName, *entity)) return 0;
        int32_t kv = ep::lookup(kName, *vector);
        if (!kv || ep::refuseKind(kName, 2, kv, {tk::VEC}) || ep::badMode(kName, mode)) return 0;
        TsPoint v[2];
        if (TsKrnlGetpktENT(*vector, 2, v) != 0) return ep::fail(kName, 5);
        // Second point minus first: a vector from (1,1,0) to (4,3,0) moves the copy by (3,2,0).
        // Where the vector itself lies has no influence.
        TsPoint d = tg::sub(v[1], v[0]);
        return copyOf(kName, tt::Move, *entity, *mode, &d, nullptr);
    });
}

int32_t DUPROT(int32_t* entity, int32_t* point, double* angle1, double* angle2, double* angle3, int32_t* mode) {
    static const char* kName = "DUPROT";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!entity || !point || !angle1 || !angle2 || !angle3 || !mode) return ep::missing(kName);
        if (!ep::lookup(kName, *entity)) return 0;
        int32_t kp = ep::lookup(kName, *point);
        if (!kp || ep::refuseKind(kName, 2, kp, {tk::PNT}) || ep::badMode(kName, mode)) return 0;
        TsPoint c;
        TsPlacement rec;
        if (!ep::readPoint(*point, &c)) return ep::fail(kName, 5);
        // A missing active system has already been reported inside rotationRecord, so a second
        // error is set only if none is pending.
        if (!rotationRecord(kName, c, *angle1, *angle2, *angle3, &rec)) return ep::pending() ? 0 : ep::fail(kName, 5);
        return copyOf(kName, tt::Rotate, *entity, *mode, nullptr, &rec);
    });
}

int32_t MOVREL(int32_t* entity, double* dx, double* dy, double* dz) {
    static const char* kName = "MOVREL";
    return ep::guard(kName, [&]() -> int32_t {
        // Returns 1 here, not 0, because 0 means that the entity was moved.
        if (ep::pending()) return 1;
        if (!entity || !dx || !dy || !dz) return inPlaceFail(kName, 114);
        if (!ep::lookup(kName, *entity)) return 56;
        TsPoint d{*dx, *dy, *dz};
        // The displacement is given along the axes of the active local system and must be turned
        // before the move. If that fails, the entity is not touched.
        if (TsKrnlAcsDir(&d) != 0 || TsKrnlModent(tt::Move, *entity, &d, nullptr) != 0) return inPlaceFail(kName, 5);
        return 0;
    });
}

int32_t MOVVEC(int32_t* entity, int32_t* vector) {
    static const char* kName = "MOVVEC";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 1;
        if (!entity || !vector) return inPlaceFail(kName, 114);
        if (!ep::lookup(kName, *entity)) return 56;
        int32_t kv = ep::lookup(kName, *vector);
        if (!kv) return 56;
        // refuseKind just answers yes or no, so the number is returned by hand, as 56 is after a
        // failed lookup.
        if (ep::refuseKind(kName, 2, kv, {tk::VEC})) return 119;
        TsPoint v[2];
        if (TsKrnlGetpktENT(*vector, 2, v) != 0) return inPlaceFail(kName, 5);
        // The difference of two stored points is already global, so it isn't turned as in MOVREL.
        TsPoint d = tg::sub(v[1], v[0]);
        if (TsKrnlModent(tt::Move, *entity, &d, nullptr) != 0) return inPlaceFail(kName, 5);
        return 0;
    });
}

int32_t ROTENT(int32_t* entity, int32_t* point, double* angle1, double* angle2, double* angle3) {
    static const char* kName = "ROTENT";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 1;
        if (!entity || !point || !angle1 || !angle2 || !angle3) return inPlaceFail(kName, 114);
        if (!ep::lookup(kName, *entity)) return 56;
        int32_t kp = ep::lookup(kName, *point);
        if (!kp) return 56;
        if (ep::refuseKind(kName, 2, kp, {tk::PNT})) return 119;
        TsPoint c;
        TsPlacement rec;
        if (!ep::readPoint(*point, &c)) return inPlaceFail(kName, 5);
        // Returns 47 when rotationRecord has reported that number itself, and otherwise sets and
        // returns 5. The entity is changed only after the record is complete.
        if (!rotationRecord(kName, c, *angle1, *angle2, *angle3, &rec))
            return ep::pending() ? 47 : inPlaceFail(kName, 5);
        if (TsKrnlModent(tt::Rotate, *entity, nullptr, &rec) != 0) return inPlaceFail(kName, 5);
        return 0;
    });
}

int32_t MIRGEN(int32_t* entity, int32_t* line, int32_t* mode) {
    static const char* kName = "MIRGEN";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!entity || !line || !mode) return ep::missing(kName);
        if (!ep::lookup(kName, *entity)) return 0;
        int32_t kl = ep::lookup(kName, *line);
        if (!kl || ep::refuseKind(kName, 2, kl, {tk::LIN})) return 0;
        // Tested after the kind, so error 96 is given only for an entity that is a line.
        if (ep::marked(*line)) return ep::fail(kName, 96);
        if (ep::badMode(kName, mode)) return 0;
        TsPoint l[2];
        if (TsKrnlGetpktENT(*line, 2, l) != 0) return ep::fail(kName, 5);
        // Both points of the line travel in the parameter that holds a single displacement for a
        // move.
        return copyOf(kName, tt::MirrorLine, *entity, *mode, l, nullptr);
    });
}

int32_t MIRENT(int32_t* entity, int32_t* group, int32_t* mode) {
    static const char* kName = "MIRENT";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!entity || !group || !mode) return ep::missing(kName);
        if (!ep::lookup(kName, *entity)) return 0;
        int32_t kg = ep::lookup(kName, *group);
        if (!kg || ep::refuseKind(kName, 2, kg, {tk::GRP}) || ep::badMode(kName, mode)) return 0;
        // Built on the first call and kept, since the accepted kinds don't depend on the
        // arguments.
        static const TsKindFilter f =
            TsKrnlFilter(0x11, {tk::PNT, tk::LIN, tk::CIR, tk::ARC, tk::CTR, tk::GRP, tk::VEC});
        TsLoop members;
        // The group is passed as a list of one and its members are collected. A positive result is
        // the kind of a member the filter doesn't allow, and it goes into error 118 with its name.
        int rc = TsKrnlGetEtyp_LST(tf::Constr, f, group, 1, members);
        if (rc > 0) return ep::fail(kName, 118, rc, TsKindName(rc));
        if (rc < 0) return ep::fail(kName, 5);
        TsPlacement rec;
        // The mirror record is worked out from the members of the group. Results 1, 2 and 3 are
        // reported as 61, 57 and 58, and the copy is made for 0 alone.
        switch (MAT_FROM_ELEM(members, &rec)) {
        case 0: break;
        case 1: return ep::fail(kName, 61);
        case 2: return ep::fail(kName, 57);
        case 3: return ep::fail(kName, 58);
        default: return ep::fail(kName, 5);  // never go on with a record that was not made
        }
        return copyOf(kName, tt::MirrorRecord, *entity, *mode, nullptr, &rec);
    });
}

int32_t CTRGEN(int32_t* count, int32_t* elements, int32_t* mode) {
    static const char* kName = "CTRGEN";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!count || !elements || !mode) return ep::missing(kName);
        if (*count <= 0) return ep::fail(kName, 115);
        if (ep::badMode(kName, mode)) return 0;
        static const TsKindFilter f =
            TsKrnlFilter(0x11, {tk::LIN, tk::PGN, tk::CIR, tk::ARC, tk::ELL, tk::HYP, tk::PAR, tk::GRP});
        TsCtrList list;
        // All elements go into a single loop, which must exist before it is handed over to be
        // filled.
        list.loops.resize(1);
        int rc = TsKrnlGetEtyp_LST(tf::Constr, f, elements, *count, list.loops[0]);
        if (rc > 0) return ep::fail(kName, 118, rc, TsKindName(rc));
        // The points are read only if the elements were collected, and the checks below work on
        // what this step puts into the list.
        if (rc < 0 || TsKrnlReadDpnt(list) != 0) return ep::fail(kName, 5);
        rc = TsKrnlCheckCtr(list);
        if (rc == 1) return ep::fail(kName, 97);
        if (rc != 0) return ep::fail(kName, 5);
        // Tested after the reading and the contour check, as the pool isn't filled before. Three
        // entries are refused with 68 and four are enough.
        if (list.pool.size() < 4) return ep::fail(kName, 68);
        rc = TsKrnlCtrPlanar(list);
        // A result of 1 gives a warning and the contour is still made; larger values end the call.
        if (rc == 1) TsKrnlReport(tl::Warning, 6, kName);
        if (rc > 1) return ep::fail(kName, 5);
        int32_t id = TsKrnlGenContour(&list, ep::flagsFor(*mode));
        if (id < 0) return ep::fail(kName, 5);
        // A negative identifier has been sorted out above; the mode then decides what the caller
        // gets.
        return ep::resultFor(*mode, id);
    });
}

}  // extern "C"

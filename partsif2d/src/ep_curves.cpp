// Entry points that build circles, arcs, fillets and conics.
#include <cmath>
#include <cstring>
#include <vector>

#include "geom_util.h"
#include "tessaron/entrypoints.h"
#include "tessaron/internal/construct.h"
#include "tessaron/internal/fillet.h"
#include "tessaron/internal/frame.h"

namespace {

// Reads the record of a local coordinate system entity (fatal 38 when it cannot).
bool readSystem(const char* name, int32_t id, TsPlacement* pl) {
    if (TsKrnlReadEnt(id, nullptr, sizeof *pl, pl) == 0) return true;
    TsKrnlReport(tl::Fatal, 38, name, id);
    return false;
}

// Checks shared by the curves built on a local system: the system's identifier and kind, the mode.
bool systemChecks(const char* name, int32_t* lcs, int position, int32_t* mode, TsPlacement* pl) {
    int32_t k = ep::lookup(name, *lcs);
    if (!k || ep::refuseKind(name, position, k, {tk::LCS}) || ep::badMode(name, mode)) return false;
    return readSystem(name, *lcs, pl);
}

// Tangent arcs: which routine serves a pair of kinds.
int tangentArc(int fmode, int32_t id1, int32_t k1, int32_t id2, int32_t k2, double r, TsPoint* pk, const char* name) {
    bool c1 = k1 != tk::LIN, c2 = k2 != tk::LIN;
    if (!c1 && !c2) return TsKrnlF2lN(fmode, id1, id2, r, pk, name);
    if (c1 && c2) return TsKrnlF2aN(fmode, id1, k1, id2, k2, r, pk, name);
    return TsKrnlFlaN(fmode, id1, k1, id2, k2, r, pk, name);
}

// ARCT2E and ARCT2L: the arc touching both elements, which stay unchanged.
int32_t touchingArc(const char* name, int32_t* e1, int32_t* e2, double* r, int32_t* mode,
                    std::initializer_list<int32_t> kinds, bool kindsFirst) {
    if (ep::pending()) return 0;
    if (!e1 || !e2 || !r || !mode) return ep::missing(name);
    if (*r < tc::Tol) return ep::fail(name, 117);
    int32_t k1 = ep::lookup(name, *e1);
    if (!k1) return 0;
    int32_t k2 = ep::lookup(name, *e2);
    if (!k2) return 0;
    auto kindsOk = [&] { return !ep::refuseKind(name, 1, k1, kinds) && !ep::refuseKind(name, 2, k2, kinds); };
    if (kindsFirst && !kindsOk()) return 0;
    if (ep::marked(*e1) || ep::marked(*e2)) return ep::fail(name, 121);
    if (ep::badMode(name, mode)) return 0;
    if (!kindsFirst && !kindsOk()) return 0;
    TsPoint pk[4];
    int rc = tangentArc(tfm::Check, *e1, k1, *e2, k2, *r, pk, name);
    if (rc < 0) return ep::fail(name, 5);
    if (rc > 0) return 0;
    return ep::store(name, tk::ARC, 4, pk, *mode);
}

}  // namespace

extern "C" {

int32_t CIRRVC(double* radius, int32_t* vector, int32_t* mode) {
    static const char* kName = "CIRRVC";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!radius || !vector || !mode) return ep::missing(kName);
        if (*radius < tc::Tol) return ep::fail(kName, 117);
        int32_t k = ep::lookup(kName, *vector);
        if (!k || ep::refuseKind(kName, 2, k, {tk::VEC})) return 0;
        if (ep::marked(*vector)) return ep::fail(kName, 121);
        if (ep::badMode(kName, mode)) return 0;
        TsPoint v[2], pk[4];
        TsPlacement pl;
        double zero = 0;
        if (TsKrnlGetpktENT(*vector, 2, v) != 0 || TsKrnlCsAxis(&v[0], &v[1], nullptr, nullptr, &pl) != 0 ||
            TsKrnlArcRad(radius, &pl, &zero, &zero, pk) != 0)
            return ep::fail(kName, 5);
        return ep::store(kName, tk::CIR, 4, pk, *mode);
    });
}

int32_t ARC3PT(int32_t* point1, int32_t* point2, int32_t* point3, int32_t* mode) {
    static const char* kName = "ARC3PT";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!point1 || !point2 || !point3 || !mode) return ep::missing(kName);
        if (ep::badMode(kName, mode)) return 0;
        int32_t* ids[3] = {point1, point2, point3};
        TsPoint p[3], pk[4];
        for (int i = 0; i < 3; ++i) {
            int32_t k = ep::lookup(kName, *ids[i]);
            if (!k || ep::refuseKind(kName, i + 1, k, {tk::PNT})) return 0;
        }
        for (int i = 0; i < 3; ++i)
            if (TsKrnlGetpktENT(*ids[i], 1, &p[i]) != 0) return ep::fail(kName, 5);
        if (TsKrnlArcThru3(p, nullptr, nullptr, nullptr, pk) != 0) return ep::fail(kName, 120);
        return ep::store(kName, tk::ARC, 4, pk, *mode);
    });
}

int32_t ARCT2E(int32_t* entity1, int32_t* entity2, double* radius, int32_t* mode) {
    return ep::guard("ARCT2E", [&] {
        return touchingArc("ARCT2E", entity1, entity2, radius, mode, {tk::LIN, tk::CIR, tk::ARC}, false);
    });
}

int32_t ARCT2L(int32_t* line1, int32_t* line2, double* radius, int32_t* mode) {
    return ep::guard("ARCT2L", [&] { return touchingArc("ARCT2L", line1, line2, radius, mode, {tk::LIN}, true); });
}

int32_t ARCF2E(int32_t* entity1, int32_t* entity2, double* radius, int32_t* mode) {
    static const char* kName = "ARCF2E";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!entity1 || !entity2 || !radius || !mode) return ep::missing(kName);
        if (*radius < tc::Tol) return ep::fail(kName, 117);
        int32_t k1 = ep::lookup(kName, *entity1);
        if (!k1) return 0;
        int32_t k2 = ep::lookup(kName, *entity2);
        if (!k2) return 0;
        if (ep::refuseKind(kName, 1, k1, {tk::LIN, tk::ARC}) || ep::refuseKind(kName, 2, k2, {tk::LIN, tk::ARC}) ||
            ep::badMode(kName, mode))
            return 0;
        TsPoint pk[4];
        if (tangentArc(tfm::Trim, *entity1, k1, *entity2, k2, *radius, pk, kName) != 0) return 0;
        int32_t id = 0;
        if (TsKrnlPutPktent(&id, ep::flagsFor(*mode), tk::ARC, 4, pk, 0) != 0) return 0;
        return ep::resultFor(*mode, id);
    });
}

int32_t ARCR2A(double* radius, double* start, double* end, int32_t* system, int32_t* mode) {
    static const char* kName = "ARCR2A";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!radius || !start || !end || !system || !mode) return ep::missing(kName);
        if (*radius < tc::Tol) return ep::fail(kName, 117);
        TsPlacement pl;
        if (!systemChecks(kName, system, 4, mode, &pl)) return 0;
        TsPoint pk[4];
        if (TsKrnlArcRad(radius, &pl, start, end, pk) != 0) return ep::fail(kName, 5);
        // A full arc (equal angles, or start and end point together) is marked.
        int32_t marker = (std::fabs(*end - *start) < tc::Tol || tg::eq(pk[1], pk[2])) ? 1 : 0;
        return ep::store(kName, tk::ARC, 4, pk, *mode, marker);
    });
}

int32_t ARCR2P(double* radius, int32_t* point1, int32_t* point2, int32_t* vector, int32_t* mode) {
    static const char* kName = "ARCR2P";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!radius || !point1 || !point2 || !vector || !mode) return ep::missing(kName);
        if (*radius < tc::Tol) return ep::fail(kName, 117);
        int32_t k1 = ep::lookup(kName, *point1);
        if (!k1) return 0;
        int32_t k2 = ep::lookup(kName, *point2);
        if (!k2) return 0;
        int32_t kv = ep::lookup(kName, *vector);
        if (!kv) return 0;
        if (ep::refuseKind(kName, 2, k1, {tk::PNT}) || ep::refuseKind(kName, 3, k2, {tk::PNT}) ||
            ep::refuseKind(kName, 4, kv, {tk::VEC}))
            return 0;
        if (ep::marked(*vector)) return ep::fail(kName, 121);
        if (ep::badMode(kName, mode)) return 0;
        TsPoint p[2], v[2], pk[4];
        if (TsKrnlGetpktENT(*point1, 1, &p[0]) != 0 || TsKrnlGetpktENT(*point2, 1, &p[1]) != 0 ||
            TsKrnlGetpktENT(*vector, 2, v) != 0)
            return ep::fail(kName, 5);
        if (TsKrnlPntInArcpl(v, 2, p) != 0) return ep::fail(kName, 29);
        TsPlacement pl;
        double zero = 0, endAngle;
        if (TsKrnlCsAxis(&v[0], &v[1], &p[0], nullptr, &pl) != 0 || TsKrnlPntAngle(&p[1], &pl, &endAngle) != 0 ||
            TsKrnlArcRad(radius, &pl, &zero, &endAngle, pk) != 0)
            return ep::fail(kName, 5);
        return ep::store(kName, tk::ARC, 4, pk, *mode);
    });
}

int32_t ARCR3P(double* radius, int32_t* point1, int32_t* point2, int32_t* point3, int32_t* mode) {
    static const char* kName = "ARCR3P";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!radius || !point1 || !point2 || !point3 || !mode) return ep::missing(kName);
        if (*radius < tc::Tol) return ep::fail(kName, 117);
        int32_t* ids[3] = {point1, point2, point3};
        int32_t kinds[3];
        for (int i = 0; i < 3; ++i)
            if (!(kinds[i] = ep::lookup(kName, *ids[i]))) return 0;
        for (int i = 0; i < 3; ++i)
            if (ep::refuseKind(kName, i + 2, kinds[i], {tk::PNT})) return 0;
        if (ep::badMode(kName, mode)) return 0;
        TsPoint pk[4];
        for (int i = 0; i < 3; ++i)
            if (TsKrnlGetpktENT(*ids[i], 1, &pk[i + 1]) != 0) return ep::fail(kName, 5);
        int rc = TsKrnlArcR3p(radius, pk);
        if (rc == -1) return ep::fail(kName, 127);
        if (rc != 0) return ep::fail(kName, 128);
        return ep::store(kName, tk::ARC, 4, pk, *mode);
    });
}

}  // extern "C"

namespace {

// ELL2HA and ELL2HP: the first half axis stays the larger one.
int32_t storeEllipse(const char* name, double a, double b, double s, double e, TsPlacement pl, int32_t mode,
                     int32_t marker) {
    if (a < b) {
        std::swap(a, b);
        s -= 90;
        e -= 90;
        double q = 90, z = 0;
        if (TsKrnlCsRot(&pl, &q, &z, &z, &pl) != 0) return ep::fail(name, 5);
    }
    TsPoint pk[6];
    if (TsKrnlEllPnts(a, b, &pl, s, e, pk) != 0) return ep::fail(name, 5);
    return ep::store(name, tk::ELL, 6, pk, mode, marker);
}

// The first point of an entity's data, whatever its kind.
bool firstPointOf(int32_t id, TsPoint* p) {
    TsEntry e;
    if (TsKrnlReadEnt(id, &e, 0, nullptr) != 0 || e.dataLen < 24) return false;
    std::vector<unsigned char> raw(static_cast<size_t>(e.dataLen));
    if (TsKrnlReadEnt(id, nullptr, e.dataLen, raw.data()) != 0) return false;
    std::memcpy(p, raw.data(), 24);
    return true;
}

}  // namespace

extern "C" {

int32_t ELL2HA(double* a, double* b, double* start, double* end, int32_t* system, int32_t* mode) {
    static const char* kName = "ELL2HA";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!a || !b || !start || !end || !system || !mode) return ep::missing(kName);
        if (*a < tc::Tol) return ep::fail(kName, 129);
        if (*b < tc::Tol) return ep::fail(kName, 130);
        TsPlacement pl;
        if (!systemChecks(kName, system, 5, mode, &pl)) return 0;
        int32_t marker = std::fabs(*end - *start) < tc::Tol ? 1 : 0;
        return storeEllipse(kName, *a, *b, *start, *end, pl, *mode, marker);
    });
}

int32_t ELL2HP(double* a, double* b, int32_t* point1, int32_t* point2, int32_t* system, int32_t* mode) {
    static const char* kName = "ELL2HP";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!a || !b || !point1 || !point2 || !system || !mode) return ep::missing(kName);
        if (*a < tc::Tol) return ep::fail(kName, 129);
        if (*b < tc::Tol) return ep::fail(kName, 130);
        TsPlacement pl;
        if (!systemChecks(kName, system, 5, mode, &pl)) return 0;
        TsPoint p[2];
        if (!firstPointOf(*point1, &p[0]) || !firstPointOf(*point2, &p[1])) return ep::fail(kName, 5);
        double s, e;
        if (TsKrnlEllAngles(p, *a, *b, &pl, &s, &e) != 0) return ep::fail(kName, 5);
        return storeEllipse(kName, *a, *b, s, e, pl, *mode, 0);
    });
}

int32_t HYP2DA(double* a, double* b, double* start, double* end, int32_t* system, int32_t* mode) {
    static const char* kName = "HYP2DA";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!a || !b || !start || !end || !system || !mode) return ep::missing(kName);
        if (*a < tc::Tol) return ep::fail(kName, 131);
        if (*b < tc::Tol) return ep::fail(kName, 132);
        TsPlacement pl;
        if (!systemChecks(kName, system, 5, mode, &pl)) return 0;
        TsPoint pk[4];
        int rc = TsKrnlHypPnts(*a, *b, &pl, *start, *end, pk);
        if (rc == 1) return ep::fail(kName, 133);
        if (rc != 0) return ep::fail(kName, 5);
        return ep::store(kName, tk::HYP, 4, pk, *mode);
    });
}

int32_t PARD2A(double* focal, double* start, double* end, int32_t* system, int32_t* mode) {
    static const char* kName = "PARD2A";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!focal || !start || !end || !system || !mode) return ep::missing(kName);
        if (*focal < tc::Tol) return ep::fail(kName, 134);
        TsPlacement pl;
        if (!systemChecks(kName, system, 4, mode, &pl)) return 0;
        TsPoint pk[4];
        if (TsKrnlParPnts(*focal, &pl, *start, *end, pk) != 0) return ep::fail(kName, 135);
        return ep::store(kName, tk::PAR, 4, pk, *mode);
    });
}

}  // extern "C"

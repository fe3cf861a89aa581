// Entry points for texts, hatches, silhouettes, groups, sets, local systems, making entities
// drawn, clearing construction entities and the reference position.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "geom_util.h"
#include "tessaron/entrypoints.h"
#include "tessaron/internal/contour.h"
#include "tessaron/internal/edit.h"
#include "tessaron/internal/frame.h"
#include "tessaron/internal/generators.h"
#include "tessaron/internal/hatch.h"

namespace {

// A bounded copy of a parts-program text: `length` characters, never more than the text holds
// (the rest blank), as a C string.
std::string textArg(const char* text, int32_t length, int32_t hidden) {
    std::string s(static_cast<size_t>(length), ' ');
    int32_t n = std::min(length, std::max(hidden, 0));
    if (text && n > 0) std::memcpy(s.data(), text, static_cast<size_t>(n));
    return s;
}

// The boundary of a hatch or silhouette: listed, read, closed, with 4 points at least and
// planar. 0, or the entry point's result after its report; `planar` gets the planarity result.
bool boundary(const char* name, const int32_t* ids, int count, TsCtrList& list, int* planar) {
    if (TsKrnlIdsToCtr(ids, count, list, name) != 0) return false;
    if (TsKrnlReadDpnt(list) != 0) return ep::fail(name, 5) != 0;
    int rc = TsKrnlCheckCtr(list);
    if (rc == 1) return ep::fail(name, 97) != 0;
    if (rc != 0) return ep::fail(name, 5) != 0;
    if (list.pool.size() < 4) return ep::fail(name, 68) != 0;
    rc = TsKrnlCtrPlanar(list);
    if (rc == 1) TsKrnlReport(tl::Warning, 6, name);
    if (rc > 1) return ep::fail(name, 5) != 0;
    *planar = rc;
    return true;
}

struct TextLimit {
    const char* label;
    bool integer;
    double lo, hi;
    int param;  // index into the nine doubles
};

// The first text parameter out of range, or null.
const char* badTextParam(const double* p) {
    static const TextLimit limits[] = {
        {"Char code", true, 1, 4, 0},
        {"Font", true, 1, 4, 1},
        {"Justage", true, 1, 9, 7},
        {"Texthoehe", false, tc::Tol, 1e308, 2},
        {"Textproportion", false, tc::Tol, 1e308, 3},
        {"Textabstand", false, -tc::Tol, 1e308, 4},
        {"Zeilenabstand", false, -tc::Tol, 1e308, 8},
    };
    for (const auto& l : limits) {
        double v = l.integer ? static_cast<double>(static_cast<int32_t>(p[l.param])) : p[l.param];
        if (v < l.lo || v > l.hi) return l.label;
    }
    return nullptr;
}

}  // namespace

extern "C" {

int32_t TXTGEN(int32_t* length, const char* text, int32_t textLen, double* params, int32_t* system, int32_t* mode) {
    static const char* kName = "TXTGEN";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!length || !text || !params || !system || !mode) return ep::missing(kName);
        if (*length <= 0) return ep::fail(kName, 136);
        int32_t k = ep::lookup(kName, *system);
        if (!k || ep::refuseKind(kName, 4, k, {tk::LCS}) || ep::badMode(kName, mode)) return 0;
        if (const char* bad = badTextParam(params)) {
            TsKrnlReport(tl::Error, 112, nullptr, 0, bad);
            return 0;
        }
        std::vector<unsigned char> pk(static_cast<size_t>(*length) + 168, 0);
        if (TsKrnlReadEnt(*system, nullptr, 96, pk.data()) != 0) {
            TsKrnlReport(tl::Fatal, 38, kName, *system);
            return 0;
        }
        int32_t ints[4] = {*length, static_cast<int32_t>(params[0]), static_cast<int32_t>(params[1]),
                           static_cast<int32_t>(params[7])};
        double dbl[6] = {params[2], params[3], params[4], params[5], params[6], params[8]};
        std::memcpy(pk.data() + 96, ints, sizeof ints);
        std::memcpy(pk.data() + 112, dbl, sizeof dbl);
        std::string t = textArg(text, *length, textLen);
        std::memcpy(pk.data() + 160, t.data(), t.size());
        int32_t id = TsKrnlGenText(pk.data(), static_cast<int32_t>(pk.size()), ep::flagsFor(*mode));
        if (id == -1) TsKrnlReport(tl::Fatal, 45, kName);
        if (id == -2) TsKrnlReport(tl::Fatal, 35, kName);
        return id > 0 ? id : 0;
    });
}

int32_t HATGEN(int32_t* count, int32_t* elements, double* params, int32_t* system, int32_t* mode) {
    static const char* kName = "HATGEN";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!count || !elements || !params || !system || !mode) return ep::missing(kName);
        if (*count <= 0) return ep::fail(kName, 115);
        // A spacing of 0 or below would never end the scan passes of the hatch generation.
        if (!(params[1] > tc::Tol)) return ep::fail(kName, 142, 0, ">1e-10");
        int32_t k = ep::lookup(kName, *system);
        if (!k || ep::refuseKind(kName, 4, k, {tk::LCS}) || ep::badMode(kName, mode)) return 0;
        TsCtrList list;
        int planar = 0;
        if (!boundary(kName, elements, *count, list, &planar)) return 0;
        int32_t id = TsKrnlGenHatch(params, *system, list, ep::flagsFor(*mode));
        if (id < 0) return ep::fail(kName, 5);
        return ep::resultFor(*mode, id);
    });
}

int32_t SILGEN(int32_t* count, int32_t* elements, int32_t* mode) {
    static const char* kName = "SILGEN";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!count || !elements || !mode) return ep::missing(kName);
        if (*count <= 0) return ep::fail(kName, 115);
        if (ep::badMode(kName, mode)) return 0;
        TsCtrList list;
        int planar = 0;
        if (!boundary(kName, elements, *count, list, &planar)) return 0;
        int32_t id = TsKrnlGenSil(&list, planar == 1 ? 1 : 0, ep::flagsFor(*mode));
        if (id < 0) return ep::fail(kName, 5);
        return ep::resultFor(*mode, id);
    });
}

int32_t GRPBGN(int32_t* group) {
    static const char* kName = "GRPBGN";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 1;
        if (!group) return ep::failed(kName, 114);
        if (*group != 0) {
            int recording = TsKrnlMessagesRecording();
            TsKrnlMessagesOn(0);
            int32_t k = TsKrnlGetEtyp(tf::Constr, *group);
            TsKrnlMessagesOn(recording);
            if (k != tk::GRP) {
                TsKrnlReport(tl::Warning, 138, kName, *group);
                *group = 0;
            }
        }
        if (TsKrnlGroup(0, group) != 0) return ep::failed(kName, 8);
        return 0;
    });
}

int32_t GRPEND(int32_t* group) {
    static const char* kName = "GRPEND";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 1;
        if (!group) return ep::failed(kName, 114);
        int32_t k = ep::lookup(kName, *group);
        if (!k) return 56;
        if (ep::refuseKind(kName, 1, k, {tk::GRP})) return 119;
        if (TsKrnlGroup(1, group) != 0) return ep::failed("GRPCLS", 8);
        return 0;
    });
}

int32_t GRPGEN(int32_t* count, int32_t* entities) {
    static const char* kName = "GRPGEN";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!count || !entities) return ep::missing(kName);
        if (*count <= 0) return ep::fail(kName, 115);
        int32_t id = TsKrnlGenGroup(*count, entities);
        if (id > 0) return id;
        static const int messages[] = {5, 140, 139, 67};
        if (id >= -4 && id <= -1) ep::fail(kName, messages[-id - 1]);
        return 0;
    });
}

int32_t SETBGN(int32_t* length, const char* name, int32_t nameLen) {
    static const char* kName = "SETBGN";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 1;
        if (!length || !name) return ep::failed(kName, 114);
        if (*length <= 0) return ep::failed(kName, 136);
        if (TsKrnlSet(0, textArg(name, *length, nameLen).c_str()) != 0) {
            TsKrnlReport(tl::Warning, 11, kName);
            return 11;
        }
        return 0;
    });
}

int32_t SETEND(int32_t* length, const char* name, int32_t nameLen) {
    static const char* kName = "SETEND";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 1;
        if (!length || !name) return ep::failed(kName, 114);
        if (*length <= 0) return ep::failed(kName, 136);
        if (TsKrnlSet(1, textArg(name, *length, nameLen).c_str()) != 0) {
            TsKrnlReport(tl::Warning, 12, kName);
            return 12;
        }
        return 0;
    });
}

int32_t CLRTMP(void) {
    return ep::guard("CLRTMP", []() -> int32_t {
        if (ep::pending()) return 1;
        TsEntry e;
        for (int32_t id = 0; (id = TsKrnlFindEnt(id, tf::ConstrBit, &e)) > 0;) {
            e.flags = tf::Cleared;
            TsKrnlUpdateEnt(id, &e, 0, nullptr);
        }
        return 0;
    });
}

int32_t LCSGEN(int32_t* origin, int32_t* xPoint, int32_t* planePoint) {
    static const char* kName = "LCSGEN";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 0;
        if (!origin || !xPoint || !planePoint) return ep::missing(kName);
        int32_t* ids[3] = {origin, xPoint, planePoint};
        int32_t kinds[3];
        for (int i = 0; i < 3; ++i)
            if (!(kinds[i] = ep::lookup(kName, *ids[i]))) return 0;
        for (int i = 0; i < 3; ++i)
            if (ep::refuseKind(kName, i + 1, kinds[i], {tk::PNT})) return 0;
        TsPoint p[3];
        for (int i = 0; i < 3; ++i)
            if (TsKrnlGetpktENT(*ids[i], 1, &p[i]) != 0) return 0;
        TsPlacement pl;
        if (TsKrnlCs3Pnt(&p[0], &p[1], &p[2], nullptr, nullptr, &pl) != 0) return 0;
        TsEntry e;
        e.kind = tk::LCS;
        e.flags = tf::Constr;
        TsKrnlGetCurAttr(&e.attr);  // reads into a block of our own: cannot fail
        int32_t id = 0;
        if (TsKrnlAddEnt(&id, &e, sizeof pl, &pl) != 0) {
            TsKrnlReport(tl::Fatal, 35, kName);
            return 0;
        }
        return id;
    });
}

int32_t FIXENT(int32_t* count, int32_t* entities) {
    static const char* kName = "FIXENT";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 1;
        if (!count || !entities) return ep::failed(kName, 114);
        if (*count <= 0) return ep::failed(kName, 115);
        static const TsKindFilter f =
            TsKrnlFilter(0x0f, {tk::PNT, tk::LIN, tk::PGN, tk::CIR, tk::ARC, tk::ELL, tk::HYP, tk::PAR, tk::CTR,
                                tk::SIL, tk::TXT, tk::HAT, tk::GRP, tk::INF});
        TsLoop members;
        int rc = TsKrnlGetEtyp_LST(tf::Constr, f, entities, *count, members);
        if (rc > 0) return ep::failed(kName, 139, rc, TsKindName(rc));
        if (rc < 0) return ep::failed(kName, 5);
        std::vector<int32_t> composites;
        for (int i = 0; i < *count; ++i) {
            int32_t k = TsKrnlGetEtyp(tf::AnyFlags, entities[i]);
            if (k == tk::CTR || k == tk::SIL || k == tk::HAT) composites.push_back(entities[i]);
        }
        if (TsKrnlFixEntity(members.count(), members.ids.data()) != 0) return ep::failed(kName, 5);
        for (int32_t id : composites)
            if (TsKrnlFixEntity(1, &id) != 0) return ep::failed(kName, 5);
        return 0;
    });
}

int32_t DEFRVL(double* increment) {
    static const char* kName = "DEFRVL";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 1;
        if (!increment) return ep::failed(kName, 114);
        double level = 0;
        if (TsKrnlGlobalAtt(7, nullptr, &level) != 0) return ep::failed(kName, 23, 0, "VIEW");
        if (TsKrnlSet_ATTR(7, 0, level + *increment) != 0) return ep::failed(kName, 5);
        return 0;
    });
}

int32_t REFPOS(int32_t* point, int32_t* second, int32_t* third, double* values) {
    static const char* kName = "REFPOS";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 1;
        if (!point || !second || !third) return ep::failed(kName, 114);
        TsPlacement rec;
        if (*point <= 0 || *second <= 0 || *third <= 0) {
            if (!values) return ep::failed(kName, 114);
            TsPlacement active;
            TsPoint o{values[0], values[1], values[2]};
            if (TsKrnlActiveOrIdentity(&active) != 0 || TsKrnlAcs2gcs(1, &o) != 0 ||
                TsKrnlCsRot(&active, &values[3], &values[4], &values[5], &rec) != 0)
                return ep::failed(kName, 5);
            rec.org = o;
        } else {
            TsLoop loop;
            int32_t* ids[3] = {point, second, third};
            for (int i = 0; i < 3; ++i) {
                int32_t k = ep::lookup(kName, *ids[i]);
                if (!k) return 56;
                if (i == 0 ? ep::refuseKind(kName, 1, k, {tk::PNT})
                           : ep::refuseKind(kName, i + 1, k, {tk::PNT, tk::VEC}))
                    return 119;
                if (k == tk::VEC && ep::marked(*ids[i])) return ep::failed(kName, 121);
                loop.ids.push_back(*ids[i]);
                loop.kinds.push_back(k);
            }
            if (TsKrnlPv2mat(loop, &rec) != 0) return ep::failed(kName, 143);
        }
        if (TsKrnlSetPlacement(0, &rec) != 0) return ep::failed(kName, 5);
        return 0;
    });
}

}  // extern "C"

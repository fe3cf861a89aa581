// Entry points that set drawing attributes (of listed entities or the defaults for later ones),
// read the hidden-line mode and reverse directions.
#include "tessaron/entrypoints.h"
#include "tessaron/internal/contour.h"
#include "tessaron/internal/frame.h"
#include "tessaron/internal/generators.h"

namespace {

struct AttrRule {
    const char* name;
    int index;           // attribute index
    int lo, hi;          // accepted values
    const char* range;   // the text of message 142
    int defaultFailure;  // message when the default cannot be set
    std::initializer_list<int32_t> kinds;
};

const std::initializer_list<int32_t> kLines = {tk::LIN, tk::PGN, tk::CIR, tk::ARC, tk::ELL, tk::HYP, tk::PAR, tk::CTR};

int32_t setAttribute(const AttrRule& r, int32_t* count, int32_t* ids, int32_t* value) {
    if (ep::pending()) return 1;
    if (!count || !value || (*count > 0 && !ids)) return ep::failed(r.name, 114);
    if (*count < 0) return ep::failed(r.name, 141, *count);
    if (*value < r.lo || *value > r.hi) return ep::failed(r.name, 142, *value, r.range);
    if (*count == 0) {
        if (TsKrnlSet_ATTR(r.index, *value, 0.0) != 0) return ep::failed(r.name, r.defaultFailure);
    } else {
        TsKindFilter f = TsKrnlFilter(0x02, r.kinds);
        TsLoop loop;
        int rc = TsKrnlGetEtyp_LST(tf::Constr, f, ids, *count, loop);
        if (rc > 0) return ep::failed(r.name, 139, rc, TsKindName(rc));
        if (rc < 0 || TsKrnlModAttr(r.index, *value, 0.0, loop.count(), loop.ids.data()) != 0)
            return ep::failed(r.name, 5);
    }
    return 0;
}

}  // namespace

extern "C" {

int32_t COLENT(int32_t* count, int32_t* entities, int32_t* colour) {
    return ep::guard("COLENT", [&] {
        return setAttribute({"COLENT",
                             6,
                             1,
                             8,
                             "1-8",
                             14,
                             {tk::LIN, tk::PGN, tk::CIR, tk::ARC, tk::ELL, tk::HYP, tk::PAR, tk::CTR, tk::HAT}},
                            count, entities, colour);
    });
}

int32_t FONENT(int32_t* count, int32_t* entities, int32_t* font) {
    return ep::guard("FONENT", [&] {
        return setAttribute(
            {"FONENT",
             3,
             1,
             6,
             "1-6",
             16,
             {tk::LIN, tk::PGN, tk::CIR, tk::ARC, tk::ELL, tk::HYP, tk::PAR, tk::CTR, tk::HAT, tk::TXT}},
            count, entities, font);
    });
}

int32_t WIDENT(int32_t* count, int32_t* entities, int32_t* width) {
    return ep::guard("WIDENT", [&] {
        return setAttribute(
            {"WIDENT",
             5,
             1,
             4,
             "1-4",
             18,
             {tk::LIN, tk::PGN, tk::CIR, tk::ARC, tk::ELL, tk::HYP, tk::PAR, tk::CTR, tk::HAT, tk::TXT}},
            count, entities, width);
    });
}

int32_t MRKENT(int32_t* count, int32_t* entities, int32_t* marker) {
    return ep::guard("MRKENT", [&] {
        return setAttribute({"MRKENT", 4, 1, 8, "1-8", 20, {tk::PNT, tk::INF}}, count, entities, marker);
    });
}

int32_t HIDENT(int32_t* count, int32_t* entities, int32_t* hidden) {
    return ep::guard("HIDENT", [&]() -> int32_t {
        int32_t rc = setAttribute({"HIDENT", 0, 0, 2, "0-2", 22, kLines}, count, entities, hidden);
        if (rc == 0) {
            int one = 1;
            TsKrnlHideFlag(1, &one);
        }
        return rc;
    });
}

int32_t GETHID(int32_t* hidden) {
    static const char* kName = "GETHID";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 1;
        if (!hidden) return ep::failed(kName, 114);
        *hidden = 0;
        if (TsKrnlGlobalAtt(0, hidden, nullptr) != 0) return ep::failed(kName, 23, 0, "HIDE");
        return 0;
    });
}

int32_t INVDIR(int32_t* entity) {
    static const char* kName = "INVDIR";
    return ep::guard(kName, [&]() -> int32_t {
        if (ep::pending()) return 1;
        if (!entity) return ep::failed(kName, 114);
        if (!ep::lookup(kName, *entity)) return 56;
        static const TsKindFilter f = TsKrnlFilter(
            0x13, {tk::LIN, tk::PGN, tk::CIR, tk::ARC, tk::ELL, tk::HYP, tk::PAR, tk::CTR, tk::GRP, tk::VEC});
        TsLoop loop;
        int rc = TsKrnlGetEtyp_LST(tf::Constr, f, entity, 1, loop);
        if (rc > 0) return ep::failed(kName, 139, rc, TsKindName(rc));
        if (rc < 0 || TsKrnlInvdir(loop) != 0) return ep::failed(kName, 5);
        return 0;
    });
}

}  // extern "C"

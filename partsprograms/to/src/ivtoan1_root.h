// The root that the three IVTOAN1 families share: the TE root procedure (set, values, BOM texts,
// the information record, hidden-line mode 2 and the view value raised by 1 while the part is
// drawn) with the AN1 hand-over. Each view is the family's routine at its anchor point beside the
// shared arm and shaft-stub details; view 1 is the family's 3D driver. A family differs only by
// its row of `An1Family`.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "te_root.h"
#include "tivrend/value_rules.h"

namespace tivrend::to {

// What the family's own view routine is given: the request, its anchor point, the variant code
// (three characters, left-adjusted) and the view number.
struct An1View {
    const te::Request& r;
    int32_t* anchor;
    char* code;
    int32_t view;
};
using An1Routine = void (*)(const An1View&);
using An1Driver = void (*)(int32_t* ref, const Values& v, const char* code, int32_t codeLength);

struct An1Family {
    const char* setName;      // the family's code, 10 characters
    double anchorY;           // y of the arm's anchors in views 2 and 7 (P1, P12)
    bool p10AtV92, p11AtV92;  // the arm's anchors of views 4 and 5 at y = V92
    bool stubBesideAxis;      // views 4 and 5: a first stub without the hub diameter at P15
    bool turnView5;           // view 5's routine is drawn under a half turn of the system
    An1Routine view27, view3, view4, view5, view6;
    An1Driver view11, view13;
    std::span<const ValueRule> rules;            // the family's value rules, checked in every view
    std::span<const ValueRule> modelRules;       // and those of its coloured model (code 11) besides
    std::span<const ValueRule> solidRules;       // those of both its models (codes 11 and 13)
    std::span<const ValueRule> simplifiedRules;  // and those of its simplified model (code 13) alone
    // The checks its detailed and its simplified model make before they build (their drivers'
    // own), on the values and the variant code.
    void (*detailedSizes)(const Values& v, const char* code, int32_t codeLength);
    void (*simplifiedSizes)(const Values& v, const char* code, int32_t codeLength);
    // The checks of a view routine that every code makes, so that a size gets one answer (none: 0).
    void (*everyCode)(const Values& v) = nullptr;
    // Why the component reaches into nothing of the part ("" where it stands on it): the models go
    // without it, naming it, and the views leave out its arm and hub.
    std::string (*componentApart)(const Values& v) = nullptr;
};

// The variant code is one of the codes, compared on three characters.
bool IsVariant(const char* code, std::initializer_list<const char*> codes);
// Turns the entity about P by the angle in the drawing plane; a turned copy (a construction entity).
void TurnEntity(int32_t entity, int32_t P, double angle);
int32_t TurnedCopy(int32_t entity, int32_t P, double angle);

// The variant code of PartTexts(100): the field adjusted to the left, its first three characters.
void An1VariantCode(char* texts, char code[3]);

// The hand-over of the family's request: false for a view the family does not serve.
bool An1HandOver(const An1Family& family, const te::Request& r);

// The root procedure's row of an AN1 family: values V(11) to V(97), BOM texts T(102) to T(107),
// the information entity V38 below the origin in views 2, 4, 5 and 7.
te::Family An1RootFamily(const char* setName, bool (*handOver)(const te::Request&));

}  // namespace tivrend::to

// Rules a family's values keep against each other, as data: "the slot V(13) must be above the rib
// V(15)". A family checks its table before it draws or builds anything, so that a set its part
// cannot take is refused naming the value and the rule instead of failing later in a 2D routine
// or the kernel without a word about which value to change.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>

#include "tivrend/values.h"

namespace tivrend {

struct ValueRule {
    int32_t k;                // the value checked
    const char* name;         // what it is, as the message shows it: "the slot across y"
    char relation;            // '>': V(k) must be above the bound; '<': below it
    const char* bound;        // a sum of terms, each a number, V(n) or a number times V(n), or V(n) over
                              // a number: "0.001", "V(20) + V(33)", "V(27) - V(32)", "0.7 V(28)", "V(17)/2";
                              // or the leg sqrt(a² - b²) of two terms: "V(60) - leg(V(57)/2, V(55)/2)"
                              // (leg0: 0 where b reaches a)
    uint32_t views = 0;       // the views it holds in (bit v for view v, the model being view 1); 0: all
    bool zeroIsNone = false;  // V(k) = 0 means the part has no such feature: the rule holds only for
                              // other values
    int32_t whileOn = 0;      // a switch: the rule holds only while V(whileOn) is not 0 (the feature is
                              // drawn); 0: always
};

// The mask of ValueRule::views for these views (1 the model, 2 to 9 the 2D views).
constexpr uint32_t InViews(std::initializer_list<int> views) {
    uint32_t mask = 0;
    for (int v : views) mask |= 1u << v;
    return mask;
}

// The bound's value for the values v (a bound that does not read as above is a programming error:
// PartFault).
double ValueRuleBound(const char* bound, const Values& v);

// Refuses for the routine on the first rule of the table that the values break in the view:
// "<name> V(k) = <value> must be above <bound> = <its value>".
void CheckValueRules(const char* routine, const Values& v, int32_t view, std::span<const ValueRule> rules);

}  // namespace tivrend

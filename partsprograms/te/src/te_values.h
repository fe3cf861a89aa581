// The values a routine receives by address, kept by their element number so that its formulas
// read V(k) as the family's tables write them; and the refusal of values outside the family.
#pragma once
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "tivrend/checked.h"

namespace tivrend::te {

class Values {
public:
    Values(std::initializer_list<std::pair<int, const double*>> refs) {
        for (auto [k, p] : refs) v_[k] = *p;
    }
    double operator()(int k) const { return v_[k]; }

private:
    double v_[100]{};
};

// A number as the messages show it.
inline std::string Num(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", x);
    return text;
}

// Ends the part before anything is drawn or built for it: the part entry reports
// "<root>: <routine>: <why>" and answers the program-fault status.
[[noreturn]] inline void Refuse(const char* routine, const std::string& why) {
    throw PartFault(std::string(routine) + ": " + why);
}

}  // namespace tivrend::te

// The characteristic values a routine works with, by element number, so that its formulas read
// V(k) as the family's tables write them: the root's copy of the request's values, or the values
// a routine received by address. Only the elements handed over can be read; reading another, or
// an element outside the request (1 to 311), is a programming error that ends the part through
// the run-time kit's failure path (PartFault: the part entry reports it and answers
// kStatusProgramFault). Refuse ends the part the same way for values outside the family.
#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "tivrend/checked.h"

namespace tivrend {

class Values {
public:
    Values() = default;
    // The values received by address: element k is *p.
    Values(std::initializer_list<std::pair<int32_t, const double*>> refs) {
        for (auto [k, p] : refs) set(k, *p);
    }
    void set(int32_t k, double value) {
        const int32_t i = CheckedOffset("V", k, 1, kRecordCount);
        v_[static_cast<size_t>(i)] = value;
        given_.set(static_cast<size_t>(i));
    }
    double operator()(int32_t k) const { return v_[given(k)]; }
    // The elements a routine is handed, as ranges first..last of element numbers: the routine
    // can read these and no other.
    Values only(std::initializer_list<std::pair<int32_t, int32_t>> ranges) const {
        Values part;
        for (auto [first, last] : ranges)
            for (int32_t k = first; k <= last; ++k) part.set(k, (*this)(k));
        return part;
    }
    // The element's address, to hand it on by reference.
    double* at(int32_t k) { return &v_[given(k)]; }

private:
    size_t given(int32_t k) const {
        const auto i = static_cast<size_t>(CheckedOffset("V", k, 1, kRecordCount));
        if (!given_.test(i)) throw PartFault("V(" + std::to_string(k) + ") was not handed over");
        return i;
    }

    std::array<double, kRecordCount> v_{};
    std::bitset<kRecordCount> given_;
};

// A number as the messages show it.
std::string Num(double x);

// A piece of a model named with the values it is built from, for the message of a piece the kernel
// did not build: "the drum (from V(22) = 100, V(70) = 80)".
std::string SizedBy(const Values& v, const std::string& piece, std::initializer_list<int32_t> ks);

// The kernel's tolerance: it keeps no line shorter, takes no profile narrower (no plane) and
// moves no copy by less.
constexpr double kKernelTolerance = 0.001;

// Ends the part before anything more is drawn or built for it: the part entry reports
// "<root>: <routine>: <why>" and answers kStatusProgramFault.
[[noreturn]] void Refuse(const char* routine, const std::string& why);

// Refuses a feature whose size V(k) is too small for the kernel (a fastener's head, a hole, a
// cylinder): its smallest part (a rounded edge, a radius), `share` of the size, must be more than
// the kernel's tolerance. Built smaller, its solids came out without a face and the model was
// delivered without them, with the kernel's message "Contour is not planar".
void RequireFeatureSize(const char* routine, const char* name, int32_t k, double size, double share,
                        const char* feature);

// A model's file is written to a precision of a hundred-thousandth of its largest coordinate and
// holds no solid thinner than twice that: a piece of a fixed size (a strip, a ring, a rounded
// edge) that does not grow with the values comes out flat in a model large enough.
constexpr double kThinnestSolidShare = 2e-5;

// Refuses a model too large for one of its fixed sizes: `what` ("the thin ring's fixed width") is
// `fixed` long whatever the values, and `largestName` = `largestValue` (the value or sum of values
// as the message shows it) sets the model's largest coordinate `reach` (the value itself unless
// given). The fixed size must be more than kThinnestSolidShare of that coordinate.
void RequireFixedThickness(const char* routine, const std::string& what, double fixed, const std::string& largestName,
                           double largestValue, double reach = -1);

// Refuses a solid whose thickness, the value `name` = `value`, is no more than kThinnestSolidShare of
// the model's largest size `largestName` = `largest`: thinner, it comes out flat in the model's
// file (at 0 the kernel builds nothing).
void RequireThickness(const char* routine, const std::string& name, double value, const std::string& largestName,
                      double largest);

// Refuses for the routine unless the value is above `least`: "<name> = <value> must be above
// <least><why>", the name as the message shows it ("the neck ring's width V(15)").
void RequireAbove(const char* routine, const std::string& name, double value, double least,
                  const std::string& why = "");

// One of the two places a step (a view's step between two lines, a model's piece between two
// faces) runs between: what it is, as the message shows it ("the front plane V(14)"), and where.
struct StepEnd {
    std::string name;
    double at;
};
// The fillet at a step's end: what it is ("the fillet V(50)") and its radius; 0 for none.
struct StepFillet {
    std::string name;
    double radius = 0;
};
// A step between two places within the kernel's tolerance of each other has no length: the
// fillets at its corners fold back over each other (the 2D interface finds no plane and names no
// value), a piece's face has no area. A step as long as the fillet at its end (within that
// tolerance) is trimmed to nothing by it, and the interface cannot round the corner beyond. Both
// are refused for the routine, naming the two places (and the fillet).
void RequireStep(const char* routine, const char* step, const StepEnd& from, const StepEnd& to,
                 const StepFillet& fillet = {});

}  // namespace tivrend

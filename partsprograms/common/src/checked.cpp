/*
 * Turns broken preconditions into PartFault exceptions whose text names the routine, the value and
 * the limit it missed. The Require functions return silently when the value holds and otherwise go
 * through Refuse, which throws. Reporting is separate: ReportFault hands a text to the one
 * reporter shared by the whole process, a message box until SetFaultReporter replaces it.
 */
#include "tivrend/checked.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>

#include "meru/ui.h"
#include "tivrend/angles.h"
#include "tivrend/values.h"

namespace tivrend {

namespace {

void messageBoxReporter(const std::string& text) { meru::ui::messageBox(text, "Tivrend", meru::ui::Kind::Error); }

FaultReporter g_reporter = messageBoxReporter;

}  // namespace

void SubscriptFault(const char* array, int32_t index, int32_t low, int32_t high) {
    throw PartFault("Subscript " + std::to_string(index) + " of " + array + " outside " + std::to_string(low) + " to " +
                    std::to_string(high));
}

// A null reporter brings the message box back, so g_reporter is never empty and ReportFault can
// call it untested. The former reporter is returned so that the caller can restore it.
FaultReporter SetFaultReporter(FaultReporter reporter) {
    FaultReporter previous = g_reporter;
    g_reporter = reporter ? reporter : messageBoxReporter;
    return previous;
}

void ReportFault(const std::string& text) { g_reporter(text); }

// %g keeps six significant digits, so 1234567 shows as 1.23457e+06; values that differ only beyond
// that look equal in a message.
std::string Num(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", x);
    return text;
}

// Each number in ks must have been handed over in v, or v(k) throws its own PartFault instead of
// giving the text.
std::string SizedBy(const Values& v, const std::string& piece, std::initializer_list<int32_t> ks) {
    std::string text = piece + " (from ";
    const char* separator = "";
    for (int32_t k : ks) {
        text += separator + ("V(" + std::to_string(k) + ") = ") + Num(v(k));
        separator = ", ";
    }
    return text + ")";
}

void Refuse(const char* routine, const std::string& why) { throw PartFault(std::string(routine) + ": " + why); }

void RequireFeatureSize(const char* routine, const char* name, int32_t k, double size, double share,
                        const char* feature) {
    // The limit for the whole size follows from its smallest part: with a share of 0.1 the size
    // must exceed 0.001 / 0.1 = 0.01. The share must be above 0.
    const double least = kKernelTolerance / share;
    if (!(size > least))
        Refuse(routine, std::string(name) + " V(" + std::to_string(k) + ") = " + Num(size) + " must be more than " +
                            Num(least) + ": " + feature + ", " + Num(share) +
                            " of it, must be more than the kernel's " + "tolerance " + Num(kKernelTolerance));
}

namespace {

// The one rule of both thickness checks below: a solid `size` thick in a model whose largest
// coordinate is `reach` must be more than kThinnestSolidShare of it. Returns that least thickness
// when the solid is not.
std::optional<double> tooThinFor(double size, double reach) {
    // A reach of 1000 gives 0.02, so a size of 0.05 passes; a reach of 5000 gives 0.1 and it does
    // not. A size equal to the limit is too thin.
    const double thinnest = kThinnestSolidShare * reach;
    if (size > thinnest) return std::nullopt;
    return thinnest;
}

}  // namespace

void RequireFixedThickness(const char* routine, const std::string& what, double fixed, const std::string& largestName,
                           double largestValue, double reach) {
    // A negative reach, the default, means that the largest value itself is the reach; the message
    // shows largestValue in both cases.
    if (const auto thinnest = tooThinFor(fixed, reach < 0 ? largestValue : reach))
        Refuse(routine, largestName + " = " + Num(largestValue) + " is too large for " + what + " " + Num(fixed) +
                            ": a model of that size holds no solid thinner than " + Num(*thinnest));
}

void RequireThickness(const char* routine, const std::string& name, double value, const std::string& largestName,
                      double largest) {
    if (const auto thinnest = tooThinFor(value, largest))
        Refuse(routine, name + " = " + Num(value) + " must be above " + Num(*thinnest) + ": a model whose " +
                            largestName + " = " + Num(largest) + " holds no solid thinner");
}

void RequireAbove(const char* routine, const std::string& name, double value, double least, const std::string& why) {
    // Negating the comparison also refuses a value that is not a number; the other checks here are
    // written the same way.
    if (!(value > least)) Refuse(routine, name + " = " + Num(value) + " must be above " + Num(least) + why);
}

void RequireStep(const char* routine, const char* step, const StepEnd& from, const StepEnd& to,
                 const StepFillet& fillet) {
    const double length = std::fabs(from.at - to.at);
    const std::string between =
        std::string(step) + " from " + from.name + " = " + Num(from.at) + " to " + to.name + " = " + Num(to.at);
    const std::string by = " by more than " + Num(kKernelTolerance);
    if (!(length > kKernelTolerance)) Refuse(routine, between + " has no length: the two must differ" + by);
    // Only a near match is refused: from 10 to 15 a fillet of 5 fails and one of 3 passes. Radius
    // 0 means no fillet and skips the test.
    if (fillet.radius != 0 && !(std::fabs(length - fillet.radius) > kKernelTolerance))
        Refuse(routine, between + " is as long as " + fillet.name + " = " + Num(fillet.radius) +
                            " at its end, which leaves it no side: the two lengths must differ" + by);
}

void RequireAngleBetween(const char* routine, const std::string& name, double degrees, double low, double high) {
    // Both limits are themselves refused: between 0 and 90, neither 0 nor 90 passes.
    if (!(degrees > low && degrees < high))
        Refuse(routine, "the " + name + " = " + Num(degrees) + " must lie strictly between " + Num(low) + " and " +
                            Num(high) + " degrees");
}

}  // namespace tivrend

// Run-time checks of the parts programs: arrays and the part request are indexed from 1 and
// every subscript is checked against the declared bounds. A subscript outside them is a
// programming error: it ends the part (PartFault, caught by the part entry, which reports it
// and answers kStatusProgramFault); nothing is read or written outside the array.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tivrend {

// Elements of PartControl, PartValues and PartTexts, and the length of one PartTexts element.
constexpr int32_t kRecordCount = 311;
constexpr int32_t kTextLength = 80;
// The part status of a part ended by a programming error.
constexpr int32_t kStatusProgramFault = 12;

class PartFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void SubscriptFault(const char* array, int32_t index, int32_t low, int32_t high);

// The offset of subscript i in an array declared low..high.
inline int32_t CheckedOffset(const char* array, int32_t i, int32_t low, int32_t high) {
    if (i < low || i > high) SubscriptFault(array, i, low, high);
    return i - low;
}

// An array declared Low..High in a routine's own storage, zero-filled.
template <class T, int32_t Low, int32_t High>
class Array {
    static_assert(High >= Low);

public:
    explicit Array(const char* name) : name_(name) {}
    T& operator()(int32_t i) { return v_[CheckedOffset(name_, i, Low, High)]; }
    const T& operator()(int32_t i) const { return v_[CheckedOffset(name_, i, Low, High)]; }
    T* data() { return v_; }
    const T* data() const { return v_; }
    static constexpr int32_t size() { return High - Low + 1; }

private:
    const char* name_;
    T v_[High - Low + 1]{};
};

// The part request, 1-based.
inline int32_t& PartControlAt(int32_t* control, int32_t i) {
    return control[CheckedOffset("PartControl", i, 1, kRecordCount)];
}
inline double& PartValueAt(double* values, int32_t i) {
    return values[CheckedOffset("PartValues", i, 1, kRecordCount)];
}
// Element i of PartTexts: kTextLength characters.
inline char* PartTextAt(char* texts, int32_t i) {
    return texts + static_cast<std::ptrdiff_t>(CheckedOffset("PartTexts", i, 1, kRecordCount)) * kTextLength;
}

// Where the message of a fault goes: by default a message box of the platform layer.
using FaultReporter = void (*)(const std::string& text);
FaultReporter SetFaultReporter(FaultReporter reporter);
void ReportFault(const std::string& text);

}  // namespace tivrend

#include "meru/catalog/evaluator.h"

#include <array>
#include <cmath>
#include <string>

#include "meru/catalog/catalog_format.h"
#include "meru/catalog/number_text.h"

namespace meru::catalog {
namespace {

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

enum EntryType : int32_t { kRef = 0, kNumber = 1, kText = 2, kLogical = 3 };

struct Entry {
    int32_t type = kNumber;
    int32_t characteristic = 0;
    double number = 0;
    std::string text;
    int32_t logical = 0;
};

Entry numberEntry(double v) {
    Entry e;
    e.type = kNumber;
    e.number = v;
    return e;
}
Entry textEntry(std::string t) {
    Entry e;
    e.type = kText;
    if (t.size() > kMaxValueText) t.resize(kMaxValueText);
    e.text = std::move(t);
    return e;
}
Entry logicalEntry(bool v) {
    Entry e;
    e.type = kLogical;
    e.logical = v ? 1 : 0;
    return e;
}

// The value text of a real-typed characteristic without trailing zeros (and point).
std::string trimmedRealText(const CharacteristicValue& v) {
    std::string t = v.text;
    size_t dot = t.find('.');
    if (v.type == wdb::kTypeReal && dot != std::string::npos && dot > 0) {
        while (!t.empty() && t.back() == '0') t.pop_back();
        if (!t.empty() && t.back() == '.') t.pop_back();
    }
    return t;
}

bool textEquals(std::string a, std::string b) {
    size_t n = std::max(a.size(), b.size());
    a.resize(n, ' ');
    b.resize(n, ' ');
    return a == b;
}

// Characters m..n (1-based, inclusive) of text, as the range text "m:n" selects them.
std::string slice(const std::string& range, const std::string& text) {
    size_t colon = range.find(':');
    if (colon == std::string::npos) return {};
    long m = leadingIntOr0(range);
    long n = leadingIntOr0(std::string_view(range).substr(colon + 1));
    long len = static_cast<long>(text.size());
    if (m < 1 || m > len || n < m - 1) return {};
    if (n > len) n = len;
    return text.substr(static_cast<size_t>(m - 1), static_cast<size_t>(n - m + 1));
}

class Machine {
public:
    Machine(const CharacteristicTable& t, ValueSet& v) : t_(t), v_(v) {}

    int run(int64_t start, int target) {
        if (start < 0) return kEvalFault;
        for (size_t pc = static_cast<size_t>(start); pc < t_.code.size(); ++pc) {
            uint32_t w = t_.code[pc];
            uint32_t sel = w >> wdb::kSelectorShift, payload = w & wdb::kPayloadMask;
            if (sel == 3 && payload == op::End) return finish(target);
            int r = sel == 3 ? apply(payload) : push(sel, payload);
            if (r != 1) return r;
        }
        return kEvalFault;
    }

private:
    int push(uint32_t sel, uint32_t payload) {
        if (size_ >= kEvalStackSize) return kEvalFault;
        Entry e;
        if (sel == 0) {
            if (payload >= v_.size()) return kEvalFault;
            e.type = kRef;
            e.characteristic = static_cast<int32_t>(payload);
        } else if (sel == 1) {
            if (payload < 1 || payload > t_.realPool.size()) return kEvalFault;
            e = numberEntry(t_.realPool[payload - 1]);
        } else {
            e = textEntry(std::string(t_.text(payload)));
        }
        stack_[size_++] = std::move(e);
        return 1;
    }

    bool need(int n) const { return size_ >= n; }
    Entry& top(int k = 0) { return stack_[size_ - 1 - k]; }
    void replace(int operands, Entry result) {
        size_ -= operands;
        stack_[size_++] = std::move(result);
    }

    // Unary number operators.
    int unary(double (*f)(double)) {
        if (!need(1)) return kEvalFault;
        replace(1, numberEntry(f(top().number)));
        return 1;
    }
    int binary(double (*f)(double, double)) {
        if (!need(2)) return kEvalFault;
        replace(2, numberEntry(f(top(1).number, top().number)));
        return 1;
    }
    int compare(bool (*f)(double, double)) {
        if (!need(2)) return kEvalFault;
        replace(2, logicalEntry(f(top(1).number, top().number)));
        return 1;
    }
    int logical2(bool (*f)(bool, bool)) {
        if (!need(2)) return kEvalFault;
        replace(2, logicalEntry(f(top(1).logical != 0, top().logical != 0)));
        return 1;
    }
    // Operators 8, 21, 22: a reference becomes its value.
    int dereference(uint32_t o) {
        if (!need(1) || top().type != kRef) return kEvalFault;
        int32_t n = top().characteristic;
        const CharacteristicValue& v = v_[static_cast<size_t>(n)];
        if (!v.defined()) return -n - 1;
        if (o == op::Value)
            replace(1, numberEntry(v.real));
        else
            replace(1, textEntry(o == op::TextTrim ? trimmedRealText(v) : v.text));
        return 1;
    }
    int equality(bool wantEqual) {
        if (!need(2)) return kEvalFault;
        bool eq = top().type == kText ? textEquals(top(1).text, top().text) : top(1).number == top().number;
        replace(2, logicalEntry(eq == wantEqual));
        return 1;
    }

    int apply(uint32_t o) {
        switch (o) {
        case op::Neg: return unary([](double b) { return -b; });
        case op::Abs: return unary([](double b) { return std::fabs(b); });
        case op::Cos: return unary([](double b) { return std::cos(b * kDegToRad); });
        case op::Dim: return binary([](double a, double b) { return a > b ? a - b : 0.0; });
        case op::Exp: return unary([](double b) { return std::exp(b); });
        case op::TextTrim:
        case op::Text:
        case op::Value: return dereference(o);
        case op::Pos:
            if (!need(2)) return kEvalFault;
            replace(2, numberEntry(FindSubstring(top(1).text, top().text)));
            return 1;
        case op::Floor: return unary([](double b) { return std::fabs(b) >= 1 ? std::floor(b) : 0.0; });
        case op::Ln: return unary([](double b) { return std::log(b); });
        case op::Log10: return unary([](double b) { return std::log10(b); });
        case op::Max: return binary([](double a, double b) { return a >= b ? a : b; });
        case op::Min: return binary([](double a, double b) { return a <= b ? a : b; });
        case op::Mod: return binary([](double a, double b) { return b != 0 ? a - std::trunc(a / b) * b : a; });
        case op::Round:
        case op::Round2: return unary([](double b) { return b >= 0 ? std::trunc(b + 0.5) : std::trunc(b - 0.5); });
        case op::Sign: return binary([](double a, double b) { return b < 0 ? -std::fabs(a) : std::fabs(a); });
        case op::Sin: return unary([](double b) { return std::sin(b * kDegToRad); });
        case op::Sqrt: return unary([](double b) { return std::sqrt(b); });
        case op::Tan: return unary([](double b) { return std::tan(b * kDegToRad); });
        case op::Pow: return binary([](double a, double b) { return std::pow(a, b); });
        case op::Mul: return binary([](double a, double b) { return a * b; });
        case op::Div: return binary([](double a, double b) { return a / b; });
        case op::Add: return binary([](double a, double b) { return a + b; });
        case op::Sub: return binary([](double a, double b) { return a - b; });
        case op::Concat3:
            if (!need(3)) return kEvalFault;
            replace(3, textEntry(top(2).text + top(1).text + top().text));
            return 1;
        case op::Lt: return compare([](double a, double b) { return a < b; });
        case op::Le: return compare([](double a, double b) { return a <= b; });
        case op::Eq: return equality(true);
        case op::Ne: return equality(false);
        case op::Gt: return compare([](double a, double b) { return a > b; });
        case op::Ge: return compare([](double a, double b) { return a >= b; });
        case op::Not:
            if (!need(1)) return kEvalFault;
            replace(1, logicalEntry(top().logical == 0));
            return 1;
        case op::And: return logical2([](bool a, bool b) { return a && b; });
        case op::Or: return logical2([](bool a, bool b) { return a || b; });
        case op::Eqv: return logical2([](bool a, bool b) { return a == b; });
        case op::Xor: return logical2([](bool a, bool b) { return a != b; });
        case op::Len:
            if (!need(1)) return kEvalFault;
            replace(1, numberEntry(static_cast<double>(top().text.size())));
            return 1;
        case op::Range:
            if (!need(2)) return kEvalFault;
            replace(2, textEntry(formatInt(truncToInt(top(1).number + 0.5)) + ":" +
                                 formatInt(truncToInt(top().number + 0.5))));
            return 1;
        case op::Slice:
            if (!need(2)) return kEvalFault;
            replace(2, textEntry(slice(top(1).text, top().text)));
            return 1;
        case op::Nop1: return need(1) ? 1 : kEvalFault;
        case op::Acos: return unary([](double b) { return std::acos(b) * kRadToDeg; });
        case op::Trunc: return unary([](double b) { return std::trunc(b); });
        case op::Asin: return unary([](double b) { return std::asin(b) * kRadToDeg; });
        case op::Atan: return unary([](double b) { return std::atan(b) * kRadToDeg; });
        case op::Atan2: return binary([](double a, double b) { return std::atan2(a, b) * kRadToDeg; });
        case op::Cosh: return unary([](double b) { return std::cosh(b); });
        case op::Sinh: return unary([](double b) { return std::sinh(b); });
        case op::Tanh: return unary([](double b) { return std::tanh(b); });
        default: return 1;  // 0-2, 45-48 and above 57 do nothing
        }
    }

    int finish(int target) {
        if (size_ < 1) return kEvalFault;
        const Entry& bottom = stack_[0];
        if (target < 0) return bottom.logical ? 1 : 0;
        if (static_cast<size_t>(target) >= v_.size()) return kEvalFault;
        CharacteristicValue& v = v_[static_cast<size_t>(target)];
        switch (v.type) {
        case wdb::kTypeInteger:
            v.real = bottom.number;
            v.integer = roundToInt(v.real);
            v.setText(formatInt(v.integer));
            break;
        case wdb::kTypeReal:
            v.real = bottom.number;
            v.integer = roundToInt(v.real);
            v.setText(formatFixed(v.real, 10));
            break;
        default:
            v.integer = 0;
            v.real = 0;
            v.setText(bottom.text);
            break;
        }
        return 1;
    }

    const CharacteristicTable& t_;
    ValueSet& v_;
    std::array<Entry, kEvalStackSize> stack_;
    int size_ = 0;
};

}  // namespace

int FindSubstring(std::string_view text, std::string_view pattern) {
    size_t p = text.find(pattern);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

int EvaluateCode(const CharacteristicTable& table, int64_t codeStart, ValueSet& values, int target) {
    Machine m(table, values);
    return m.run(codeStart, target);
}

}  // namespace meru::catalog

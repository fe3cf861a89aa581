// The formula evaluator: runs one sequence of compiled postfix code of a characteristic table on
// a 64-entry value stack. Code words: bits 31-30 select characteristic reference (0), real-pool
// number (1), text-pool text (2) or operator (3); bits 29-0 carry the number. Operator 40 ends a
// sequence.
#pragma once
#include <cstdint>
#include <string_view>

#include "meru/catalog/characteristic_table.h"
#include "meru/catalog/value_set.h"

namespace meru::catalog {

inline constexpr int kEvalStackSize = 64;
// Code that is not well formed (stack underflow or overflow, a reference operator on another
// kind of entry, no end operator before the end of the code, an empty stack at the end).
inline constexpr int kEvalFault = INT32_MIN;

// target -1: a condition: 1 true, 0 false. target >= 0: an action assigning the bottom entry to
// that characteristic: 1. Both: -n-1 when characteristic n is needed and undefined; kEvalFault
// for faulty code or a code start outside the code.
int EvaluateCode(const CharacteristicTable& table, int64_t codeStart, ValueSet& values, int target);

// 1-based position of pattern in text, 0 when absent (an empty pattern is found at 1).
int FindSubstring(std::string_view text, std::string_view pattern);

// Operator numbers used by the catalog writer's compiler as well.
namespace op {
enum : uint32_t {
    Neg = 3,
    Abs = 4,
    Cos = 5,
    Dim = 6,
    Exp = 7,
    TextTrim = 8,
    Pos = 9,
    Floor = 10,
    Ln = 11,
    Log10 = 12,
    Max = 13,
    Min = 14,
    Mod = 15,
    Round = 16,
    Sign = 17,
    Sin = 18,
    Sqrt = 19,
    Tan = 20,
    Text = 21,
    Value = 22,
    Pow = 23,
    Mul = 24,
    Div = 25,
    Add = 26,
    Sub = 27,
    Concat3 = 28,
    Lt = 29,
    Le = 30,
    Eq = 31,
    Ne = 32,
    Gt = 33,
    Ge = 34,
    Not = 35,
    And = 36,
    Or = 37,
    Eqv = 38,
    Xor = 39,
    End = 40,
    Len = 41,
    Range = 42,
    Slice = 43,
    Nop1 = 44,
    Acos = 49,
    Trunc = 50,
    Round2 = 51,
    Asin = 52,
    Atan = 53,
    Atan2 = 54,
    Cosh = 55,
    Sinh = 56,
    Tanh = 57,
};
}  // namespace op

}  // namespace meru::catalog

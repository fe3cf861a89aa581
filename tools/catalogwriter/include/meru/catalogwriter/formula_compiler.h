// A small infix-to-postfix compiler for the formula code of characteristic tables.
//
//   expr     := or
//   or       := and { ("or" | "xor" | "eqv") and }
//   and      := not { "and" not }
//   not      := "not" not | compare
//   compare  := sum [ ("<" | "<=" | "=" | "<>" | ">" | ">=") sum ]
//   sum      := product { ("+" | "-") product }
//   product  := unary { ("*" | "/") unary }
//   unary    := "-" unary | power
//   power    := primary [ "^" unary ]
//   primary  := number | 'text' | IDENT | FUNC "(" args ")" | "(" expr ")"
//
// A bare identifier is the characteristic's real value; text(X) its value text with trailing
// zeros of reals removed, str(X) its value text unchanged, val(X) its real value. Functions:
// abs cos dim exp pos floor ln log max min mod round sign sin sqrt tan concat(3) len range slice
// trunc round2 acos asin atan atan2 cosh sinh tanh. Words "true"/"false" are not provided:
// write 1 = 1. Keywords and function names are compared without case.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meru::catalogwriter {

struct FormulaPools {
    // Characteristic number of an identifier, nullopt when unknown.
    std::function<std::optional<int32_t>(std::string_view)> characteristic;
    // Real-pool index (1-based) of a number; text-pool offset of a text.
    std::function<uint32_t(double)> real;
    std::function<uint32_t(std::string_view)> text;
};

// Code words of the expression, ended by operator 40. Throws WriterError on a syntax error.
std::vector<uint32_t> compileFormula(std::string_view formula, const FormulaPools& pools);

}  // namespace meru::catalogwriter

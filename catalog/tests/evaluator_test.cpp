/*
 * Runs small postfix programs through EvaluateCode and checks the return code and the stored
 * value. The fixture holds a table of code and constants plus seven characteristic values; load
 * appends a program to the table and returns the index where it begins, which is then handed to
 * the evaluator. With target -1 a program is a condition answered by the return code, otherwise
 * the target is the index of the value that receives the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <variant>

#include "meru/catalog/catalog_format.h"
#include "meru/catalog/evaluator.h"

using namespace meru::catalog;

namespace evaluator_test {

// Code words written as they read: N(2.5) pushes a number, T("AB") a text, R(3) a reference,
// O(op::Add) runs an operator.
struct W {
    // The kind decides which of the fields below load reads. The helpers N, T, R and O fill all
    // four by position, so a change of field order must be matched there.
    enum Kind { Num, Txt, Ref, Op } kind;
    double number = 0;
    std::string text;
    uint32_t value = 0;
};
W N(double v) { return {W::Num, v, {}, 0}; }
W T(std::string t) { return {W::Txt, 0, std::move(t), 0}; }
W R(uint32_t c) { return {W::Ref, 0, {}, c}; }
W O(uint32_t o) { return {W::Op, 0, {}, o}; }

// Characteristics of the value set used by every case.
enum : int { kReal250 = 0, kInt7 = 1, kTextAB = 2, kUndefined = 3, kOutReal = 4, kOutInt = 5, kOutText = 6 };

// gtest builds a new fixture for each test, so code, pools and values start fresh there, but the
// cases looped over inside one test share them.
class Evaluator : public ::testing::Test {
protected:
    void SetUp() override {
        // With this first null in the pool no text gets offset 0: if AB is loaded first it lies at
        // 1, and the next text at 4.
        table_.textPool.assign(1, '\0');
        values_.resize(7);
        auto set = [&](int n, int type, double real, std::string text) {
            values_[n].type = type;
            values_[n].real = real;
            values_[n].integer = static_cast<int32_t>(real);
            values_[n].setText(text);
        };
        set(kReal250, wdb::kTypeReal, 2.5, "2.50000");
        set(kInt7, wdb::kTypeInteger, 7, "7");
        set(kTextAB, wdb::kTypeText, 0, "AB");
        values_[kUndefined].type = wdb::kTypeReal;
        values_[kOutReal].type = wdb::kTypeReal;
        values_[kOutInt].type = wdb::kTypeInteger;
        values_[kOutText].type = wdb::kTypeText;
    }

    // Programs are placed one behind another and never removed, so an earlier start index stays
    // valid. Passing end as false leaves off the closing End word.
    int64_t load(const std::vector<W>& words, bool end = true) {
        int64_t start = static_cast<int64_t>(table_.code.size());
        for (const auto& w : words) {
            switch (w.kind) {
            case W::Num:
                table_.realPool.push_back(w.number);
                // The size is taken after the push, which makes the index one-based: the first
                // number loaded gets 1.
                table_.code.push_back(wdb::word(1, static_cast<uint32_t>(table_.realPool.size())));
                break;
            case W::Txt:
                // The offset must be read before the text is appended, or it would point behind
                // the characters instead of at the first one.
                table_.code.push_back(wdb::word(2, static_cast<uint32_t>(table_.textPool.size())));
                table_.textPool += w.text;
                table_.textPool.push_back('\0');
                break;
            case W::Ref: table_.code.push_back(wdb::word(0, w.value)); break;
            case W::Op: table_.code.push_back(wdb::word(3, w.value)); break;
            }
        }
        if (end) table_.code.push_back(wdb::word(3, op::End));
        return start;
    }

    CharacteristicTable table_;
    ValueSet values_;
};

using Expect = std::variant<double, std::string, bool>;  // real result, text result, condition

// The alternative held in expect chooses how the program is run: bool as a condition, double into
// the real output, string into the text output. Expected texts are spelled std::string because
// older variant conversion rules turn a bare literal into bool.
struct Case {
    const char* name;
    std::vector<W> code;
    Expect expect;
};

TEST_F(Evaluator, OperatorTable) {
    const double nan = std::nan("");
    (void)nan;
    // Operands are pushed left to right, so dim with 5 and 3 is 5 - 3 = 2, and atan2 takes y = 1
    // before x = -1 to give 135 degrees. Positions count from 1 and slices include both ends: 2:3
    // of ABCD is BC, and 3:10 stops at the end with CD. Halves round away from zero, mod keeps the
    // sign of its first operand, and floor of -0.7 is expected as 0, which plain std::floor would
    // not give.
    const Case cases[] = {
        {"neg", {N(2), O(op::Neg)}, -2.0},
        {"abs", {N(-3), O(op::Abs)}, 3.0},
        {"cos deg", {N(60), O(op::Cos)}, 0.5},
        {"dim a>b", {N(5), N(3), O(op::Dim)}, 2.0},
        {"dim a<=b", {N(3), N(5), O(op::Dim)}, 0.0},
        {"exp", {N(0), O(op::Exp)}, 1.0},
        {"text of real trims zeros", {R(kReal250), O(op::TextTrim)}, std::string("2.5")},
        {"text of integer unchanged", {R(kInt7), O(op::TextTrim)}, std::string("7")},
        {"pos", {T("ABCD"), T("CD"), O(op::Pos)}, 3.0},
        {"pos absent", {T("ABCD"), T("X"), O(op::Pos)}, 0.0},
        {"floor -1.5", {N(-1.5), O(op::Floor)}, -2.0},
        {"floor 0.7", {N(0.7), O(op::Floor)}, 0.0},
        {"floor -0.7", {N(-0.7), O(op::Floor)}, 0.0},
        {"ln", {N(1), O(op::Ln)}, 0.0},
        {"log10", {N(1000), O(op::Log10)}, 3.0},
        {"max", {N(2), N(9), O(op::Max)}, 9.0},
        {"min", {N(2), N(9), O(op::Min)}, 2.0},
        {"mod b=0", {N(7.5), N(0), O(op::Mod)}, 7.5},
        {"mod", {N(7.5), N(2), O(op::Mod)}, 1.5},
        {"mod negative", {N(-7.5), N(2), O(op::Mod)}, -1.5},
        {"round 2.5", {N(2.5), O(op::Round)}, 3.0},
        {"round -2.5", {N(-2.5), O(op::Round)}, -3.0},
        {"round2 2.5", {N(2.5), O(op::Round2)}, 3.0},
        {"round2 -2.5", {N(-2.5), O(op::Round2)}, -3.0},
        {"sign negative b", {N(4), N(-0.1), O(op::Sign)}, -4.0},
        {"sign b=0", {N(4), N(0), O(op::Sign)}, 4.0},
        {"sin deg", {N(30), O(op::Sin)}, 0.5},
        {"sqrt", {N(16), O(op::Sqrt)}, 4.0},
        {"tan deg", {N(45), O(op::Tan)}, 1.0},
        {"str unchanged", {R(kReal250), O(op::Text)}, std::string("2.50000")},
        {"val", {R(kReal250), O(op::Value)}, 2.5},
        {"pow", {N(2), N(10), O(op::Pow)}, 1024.0},
        {"mul", {N(3), N(4), O(op::Mul)}, 12.0},
        {"div", {N(3), N(4), O(op::Div)}, 0.75},
        {"add", {N(3), N(4), O(op::Add)}, 7.0},
        {"sub", {N(3), N(4), O(op::Sub)}, -1.0},
        {"concat lowest first", {T("A"), T("B"), T("C"), O(op::Concat3)}, std::string("ABC")},
        {"lt", {N(1), N(2), O(op::Lt)}, true},
        {"le", {N(2), N(2), O(op::Le)}, true},
        {"eq numbers", {N(2), N(2), O(op::Eq)}, true},
        {"eq texts ignore trailing blanks", {T("AB"), T("AB "), O(op::Eq)}, true},
        {"eq texts differ", {T("AB"), T("ABC"), O(op::Eq)}, false},
        {"ne", {N(1), N(2), O(op::Ne)}, true},
        {"ne texts", {T("AB "), T("AB"), O(op::Ne)}, false},
        {"gt", {N(1), N(2), O(op::Gt)}, false},
        {"ge", {N(2), N(2), O(op::Ge)}, true},
        {"not", {N(1), N(2), O(op::Lt), O(op::Not)}, false},
        {"and", {N(1), N(2), O(op::Lt), N(2), N(1), O(op::Lt), O(op::And)}, false},
        {"or", {N(1), N(2), O(op::Lt), N(2), N(1), O(op::Lt), O(op::Or)}, true},
        {"eqv", {N(2), N(1), O(op::Lt), N(2), N(1), O(op::Lt), O(op::Eqv)}, true},
        {"xor", {N(1), N(2), O(op::Lt), N(2), N(1), O(op::Lt), O(op::Xor)}, true},
        {"len", {T("ABCD"), O(op::Len)}, 4.0},
        {"range text", {N(1.6), N(3.4), O(op::Range)}, std::string("2:3")},
        {"slice 2:3", {T("2:3"), T("ABCD"), O(op::Slice)}, std::string("BC")},
        {"slice 0:2", {T("0:2"), T("ABCD"), O(op::Slice)}, std::string("")},
        {"slice 3:10", {T("3:10"), T("ABCD"), O(op::Slice)}, std::string("CD")},
        {"slice without colon", {T("23"), T("ABCD"), O(op::Slice)}, std::string("")},
        {"slice beyond end", {T("5:6"), T("ABCD"), O(op::Slice)}, std::string("")},
        {"slice n = m-1", {T("3:2"), T("ABCD"), O(op::Slice)}, std::string("")},
        {"acos deg", {N(0.5), O(op::Acos)}, 60.0},
        {"trunc", {N(-2.7), O(op::Trunc)}, -2.0},
        {"asin deg", {N(0.5), O(op::Asin)}, 30.0},
        {"atan deg", {N(1), O(op::Atan)}, 45.0},
        {"atan2 by quadrant", {N(1), N(-1), O(op::Atan2)}, 135.0},
        {"cosh", {N(0), O(op::Cosh)}, 1.0},
        {"sinh", {N(0), O(op::Sinh)}, 0.0},
        {"tanh", {N(0), O(op::Tanh)}, 0.0},
        {"44 leaves its operand", {N(5), O(44)}, 5.0},
        {"45-48, 0-2 and above 57 do nothing", {N(5), O(45), O(48), O(0), O(2), O(58), O(1000)}, 5.0},
        {"division by zero goes on", {N(1), N(0), O(op::Div)}, HUGE_VAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t start = load(c.code);
        if (auto* b = std::get_if<bool>(&c.expect)) {
            EXPECT_EQ(EvaluateCode(table_, start, values_, -1), *b ? 1 : 0);
        } else if (auto* d = std::get_if<double>(&c.expect)) {
            // Clears what the previous case left, so a run that stores nothing cannot pass on an
            // old result.
            values_[kOutReal].undefine();
            ASSERT_EQ(EvaluateCode(table_, start, values_, kOutReal), 1);
            EXPECT_TRUE(values_[kOutReal].defined());
            // Infinity needs its own check because infinity minus infinity is NaN, which lies
            // within no tolerance. The 1e-12 absorbs rounding in results such as cos 60.
            if (std::isinf(*d))
                EXPECT_TRUE(std::isinf(values_[kOutReal].real));
            else
                EXPECT_NEAR(values_[kOutReal].real, *d, 1e-12);
        } else {
            values_[kOutText].undefine();
            ASSERT_EQ(EvaluateCode(table_, start, values_, kOutText), 1);
            EXPECT_EQ(values_[kOutText].text, std::get<std::string>(c.expect));
            // The state of a text value is its length, so an empty slice has state 0 and is still
            // a successful result.
            EXPECT_EQ(values_[kOutText].state, static_cast<int>(values_[kOutText].text.size()));
        }
    }
}

// The target's type sets the text format: a rounded whole number for an integer, ten decimals for
// a real. Either way integer holds the value rounded with halves away from zero (-0.5 gives -1,
// -0.25 gives 0) and real keeps it unrounded.
TEST_F(Evaluator, AssignmentByValueType) {
    struct Case {
        double v;
        int target;
        int integer;
        std::string text;
    } cases[] = {
        {2.5, kOutInt, 3, "3"},
        {-2.5, kOutInt, -3, "-3"},
        {0, kOutInt, 0, "0"},
        {2.4, kOutInt, 2, "2"},
        {2.5, kOutReal, 3, "2.5000000000"},
        {-0.25, kOutReal, 0, "-0.2500000000"},
        {-0.5, kOutReal, -1, "-0.5000000000"},
    };
    for (const auto& c : cases) {
        int64_t start = load({N(c.v)});
        ASSERT_EQ(EvaluateCode(table_, start, values_, c.target), 1);
        EXPECT_EQ(values_[c.target].integer, c.integer) << c.v;
        EXPECT_EQ(values_[c.target].text, c.text) << c.v;
        EXPECT_DOUBLE_EQ(values_[c.target].real, c.v);
    }
    int64_t start = load({T("M8")});
    ASSERT_EQ(EvaluateCode(table_, start, values_, kOutText), 1);
    EXPECT_EQ(values_[kOutText].text, "M8");
    EXPECT_EQ(values_[kOutText].integer, 0);
}

TEST_F(Evaluator, MissingCharacteristicIsNamed) {
    // A condition that reads an undefined characteristic returns it as -n-1.
    int64_t cond = load({R(kUndefined), O(op::Value), N(1), O(op::Gt)});
    // kUndefined is 3, so the answer is -4. The extra -1 keeps index 0 apart from a false
    // condition, since it comes out as -1 and not 0.
    EXPECT_EQ(EvaluateCode(table_, cond, values_, -1), -kUndefined - 1);
    int64_t action = load({R(kUndefined), O(op::TextTrim)});
    // Undefining the target first lets the last check show that a failed assignment stored
    // nothing.
    values_[kOutText].undefine();
    EXPECT_EQ(EvaluateCode(table_, action, values_, kOutText), -kUndefined - 1);
    EXPECT_FALSE(values_[kOutText].defined());
}

TEST_F(Evaluator, FaultyCodeFailsWithoutHarm) {
    std::vector<W> full;
    for (int i = 0; i < kEvalStackSize; ++i) full.push_back(N(i));
    // A full stack is no fault, and neither are the 63 entries still below the top when End is
    // reached.
    EXPECT_EQ(EvaluateCode(table_, load(full), values_, kOutReal), 1) << "64 entries fit";
    full.push_back(N(1));
    // Braced initialisers are evaluated in order, and two rows depend on it. The program without
    // End must be the last one loaded, or its run would continue into the next program's words;
    // the start past the code must take the vector's size after all loads.
    struct Case {
        const char* name;
        int64_t start;
    } cases[] = {
        {"overflow", load(full)},
        {"underflow binary", load({N(1), O(op::Add)})},
        {"underflow unary", load({O(op::Neg)})},
        {"underflow concat", load({T("a"), T("b"), O(op::Concat3)})},
        {"reference operator on a number", load({N(1), O(op::Value)})},
        {"empty stack at the end", load({})},
        {"no end operator", load({N(1)}, false)},
        {"start past the code", static_cast<int64_t>(table_.code.size()) + 5},
        {"negative start", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(EvaluateCode(table_, c.start, values_, kOutReal), kEvalFault) << c.name;
}

// Positions count from 1, which leaves 0 free for not found; an empty pattern is found at the
// first position.
TEST(FindSubstringTest, Positions) {
    EXPECT_EQ(FindSubstring("ABCD", "BC"), 2);
    EXPECT_EQ(FindSubstring("ABCD", "X"), 0);
    EXPECT_EQ(FindSubstring("ABCD", ""), 1);
}

}  // namespace evaluator_test

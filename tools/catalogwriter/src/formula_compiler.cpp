/*
 * Translates a formula's text into the words that the viewer's evaluator runs, in postfix order:
 * operands first, then the operator that takes them. A single recursive-descent pass does the
 * work: each precedence level is a method that calls the next tighter one and emits its operator
 * once the operands are out. Constants and names are resolved through the caller's pools while the
 * text is being read. The same pass counts the values on the evaluator's stack and the levels of
 * nesting, and a syntax error or an exceeded limit leaves as a WriterError that quotes the
 * formula.
 */
#include "meru/catalogwriter/formula_compiler.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "meru/catalog/catalog_format.h"
#include "meru/catalog/evaluator.h"
#include "meru/catalogwriter/catalog_writer.h"

namespace meru::catalogwriter {
namespace {

namespace op = meru::catalog::op;
using meru::catalog::wdb::word;

struct Function {
    uint32_t op;
    // Both the number of arguments to parse and the number of values the operator takes from the
    // stack.
    int arity;
};

// Keys are in lower case because primary() looks up the lowered name. text, str and val are not in
// the table: their argument is a characteristic's name, not an expression, so primary() handles
// them first.
const std::map<std::string, Function>& functions() {
    static const std::map<std::string, Function> f{
        {"abs", {op::Abs, 1}},        {"cos", {op::Cos, 1}},       {"dim", {op::Dim, 2}},     {"exp", {op::Exp, 1}},
        {"pos", {op::Pos, 2}},        {"floor", {op::Floor, 1}},   {"ln", {op::Ln, 1}},       {"log", {op::Log10, 1}},
        {"max", {op::Max, 2}},        {"min", {op::Min, 2}},       {"mod", {op::Mod, 2}},     {"round", {op::Round, 1}},
        {"sign", {op::Sign, 2}},      {"sin", {op::Sin, 1}},       {"sqrt", {op::Sqrt, 1}},   {"tan", {op::Tan, 1}},
        {"concat", {op::Concat3, 3}}, {"len", {op::Len, 1}},       {"range", {op::Range, 2}}, {"slice", {op::Slice, 2}},
        {"trunc", {op::Trunc, 1}},    {"round2", {op::Round2, 1}}, {"acos", {op::Acos, 1}},   {"asin", {op::Asin, 1}},
        {"atan", {op::Atan, 1}},      {"atan2", {op::Atan2, 2}},   {"cosh", {op::Cosh, 1}},   {"sinh", {op::Sinh, 1}},
        {"tanh", {op::Tanh, 1}},
    };
    return f;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for a negative char, so each byte goes through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Deeper formulas are refused, so that the compiler's recursion stays bounded: a parenthesis
// (also a function's), a sign, a "not" and a power's exponent each open one level, and no real
// formula comes near this.
constexpr int kMaxNesting = 256;

class Compiler {
public:
    // Keeps a view and a reference, so the text and the pools must outlive the compiler.
    Compiler(std::string_view text, const FormulaPools& pools) : s_(text), pools_(pools) {}

    std::vector<uint32_t> run() {
        expr();
        skip();
        // '1 2' and '1 < 2 < 3' both stop here with text left over; without this test the rest
        // would be dropped silently.
        if (pos_ != s_.size()) error("unexpected text");
        // The viewer's evaluator holds this many values at once; deeper code faults there.
        if (maxStack_ > meru::catalog::kEvalStackSize)
            error("needs " + std::to_string(maxStack_) + " values at once, more than " +
                  std::to_string(meru::catalog::kEvalStackSize));
        code_.push_back(word(3, op::End));
        return code_;
    }

private:
    // The position is a zero-based offset into the whole formula, even when the quoted text is
    // cut.
    [[noreturn]] void error(const std::string& what) const {
        constexpr size_t kShown = 60;
        std::string shown(s_.substr(0, kShown));
        if (s_.size() > kShown) shown += "...";
        throw WriterError("formula '" + shown + "': " + what + " at " + std::to_string(pos_));
    }
    // Counts one level of nesting for as long as it lives.
    class Level {
    public:
        // If error() throws here the destructor does not run and depth_ stays raised, which does
        // not matter because the exception ends the compiler too.
        explicit Level(Compiler& c) : c_(c) {
            if (++c_.depth_ > kMaxNesting) c_.error("nested more than " + std::to_string(kMaxNesting) + " levels deep");
        }
        ~Level() { --c_.depth_; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        Compiler& c_;
    };
    void skip() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    // Matches a prefix only, so callers must try '<=' before '<'. Blanks stay skipped even when
    // the symbol does not match.
    bool symbol(std::string_view sym) {
        skip();
        if (s_.substr(pos_, sym.size()) != sym) return false;
        pos_ += sym.size();
        return true;
    }
    // A keyword, not followed by an identifier character.
    bool keyword(std::string_view kw) {
        skip();
        // kw must be given in lower case, since only the formula's side is lowered.
        if (lower(s_.substr(pos_, kw.size())) != kw) return false;
        size_t end = pos_ + kw.size();
        if (end < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[end])) || s_[end] == '_')) return false;
        pos_ = end;
        return true;
    }
    // An operator takes its operands from the evaluator's stack and puts its result there.
    void emitOp(uint32_t o, int operands = 2) {
        code_.push_back(word(3, o));
        // A binary operator lowers the count by one, a unary one leaves it, and concat with its
        // three operands lowers it by two.
        stack_ += 1 - operands;
    }
    void emitOperand(uint32_t w) {
        code_.push_back(w);
        // Only operands can raise the peak. 1 + 2 * 3 pushes all three numbers before Mul and Add,
        // so it peaks at 3; 1 * 2 + 3 peaks at 2.
        maxStack_ = std::max(maxStack_, ++stack_);
    }

    // or, xor and eqv share the lowest precedence and group from the left.
    void expr() {
        andExpr();
        for (;;) {
            if (keyword("or"))
                andExpr(), emitOp(op::Or);
            else if (keyword("xor"))
                andExpr(), emitOp(op::Xor);
            else if (keyword("eqv"))
                andExpr(), emitOp(op::Eqv);
            else
                return;
        }
    }
    void andExpr() {
        notExpr();
        while (keyword("and")) notExpr(), emitOp(op::And);
    }
    // Binds looser than a comparison: in 'not D = 7' the whole of 'D = 7' is negated.
    void notExpr() {
        if (keyword("not")) {
            Level level(*this);
            notExpr();
            emitOp(op::Not, 1);
            return;
        }
        compare();
    }
    void compare() {
        sum();
        // The two-character symbols come first; otherwise '<' would match the start of '<=' and
        // leave the '=' where an operand is expected.
        static const std::pair<const char*, uint32_t> ops[] = {{"<=", op::Le}, {">=", op::Ge}, {"<>", op::Ne},
                                                               {"<", op::Lt},  {">", op::Gt},  {"=", op::Eq}};
        for (const auto& [sym, o] : ops) {
            if (symbol(sym)) {
                sum();
                emitOp(o);
                return;
            }
        }
    }
    void sum() {
        product();
        for (;;) {
            if (symbol("+"))
                product(), emitOp(op::Add);
            else if (symbol("-"))
                product(), emitOp(op::Sub);
            else
                return;
        }
    }
    void product() {
        unary();
        for (;;) {
            if (symbol("*"))
                unary(), emitOp(op::Mul);
            else if (symbol("/"))
                unary(), emitOp(op::Div);
            else
                return;
        }
    }
    // The sign binds looser than the power: -2 ^ 2 negates 2 ^ 2 and gives -4. The exponent is
    // read by unary() again, which allows 2 ^ -1 and groups powers from the right: 2 ^ 3 ^ 2 is 2
    // ^ 9 = 512.
    void unary() {
        if (symbol("-")) {
            Level level(*this);
            unary();
            emitOp(op::Neg, 1);
            return;
        }
        primary();
        if (symbol("^")) {
            Level level(*this);
            unary();
            emitOp(op::Pow);
        }
    }
    std::string identifier() {
        skip();
        size_t start = pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_')) ++pos_;
        return std::string(s_.substr(start, pos_ - start));
    }
    // The id is looked up as written; only function names and keywords ignore case.
    void reference(const std::string& id) {
        auto n = pools_.characteristic(id);
        if (!n) error("unknown characteristic '" + id + "'");
        emitOperand(word(0, static_cast<uint32_t>(*n)));
    }
    void primary() {
        skip();
        if (pos_ >= s_.size()) error("expression expected");
        char c = s_[pos_];
        if (c == '(') {
            Level level(*this);
            ++pos_;
            expr();
            if (!symbol(")")) error("')' expected");
            return;
        }
        if (c == '\'') {
            // The text runs to the next quote, so it cannot contain one itself.
            size_t end = s_.find('\'', pos_ + 1);
            if (end == std::string_view::npos) error("unterminated text");
            emitOperand(word(2, pools_.text(s_.substr(pos_ + 1, end - pos_ - 1))));
            pos_ = end + 1;
            return;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            double v = 0;
            // from_chars ignores the locale and accepts forms such as .5 and 1e3. A lone '.' or a
            // value beyond the range of a double ends in the error below.
            auto r = std::from_chars(s_.data() + pos_, s_.data() + s_.size(), v);
            if (r.ec != std::errc()) error("number expected");
            pos_ = static_cast<size_t>(r.ptr - s_.data());
            emitOperand(word(1, pools_.real(v)));
            return;
        }
        std::string id = identifier();
        if (id.empty()) error("expression expected");
        std::string fn = lower(id);
        skip();
        bool call = pos_ < s_.size() && s_[pos_] == '(';
        if (call && (fn == "text" || fn == "str" || fn == "val")) {
            ++pos_;
            // Just a name is read here, so text(1) looks for a characteristic called '1'. As
            // nothing can nest inside, no Level is needed.
            reference(identifier());
            if (!symbol(")")) error("')' expected");
            emitOp(fn == "text" ? op::TextTrim : fn == "str" ? op::Text : op::Value, 1);
            return;
        }
        auto f = functions().find(fn);
        if (call && f != functions().end()) {
            Level level(*this);
            ++pos_;
            for (int i = 0; i < f->second.arity; ++i) {
                if (i > 0 && !symbol(",")) error("',' expected");
                expr();
            }
            if (!symbol(")")) error("')' expected");
            emitOp(f->second.op, f->second.arity);
            return;
        }
        if (call) error("unknown function '" + id + "'");
        // A bare name gives the same code as val(name). A function's name without a parenthesis
        // after it also ends up here and is taken as a characteristic.
        reference(id);
        emitOp(op::Value, 1);
    }

    std::string_view s_;
    const FormulaPools& pools_;
    size_t pos_ = 0;
    std::vector<uint32_t> code_;
    int depth_ = 0;
    int stack_ = 0, maxStack_ = 0;  // values on the evaluator's stack, now and at most
};

}  // namespace

// Constants enter the pools as they are read, so a formula that is refused halfway may already
// have added some.
std::vector<uint32_t> compileFormula(std::string_view formula, const FormulaPools& pools) {
    return Compiler(formula, pools).run();
}

}  // namespace meru::catalogwriter

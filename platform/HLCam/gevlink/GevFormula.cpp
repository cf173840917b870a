/*
 * Turns the text of a formula into one double in a single left-to-right pass, without a syntax
 * tree: each precedence level is a method that reads its operands from the next tighter level and
 * computes at once. Control runs from EvaluateFormula through Run into Conditional and down to
 * Primary, which goes back up to Conditional for parentheses. The levels share the read position
 * pos_, and Take and TakeSingle consume an operator only when it matches. Errors travel as
 * exceptions until EvaluateFormula turns them into false and a message.
 */
#include "GevFormula.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace hlcam {
namespace gev {
namespace {

// Recursive descent over the text; depth is bounded so that a hostile
// description cannot exhaust the stack.
class FormulaParser {
public:
    // Both arguments are kept as references, so they must outlive the parser; EvaluateFormula uses
    // it as a temporary within one statement.
    FormulaParser(const std::string& text, const FormulaVariable& variable) : text_(text), variable_(variable) {}

    double Run()
    {
        const double v = Conditional();
        Skip();
        // Text left after a complete expression is an error, so "1 2" fails here instead of giving
        // 1.
        if (pos_ != text_.size())
            throw std::runtime_error("unexpected '" + text_.substr(pos_, 8) + "'");
        return v;
    }

private:
    static int64_t Int(double v) { return SaturatedInt(v); }

    void Skip()
    {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }

    bool Take(const char* op)
    {
        Skip();
        const size_t n = std::char_traits<char>::length(op);
        if (text_.compare(pos_, n, op) != 0)
            return false;
        pos_ += n;
        return true;
    }

    // Takes a one-character operator unless it starts a longer one.
    bool TakeSingle(char c, const char* notFollowedBy)
    {
        Skip();
        if (pos_ >= text_.size() || text_[pos_] != c)
            return false;
        if (pos_ + 1 < text_.size() && std::char_traits<char>::find(notFollowedBy, std::char_traits<char>::length(notFollowedBy), text_[pos_ + 1]))
            return false;
        ++pos_;
        return true;
    }

    // Counts the nested Conditional and Unary calls. When the constructor throws, the destructor
    // does not run and the count stays one too high, which does no harm because the exception ends
    // the parse.
    struct Depth {
        explicit Depth(int& d) : d_(d)
        {
            if (++d_ > 200)
                throw std::runtime_error("formula nested too deeply");
        }
        ~Depth() { --d_; }
        int& d_;
    };

    // Both branches are evaluated, since reading and computing are one step. An error in the
    // branch not chosen therefore fails the whole formula: "1 ? 2 : 1/0" reports a division by
    // zero.
    double Conditional()
    {
        Depth guard(depth_);
        const double c = Or();
        if (!Take("?"))
            return c;
        const double a = Conditional();
        if (!Take(":"))
            throw std::runtime_error("':' missing");
        const double b = Conditional();
        return c != 0.0 ? a : b;
    }

    double Or()
    {
        double v = And();
        // The call to And stands left of the C++ || on purpose: were v tested first, a true v
        // would skip the call and leave the right operand unread in the text.
        while (Take("||"))
            v = (And() != 0.0 || v != 0.0) ? 1.0 : 0.0;
        return v;
    }

    double And()
    {
        double v = BitOr();
        // The operand is read first here too, for the same reason as in Or.
        while (Take("&&"))
            v = (BitOr() != 0.0 && v != 0.0) ? 1.0 : 0.0;
        return v;
    }

    double BitOr()
    {
        double v = BitXor();
        // A '|' followed by another is refused, which leaves "||" for Or.
        while (TakeSingle('|', "|"))
            v = double(Int(v) | Int(BitXor()));
        return v;
    }

    double BitXor()
    {
        double v = BitAnd();
        while (TakeSingle('^', ""))
            v = double(Int(v) ^ Int(BitAnd()));
        return v;
    }

    double BitAnd()
    {
        double v = Equality();
        while (TakeSingle('&', "&"))
            v = double(Int(v) & Int(Equality()));
        return v;
    }

    double Equality()
    {
        double v = Relation();
        for (;;) {
            // "<>" arrives here untouched because Relation refuses a '<' that is followed by '>'.
            if (Take("<>"))
                v = v != Relation() ? 1.0 : 0.0;
            else if (TakeSingle('=', ""))
                v = v == Relation() ? 1.0 : 0.0;
            else
                return v;
        }
    }

    double Relation()
    {
        double v = Shift();
        for (;;) {
            // The two-character forms are tried before the single ones. Comparisons chain from the
            // left on 1 and 0, so "3 > 2 > 1" is 1 > 1, which gives 0.
            if (Take("<="))
                v = v <= Shift() ? 1.0 : 0.0;
            else if (Take(">="))
                v = v >= Shift() ? 1.0 : 0.0;
            else if (TakeSingle('<', "<>="))
                v = v < Shift() ? 1.0 : 0.0;
            else if (TakeSingle('>', ">="))
                v = v > Shift() ? 1.0 : 0.0;
            else
                return v;
        }
    }

    double Shift()
    {
        double v = Sum();
        for (;;) {
            // The shift works on the unsigned 64-bit pattern, so >> fills with zeros: -1 >> 60
            // gives 15. A count outside 0 to 63 gives 0, as C++ leaves such shifts undefined.
            if (Take("<<")) {
                const int64_t s = Int(Sum());
                v = (s < 0 || s > 63) ? 0.0 : double(uint64_t(Int(v)) << s);
            } else if (Take(">>")) {
                const int64_t s = Int(Sum());
                v = (s < 0 || s > 63) ? 0.0 : double(uint64_t(Int(v)) >> s);
            } else {
                return v;
            }
        }
    }

    double Sum()
    {
        double v = Product();
        for (;;) {
            if (TakeSingle('+', ""))
                v += Product();
            else if (TakeSingle('-', ""))
                v -= Product();
            else
                return v;
        }
    }

    double Product()
    {
        double v = Power();
        for (;;) {
            if (TakeSingle('*', "*")) {
                v *= Power();
            } else if (TakeSingle('/', "")) {
                const double d = Power();
                if (d == 0.0)
                    throw std::runtime_error("division by zero");
                v /= d;
            } else if (TakeSingle('%', "")) {
                // The divisor is truncated before the zero test, so "5 % 0.5" is a division by
                // zero as well.
                const int64_t d = Int(Power());
                if (d == 0)
                    throw std::runtime_error("division by zero");
                v = double(Int(v) % d);
            } else {
                return v;
            }
        }
    }

    // Recursion on the right operand makes the operator group from the right: 2**3**2 is 2**9 =
    // 512. The sign belongs to the base, so -2**2 is 4.
    double Power()
    {
        const double base = Unary();
        if (Take("**"))
            return std::pow(base, Power());
        return base;
    }

    double Unary()
    {
        Depth guard(depth_);
        if (TakeSingle('-', ""))
            return -Unary();
        if (TakeSingle('+', ""))
            return Unary();
        if (TakeSingle('~', ""))
            return double(~Int(Unary()));
        if (TakeSingle('!', "="))
            return Unary() == 0.0 ? 1.0 : 0.0;
        return Primary();
    }

    double Primary()
    {
        Skip();
        if (pos_ >= text_.size())
            throw std::runtime_error("formula ends early");
        const char c = text_[pos_];
        if (c == '(') {
            ++pos_;
            const double v = Conditional();
            if (!Take(")"))
                throw std::runtime_error("')' missing");
            return v;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            const char* begin = text_.c_str() + pos_;
            char* end = nullptr;
            double v;
            // Hex digits are read as an unsigned 64-bit integer; everything else goes to strtod,
            // which also takes fractions and exponents such as 1.5e3.
            if (c == '0' && pos_ + 1 < text_.size() && (text_[pos_ + 1] == 'x' || text_[pos_ + 1] == 'X'))
                v = double(std::strtoull(begin, &end, 16));
            else
                v = std::strtod(begin, &end);
            if (end == begin)
                throw std::runtime_error("number expected");
            pos_ += size_t(end - begin);
            return v;
        }
        // Dots belong to a name, so "A.B" reaches the lookup as one variable.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const size_t start = pos_;
            while (pos_ < text_.size() &&
                   (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_' || text_[pos_] == '.'))
                ++pos_;
            const std::string name = text_.substr(start, pos_ - start);
            double v = 0.0;
            if (!variable_ || !variable_(name, v))
                throw std::runtime_error("unknown variable " + name);
            return v;
        }
        throw std::runtime_error(std::string("unexpected '") + c + "'");
    }

    const std::string& text_;
    const FormulaVariable& variable_;
    size_t pos_ = 0;
    int depth_ = 0;
};

} // namespace

int64_t SaturatedInt(double v)
{
    if (std::isnan(v))
        return 0;
    // The literal rounds to 2^63 as a double, one more than INT64_MAX, so the test must be >=:
    // casting 2^63 itself would be undefined.
    if (v >= 9223372036854775807.0)
        return INT64_MAX;
    if (v <= -9223372036854775808.0)
        return INT64_MIN;
    return int64_t(v);
}

bool EvaluateFormula(const std::string& formula, const FormulaVariable& variable, double& value,
                     std::string& error)
{
    // `value` is assigned only after a complete parse and keeps its old content on failure. An
    // exception derived from std::exception that the variable lookup throws is caught here too.
    try {
        value = FormulaParser(formula, variable).Run();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

} // namespace gev
} // namespace hlcam

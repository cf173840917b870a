#include "SpectrumFormula.h"

#include "SettingsHubLog.h"

#include <muParser.h>

#include <cmath>
#include <limits>

namespace {

double Log10(double v)
{
    return std::log10(v);
}

// The names a formula may use beside x, as the program has always offered
// them: pi and e, and log as the decimal logarithm (ln is the natural one).
void DefineBuiltIns(mu::Parser& p)
{
    p.DefineConst("pi", M_PI);
    p.DefineConst("e", M_E);
    p.DefineFun("log", Log10);
}

} // namespace

SpectrumFormula::SpectrumFormula() = default;
SpectrumFormula::~SpectrumFormula() = default;

bool SpectrumFormula::Compile(const std::string& text, bool withX, int* errorPos)
{
    parser_.reset();
    if (errorPos)
        *errorPos = 0;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return false;
    // Assignments would change the bound variable; a formula is one value.
    const std::string::size_type assign = text.find('=');
    if (assign != std::string::npos) {
        if (errorPos)
            *errorPos = int(assign) + 1;
        return false;
    }
    try {
        auto p = std::make_unique<mu::Parser>();
        DefineBuiltIns(*p);
        if (withX)
            p->DefineVar("x", &x_);
        p->SetExpr(text);
        x_ = 0.0;
        p->Eval(); // the parser compiles on first use
        if (p->GetNumResults() != 1) {
            if (errorPos)
                *errorPos = int(text.find(',')) + 1;
            return false;
        }
        parser_ = std::move(p);
        return true;
    } catch (const mu::Parser::exception_type& e) {
        if (errorPos)
            *errorPos = int(e.GetPos()) + 1;
        return false;
    } catch (...) {
        if (errorPos)
            *errorPos = 1;
        return false;
    }
}

double SpectrumFormula::Evaluate(double x)
{
    if (!parser_)
        return std::numeric_limits<double>::quiet_NaN();
    x_ = x;
    try {
        return parser_->Eval();
    } catch (...) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

bool SpectrumFormula::EvaluateOnce(const std::string& text, bool withX, double x, double& value)
{
    SpectrumFormula f;
    int pos = 0;
    if (!f.Compile(text, withX, &pos)) {
        qCDebug(lcSettings) << "tecompiler error:" << pos;
        return false;
    }
    value = f.Evaluate(x);
    return true;
}

#pragma once
// A user's conversion formula compiled once and evaluated many times: an
// arithmetic expression over the one variable x (or none, for constant
// terms). Internal to the settings library; parser faults never leave it.
#include <QString>

#include <memory>
#include <string>

namespace mu {
class Parser;
}

class SpectrumFormula
{
public:
    SpectrumFormula();
    ~SpectrumFormula();
    SpectrumFormula(const SpectrumFormula&) = delete;
    SpectrumFormula& operator=(const SpectrumFormula&) = delete;

    // Compiles text (bytes as given). withX binds the variable x; without it
    // any name other than the built-in constants and functions is an error.
    // On failure returns false and sets errorPos to the 1-based position
    // of the fault (0 when the text is empty).
    bool Compile(const std::string& text, bool withX, int* errorPos = nullptr);
    // The compiled formula at x; NaN when nothing is compiled.
    double Evaluate(double x);

    // Compile and evaluate in one step; the debug log gets
    // "tecompiler error:" with the position when the text does not compile.
    static bool EvaluateOnce(const std::string& text, bool withX, double x, double& value);

private:
    std::unique_ptr<mu::Parser> parser_;
    double x_ = 0.0; // the parser reads x from here
};

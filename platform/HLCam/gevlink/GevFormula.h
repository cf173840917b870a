// Formulas of GenICam descriptions (SwissKnife and Converter nodes): numbers,
// variables and the operators + - * / % ** & | ^ ~ << >> = <> < > <= >= && ||
// ! and ?:, evaluated in double precision (the bit operators on 64-bit
// integers). The formula comes from the camera, so it is only ever evaluated,
// never run: anything else is an error.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace hlcam {
namespace gev {

// Looks a variable up; false when the formula names an unknown variable.
using FormulaVariable = std::function<bool(const std::string& name, double& value)>;

// A double as a 64-bit integer, truncated, saturated at the type's ends; 0
// for a NaN. Values from cameras may lie anywhere.
int64_t SaturatedInt(double v);

// The formula's value; false with a reason in `error` for a formula that does
// not read or uses an unknown variable.
bool EvaluateFormula(const std::string& formula, const FormulaVariable& variable, double& value,
                     std::string& error);

} // namespace gev
} // namespace hlcam

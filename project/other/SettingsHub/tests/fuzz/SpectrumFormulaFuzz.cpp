// Fuzzing harness: a conversion formula as the user types it for the
// spectrum's x axis, compiled with and without the variable x and evaluated
// at a few points.
#include <string>

#include "SpectrumFormula.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (bool withX : {true, false}) {
        SpectrumFormula formula;
        int position = 0;
        if (formula.Compile(text, withX, &position)) {
            for (double x : {0.0, 1.0, -1.5, 1e308})
                formula.Evaluate(x);
        } else if (position < 0 || size_t(position) > size + 2) {
            __builtin_trap(); // the error position lies in the text or just behind its end
        }
        double value = 0;
        SpectrumFormula::EvaluateOnce(text, withX, 2.0, value);
    }
    return 0;
}

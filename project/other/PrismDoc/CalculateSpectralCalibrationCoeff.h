#pragma once
// Taking apart the polynomials in x that convert pixel positions to physical
// x-axis values (wavelength, wave number, energy). Stateless; thread-safe.

#include "prismdoc_export.h"

#include <string>
#include <vector>

class PRISMDOC_EXPORT CalculateSpectralCalibrationCoeff
{
public:
    // The text of a power that a polynomial does not mention: 30 blanks and "0".
    static const std::string kPlaceholder;
    // Powers 0 to 5 are returned by SplitPolynomial.
    static constexpr int kPowers = 6;

    // The coefficient text of each power 0..5 (index = power), for example
    // "3.2*x^2-0.5*x^1+400" gives {"400", "-0.5", "3.2", placeholder x 3}.
    // Coefficient texts are not validated; a term with a negative power
    // (such as 2*x^-1) makes the whole text invalid: the result is then empty.
    static std::vector<std::string> SplitPolynomial(const std::string& text);

    // Integer coefficients of a simple polynomial in one lower-case letter:
    // stores a new array (index = power; the caller frees it with delete[])
    // at *coefficients and returns its length. A text that cannot be read
    // (other characters, a power above 4096) gives 0 and a null array.
    static int Calculate(std::string& text, double** coefficients);
};

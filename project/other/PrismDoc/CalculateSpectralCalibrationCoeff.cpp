#include "CalculateSpectralCalibrationCoeff.h"

#include "PrismDocLog.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

const std::string CalculateSpectralCalibrationCoeff::kPlaceholder = std::string(30, ' ') + "0";

namespace {

bool isSign(char c)
{
    return c == '+' || c == '-';
}

// Cuts the text into terms at '+' and '-' signs outside exponents; a '-'
// starts the next term, a '+' is dropped. Blanks stay inside the terms.
std::vector<std::string> cutTerms(const std::string& text)
{
    std::vector<std::string> terms;
    std::string current;
    bool inExponent = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '^')
        {
            inExponent = true;
            current += c;
            continue;
        }
        if (inExponent)
        {
            if (isSign(c) && text[i - 1] == '^')
            {
                current += c;  // a signed exponent
                continue;
            }
            if (c == '*' || c == ' ')
            {
                inExponent = false;
                current += c;
                continue;
            }
            if (!isSign(c))
            {
                current += c;
                continue;
            }
            inExponent = false;  // a sign behind the exponent ends the term below
        }
        if (isSign(c) && i > 0)
        {
            if (!current.empty())
                terms.push_back(current);
            current = c == '-' ? "-" : "";
            continue;
        }
        current += c;
    }
    if (!current.empty())
        terms.push_back(current);
    return terms;
}

// Finds "*x^" without regard to case.
std::size_t findPowerMarker(const std::string& term)
{
    for (std::size_t i = 0; i + 3 <= term.size(); ++i)
    {
        if (term[i] == '*' && (term[i + 1] == 'x' || term[i + 1] == 'X') && term[i + 2] == '^')
            return i;
    }
    return std::string::npos;
}

bool isLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the digits at text[i...] into value; false (value unchanged) when there are none.
bool readDigits(const std::string& text, std::size_t& i, double& value)
{
    const std::size_t start = i;
    double digits = 0.0;
    while (i < text.size() && isDigit(text[i]))
        digits = digits * 10.0 + (text[i++] - '0');
    if (i == start)
        return false;
    value = digits;
    return true;
}

void skipBlanks(const std::string& text, std::size_t& i)
{
    while (i < text.size() && text[i] == ' ')
        ++i;
}

constexpr int kMaxCalculatePower = 4096;

// One term c*v^n, c*v, v^n, v or c (with an optional sign) per pass; terms
// are separated by '+' and '-'. Coefficients of one power add up. False for
// any other text.
bool readTerms(const std::string& text, std::vector<double>& coefficients)
{
    std::size_t i = 0;
    skipBlanks(text, i);
    if (i == text.size())
        return false;
    while (i < text.size())
    {
        double sign = 1.0;
        if (isSign(text[i]))
        {
            sign = text[i] == '-' ? -1.0 : 1.0;
            ++i;
            skipBlanks(text, i);
        }
        double coefficient = 1.0;
        const bool hasCoefficient = readDigits(text, i, coefficient);
        skipBlanks(text, i);
        bool hasStar = false;
        if (i < text.size() && text[i] == '*')
        {
            if (!hasCoefficient)
                return false;
            hasStar = true;
            ++i;
            skipBlanks(text, i);
        }
        double power = 0.0;
        if (i < text.size() && isLetter(text[i]))
        {
            ++i;
            power = 1.0;
            skipBlanks(text, i);
            if (i < text.size() && text[i] == '^')
            {
                ++i;
                skipBlanks(text, i);
                if (!readDigits(text, i, power))
                    return false;
                skipBlanks(text, i);
            }
        }
        else if (hasStar || !hasCoefficient)
        {
            return false;  // "2*" without its letter, or a lone sign
        }
        if (i < text.size() && !isSign(text[i]))
            return false;
        if (power > kMaxCalculatePower)
            return false;
        const std::size_t index = static_cast<std::size_t>(power);
        if (coefficients.size() <= index)
            coefficients.resize(index + 1, 0.0);
        coefficients[index] += sign * coefficient;
    }
    return true;
}

enum class PowerText { Number, NotANumber };

// Reads a power as the standard text-to-integer conversion would (leading
// blanks, optional sign, digits); powers beyond the int range read as INT_MAX
// or INT_MIN, which the caller treats like any power above 5 or below 0.
PowerText readPower(const std::string& text, long& power)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    power = std::strtol(begin, &end, 10);
    if (end == begin)
        return PowerText::NotANumber;
    power = std::clamp<long>(power, INT_MIN, INT_MAX);
    return PowerText::Number;
}

} // namespace

std::vector<std::string> CalculateSpectralCalibrationCoeff::SplitPolynomial(const std::string& text)
{
    std::vector<std::string> result(kPowers, kPlaceholder);
    for (const std::string& term : cutTerms(text))
    {
        if (term.empty())
            continue;
        if (term.find("^-") != std::string::npos)
        {
            qCWarning(lcPrismDoc) << "polynomial" << text.c_str() << "has a negative power";
            return {};
        }
        long power = 0;
        std::string coefficient;
        if (term.find('x') == std::string::npos)
        {
            power = 0;
            coefficient = term;
        }
        else if (const std::size_t marker = findPowerMarker(term); marker != std::string::npos)
        {
            coefficient = term.substr(0, marker);
            if (readPower(term.substr(marker + 3), power) == PowerText::NotANumber)
                power = 1;
        }
        else
        {
            const std::size_t at = term.find('x');
            power = 1;
            coefficient = at == 0 ? "1" : term.substr(0, at);
            if (coefficient == "-")
                coefficient = "-1";
        }
        if (power >= 0 && power < kPowers)
            result[static_cast<std::size_t>(power)] = coefficient;
    }
    return result;
}

int CalculateSpectralCalibrationCoeff::Calculate(std::string& text, double** coefficients)
{
    if (!coefficients)
        return 0;
    *coefficients = nullptr;
    std::vector<double> values;
    if (std::none_of(text.begin(), text.end(), isLetter))
    {
        // A constant: the standard text-to-integer conversion.
        long constant = std::strtol(text.c_str(), nullptr, 10);
        values.push_back(static_cast<double>(std::clamp<long>(constant, INT_MIN, INT_MAX)));
    }
    else if (text.size() == 1)
    {
        values = {0.0, 1.0};
    }
    else if (text.size() == 2 && text[0] == '-' && isLetter(text[1]))
    {
        values = {0.0, -1.0};
    }
    else if (!readTerms(text, values))
    {
        qCWarning(lcPrismDoc) << "polynomial" << text.c_str() << "cannot be read";
        return 0;
    }
    *coefficients = new double[values.size()];
    std::copy(values.begin(), values.end(), *coefficients);
    return static_cast<int>(values.size());
}

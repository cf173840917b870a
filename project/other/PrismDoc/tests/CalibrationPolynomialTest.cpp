// Coefficient texts and numeric coefficients of calibration polynomials.
#include "CalculateSpectralCalibrationCoeff.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using Coefficients = std::map<int, std::string>;  // power -> text; others are placeholders

std::vector<std::string> expand(const Coefficients& set)
{
    std::vector<std::string> all(6, CalculateSpectralCalibrationCoeff::kPlaceholder);
    for (const auto& [power, text] : set)
        all[static_cast<std::size_t>(power)] = text;
    return all;
}

} // namespace

TEST(SplitPolynomial, PlaceholderIsThirtyBlanksAndAZero)
{
    EXPECT_EQ(CalculateSpectralCalibrationCoeff::kPlaceholder, std::string(30, ' ') + "0");
    EXPECT_EQ(CalculateSpectralCalibrationCoeff::SplitPolynomial(""), expand({}));
}

TEST(SplitPolynomial, GivesTheCoefficientTextOfEachPower)
{
    const std::pair<const char*, Coefficients> cases[] = {
        {"3.2*x^2-0.5*x^1+400", {{0, "400"}, {1, "-0.5"}, {2, "3.2"}}},
        {"-x+12", {{0, "12"}, {1, "-1"}}},
        {"x^2", {{1, "1"}}},                 // no star before the x: a first power
        {"2*x", {{1, "2*"}}},                // the star stays with the coefficient
        {"a*x^7+1", {{0, "1"}}},             // powers above 5 are dropped
        {"5", {{0, "5"}}},
        {"5+x", {{0, "5"}, {1, "1"}}},
        {"2*x^2+3*x^2", {{2, "3"}}},         // the later term wins
        {"2*X^2", {{0, "2*X^2"}}},           // no lower-case x: a constant term
        {"2*x^2 + 1", {{0, " 1"}, {2, "2"}}},  // blanks stay in the terms
        {"1e-3*x^2+c*X^5", {{0, "c*X^5"}, {2, "-3"}}},  // a sign ends a term, even inside a number
        {"x*x^3", {{3, "x"}}},
        {"-1.5*x^4-pi", {{0, "-pi"}, {4, "-1.5"}}},  // a leading sign stays with its term
        {"+4*x^+3", {{3, "+4"}}},            // a sign right after the caret belongs to the power
        {"7*x^", {{1, "7"}}},                // a power that is no number counts as 1
        {"7*x^99999999999999999999", {}},    // so large that it is dropped
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CalculateSpectralCalibrationCoeff::SplitPolynomial(text), expand(expected)) << text;
}

TEST(SplitPolynomial, NegativePowerMakesTheWholeTextInvalid)
{
    for (const char* text : {"2*x^-1", "400+2*x^-2", "x^-1+3", "1+2*x^-0"})
        EXPECT_TRUE(CalculateSpectralCalibrationCoeff::SplitPolynomial(text).empty()) << text;
}

TEST(CalculatePolynomial, GivesNumericCoefficientsOfSimpleTerms)
{
    const std::pair<std::string, std::vector<double>> cases[] = {
        {"", {0}},
        {"42", {42}},
        {"2*", {2}},      // no letter: a constant, read as an integer
        {"  -17", {-17}},
        {"3.9", {3}},
        {"x", {0, 1}},
        {"-q", {0, -1}},
        {"12*x^10", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12}},
        {"-3*x", {0, -3}},
        {"x^2", {0, 0, 1}},
        {"-x^3", {0, 0, 0, -1}},
        {"5*t", {0, 5}},
        {"3*x^2+2*x+1", {1, 2, 3}},
        {"1 - 2*x", {1, -2}},
        {"4x", {0, 4}},
        {"2*x^2+3*x^2", {0, 0, 5}},
    };
    for (const auto& [input, expected] : cases)
    {
        std::string text = input;
        double* raw = nullptr;
        const int count = CalculateSpectralCalibrationCoeff::Calculate(text, &raw);
        std::unique_ptr<double[]> owned(raw);
        ASSERT_EQ(count, static_cast<int>(expected.size())) << input;
        ASSERT_TRUE(raw) << input;
        EXPECT_EQ(std::vector<double>(raw, raw + count), expected) << input;
    }
}

TEST(CalculatePolynomial, UnreadableTextsGiveNoCoefficients)
{
    for (std::string text : {"abc", "2**x", "2*x*", "x^", "x^-1", "2.5*x", "x^99999", "sin(x)", "3*x**2", "--x", "x+"})
    {
        double* raw = reinterpret_cast<double*>(&text);  // must be replaced by null
        EXPECT_EQ(CalculateSpectralCalibrationCoeff::Calculate(text, &raw), 0) << text;
        EXPECT_EQ(raw, nullptr) << text;
    }
}

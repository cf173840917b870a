/*
 * Checks the conversion rule with a formula that compiles, with texts that give no usable one, and
 * with one that fails only at x = 0.
 */
#include <UnitRules.h>

#include <gtest/gtest.h>

TEST(UnitRules, ConvertsWithTheCurrentFormulaAndRefusesFaultyOnes)
{
    double v = 0.0;
    UnitRules::setConversation("0.5*x+400");
    EXPECT_EQ(UnitRules::getConversation(), QString("0.5*x+400"));
    ASSERT_TRUE(UnitRules::convert(10, v));
    EXPECT_DOUBLE_EQ(v, 405.0);

    struct Case
    {
        const char* text;
    };
    // Each text leaves no formula to apply, so v comes back as the input 7; "1,2" is refused for
    // giving two results.
    for (const Case& c : {Case{"x"}, Case{""}, Case{"2*"}, Case{"x=3"}, Case{"1,2"}, Case{"y+1"}}) {
        UnitRules::setConversation(c.text);
        EXPECT_FALSE(UnitRules::convert(7, v)) << c.text;
        EXPECT_DOUBLE_EQ(v, 7.0) << c.text;
    }
    // A negative power divides by zero at x = 0: no finite value.
    UnitRules::setConversation("2*x^-1");
    EXPECT_FALSE(UnitRules::convert(0, v));
    ASSERT_TRUE(UnitRules::convert(4, v));
    EXPECT_DOUBLE_EQ(v, 0.5);
}

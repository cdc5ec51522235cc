#include "platform/numbers.h"

#include <gtest/gtest.h>
#include <clocale>

using namespace platform;

TEST(Numbers, IsNumericTable) {
    struct Case { const char* text; bool numeric; };
    const Case cases[] = {
        {"", false},   {"0", true},    {"145.00625", true}, {"-2.5", true}, {"+7", true},
        {".5", true},  {"5.", true},   {".", false},        {"-", false},   {"1.2.3", false},
        {"1e5", false}, {" 1", false}, {"12a", false},      {"--1", false}, {"1,5", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNumeric(QString::fromLatin1(c.text)), c.numeric) << c.text;
}

TEST(Numbers, RoundHalfEven) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    EXPECT_EQ(RoundHalfEven(-3.5), -4);
}

TEST(Numbers, FormatPatterns) {
    struct Case { double value; const char* pattern; const char* text; };
    const Case cases[] = {
        {145.125, "000.00000", "145.12500"}, {5.0, "000.00000", "005.00000"},
        {0.5, "#.00000", ".50000"},          {5.0, "0.00000", "5.00000"},
        {151.1, "#.0", "151.1"},             {62.45, "#.0", "62.5"},
        {14512500, "000000000", "014512500"}, {399.995, "000.00000", "399.99500"},
        {145.000625, "000.00000", "145.00063"}, {0.0, "#.0", ".0"},
        {-1.25, "0.0", "-1.3"},               {7.0, "00", "07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, QString::fromLatin1(c.pattern)).toStdString(), c.text)
            << c.value << " " << c.pattern;
}

TEST(Numbers, PointEvenUnderCommaLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(FormatNumber(399.995, u"0.000").toStdString(), "399.995");
    EXPECT_DOUBLE_EQ(ToDouble(u"399.995"), 399.995);
    EXPECT_EQ(NumberText(399.995).toStdString(), "399.995");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Numbers, NumberText) {
    EXPECT_EQ(NumberText(108).toStdString(), "108");
    EXPECT_EQ(NumberText(399.995).toStdString(), "399.995");
    EXPECT_EQ(NumberText(-0.0).toStdString(), "0");
}

/*
 * Checks the number helpers: which strings IsNumeric accepts, RoundHalfEven's ties, FormatNumber's
 * '0' and '#' patterns, LeadingNumber's prefix parse and NumberText. It also checks that
 * formatting and parsing keep a point as the decimal separator when the C numeric locale uses a
 * comma.
 */
#include "platform/numbers.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <clocale>
#include <string>

using namespace platform;

TEST(Numbers, IsNumericTable) {
    struct Case { const char* text; bool numeric; };
    // A sign and at most one point are allowed, and either side of the point may be empty but not
    // both. Exponents, spaces, commas and trailing letters are refused.
    const Case cases[] = {
        {"", false},   {"0", true},    {"145.00625", true}, {"-2.5", true}, {"+7", true},
        {".5", true},  {"5.", true},   {".", false},        {"-", false},   {"1.2.3", false},
        {"1e5", false}, {" 1", false}, {"12a", false},      {"--1", false}, {"1,5", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNumeric(QString::fromLatin1(c.text)), c.numeric) << c.text;
}

TEST(Numbers, RoundHalfEven) {
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and -3.5 gives -4.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    EXPECT_EQ(RoundHalfEven(-3.5), -4);
}

TEST(Numbers, FormatPatterns) {
    struct Case { double value; const char* pattern; const char* text; };
    // '0' pads with zeros, so 5 with "000.00000" gives "005.00000"; '#' drops a leading zero, so
    // 0.5 gives ".50000". -1.25 is exact in binary and gives "-1.3", so FormatNumber rounds ties
    // away from zero, unlike RoundHalfEven.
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

namespace {

// Switches LC_NUMERIC to a locale whose decimal separator is ",", building one with
// localedef when the machine has none, and switches back at the end.
class CommaLocale {
public:
    CommaLocale() {
        const char* previous = std::setlocale(LC_NUMERIC, nullptr);
        // setlocale's query result points into the library's own storage, which a later call may
        // overwrite, so it is copied; null falls back to "C".
        saved_ = previous ? previous : "C";
        if (trySet())
            return;
        if (!dir_.isValid())
            return;
        // Builds a comma locale from the de_DE source into the temporary directory, for machines
        // that have no such locale installed.
        QProcess::execute(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                           QStringLiteral("UTF-8"), dir_.filePath(QStringLiteral("de_DE.UTF-8"))});
        // LOCPATH is where glibc looks for locales, which lets the second trySet find the locale
        // just built.
        qputenv("LOCPATH", QFile::encodeName(dir_.path()));
        trySet();
    }
    ~CommaLocale() {
        // Restores the saved LC_NUMERIC and drops LOCPATH, so later tests run under the previous
        // numeric locale.
        std::setlocale(LC_NUMERIC, saved_.c_str());
        qunsetenv("LOCPATH");
    }
    // Checks the decimal point actually in force, rather than trusting that setlocale succeeded.
    bool active() const { return std::string(std::localeconv()->decimal_point) == ","; }

private:
    static bool trySet() {
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8"})
            if (std::setlocale(LC_NUMERIC, name))
                return true;
        return false;
    }
    std::string saved_;
    // The directory and the locale built in it are deleted when the guard is destroyed.
    QTemporaryDir dir_;
};

}  // namespace

TEST(Numbers, PointEvenUnderCommaLocale) {
    const CommaLocale comma;
    ASSERT_TRUE(comma.active()) << "no locale with a decimal comma could be set";
    // Under a comma locale, results must still use a point.
    EXPECT_EQ(FormatNumber(399.995, u"0.000").toStdString(), "399.995");
    EXPECT_EQ(FormatNumber(399.995, u"000.00000").toStdString(), "399.99500");
    EXPECT_DOUBLE_EQ(ToDouble(u"399.995"), 399.995);
    EXPECT_EQ(NumberText(399.995).toStdString(), "399.995");
}

TEST(Numbers, LeadingNumber) {
    struct Case { const char* text; double value; };
    // Leading spaces and one sign are skipped, and reading stops at the first character that
    // cannot extend the number, so "2.5.1" gives 2.5. Text with no digits gives 0.
    const Case cases[] = {
        {"12abc", 12}, {"abc", 0}, {"", 0}, {"  -3.5x", -3.5}, {"1005", 1005},
        {"2.5.1", 2.5}, {"-", 0}, {".", 0}, {"+7 tips", 7},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(Numbers, NumberText) {
    EXPECT_EQ(NumberText(108).toStdString(), "108");
    EXPECT_EQ(NumberText(399.995).toStdString(), "399.995");
    // Negative zero is shown without a sign.
    EXPECT_EQ(NumberText(-0.0).toStdString(), "0");
}

#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace platform {

bool IsNumeric(QStringView text) {
    qsizetype i = 0;
    // Only one leading sign is skipped, so "+-1" fails at the second sign.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digit = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Empty text, "-" or "." alone have no digit and are false; "5." and ".5" are true.
    return digit;
}

double ToDouble(QStringView text) {
    if (!IsNumeric(text))
        return 0.0;
    std::string s = text.toString().toStdString();
    // std::from_chars accepts a leading "-" but not a "+", so the plus is dropped first.
    if (!s.empty() && s[0] == '+')
        s.erase(0, 1);
    double value = 0.0;
    std::from_chars(s.data(), s.data() + s.size(), value);  // locale-independent
    return value;
}

double LeadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool point = false;
    // Scanning stops at the first character that is neither a digit nor the first "."; for "
    // -3.5x", start is 1 and i stops at 5, giving "-3.5".
    for (; i < text.size(); ++i) {
        if (text[i] == u'.' && !point)
            point = true;
        else if (text[i] < u'0' || text[i] > u'9')
            break;
    }
    // A prefix without a digit, such as "-" or ".", fails IsNumeric and yields 0.
    return ToDouble(text.mid(start, i - start));
}

int64_t RoundHalfEven(double value) {
    // std::nearbyint follows the current rounding mode, which by default sends halves to the even
    // neighbour.
    return static_cast<int64_t>(std::nearbyint(value));  // default rounding mode: to even
}

namespace {

// Decimal digits of |value| rounded half away from zero to `decimals` places, taken from
// its 15-significant-digit form so that 145.00625 rounds as written, not as stored.
std::string roundedDigits(double value, int decimals, bool& negative) {
    char buf[64];
    // Fifteen significant digits: 145.00625 gives "1.45006250000000e+02", so buf[0] is the first
    // digit, buf+2 the next 14 and buf+17 the exponent.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // buf: d.dddddddddddddde±XX
    std::string mantissa;
    mantissa += buf[0];
    mantissa.append(buf + 2, 14);
    const int exponent = std::atoi(buf + 17);
    // Zero, including negative zero, counts as not negative.
    negative = std::signbit(value) && value != 0.0;

    // Digits with the point after position `pointPos` of `digits`.
    std::string digits = mantissa;
    // pointPos is the count of integer digits: exponent 2 gives 3; 0.00123 (exponent -3) gets two
    // leading zeros and pointPos 0.
    int pointPos = exponent + 1;
    if (pointPos < 0) {
        digits.insert(0, static_cast<size_t>(-pointPos), '0');
        pointPos = 0;
    }
    // Padding guarantees that the digit at index keep exists to decide the rounding.
    if (static_cast<int>(digits.size()) < pointPos + decimals + 1)
        digits.append(static_cast<size_t>(pointPos + decimals + 1 - static_cast<int>(digits.size())), '0');

    const int keep = pointPos + decimals;
    // For 145.00625 with 4 decimals, keep is 7, digits[7] is '5', and "1450062" becomes "1450063",
    // that is 145.0063.
    const bool roundUp = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        // A carry past the first digit adds a new one: 9.96 to one place gives "99", then "00",
        // then "100" with pointPos 2, that is 10.0.
        if (i < 0) {
            digits.insert(0, 1, '1');
            ++pointPos;
        }
    }
    // Returns "int.frac" without sign.
    std::string intPart = digits.substr(0, static_cast<size_t>(pointPos));
    const std::string frac = digits.substr(static_cast<size_t>(pointPos));
    const size_t firstNonZero = intPart.find_first_not_of('0');
    // An all-zero integer part becomes empty (0.5 gives ".5"); FormatNumber pads it back by the
    // pattern's "0"s.
    intPart = firstNonZero == std::string::npos ? std::string() : intPart.substr(firstNonZero);
    return intPart + "." + frac;
}

}  // namespace

QString FormatNumber(double value, QStringView pattern) {
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView intPattern = point < 0 ? pattern : pattern.left(point);
    const QStringView fracPattern = point < 0 ? QStringView() : pattern.mid(point + 1);
    // Every fraction character counts as a decimal place, but only its "0"s are forced to show.
    const int decimals = static_cast<int>(fracPattern.size());
    const int minIntDigits = static_cast<int>(intPattern.count(u'0'));
    const int forcedDecimals = static_cast<int>(fracPattern.count(u'0'));

    bool negative = false;
    const std::string digits = roundedDigits(value, decimals, negative);
    const size_t dot = digits.find('.');
    std::string intPart = digits.substr(0, dot);
    std::string frac = digits.substr(dot + 1);
    // With "#.00000", 2.5 gives "2.50000" and is trimmed to "2.5"; with "0.00000" all five places
    // stay.
    while (static_cast<int>(frac.size()) > forcedDecimals && !frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (static_cast<int>(intPart.size()) < minIntDigits)
        intPart.insert(0, static_cast<size_t>(minIntDigits - static_cast<int>(intPart.size())), '0');

    std::string out;
    // The minus sign is written only if a non-zero digit survives rounding, so -0.001 with "0.00"
    // prints "0.00".
    if (negative && (intPart.find_first_not_of('0') != std::string::npos ||
                     frac.find_first_not_of('0') != std::string::npos))
        out += '-';
    out += intPart;
    if (point >= 0)
        out += "." + frac;
    return QString::fromStdString(out);
}

QString NumberText(double value) {
    // to_chars gives the shortest text that reads back as the same value and, unlike
    // printf, ignores the process locale.
    char buf[400];
    // Fixed notation of extreme doubles runs to a few hundred characters, which fits in the
    // 400-byte buffer.
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed).ptr;
    std::string s(buf, end);
    // Negative zero prints as "-0" and is shown as "0".
    if (s == "-0")
        s = "0";
    return QString::fromStdString(s);
}

}  // namespace platform

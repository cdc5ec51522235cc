#pragma once
// Number texts as the program reads and writes them: always with "." as the decimal
// point, whatever the process locale says.
#include <QString>
#include <QStringView>
#include <cstdint>

namespace platform {

// Optional sign, digits, at most one "."; at least one digit; nothing else.
bool IsNumeric(QStringView text);

// The value of a numeric text; 0 for any other text.
double ToDouble(QStringView text);

// The number a text starts with, after leading blanks: optional sign, digits, at most one
// "."; reading stops at the first other character ("12abc" → 12, "abc" → 0, " -3.5x" → -3.5).
double LeadingNumber(QStringView text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 → 2, 3.5 → 4).
int64_t RoundHalfEven(double value);

// Formats like the program's Format patterns: "0" forces a digit, "#" shows one only when
// needed, one "." separates the decimals ("#.0", "#.00000", "0.00000", "000.00000",
// "000000000"). Rounds halves away from zero on the value's 15 significant digits.
QString FormatNumber(double value, QStringView pattern);

// Shortest text that reads back as the same value, with ".", no exponent (108, 399.995).
QString NumberText(double value);

}  // namespace platform

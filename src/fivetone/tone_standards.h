#pragma once
// The sixteen 5-tone standards: their order (the stored value), names, default tone
// lengths and the reference table the 5-tone editor shows for the standard chosen last.
// Standard 15 is the user-defined one: its name is a language text and its frequencies
// are the configuration's UserToneStandard.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace fivetone {

inline constexpr int kToneStandardCount = 16;
inline constexpr int kUserStandard = 15;
inline constexpr int kDefaultToneMs = 70;

// The fifteen fixed names, the same in every language ("EURO SIGNAL" holds one space).
const std::array<QString, kUserStandard>& FixedStandardNames();

// The names of all sixteen standards in list order, `userName` last.
QStringList StandardNames(const QString& userName);

// The default tone length of a standard named `name` (exact, case-sensitive); 70 for any
// name that is not one of the fixed ones, the user-defined standard's among them.
int DefaultToneLength(const QString& name);

// A frequency of the user-defined standard (0.1 Hz) as the table and the dialog show it:
// Hz with one decimal and no digit before the point when the integer part is zero.
QString UserFrequencyText(int16_t tenthsHz);

// The language texts the table is labelled with.
struct TableCaptions {
    QString frequency;   // heads the frequency lines
    QString toneLength;  // labels the default tone length
    QString groupTone;   // names the digit A
    QString repeatTone;  // names the digit E
};

// The reference table of the standard named `name`: 21 lines, each ending in CR LF.
// A name that is not a fixed one shows the user-defined frequencies `user`.
QString StandardTable(const QString& name, const std::array<int16_t, 16>& user,
                      const TableCaptions& captions);

}  // namespace fivetone

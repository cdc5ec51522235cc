/*
 * Holds the fifteen fixed 5-tone standards in list order as a constant table and answers questions
 * about a standard by name: the list of names, the default tone length and the printable reference
 * table. Every lookup goes through FindFixed, an exact, case-sensitive linear search over the
 * table. Any name that is not a fixed one, the user-defined standard's language text among them,
 * therefore falls through to the user frequencies and the 70 ms default. The fixed names are
 * converted to QString once, on the first call, and shared after that.
 */
#include "fivetone/tone_standards.h"

#include "platform/numbers.h"

namespace fivetone {
namespace {

// Entry i of kStandards is stored standard value i, so the order of the table is part of the
// stored format.
struct FixedStandard {
    const char* name;
    int toneMs;
    // Frequency texts of the digits 0 to F, written as they are shown; "" leaves the
    // line as the digit and its space.
    std::array<const char*, 16> hz;
};

// clang-format off
const std::array<FixedStandard, kUserStandard> kStandards = {{
    {"ZVEI1", 70, {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
                   "2800", "810", "970", "885", "2600", "680"}},
    {"ZVEI2", 70, {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
                   "885", "810", "740", "680", "970", "2600"}},
    {"ZVEI3", 70, {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
                   "885", "", "", "", "2400", ""}},
    {"PZVEI", 70, {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
                   "970", "810", "2800", "885", "2600", "680"}},
    {"DZVEI", 70, {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
                   "825/885", "740", "2600", "885", "2400", "680"}},
    {"PDZVEI", 70, {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
                    "825", "886", "2600", "856", "2400", ""}},
    {"CCIR1", 100, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
                    "2400", "930", "2247", "991", "2110", "1055"}},
    {"CCIR2", 70, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
                   "2400", "930", "2247", "991", "2110", "1055"}},
    {"PCCIR", 100, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
                    "1050", "930", "2400", "991", "2110", ""}},
    {"EEA", 40, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
                 "1055", "930", "2400", "991", "2110", "2247"}},
    {"EURO SIGNAL", 100, {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0",
                          "510.7", "470.8", "", "", "", "", "1062.9", ""}},
    {"NATEL", 70, {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477",
                   "1995", "571", "2205", "2437", "1805", "2694"}},
    {"MODAT", 40, {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5",
                   "1837.5", "1987.5", "", "", "", "", "487.5", ""}},
    {"CCITT", 70, {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0",
                   "1663.0", "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"}},
    {"EIA", 33, {"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0",
                 "1728.0", "1869.0", "2151.0", "2433.0", "2010.0", "2292.0", "459.0", "1091.0"}},
}};
// clang-format on

const FixedStandard* FindFixed(const QString& name) {
    // Compares against a Latin-1 view, exactly and with case: "zvei1" or "ZVEI1 " finds nothing
    // and yields nullptr.
    for (const FixedStandard& standard : kStandards)
        if (name == QLatin1StringView(standard.name))
            return &standard;
    return nullptr;
}

}  // namespace

// The static is built once by the lambda on the first call and returned by reference, so the
// reference stays valid for the rest of the program.
const std::array<QString, kUserStandard>& FixedStandardNames() {
    static const std::array<QString, kUserStandard> names = [] {
        std::array<QString, kUserStandard> out;
        for (int i = 0; i < kUserStandard; ++i)
            out[i] = QString::fromLatin1(kStandards[i].name);
        return out;
    }();
    return names;
}

QStringList StandardNames(const QString& userName) {
    // The fifteen fixed names are copied first, so userName lands at index 15, the same as
    // kUserStandard.
    QStringList names(FixedStandardNames().begin(), FixedStandardNames().end());
    names << userName;
    return names;
}

int DefaultToneLength(const QString& name) {
    const FixedStandard* standard = FindFixed(name);
    // For example, "CCIR1" gives 100 and "EEA" gives 40, while the user standard's name, which is
    // not in kStandards, gives kDefaultToneMs, 70.
    return standard ? standard->toneMs : kDefaultToneMs;
}

QString UserFrequencyText(int16_t tenthsHz) {
    // Divides by 10.0 before formatting: 2885 becomes 288.5 and is shown as "288.5"; 5 becomes 0.5
    // and is shown as ".5".
    return platform::FormatNumber(tenthsHz / 10.0, u"#.0");
}

QString StandardTable(const QString& name, const std::array<int16_t, 16>& user,
                      const TableCaptions& captions) {
    const QLatin1StringView eol("\r\n");
    const FixedStandard* standard = FindFixed(name);
    // The first two lines are the name and then the frequency caption, with "(Hz)" joined to it
    // with no space.
    QString table = name + eol + captions.frequency + QStringLiteral("(Hz)") + eol;
    // Writes sixteen lines, one for each hex digit. QString::number in base 16 gives lower-case
    // letters, so toUpper is needed: digit 11 gives "B ".
    for (int digit = 0; digit < 16; ++digit) {
        table += QString::number(digit, 16).toUpper() + u' ';
        // A fixed standard shows its stored text. Any other name shows the user value for the same
        // digit, converted from 0.1 Hz.
        table += standard ? QString::fromLatin1(standard->hz[digit]) : UserFrequencyText(user[digit]);
        table += eol;
    }
    // A non-fixed name always shows 70 here, the same fallback that DefaultToneLength uses. With
    // the two lines before the loop, the sixteen digit lines, this one and the two below, the
    // table has 21 lines.
    table += captions.toneLength + QStringLiteral("(ms) ") +
             QString::number(standard ? standard->toneMs : kDefaultToneMs) + eol;
    table += captions.groupTone + QStringLiteral(" A") + eol;
    table += captions.repeatTone + QStringLiteral(" E") + eol;
    return table;
}

}  // namespace fivetone

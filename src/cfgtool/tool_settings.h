#pragma once
// The tool's settings file "mysetup.ini" beside its program (not the main program's):
// section "language" with the saved port "comPort" and the protection question and
// answer "Question" and "Answer". Nothing ships; the first write creates the file.
#include <QString>
#include <cstdint>

namespace cfgtool {

inline constexpr const char16_t* kComPortKey = u"comPort";
inline constexpr const char16_t* kQuestionKey = u"Question";
inline constexpr const char16_t* kAnswerKey = u"Answer";

QString ToolSettingsFile(const QString& programDir);

// The value of `key`, trimmed; empty when the file or the key is missing.
QString ReadToolSetting(const QString& programDir, const QString& key);
// False when the file could not be written.
bool WriteToolSetting(const QString& programDir, const QString& key, const QString& value);

// The port number a "comPort" value stands for: plain decimal digits within 16 bits;
// anything else (missing, empty, a sign, letters, too large) is 0, no port.
int16_t ParsePortNumber(const QString& value);

// The number n of a port list item "COM<n>"; 0 when the rest is not such a number.
int16_t PortNumberOfItem(const QString& item);

}  // namespace cfgtool

#pragma once
// Facts about the machine the program asks for: locale ids in the Windows numbering
// the program's tables use, the operating-system version, today's date and the short date
// and time.
#include <QDate>
#include <QString>
#include <cstdint>

namespace platform {

namespace lcid {
constexpr uint32_t ChineseSimplified = 0x0804;  // zh_CN
constexpr uint32_t ChineseTaiwan = 0x0404;      // zh_TW
constexpr uint32_t ChineseHongKong = 0x0C04;    // zh_HK
constexpr uint32_t ChineseSingapore = 0x1004;   // zh_SG
constexpr uint32_t ChineseMacao = 0x1404;       // zh_MO
constexpr uint32_t EnglishUS = 0x0409;          // en_US
}  // namespace lcid

// The locale id of a locale name such as "zh_CN" or "en_US" (0x0409 when unknown).
uint32_t LcidOfLocaleName(const QString& name);

struct OsVersion {
    bool windows = false;
    int major = 0;
    int minor = 0;
    // The one version the program treats differently (it lists COM1 to COM16 there).
    bool isWindows6_0() const { return windows && major == 6 && minor == 0; }
};

class SystemFacts {
public:
    virtual ~SystemFacts() = default;
    virtual uint32_t userDefaultLcid() const = 0;
    virtual uint32_t systemDefaultLcid() const = 0;
    virtual OsVersion osVersion() const = 0;
    virtual QDate today() const = 0;
    virtual QString shortDate() const = 0;  // today in the system's short format
    virtual QString shortTime() const = 0;
};

// The facts of the machine the program runs on.
class HostSystemFacts : public SystemFacts {
public:
    uint32_t userDefaultLcid() const override;
    uint32_t systemDefaultLcid() const override;
    OsVersion osVersion() const override;
    QDate today() const override;
    QString shortDate() const override;
    QString shortTime() const override;
};

}  // namespace platform

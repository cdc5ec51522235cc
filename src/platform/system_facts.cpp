/*
 * Maps locale names to Windows-style locale ids through a fixed table and answers the machine
 * questions from the environment, QLocale and QSysInfo. The user's id follows the locale
 * environment variables, while the system's id comes from Qt's system locale alone, so the two can
 * differ.
 */
#include "platform/system_facts.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <cstdlib>

namespace platform {
namespace {

struct LocaleId {
    const char* name;
    uint32_t id;
};

constexpr LocaleId kLocaleIds[] = {
    {"zh_CN", lcid::ChineseSimplified}, {"zh_TW", lcid::ChineseTaiwan},
    {"zh_HK", lcid::ChineseHongKong},   {"zh_SG", lcid::ChineseSingapore},
    {"zh_MO", lcid::ChineseMacao},      {"en_US", lcid::EnglishUS},
    {"en_GB", 0x0809},                  {"en_AU", 0x0C09},
    {"en_CA", 0x1009},                  {"de_DE", 0x0407},
    {"fr_FR", 0x040C},                  {"es_ES", 0x0C0A},
    {"it_IT", 0x0410},                  {"ja_JP", 0x0411},
    {"ko_KR", 0x0412},                  {"ru_RU", 0x0419},
    {"pt_BR", 0x0416},                  {"nl_NL", 0x0413},
};

// The locale the user chose: LC_ALL, LC_MESSAGES, LANG in that order, as the C library does.
QString userLocaleName() {
    // Unset or empty variables are skipped; when none is set, Qt's system locale name is used.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value)
            return QString::fromLatin1(value);
    }
    return QLocale::system().name();
}

}  // namespace

uint32_t LcidOfLocaleName(const QString& name) {
    // "zh_CN.UTF-8@x" → "zh_CN"; "zh-CN" → "zh_CN"
    QString base = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    base.replace(QLatin1Char('-'), QLatin1Char('_'));
    // The match ignores case, so "zh-tw.UTF-8" becomes "zh_tw" and finds ChineseTaiwan.
    for (const LocaleId& entry : kLocaleIds)
        if (base.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.id;
    // A bare "zh" counts as Simplified Chinese; any other unlisted name, such as "C" or "zh_XX",
    // gives US English.
    if (base.startsWith(QLatin1String("zh"), Qt::CaseInsensitive) && base.size() == 2)
        return lcid::ChineseSimplified;
    return lcid::EnglishUS;
}

uint32_t HostSystemFacts::userDefaultLcid() const { return LcidOfLocaleName(userLocaleName()); }

uint32_t HostSystemFacts::systemDefaultLcid() const {
    return LcidOfLocaleName(QLocale::system().name());
}

OsVersion HostSystemFacts::osVersion() const {
#ifdef Q_OS_WIN
    // The kernel version's first two fields give major and minor, so "6.0.6002" reads as 6.0.
    return {true, QSysInfo::kernelVersion().section('.', 0, 0).toInt(),
            QSysInfo::kernelVersion().section('.', 1, 1).toInt()};
#else
    return {};
#endif
}

QDate HostSystemFacts::today() const { return QDate::currentDate(); }

QString HostSystemFacts::shortDate() const {
    // This goes through the virtual today(), so an override of today() also changes this date.
    return QLocale::system().toString(today(), QLocale::ShortFormat);
}

QString HostSystemFacts::shortTime() const {
    return QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat);
}

}  // namespace platform

/*
 * Reads and writes user settings through QSettings, with both organisation and application set to
 * "ZT319KE". Each call opens its own QSettings object, so no settings object is held between
 * calls.
 */
#include "platform/user_settings.h"

#include <QSettings>

namespace platform {

QVariant QtUserSettings::value(const QString& key, const QVariant& defaultValue) const {
    return QSettings(QStringLiteral("ZT319KE"), QStringLiteral("ZT319KE")).value(key, defaultValue);
}

void QtUserSettings::setValue(const QString& key, const QVariant& value) {
    QSettings(QStringLiteral("ZT319KE"), QStringLiteral("ZT319KE")).setValue(key, value);
}

}  // namespace platform

#pragma once
// Per-user settings that follow the user rather than the program folder (the main
// window's position). Keys are "Section/Name".
#include <QString>
#include <QVariant>
#include <map>

namespace platform {

class UserSettings {
public:
    virtual ~UserSettings() = default;
    virtual QVariant value(const QString& key, const QVariant& defaultValue = {}) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
};

// The user's own settings store, application "ZT319KE".
class QtUserSettings : public UserSettings {
public:
    QVariant value(const QString& key, const QVariant& defaultValue = {}) const override;
    void setValue(const QString& key, const QVariant& value) override;
};

// Settings held in memory, for tests and tools.
class MemoryUserSettings : public UserSettings {
public:
    QVariant value(const QString& key, const QVariant& defaultValue = {}) const override {
        const auto it = values_.find(key);
        return it == values_.end() ? defaultValue : it->second;
    }
    void setValue(const QString& key, const QVariant& value) override { values_[key] = value; }

private:
    std::map<QString, QVariant> values_;
};

}  // namespace platform

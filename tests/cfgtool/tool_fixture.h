#pragma once
// The dealer settings tool over test doubles: a temporary program folder for its
// mysetup.ini, scripted prompts, a port catalogue the test sets, a simulated serial port
// and reply timer on a virtual clock. The window is opened after the test has set the
// system's facts, the ports and the settings file.
#include "cfgtool/FrmMain.h"
#include "cfgtool/settings_tool.h"
#include "cfgtool/tool_settings.h"
#include "support/tool_records.h"

#include <QComboBox>
#include <QFile>
#include <QTimer>
#include <memory>

namespace cfgtool_tests {

using namespace testing_support;

struct ToolFixture : ToolRecords {
    std::unique_ptr<cfgtool::FrmMain> window;

    cfgtool::FrmMain& open() {
        window = std::make_unique<cfgtool::FrmMain>(makeTool());
        return *window;
    }

    void setPorts(std::initializer_list<int> numbers) {
        ports.list.clear();
        for (int n : numbers)
            ports.list.push_back({n, QStringLiteral("/dev/ttyS%1").arg(n)});
    }

    void setSetting(const char16_t* key, const QString& value) {
        cfgtool::WriteToolSetting(dir.path(), QString::fromUtf16(key), value);
    }
    QString setting(const char16_t* key) const {
        return cfgtool::ReadToolSetting(dir.path(), QString::fromUtf16(key));
    }
    bool settingsFileExists() const { return QFile::exists(cfgtool::ToolSettingsFile(dir.path())); }

    template <typename Widget>
    Widget* find(const char* name) const {
        return window->findChild<Widget*>(QLatin1String(name));
    }
    QComboBox* portList() const { return find<QComboBox>("Combo2"); }
    QComboBox* bandList() const { return find<QComboBox>("Combo1_1"); }
    // One re-scan, as the timer's tick runs it.
    void tick() const {
        QMetaObject::invokeMethod(find<QTimer>("ReShowComPortTimer"), "timeout");
    }
};

}  // namespace cfgtool_tests

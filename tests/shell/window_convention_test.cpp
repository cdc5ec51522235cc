// Every window of the program follows one convention: it is loaded by its constructor
// without being shown, its captions come from the keys its controls carry, every control
// carries the language font, and every control a printer may read has an object name.
// The windows are those of the shared window catalogue.
#include "config/form_language.h"
#include "platform/numbers.h"
#include "shell_language_fixture.h"
#include "support/link_fixture.h"
#include "support/window_catalogue.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabBar>
#include <QToolButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::LinkFixture;
using testing_support::WindowCase;

// The window's controls as the language walker sees them: every widget below it, pop-ups
// included, but no window of its own (a dialog it opened), depth first.
QList<QWidget*> ControlsOf(QWidget& window) {
    QList<QWidget*> controls;
    const std::function<void(QWidget&)> walk = [&](QWidget& parent) {
        for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const Qt::WindowType type = child->windowType();
            if (type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet)
                continue;
            controls.append(child);
            walk(*child);
        }
    };
    walk(window);
    return controls;
}

// The key a "tag" or "toolTipTag" names: the number it starts with, as the walker reads it.
int KeyOf(const QObject& object, const char* property) {
    return static_cast<int>(platform::LeadingNumber(object.property(property).toString()));
}

// The caption an object shows for its "tag" key.
QString CaptionOf(QObject& object, bool isWindow) {
    if (isWindow)
        return static_cast<QWidget&>(object).windowTitle();
    if (auto* label = qobject_cast<QLabel*>(&object))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&object))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(&object))
        return frame->title();
    if (auto* action = qobject_cast<QAction*>(&object))
        return action->text();
    return QString();
}

QString ToolTipOf(QObject& object) {
    if (auto* action = qobject_cast<QAction*>(&object))
        return action->toolTip();
    return static_cast<QWidget&>(object).toolTip();
}

// The parts Qt builds inside a control (a list's pop-up, a spin box's editor, a table's
// headers, a tab bar's scroll buttons, a tool bar's buttons for its actions) are not the
// window's controls.
bool IsQtPart(const QWidget& widget) {
    if (widget.objectName().startsWith(QLatin1String("qt_")))
        return true;
    if (auto* button = qobject_cast<const QToolButton*>(&widget); button && button->defaultAction())
        return true;
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
            qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QTabBar*>(up))
            return true;
    return false;
}

// Controls a printer or a test reads by name.
bool IsNamedControl(const QWidget& widget) {
    return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QAbstractScrollArea*>(&widget) ||
           qobject_cast<const QProgressBar*>(&widget) || qobject_cast<const QGroupBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget);
}

QString NameOf(const QObject& object) {
    return object.objectName().isEmpty()
               ? QStringLiteral("<%1>").arg(QLatin1String(object.metaObject()->className()))
               : object.objectName();
}

// What breaks the convention in a loaded window, one line per fault.
std::vector<std::string> FaultsOf(QWidget& window, const QString& family, int pointSize) {
    std::vector<std::string> faults;
    const auto fault = [&](const QObject& object, const QString& what) {
        faults.push_back((NameOf(object) + QLatin1String(": ") + what).toStdString());
    };
    if (window.windowTitle().isEmpty())
        fault(window, QStringLiteral("no title"));

    QList<QWidget*> widgets = ControlsOf(window);
    widgets.prepend(&window);
    QList<QObject*> keyed(widgets.begin(), widgets.end());
    for (QAction* action : window.findChildren<QAction*>())
        keyed.append(action);
    for (QWidget* widget : widgets) {
        for (QAction* action : widget->actions())
            if (!keyed.contains(action))
                keyed.append(action);
        const QFont font = widget->font();
        if (font.family() != family || font.pointSize() != pointSize)
            fault(*widget, QStringLiteral("font %1 %2").arg(font.family()).arg(font.pointSize()));
        if (widget == &window || IsQtPart(*widget))
            continue;
        if (IsNamedControl(*widget) && widget->objectName().isEmpty())
            fault(*widget, QStringLiteral("no object name"));
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && button->text().isEmpty() && button->icon().isNull())
            fault(*widget, QStringLiteral("no caption"));
    }
    for (QObject* object : keyed) {
        if (const int key = KeyOf(*object, config::kTagProperty);
            key > 0 && CaptionOf(*object, object == &window).isEmpty())
            fault(*object, QStringLiteral("caption of key %1 is empty").arg(key));
        if (const int key = KeyOf(*object, config::kToolTipTagProperty);
            key > 0 && ToolTipOf(*object).isEmpty())
            fault(*object, QStringLiteral("tool tip of key %1 is empty").arg(key));
    }
    return faults;
}

class WindowConvention : public ::testing::TestWithParam<std::tuple<WindowCase, int16_t>> {};

TEST_P(WindowConvention, LoadsInItsConstructorWithTheLanguageFontAndEveryKeyedCaption) {
    const auto& [window, langIndex] = GetParam();
    config::UiLanguage language = shell_test::ShippedLanguage(langIndex);
    const QString family = config::Lang(language, 20).trimmed();
    const int pointSize = config::Lang(language, 21).toInt();
    ASSERT_FALSE(family.isEmpty());
    ASSERT_GT(pointSize, 0);

    LinkFixture records;
    const std::unique_ptr<QWidget> loaded = window.open(records, language);
    EXPECT_EQ(loaded->objectName().toStdString(), window.name);
    EXPECT_TRUE(loaded->isHidden());  // loading never shows it
    EXPECT_THAT(FaultsOf(*loaded, family, pointSize), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowConvention,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ProgramWindows()),
                                            testing_support::kWindowLanguages),
                         testing_support::WindowInLanguageName());

}  // namespace

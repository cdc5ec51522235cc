/*
 * Translates a window in place. Each window, widget, tab and action carries a numeric key, in a
 * tag property or as its designed text, and Lang(language, key) supplies the text for that key.
 * ApplyFormLanguage sets the title, applies the language's font, then handles every control and
 * finally every action. Keys found in designed texts are copied into properties, so a later call
 * with another language still finds them after the texts were replaced. The Set*Caption helpers
 * find buttons by object name.
 */
#include "config/form_language.h"

#include "platform/numbers.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabBar>
#include <QToolButton>
#include <QVariantMap>
#include <QWidget>
#include <functional>

namespace config {
namespace {

using platform::IsNumeric;
using platform::LeadingNumber;
using platform::RoundHalfEven;

constexpr int kFontNameKey = 20;
constexpr int kFontSizeKey = 21;
constexpr int kOkKey = 101;
constexpr int kCancelKey = 102;

// The key a whole numeric text names; 0 for any other text.
int wholeKey(const QString& text) {
    const QString t = text.trimmed();
    if (!IsNumeric(t))
        return 0;
    const double value = platform::ToDouble(t);
    // Only values greater than 0 and below 1e9 count, which keeps the cast to int in range.
    // RoundHalfEven turns "12.5" into 12.
    return value > 0 && value < 1e9 ? static_cast<int>(RoundHalfEven(value)) : 0;
}

// The key of the number a text starts with; 0 when it starts with none.
int leadingKey(const QString& text) {
    // For a text such as "105 Save" the key is 105. Text that does not start with a number gives
    // 0.
    const double value = LeadingNumber(text);
    return value > 0 && value < 1e9 ? static_cast<int>(RoundHalfEven(value)) : 0;
}

int tagKey(const QObject* object) {
    return wholeKey(object->property(kTagProperty).toString());
}

// The tool-tip key of an object: its "toolTipTag", or else the key its tool-tip text
// names, which then moves into "toolTipTag" so that the next language finds it.
template <typename KeyOfText>
int toolTipKey(QObject* object, const QString& toolTip, KeyOfText keyOfText) {
    // A stored tag wins over the tool-tip text, which after a first translation no longer holds a
    // number.
    if (const int key = wholeKey(object->property(kToolTipTagProperty).toString()))
        return key;
    const int key = keyOfText(toolTip);
    if (key > 0)
        object->setProperty(kToolTipTagProperty, key);
    return key;
}

void applyFont(QWidget* window, const QList<QWidget*>& controls, const UiLanguage& language) {
    // An empty family or a size of 0 leaves that part of each widget's font as it was.
    const QString family = Lang(language, kFontNameKey).trimmed();
    const int size = wholeKey(Lang(language, kFontSizeKey));
    const auto adapt = [&](QWidget* widget) {
        QFont font = widget->font();
        if (!family.isEmpty())
            font.setFamily(family);
        if (size > 0)
            font.setPointSize(size);
        widget->setFont(font);
    };
    adapt(window);
    for (QWidget* control : controls)
        adapt(control);
}

void applyToAction(QAction* action, const UiLanguage& language) {
    int key = tagKey(action);
    if (key == 0) {
        // A menu item designed with its key as its caption.
        key = wholeKey(action->text());
        if (key > 0)
            action->setProperty(kTagProperty, key);
    }
    if (key > 0)
        action->setText(Lang(language, key));
    if (const int tip = toolTipKey(action, action->toolTip(), wholeKey))
        action->setToolTip(Lang(language, tip));
}

void applyToTabs(QTabBar* tabs, const UiLanguage& language) {
    for (int i = 0; i < tabs->count(); ++i) {
        const QVariant data = tabs->tabData(i);
        // Tab data is either the map SetTabKeys stores or a bare caption key. The bare key is
        // wrapped into a map so both are read the same way.
        QVariantMap keys = data.typeId() == QMetaType::QVariantMap
                               ? data.toMap()
                               : QVariantMap{{QLatin1String(kTagProperty), data}};
        if (const int key = wholeKey(keys.value(QLatin1String(kTagProperty)).toString()))
            tabs->setTabText(i, Lang(language, key));
        int tip = wholeKey(keys.value(QLatin1String(kToolTipTagProperty)).toString());
        // A tool-tip key found in the tab text is stored in the tab data. Without that, the
        // translated tool tip would lose its key.
        if (tip == 0 && (tip = wholeKey(tabs->tabToolTip(i))) > 0) {
            keys.insert(QLatin1String(kToolTipTagProperty), tip);
            tabs->setTabData(i, keys);
        }
        if (tip > 0)
            tabs->setTabToolTip(i, Lang(language, tip));
    }
}

void applyToWidget(QWidget* widget, const UiLanguage& language) {
    // A tool button showing an action gets its text from that action, which is handled later in
    // the action pass.
    if (auto* button = qobject_cast<QToolButton*>(widget); button && button->defaultAction())
        return;  // shows its action, which has its own keys
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (const int key = tagKey(label))
            label->setText(Lang(language, key));
        // Labels take only their tag; their tool tips are left as they are.
        return;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        applyToTabs(tabs, language);
        return;
    }
    // Buttons and group boxes use the leading number of the tag, so a tag may hold a key followed
    // by other text.
    if (const int key = leadingKey(widget->property(kTagProperty).toString())) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(Lang(language, key));
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            frame->setTitle(Lang(language, key));
    }
    if (const int tip = toolTipKey(widget, widget->toolTip(), leadingKey))
        widget->setToolTip(Lang(language, tip));
}

// A window parented to another (a dialog it opened) is not one of its controls.
bool isWindowOfItsOwn(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

// The window's controls in creation order, depth first; its menus and tool bars count,
// windows of their own parented to it and their controls do not.
QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> controls;
    // std::function lets the lambda call itself while walking down the tree.
    const std::function<void(const QObject*)> walk = [&](const QObject* parent) {
        for (QObject* child : parent->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget || isWindowOfItsOwn(widget))
                continue;
            controls.append(widget);
            walk(widget);
        }
    };
    walk(window);
    return controls;
}

// Every action the window and its controls own or show, each once.
QList<QAction*> actionsOf(QWidget* window, const QList<QWidget*>& controls) {
    QList<QAction*> actions;
    QSet<QAction*> seen;
    const auto add = [&](QAction* action) {
        if (!seen.contains(action)) {
            seen.insert(action);
            actions.append(action);
        }
    };
    QList<QWidget*> holders = controls;
    holders.prepend(window);
    for (QWidget* holder : holders) {
        // Only direct children are collected, since every deeper widget is itself a holder in the
        // list. actions() adds the actions a widget shows without owning them, and seen keeps each
        // action once.
        for (QAction* action :
             holder->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
            add(action);
        for (QAction* action : holder->actions())
            add(action);
    }
    return actions;
}

void setButtonText(QWidget* window, const char* name, const QString& text) {
    // Only the first button with that name, depth first, is changed.
    for (QWidget* control : controlsOf(window)) {
        if (auto* button = qobject_cast<QAbstractButton*>(control);
            button && button->objectName() == QLatin1String(name)) {
            button->setText(text);
            return;
        }
    }
}

}  // namespace

void ApplyFormLanguage(QWidget* window, const UiLanguage& language) {
    if (const int key = tagKey(window))
        window->setWindowTitle(Lang(language, key));
    const QList<QWidget*> controls = controlsOf(window);
    applyFont(window, controls, language);
    for (QWidget* control : controls)
        applyToWidget(control, language);
    for (QAction* action : actionsOf(window, controls))
        applyToAction(action, language);
}

void SetTabKeys(QTabBar* tabs, int index, int captionKey, int toolTipKey) {
    // A caption key of 0 is stored too, and it leaves the tab text unchanged when the language is
    // applied.
    QVariantMap keys{{QLatin1String(kTagProperty), captionKey}};
    if (toolTipKey > 0)
        keys.insert(QLatin1String(kToolTipTagProperty), toolTipKey);
    tabs->setTabData(index, keys);
}

void SetOkCancelCaptions(QWidget* window, const UiLanguage& language) {
    // Buttons are found by object name, so a window without them is left unchanged.
    setButtonText(window, "CommandOK", Lang(language, kOkKey));
    setButtonText(window, "CommandCancel", Lang(language, kCancelKey));
}

void SetCloseCaption(QWidget* window, const UiLanguage& language) {
    setButtonText(window, "CommandClose", CloseCaptions.text(language.LangIndex));
}

void SetHelpCaption(QWidget* window, const UiLanguage& language) {
    setButtonText(window, "CommandHelp", HelpCaptions.text(language.LangIndex));
}

void SetCloseHelpCaptions(QWidget* window, const UiLanguage& language) {
    SetCloseCaption(window, language);
    SetHelpCaption(window, language);
}

}  // namespace config

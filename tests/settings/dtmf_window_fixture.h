#pragma once
// The DTMF editor over a new configuration's DTMF block, in the shipped language files,
// with scripted prompts; helpers to reach its controls by name and to press OK.
#include "dtmf_record.h"
#include "settings/FrmDTMF.h"
#include "shell/shell_language_fixture.h"
#include "support/popup_menus.h"
#include "support/qt_printers.h"
#include "support/scripted_prompts.h"
#include "support/widget_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace dtmf_testing {

using shell_test::ShippedLanguage;

template <class Control = QLineEdit>
Control* Find(QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
}

inline void Click(QWidget& window, const char* button) {
    QTest::mouseClick(Find<QPushButton>(window, QLatin1String(button)), Qt::LeftButton);
}

// Types into a box the way the user does: a click into it, then the keys.
inline void TypeInto(QWidget& window, const QString& box, const QString& text) {
    QLineEdit* edit = Find(window, box);
    edit->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();  // the box selects its text on getting the focus
    QTest::keyClicks(edit, text);
}

// Pastes `text` through the box's own context menu.
inline void PasteFromMenu(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    QMenu* menu = testing_support::OpenPopupMenu();
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
        if (action->text().contains(QLatin1String("Paste")))
            action->trigger();
    testing_support::ClosePopups(*box->window());
}

// Waits until the store that OK defers has accepted `window`.
inline bool WaitUntilAccepted(const QDialog& window) {
    return QTest::qWaitFor([&] { return window.result() == QDialog::Accepted; },
                           testing_support::kStateDeadlineMs);
}

// Chooses item `index` of a list as the user does.
inline void Choose(QWidget& window, const QString& list, int index) {
    auto* combo = Find<QComboBox>(window, list);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

class DtmfWindowTest : public ::testing::Test {
protected:
    // A new editor over `dtmf`, shown and active.
    std::unique_ptr<settings::FrmDTMF> open() {
        auto window = std::make_unique<settings::FrmDTMF>(dtmf, language, prompts);
        testing_support::ShowActive(*window);
        return window;
    }

    // Presses OK and waits until the deferred store has closed the window.
    void pressOk(settings::FrmDTMF& window) {
        Click(window, "CommandOK");
        EXPECT_TRUE(WaitUntilAccepted(window));
    }

    config::DtmfSettings dtmf = NewDtmf();
    config::UiLanguage language = ShippedLanguage();
    testing_support::ScriptedPrompts prompts;
};

}  // namespace dtmf_testing

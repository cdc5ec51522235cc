#pragma once
// The 5-tone editor over a new configuration in the shipped language files, with
// scripted prompts and a recording main window; helpers to reach its controls by name.
#include "config/defaults.h"
#include "config/record_io.h"
#include "fivetone/Frm5Tone.h"
#include "support/document_fixture.h"
#include "support/qt_printers.h"
#include "support/widget_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace fivetone_testing {

template <class Control = QLineEdit>
Control* Find(QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
}

inline QComboBox* List(QWidget& window, const QString& name) {
    return Find<QComboBox>(window, name);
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

// Chooses item `index` of a list as the user does.
inline void Choose(QWidget& window, const QString& list, int index) {
    QComboBox* combo = List(window, list);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

inline void ChooseText(QWidget& window, const QString& list, const QString& text) {
    Choose(window, list, List(window, list)->findText(text));
}

class FiveToneTest : public ::testing::Test {
protected:
    FiveToneTest() { config::SetConfigDefaults(current()); }

    config::RadioConfig& current() { return doc.state->CurConfig; }
    config::FiveToneSettings& fiveTone() { return current().Signal.FiveTone; }
    QByteArray currentBytes() { return config::ToFileBytes(current()); }

    void setOwnId(const char* id) {
        fiveTone().OwnId.assign(id, config::TextFill::SpaceFilled);
        fiveTone().OwnIdLength = static_cast<uint8_t>(qstrlen(id));
    }

    // The editor over the document, loaded and not shown.
    std::unique_ptr<fivetone::Frm5Tone> load() {
        return std::make_unique<fivetone::Frm5Tone>(fivetone::FiveToneDocumentOf(*doc.state, doc.hooks),
                                                    doc.state->Language, doc.prompts);
    }

    // The editor, shown and active.
    std::unique_ptr<fivetone::Frm5Tone> open() {
        auto window = load();
        testing_support::ShowActive(*window);
        return window;
    }

    // Presses OK; true when the editor accepted and closed.
    static bool pressOk(fivetone::Frm5Tone& window) {
        Click(window, "CommandOK");
        return window.result() == QDialog::Accepted && window.isHidden();
    }

    testing_support::DocumentFixture doc;
};

}  // namespace fivetone_testing

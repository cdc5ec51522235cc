// Both settings dialogs in both languages: every control carries the language font, no
// keyed caption is empty, and each shown list stands in one column with its label ending
// the same gap before it, the rows apart from each other.
#include "channels/FrmScan.h"
#include "settings/FrmAlert.h"

#include "config/app_state.h"
#include "config/defaults.h"
#include "config/form_language.h"
#include "platform/twips.h"
#include "support/document_fixture.h"
#include "support/language_texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Both ends of each range are included, so the four ranges give 14 + 10 + 16 + 7 = 47 keys. The
// support helper checks each of them for text in both languages.
TEST(ScanAlertTexts, EveryCaptionAndItemKeyHasItsOwnTextInBothLanguages) {
    std::vector<int> keys;
    for (const auto& [first, last] : {std::pair{2400, 2413}, std::pair{2430, 2439},
                                      std::pair{2600, 2615}, std::pair{2630, 2636}})
        for (int key = first; key <= last; ++key)
            keys.push_back(key);
    testing_support::ExpectTextsInBothLanguages(keys);
}

using Opener = std::function<std::unique_ptr<QDialog>(config::AppState&)>;

// Pairs the object name a dialog must carry with a factory that builds it from the shared state.
// The test picks an entry by its index, so the order of kWindows must match Values(0, 1) below.
struct WindowCase {
    const char* name;
    Opener open;
};

const WindowCase kWindows[] = {
    {"FrmScan",
     [](config::AppState& s) {
         // FrmScan is built over the scan part of the current signal settings, the channel table,
         // the channel count and the current language.
         return std::make_unique<channels::FrmScan>(s.CurConfig.Signal.Scan, s.ChannelTable,
                                                    s.CurConfig.ChannelCount, s.Language);
     }},
    {"FrmAlert",
     [](config::AppState& s) {
         const config::SignalRecord& signal = s.CurConfig.Signal;
         return std::make_unique<settings::FrmAlert>(s.CurConfig.Signal.Alert, signal.Dtmf,
                                                     signal.FiveTone, s.ChannelTable,
                                                     s.CurConfig.ChannelCount, s.Language);
     }},
};

// The parameter is a pair: an index into kWindows and a language id. DocumentFixture supplies the
// `state` and `addChannels` used below.
class ScanAlertWindows : public ::testing::TestWithParam<std::tuple<int, int16_t>>,
                         public testing_support::DocumentFixture {};

// Reads whichever caption property fits the widget's kind: label text, button text, group-box
// title, and otherwise the window title. The last cast assumes a widget, and the only caller
// always passes one.
QString CaptionOf(QObject& object) {
    if (auto* label = qobject_cast<QLabel*>(&object))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&object))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(&object))
        return frame->title();
    return static_cast<QWidget&>(object).windowTitle();
}

TEST_P(ScanAlertWindows, LanguageFontCaptionsAndOneTidyColumn) {
    const auto& [windowIndex, langIndex] = GetParam();
    const WindowCase& window = kWindows[windowIndex];
    // The language is set before the defaults and before the dialog is built. That way the family
    // from text 20 and the size from text 21 are the ones the constructor sees.
    config::SetLanguage(state->Language, langIndex);
    config::SetConfigDefaults(state->CurConfig);
    addChannels({12, 3, 758});
    const QString family = config::Lang(state->Language, 20);
    const int pointSize = config::Lang(state->Language, 21).toInt();
    ASSERT_FALSE(family.isEmpty());

    // The dialog is only constructed here, so the font and caption checks test construction alone;
    // it must still be hidden.
    const std::unique_ptr<QDialog> dialog = window.open(*state);
    EXPECT_EQ(dialog->objectName(), window.name);
    EXPECT_TRUE(dialog->isHidden());
    QList<QWidget*> widgets = dialog->findChildren<QWidget*>();
    // findChildren does not include the dialog itself, so it is prepended to have its own font and
    // title checked too.
    widgets.prepend(dialog.get());
    for (QWidget* widget : widgets) {
        if (widget->isWindow() && widget != dialog.get())
            continue;  // a list's pop-up
        EXPECT_EQ(widget->font().family(), family) << widget->objectName().toStdString();
        EXPECT_EQ(widget->font().pointSize(), pointSize) << widget->objectName().toStdString();
        // Only widgets with a positive tag property carry a caption key, so only they must have a
        // non-empty caption.
        if (widget->property(config::kTagProperty).toInt() > 0) {
            EXPECT_FALSE(CaptionOf(*widget).isEmpty()) << widget->objectName().toStdString();
        }
    }

    // Layout geometry is settled once the dialog is shown, so the column checks come after show().
    dialog->show();
    const int gap = platform::TwipsToPixels(100);
    int listLeft = -1;
    int lastBottom = -1;
    // Rows are compared in the order findChildren returns the labels, and only visible combo boxes
    // that are a label's buddy count.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        auto* list = qobject_cast<QComboBox*>(label->buddy());
        if (!list || !list->isVisible())
            continue;
        SCOPED_TRACE(label->objectName().toStdString());
        // The first qualifying list fixes the column's left edge, and every later list must match
        // it.
        if (listLeft < 0)
            listLeft = list->x();
        EXPECT_EQ(list->x(), listLeft);
        // QRect::right() is x + width - 1, so right() + 1 is the first pixel past the label. For
        // example, a label at x 10, width 80 gives 90, so with a gap of 7 the list must start at
        // 97.
        EXPECT_EQ(label->geometry().right() + 1, list->x() - gap);
        EXPECT_GE(label->x(), 0) << "cut off on the left";
        // A label narrower than its size hint would clip its caption in the current language.
        EXPECT_GE(label->width(), label->sizeHint().width());
        // lastBottom starts at -1, so the first list passes at any y of 0 or more. Since bottom()
        // is y + height - 1, rows may touch but not overlap.
        EXPECT_GT(list->y(), lastBottom) << "rows overlap";
        lastBottom = list->geometry().bottom();
    }
    // Fails when no visible labelled list was found, so a dialog cannot pass with no rows checked.
    EXPECT_GT(lastBottom, 0);
}

// Combine yields four cases: each of the two window indices with each language.
INSTANTIATE_TEST_SUITE_P(BothDialogsBothLanguages, ScanAlertWindows,
                         ::testing::Combine(::testing::Values(0, 1),
                                            ::testing::Values(config::kLangEnglish,
                                                              config::kLangChinese)));

}  // namespace

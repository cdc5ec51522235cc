// Tab and Shift+Tab in every window of both programs, in both languages, on a screen with
// room for the window and on one so small that a dialog scrolls: every control they stop
// on is shown, lies inside the window (or inside the content of the scroll area it scrolls
// in) and is the control the user sees there, not one hidden under another.
#include "config/ui_language.h"
#include "main_window_fixture.h"
#include "platform/controls/window_fit.h"
#include "shell_language_fixture.h"
#include "support/widget_fixture.h"
#include "support/window_catalogue.h"

#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::controls::SetFitAreaForTesting;
using testing_support::LinkFixture;
using testing_support::ToolRecords;

const QRect kLargeArea(0, 0, 3000, 2000);
const QRect kSmallArea(0, 0, 1024, 570);  // 1024 x 600 less a panel

// A walk ends when it comes round to its first control; a grid that moves from cell to cell
// on Tab keeps the focus for many presses.
constexpr int kMostPresses = 2000;

// The scroll area whose content holds `control`, if any.
const QScrollArea* ScrollAreaOf(const QWidget& window, const QWidget& control) {
    for (const QScrollArea* area : window.findChildren<QScrollArea*>())
        if (area->widget() && area->widget()->isAncestorOf(&control))
            return area;
    return nullptr;
}

// What keeps the user from seeing `control` where it lies, empty when nothing does.
QString Unseen(const QWidget& window, const QWidget& control) {
    if (!control.isVisible())
        return QStringLiteral("hidden");
    const QScrollArea* area = ScrollAreaOf(window, control);
    const QWidget& frame = area ? *area->widget() : window;
    const QRect place(control.mapTo(&frame, QPoint(0, 0)), control.size());
    if (!frame.rect().contains(place))
        return QStringLiteral("outside the window at (%1, %2)").arg(place.x()).arg(place.y());
    const QWidget* atCentre = frame.childAt(place.center());
    if (atCentre != &control && !control.isAncestorOf(atCentre))
        return QStringLiteral("under %1").arg(atCentre ? atCentre->objectName() : QString());
    return area ? Unseen(window, *area) : QString();
}

// The controls of the shown window that the focus stops on which the user cannot see, as
// Tab (or Shift+Tab) walks from the control the window opens on round to it again.
std::vector<std::string> UnseenStops(QWidget& window, bool forward) {
    std::vector<std::string> faults;
    testing_support::ShowActive(window);
    QWidget* first = QApplication::focusWidget();
    if (!first || first->window() != &window)
        return {};  // nothing in it takes the focus
    QWidget* stop = first;
    for (int presses = 0; presses < kMostPresses; ++presses) {
        if (const QString why = Unseen(window, *stop); !why.isEmpty())
            faults.push_back((stop->objectName() + QLatin1String(": ") + why).toStdString());
        if (forward)
            QTest::keyClick(stop, Qt::Key_Tab);
        else
            QTest::keyClick(stop, Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* next = QApplication::focusWidget();
        if (!next || next->window() != &window) {
            faults.push_back("the focus left the window");
            break;
        }
        if (next == first)
            break;
        stop = next;
    }
    window.hide();
    return faults;
}

// Walks the window both ways on a large screen and on a small one; `open` makes it anew.
void ExpectEveryStopInSight(const std::function<std::unique_ptr<QWidget>()>& open) {
    for (const QRect& area : {kLargeArea, kSmallArea}) {
        SCOPED_TRACE(area.width() > kSmallArea.width() ? "large screen" : "small screen");
        SetFitAreaForTesting(area);
        for (const bool forward : {true, false}) {
            SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
            const std::unique_ptr<QWidget> window = open();
            EXPECT_THAT(UnseenStops(*window, forward), ::testing::IsEmpty());
        }
    }
    SetFitAreaForTesting(QRect());
}

class ProgramWindowFocus
    : public ::testing::TestWithParam<std::tuple<testing_support::WindowCase, int16_t>> {};

TEST_P(ProgramWindowFocus, TabStopsOnlyOnControlsInSight) {
    const testing_support::WindowCase& window = std::get<0>(GetParam());
    config::UiLanguage language = shell_test::ShippedLanguage(std::get<1>(GetParam()));
    std::unique_ptr<LinkFixture> records;
    ExpectEveryStopInSight([&] {
        records.reset();  // the window of the last walk is gone by now
        records = std::make_unique<LinkFixture>();
        testing_support::GiveAcceptedOwnId(*records);
        return window.open(*records, language);
    });
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ProgramWindowFocus,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ProgramWindows()),
                                            testing_support::kWindowLanguages),
                         testing_support::WindowInLanguageName());

class ToolWindowFocus
    : public ::testing::TestWithParam<std::tuple<testing_support::ToolWindowCase, int16_t>> {};

TEST_P(ToolWindowFocus, TabStopsOnlyOnControlsInSight) {
    const testing_support::ToolWindowCase& window = std::get<0>(GetParam());
    const int16_t langIndex = std::get<1>(GetParam());
    std::unique_ptr<ToolRecords> records;
    ExpectEveryStopInSight([&] {
        records.reset();
        records = std::make_unique<ToolRecords>();
        return window.open(*records, langIndex);
    });
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ToolWindowFocus,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ToolWindows()),
                                            testing_support::kWindowLanguages),
                         testing_support::WindowInLanguageName());

class MainWindowFocus : public shell_testing::MainWindowFixture {};

TEST_F(MainWindowFocus, TabStopsOnlyOnControlsInSight) {
    openMainWindow();
    for (const int16_t langIndex : {config::kLangEnglish, config::kLangChinese}) {
        SCOPED_TRACE(langIndex == config::kLangEnglish ? "English" : "Chinese");
        config::SetLanguage(state().Language, langIndex);
        window->Form_ReLoad();
        for (const bool forward : {true, false})
            EXPECT_THAT(UnseenStops(*window, forward), ::testing::IsEmpty()) << (forward ? "Tab" : "Shift+Tab");
    }
}

}  // namespace

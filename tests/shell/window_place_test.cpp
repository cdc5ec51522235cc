// Where the settings tool's window and the progress window open when they must be fitted
// to a small screen, in both languages. The suite runs again at a scale of 1.5
// (tests/CMakeLists.txt).
#include "link/FrmProgress.h"
#include "platform/controls/window_fit.h"
#include "support/event_wait.h"
#include "support/link_fixture.h"
#include "support/tool_records.h"
#include "support/window_catalogue.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using platform::controls::IsScrolledToFit;
using platform::controls::SetFitAreaForTesting;
using testing_support::WaitFor;

class FitArea {
public:
    explicit FitArea(const QRect& area) { SetFitAreaForTesting(area); }
    ~FitArea() { SetFitAreaForTesting(QRect()); }
};

std::string Text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Whether the window manager has framed the window (the test platform frames it at once).
bool Framed(const QWidget& window) {
    return window.frameGeometry() != window.geometry();
}

bool CentredAcross(const QRect& frame, const QRect& reference) {
    return std::abs(frame.center().x() - reference.center().x()) <= 1;
}

bool CentredDown(const QRect& frame, const QRect& reference) {
    return std::abs(frame.center().y() - reference.center().y()) <= 1;
}

std::unique_ptr<QWidget> OpenSettingsTool(testing_support::ToolRecords& records, int16_t lang) {
    for (const testing_support::ToolWindowCase& window : testing_support::ToolWindows())
        if (std::string(window.name) == "FrmMain")
            return window.open(records, lang);
    return nullptr;
}

// Centred on the screen: on one large enough, both ways; on one too low for it, across,
// filling the screen's height with its controls in a scroll area.
TEST(WindowPlace, TheSettingsToolIsCentredOnTheScreenAsFarAsItAllows) {
    for (const int16_t lang : {config::kLangEnglish, config::kLangChinese}) {
        SCOPED_TRACE(lang == config::kLangEnglish ? "English" : "Chinese");
        QSize natural;
        {
            const QRect roomy(40, 30, 2000, 1400);
            const FitArea area(roomy);
            testing_support::ToolRecords records;
            auto window = OpenSettingsTool(records, lang);
            ASSERT_NE(window, nullptr);
            window->show();
            EXPECT_TRUE(WaitFor([&] {
                const QRect frame = window->frameGeometry();
                return Framed(*window) && CentredAcross(frame, roomy) && CentredDown(frame, roomy);
            }, 2000)) << Text(window->frameGeometry());
            EXPECT_FALSE(IsScrolledToFit(*window));
            natural = window->frameGeometry().size();
        }
        const QRect low(60, 20, 2 * natural.width(), natural.height() * 2 / 3);
        const FitArea area(low);
        testing_support::ToolRecords records;
        auto window = OpenSettingsTool(records, lang);
        window->show();
        EXPECT_TRUE(IsScrolledToFit(*window));
        EXPECT_TRUE(WaitFor([&] {
            const QRect frame = window->frameGeometry();
            return Framed(*window) && CentredAcross(frame, low) && frame.top() == low.top() &&
                   frame.bottom() == low.bottom();
        }, 2000)) << Text(window->frameGeometry()) << " in " << Text(low);
    }
}

// The progress window opens centred on the main window. The port search widens it for its
// caption and it is moved in where the main window lies at the screen's edge; when the
// search ends it narrows and returns to its place.
TEST(WindowPlace, TheProgressWindowReturnsToItsPlaceAfterThePortSearch) {
    for (const int16_t lang : {config::kLangEnglish, config::kLangChinese}) {
        SCOPED_TRACE(lang == config::kLangEnglish ? "English" : "Chinese");
        const QRect screen(0, 0, 1000, 560);
        const FitArea area(screen);
        testing_support::LinkFixture f;
        config::SetLanguage(f.state->Language, lang);
        f.radio.hearsOnlyAt = std::pair{3, 1};  // silent at the saved setting: the search runs
        f.session.CommMode = radiolink::ModeRead;
        ASSERT_TRUE(f.engine->OpenCommPort());
        f.engine->PrepareRead();

        QWidget owner;
        radiolink::FrmProgress window(*f.engine, f.state->Language, &owner);
        const QString caption = window.windowTitle();
        window.adjustSize();
        // The main window at the right edge, as wide as the progress window: it can grow only
        // past the edge.
        owner.setGeometry(screen.right() - window.width() - 20, 150, window.width(), 300);
        owner.show();
        ASSERT_TRUE(WaitFor([&] { return Framed(owner) && screen.contains(owner.frameGeometry()); }));
        window.show();
        const QRect ownerFrame = owner.frameGeometry();
        ASSERT_TRUE(WaitFor([&] {
            return Framed(window) && CentredAcross(window.frameGeometry(), ownerFrame) &&
                   CentredDown(window.frameGeometry(), ownerFrame);
        }, 2000)) << Text(window.frameGeometry()) << " on " << Text(ownerFrame);
        const QRect home = window.frameGeometry();

        // The search starts once the saved setting has gone unanswered.
        QCoreApplication::processEvents();  // the exchange starts from a queued call
        ASSERT_TRUE(f.clock.runUntil([&] { return window.windowTitle() != caption; }));
        EXPECT_TRUE(WaitFor([&] {
            return window.frameGeometry().width() > home.width() &&
                   screen.contains(window.frameGeometry());
        }, 2000)) << Text(window.frameGeometry());
        EXPECT_EQ(window.frameGeometry().right(), screen.right());

        ASSERT_TRUE(f.clock.runUntil([&] { return window.windowTitle() == caption; }));
        EXPECT_TRUE(WaitFor([&] { return window.frameGeometry() == home; }, 2000))
            << Text(window.frameGeometry()) << " not back at " << Text(home);
        f.finish();
        EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2004)});  // the read went on
    }
}

}  // namespace

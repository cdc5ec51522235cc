// The main window on a small screen (the test platform's 800 x 600): a stored position
// that does not fit is moved and shrunk into the screen's available area, and the channel
// grid scrolls inside the window with its scroll bars in sight.
#include "main_window_fixture.h"
#include "platform/twips.h"
#include "support/event_wait.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>

namespace {

using platform::PixelsToTwips;

class MainWindowFitTest : public shell_testing::MainWindowFixture {
protected:
    void store(QRect pixels) {
        const auto put = [this](const char* key, int value) {
            userSettings.setValue(QStringLiteral("Settings/") + QLatin1String(key),
                                  QString::number(PixelsToTwips(value)));
        };
        put("MainLeft", pixels.x());
        put("MainTop", pixels.y());
        put("MainWidth", pixels.width());
        put("MainHeight", pixels.height());
    }

    // A widget's rectangle in the main window's client coordinates.
    QRect inWindow(const QWidget* widget) const {
        return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
    }
};

// The stored position is the frame's and the size the client area's; the window opens
// with its whole frame in the screen's available area.
TEST_F(MainWindowFitTest, AStoredPositionThatDoesNotFitIsMovedAndShrunk) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LE(area.width(), 1024) << "the test needs a small screen";
    struct Case {
        const char* name;
        QRect stored;
        QPoint framePosition;  // where the frame opens
        QSize size;            // the client size; empty: the frame fills the area
    };
    const Case cases[] = {
        {"fits", QRect(40, 30, 500, 400), QPoint(40, 30), QSize(500, 400)},
        {"stored at a larger scale", QRect(0, 0, 1900, 1150), area.topLeft(), QSize()},
        {"larger and elsewhere", QRect(300, 200, 1900, 1150), area.topLeft(), QSize()},
        {"past the bottom right", QRect(area.width() - 100, area.height() - 50, 500, 400),
         QPoint(-1, -1), QSize(500, 400)},
        {"partly above and left", QRect(-200, -100, 500, 400), area.topLeft(), QSize(500, 400)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.stored);
        window.reset();
        openMainWindow();
        // The window is fitted again once it is on the screen.
        EXPECT_TRUE(testing_support::WaitFor([&] { return area.contains(window->frameGeometry()); }));
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(area.contains(frame));
        if (c.framePosition == QPoint(-1, -1))
            EXPECT_EQ(frame.bottomRight(), area.bottomRight());
        else
            EXPECT_EQ(frame.topLeft(), c.framePosition);
        if (c.size.isEmpty())
            EXPECT_EQ(frame, area);
        else
            EXPECT_EQ(window->size(), c.size);
        // The status bar is in sight at the window's bottom.
        EXPECT_EQ(inWindow(window->statusBar()).bottom(), window->height() - 1);
    }
}

TEST_F(MainWindowFitTest, TheGridScrollsInsideTheWindow) {
    store(QRect(0, 0, 800, 600));
    openMainWindow();
    window->resize(800, 600);
    QWidget* frame = window->centralWidget();
    const auto grids = window->channelPane().widget()->findChildren<QAbstractScrollArea*>();
    int shown = 0;
    for (const QAbstractScrollArea* grid : grids) {
        // The grids, not their headers.
        if (!grid->isVisibleTo(window.get()) || qobject_cast<const QHeaderView*>(grid))
            continue;
        ++shown;
        EXPECT_TRUE(inWindow(frame).contains(inWindow(grid))) << grid->objectName().toStdString();
        // Too many rows and columns for the window: both bars show, inside it.
        for (const QScrollBar* bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()}) {
            EXPECT_TRUE(bar->isVisibleTo(window.get()));
            EXPECT_TRUE(inWindow(frame).contains(inWindow(bar)));
        }
    }
    EXPECT_GT(shown, 0);
}

}  // namespace

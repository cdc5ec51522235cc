// Fitting a window, frame included, into the available area of a screen.
#include "platform/controls/window_fit.h"

#include "platform/controls/dialog_frame.h"
#include "support/event_wait.h"
#include "support/widget_fixture.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(WindowFit, TheFrameEndsWithinTheArea) {
    const QRect area(0, 0, 800, 560);  // a small screen less a panel at the bottom
    const QMargins frame(2, 24, 2, 4);
    struct Case {
        const char* name;
        QRect client;
        QRect fitted;
    };
    const Case cases[] = {
        {"fits already", QRect(100, 100, 500, 300), QRect(100, 100, 500, 300)},
        {"larger than the screen", QRect(2, 24, 1280, 1000), QRect(2, 24, 796, 532)},
        {"past the right and bottom edges", QRect(600, 400, 500, 300), QRect(298, 256, 500, 300)},
        {"above and left of the area", QRect(-300, -10, 500, 300), QRect(2, 24, 500, 300)},
        {"wider only", QRect(50, 50, 900, 200), QRect(2, 50, 796, 200)},
        {"exactly the area", QRect(2, 24, 796, 532), QRect(2, 24, 796, 532)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect fitted = platform::controls::FitWindowToArea(c.client, frame, area);
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_TRUE(area.contains(fitted.marginsAdded(frame)));
    }
    // An area away from the origin (a second screen, a panel at the top).
    EXPECT_EQ(platform::controls::FitWindowToArea(QRect(0, 0, 400, 300), frame, QRect(1280, 30, 1024, 738)),
              QRect(1282, 54, 400, 300));
}

}  // namespace

// The rule on real windows, against a test area: a window that fits keeps its size and is
// only moved in; a fixed-size one that does not shows its controls in a scroll area with
// its closing buttons below it, every one of them in sight.
namespace {

using platform::controls::FitToScreen;
using platform::controls::IsScrolledToFit;
using platform::controls::SetFitAreaForTesting;

class FitArea {
public:
    explicit FitArea(const QRect& area) { SetFitAreaForTesting(area); }
    ~FitArea() { SetFitAreaForTesting(QRect()); }
};

// A fixed dialog of a tall column of boxes above an OK / Cancel row, as the settings
// dialogs are built; with an owner, it belongs to that window.
std::unique_ptr<QDialog> ColumnDialog(int boxes, QWidget* owner = nullptr) {
    auto dialog = std::make_unique<QDialog>(owner);
    auto* layout = new QVBoxLayout(dialog.get());
    for (int i = 0; i < boxes; ++i) {
        auto* box = new QLineEdit(dialog.get());
        box->setObjectName(QStringLiteral("Box%1").arg(i));
        box->setFixedWidth(300);
        layout->addWidget(box);
    }
    platform::controls::AddOkCancelRow(*dialog, *layout);
    platform::controls::MakeFixedDialog(*dialog);
    return dialog;
}

// A fixed dialog whose controls are placed by position, as the batch editor is.
std::unique_ptr<QDialog> PlacedDialog(QSize size) {
    auto dialog = std::make_unique<QDialog>();
    dialog->setFixedSize(size);
    for (int y = 10; y < size.height() - 60; y += 40) {
        auto* box = new QLineEdit(dialog.get());
        box->setObjectName(QStringLiteral("Box%1").arg(y));
        box->setGeometry(10, y, size.width() - 20, 30);
    }
    for (const char* name : {"CommandApply", "CommandClose"}) {
        auto* button = new QPushButton(QString::fromLatin1(name), dialog.get());
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(name[7] == 'A' ? 100 : 300, size.height() - 40, 90, 30);
    }
    platform::controls::MakeFixedDialog(*dialog);
    return dialog;
}

QRect InWindow(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

// Every shown control of the window lies in it, and a control inside the scroll area is
// brought into its view when it gets the focus; the closing buttons never scroll.
void ExpectEveryControlReachable(QDialog& dialog) {
    const QRect client = dialog.rect();
    auto* scroll = dialog.findChild<QScrollArea*>();
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_TRUE(button->isVisibleTo(&dialog));
        EXPECT_TRUE(client.contains(InWindow(*button)));
        if (scroll) {
            EXPECT_FALSE(scroll->isAncestorOf(button));
        }
    }
    if (!scroll)
        return;
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_TRUE(box->isVisibleTo(&dialog));
        box->setFocus();
        EXPECT_TRUE(testing_support::WaitFor([&] { return box->hasFocus(); }));
        // Wholly in view from top to bottom; a box wider than the view shows its left part.
        const QRect view = InWindow(*scroll->viewport());
        const QRect place = InWindow(*box);
        EXPECT_TRUE(view.top() <= place.top() && place.bottom() <= view.bottom());
        EXPECT_TRUE(view.left() <= place.left() && place.left() < view.right());
    }
}

TEST(WindowFitRule, AWindowThatFitsKeepsItsSizeAndLayout) {
    const FitArea area(QRect(0, 0, 800, 560));
    for (auto& dialog : {ColumnDialog(5), PlacedDialog(QSize(400, 300))}) {
        dialog->adjustSize();
        const QSize size = dialog->size();
        dialog->move(700, 500);  // reaching past the bottom right
        testing_support::ShowActive(*dialog);
        EXPECT_FALSE(IsScrolledToFit(*dialog));
        EXPECT_EQ(dialog->size(), size);
        EXPECT_EQ(dialog->findChild<QScrollArea*>(), nullptr);
        EXPECT_TRUE(QRect(0, 0, 800, 560).contains(dialog->frameGeometry()));
        ExpectEveryControlReachable(*dialog);
    }
}

TEST(WindowFitRule, AFixedWindowTooLargeScrollsItsControlsAndKeepsItsButtonsInSight) {
    const QRect small(20, 10, 420, 300);
    const FitArea area(small);
    struct Case {
        const char* name;
        std::unique_ptr<QDialog> dialog;
    };
    Case cases[] = {{"laid out", ColumnDialog(20)}, {"placed", PlacedDialog(QSize(600, 700))}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog& dialog = *c.dialog;
        dialog.setWindowTitle(QStringLiteral("A title"));
        testing_support::ShowActive(dialog);
        EXPECT_TRUE(IsScrolledToFit(dialog));
        EXPECT_TRUE(small.contains(dialog.frameGeometry()));
        ExpectEveryControlReachable(dialog);
        // The buttons still work the dialog: Cancel rejects it.
        if (auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("CommandCancel"))) {
            cancel->click();
            EXPECT_FALSE(dialog.isVisible());
        }
    }
}

// A window without closing buttons (the dealer tool's main window) gives the scroll area
// its whole height: no empty row is left below it.
TEST(WindowFitRule, AScrolledWindowWithoutButtonsScrollsToItsBottom) {
    const QRect small(0, 0, 420, 300);
    const FitArea area(small);
    auto dialog = PlacedDialog(QSize(600, 700));
    qDeleteAll(dialog->findChildren<QPushButton*>());
    testing_support::ShowActive(*dialog);
    ASSERT_TRUE(IsScrolledToFit(*dialog));
    EXPECT_TRUE(small.contains(dialog->frameGeometry()));
    const auto* scroll = dialog->findChild<QScrollArea*>();
    EXPECT_TRUE(testing_support::WaitFor([&] { return scroll->geometry().bottom() == dialog->height() - 1; }))
        << scroll->geometry().bottom() << " in " << dialog->height();
}

// Moving the controls into the scroll area keeps the tab order the window had and the
// control the window opens on: Enter and Tab go on in the same order.
TEST(WindowFitRule, AScrolledWindowKeepsItsTabOrderAndItsFirstFocus) {
    const FitArea area(QRect(0, 0, 420, 300));
    for (const bool focusSet : {false, true}) {
        SCOPED_TRACE(focusSet ? "focus set" : "first in tab order");
        auto dialog = PlacedDialog(QSize(600, 700));
        std::vector<QWidget*> order;
        for (QLineEdit* box : dialog->findChildren<QLineEdit*>())
            order.insert(order.begin(), box);  // backwards: not the order they were made in
        for (std::size_t i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
        QWidget* first = focusSet ? order[3] : order[0];
        if (focusSet)
            first->setFocus();
        testing_support::ShowActive(*dialog);
        ASSERT_TRUE(IsScrolledToFit(*dialog));
        EXPECT_TRUE(testing_support::WaitFor([&] { return first->hasFocus(); }));
        QWidget* w = order[0];
        for (std::size_t i = 1; i < order.size(); ++i) {
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(dialog.get()));
            EXPECT_EQ(w, order[i]) << i;
        }
    }
}

// A shown window that grows (a longer title widens the progress window) is brought back
// into the area with its buttons in sight; one the user moves partly out stays there.
TEST(WindowFitRule, AWindowThatGrowsWhileShownIsBroughtBackIn) {
    const QRect small(0, 0, 1000, 560);
    const FitArea area(small);
    auto dialog = ColumnDialog(3);
    dialog->setWindowTitle(QStringLiteral("Short"));
    testing_support::ShowActive(*dialog);
    // Placed by the user with its right edge near the screen's.
    const QPoint place(small.right() - dialog->frameGeometry().width() - 20, 100);
    dialog->move(place);
    ASSERT_TRUE(testing_support::WaitFor([&] { return dialog->pos() == place; }));

    // A title that widens the window to most of the area's width.
    QString title;
    while (platform::controls::TitleBarWidth(*dialog, title) < small.width() - 100)
        title += QLatin1Char('W');
    dialog->setWindowTitle(title);
    ASSERT_TRUE(testing_support::WaitFor([&] {
        return dialog->width() >= platform::controls::TitleBarWidth(*dialog, title);
    }));
    EXPECT_TRUE(testing_support::WaitFor([&] { return small.contains(dialog->frameGeometry()); }))
        << dialog->frameGeometry().right();
    EXPECT_FALSE(IsScrolledToFit(*dialog));
    ExpectEveryControlReachable(*dialog);

    // Moving it partly off the screen is the user's choice.
    const QPoint out(small.right() - 100, 200);
    dialog->move(out);
    EXPECT_TRUE(testing_support::WaitFor([&] { return dialog->pos() == out; }));
    QApplication::processEvents();
    EXPECT_EQ(dialog->pos(), out);
}

std::string Text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Whether the window manager has framed the window (the test platform frames it at once).
bool Framed(const QWidget& window) {
    return window.frameGeometry() != window.geometry();
}

// Whether `frame` is centred on `reference` along `axis` (0 across, 1 down), to a pixel.
bool CentredOn(const QRect& frame, const QRect& reference, int axis) {
    const QPoint offset = frame.center() - reference.center();
    return std::abs(axis == 0 ? offset.x() : offset.y()) <= 1;
}

// A window the rule fits goes where it belongs, centred on the screen or on its owner, as
// far as the area allows: a scrolled window fills the area's height and is centred across.
TEST(WindowFitRule, AFittedWindowKeepsItsPlaceCentredOnTheScreenOrItsOwner) {
    const QRect small(100, 50, 1000, 300);
    const FitArea area(small);
    QWidget owner;
    struct Case {
        const char* name;
        QRect owner;  // empty: the dialog has no owner
        int boxes;
        bool flushRight;  // centred on the owner, it would reach past the area's right edge
    };
    const Case cases[] = {
        {"fits, on the screen", QRect(), 3, false},
        {"scrolled, on the screen", QRect(), 20, false},
        {"scrolled, on its owner", QRect(300, 80, 500, 200), 20, false},
        {"scrolled, on its owner near the edge", QRect(900, 80, 200, 200), 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.owner.isEmpty()) {
            owner.setGeometry(c.owner);
            owner.show();
            ASSERT_TRUE(testing_support::WaitFor([&] { return owner.geometry() == c.owner && Framed(owner); }));
        }
        auto dialog = ColumnDialog(c.boxes, c.owner.isEmpty() ? nullptr : &owner);
        testing_support::ShowActive(*dialog);
        const QRect reference = c.owner.isEmpty() ? small : owner.frameGeometry();
        const bool scrolled = c.boxes > 10;
        EXPECT_EQ(IsScrolledToFit(*dialog), scrolled);
        const auto placed = [&] {
            const QRect frame = dialog->frameGeometry();
            const bool across = c.flushRight ? frame.right() == small.right() : CentredOn(frame, reference, 0);
            const bool down = scrolled ? frame.top() == small.top() && frame.bottom() == small.bottom()
                                       : CentredOn(frame, reference, 1);
            return Framed(*dialog) && small.contains(frame) && across && down;
        };
        EXPECT_TRUE(testing_support::WaitFor(placed, 2000)) << Text(dialog->frameGeometry());
        owner.hide();
    }
}

// A dialog moved in for a growth while shown (the progress window for the port search)
// returns to its place when it shrinks back, unless the user has moved it meanwhile; a
// move the rule made itself is not the user's.
TEST(WindowFitRule, AWindowMovedInForAGrowthReturnsToItsPlaceWhenItShrinks) {
    const QRect small(0, 0, 1000, 560);
    const FitArea area(small);
    QWidget owner;
    const QRect ownerClient(small.right() - 409, 100, 400, 200);  // near the right edge
    owner.setGeometry(ownerClient);
    owner.show();
    ASSERT_TRUE(testing_support::WaitFor([&] { return owner.geometry() == ownerClient && Framed(owner); }));
    const QRect ownerPlace = owner.frameGeometry();
    auto dialog = ColumnDialog(3, &owner);
    dialog->setWindowTitle(QStringLiteral("Short"));
    testing_support::ShowActive(*dialog);
    ASSERT_TRUE(testing_support::WaitFor([&] {
        return Framed(*dialog) && CentredOn(dialog->frameGeometry(), ownerPlace, 0) &&
               CentredOn(dialog->frameGeometry(), ownerPlace, 1);
    })) << Text(dialog->frameGeometry()) << " on " << Text(ownerPlace);
    const QRect home = dialog->frameGeometry();
    QString longTitle;
    while (platform::controls::TitleBarWidth(*dialog, longTitle) < 700)
        longTitle += QLatin1Char('W');

    for (const bool userMoves : {false, true}) {
        SCOPED_TRACE(userMoves ? "moved by the user" : "left alone");
        dialog->setWindowTitle(longTitle);
        ASSERT_TRUE(testing_support::WaitFor([&] {
            return dialog->width() >= 700 && small.contains(dialog->frameGeometry());
        })) << Text(dialog->frameGeometry());
        // Moved in as far as it must, and no further.
        EXPECT_EQ(dialog->frameGeometry().right(), small.right());
        QPoint userPlace;
        if (userMoves) {
            userPlace = QPoint(50, 300);
            dialog->move(userPlace);
            ASSERT_TRUE(testing_support::WaitFor([&] { return dialog->pos() == userPlace; }));
        }
        dialog->setWindowTitle(QStringLiteral("Short"));
        ASSERT_TRUE(testing_support::WaitFor([&] { return dialog->frameGeometry().size() == home.size(); }));
        if (userMoves) {
            QApplication::processEvents();
            EXPECT_EQ(dialog->pos(), userPlace);
        } else {
            EXPECT_TRUE(testing_support::WaitFor([&] { return dialog->frameGeometry() == home; }))
                << Text(dialog->frameGeometry()) << " not back at " << Text(home);
        }
    }
}

// The title-width rule goes on working once the controls scroll.
TEST(WindowFitRule, TheTitleStillWidensTheDialogOnceItScrolls) {
    const FitArea area(QRect(0, 0, 1000, 300));
    auto dialog = ColumnDialog(20);
    testing_support::ShowActive(*dialog);
    ASSERT_TRUE(IsScrolledToFit(*dialog));
    const QString title(80, QLatin1Char('W'));
    dialog->setWindowTitle(title);
    EXPECT_TRUE(testing_support::WaitFor([&] {
        auto* content = dialog->findChild<QScrollArea*>()->widget();
        return content->width() >= platform::controls::TitleBarWidth(*dialog, title) - 40;
    }));
}

}  // namespace

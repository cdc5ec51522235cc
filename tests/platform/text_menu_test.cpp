#include "platform/controls/text_menu.h"
#include "support/widget_fixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

using namespace platform::controls;

namespace {

// Right-clicks the box and reports whether any pop-up menu opened; a menu that opens is
// closed again at once, so a failing check cannot hang the test.
bool rightClickOpensMenu(QLineEdit* box) {
    bool opened = false;
    const auto closeAnyMenu = [&opened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = true;
            popup->close();
        }
    };
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, closeAnyMenu);
    watchdog.start(10);
    QTest::mouseClick(box, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &byKey);
    QApplication::processEvents();
    closeAnyMenu();
    return opened;
}

struct Form {
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    int parentMenus = 0;
    Form() {
        (new QVBoxLayout(&window))->addWidget(box);
        window.setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(&window, &QWidget::customContextMenuRequested, [this] { ++parentMenus; });
        box->setText("145.125");
    }
};

}  // namespace

TEST(TextMenu, HookedBoxOpensNoMenuAndUnhookGivesItBack) {
    Form form;
    testing_support::ShowActive(form.window);
    ASSERT_TRUE(rightClickOpensMenu(form.box)) << "an ordinary box opens its menu";

    HookTextMenu(form.box);
    HookTextMenu(form.box);  // hooking twice keeps what it had before
    EXPECT_FALSE(rightClickOpensMenu(form.box));
    EXPECT_EQ(form.parentMenus, 0) << "the window does not show a menu in its place";

    UnhookTextMenu(form.box);
    EXPECT_TRUE(rightClickOpensMenu(form.box));
}

TEST(TextMenu, HookedBoxStillTakesClicksAndKeys) {
    Form form;
    HookTextMenu(form.box);
    testing_support::ShowActive(form.window);
    QTest::mouseClick(form.box, Qt::LeftButton, Qt::NoModifier, QPoint(2, 5));
    EXPECT_TRUE(form.box->hasFocus());
    form.box->selectAll();
    QTest::keyClicks(form.box, "430");
    EXPECT_EQ(form.box->text(), QString("430"));
}

/*
 * Checks that hooking a line edit's context menu stops a right click from opening any menu, the
 * box's own or its window's. It also checks that unhooking gives the menu back, and that ordinary
 * clicks and typing still reach a hooked box.
 */
#include "platform/controls/text_menu.h"
#include "support/popup_menus.h"
#include "support/widget_fixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

using namespace platform::controls;
using testing_support::RightClickOpensMenu;

namespace {

struct Form {
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    int parentMenus = 0;
    Form() {
        (new QVBoxLayout(&window))->addWidget(box);
        // The window asks for custom menus and counts the requests, so a right click passed on
        // from the box to its parent would show in parentMenus.
        window.setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(&window, &QWidget::customContextMenuRequested, [this] { ++parentMenus; });
        box->setText("145.125");
    }
};

}  // namespace

TEST(TextMenu, HookedBoxOpensNoMenuAndUnhookGivesItBack) {
    Form form;
    testing_support::ShowActive(form.window);
    ASSERT_TRUE(RightClickOpensMenu(form.box)) << "an ordinary box opens its menu";

    HookTextMenu(form.box);
    HookTextMenu(form.box);  // hooking twice keeps what it had before
    EXPECT_FALSE(RightClickOpensMenu(form.box));
    EXPECT_EQ(form.parentMenus, 0) << "the window does not show a menu in its place";

    UnhookTextMenu(form.box);
    EXPECT_TRUE(RightClickOpensMenu(form.box));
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

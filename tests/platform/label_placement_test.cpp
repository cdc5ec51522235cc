/*
 * Checks that PlaceLabelBefore moves a label so its right edge ends a gap, converted from twips,
 * before its control, with the label sized to its sizeHint and its top kept. This holds for any
 * caption, and also when the control sits inside a frame with a different origin.
 */
#include "platform/controls/label_placement.h"
#include "platform/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace platform::controls;

TEST(LabelPlacement, LabelEndsTheGapBeforeItsControlWhateverItsCaption) {
    QWidget window;
    window.resize(600, 200);
    auto* box = new QLineEdit(&window);
    box->setGeometry(400, 40, 120, 24);
    // The gap is the third argument, 100 twips, converted to pixels by TwipsToPixels.
    const int gap = platform::TwipsToPixels(100);
    for (const char* caption : {"Rx", "Receive frequency (MHz) of the channel", ""}) {
        auto* label = new QLabel(QString::fromUtf8(caption), &window);
        // Each label starts 50 px wide. The expected width is the sizeHint, so the long caption
        // grows the label and the empty one shrinks it.
        label->setGeometry(10, 44, 50, 18);
        PlaceLabelBefore(label, box, 100);
        EXPECT_EQ(label->x() + label->width(), 400 - gap) << caption;
        EXPECT_EQ(label->width(), label->sizeHint().width()) << caption;
        EXPECT_EQ(label->y(), 44) << "the top stays";
    }
}

TEST(LabelPlacement, ControlInsideAFrame) {
    QWidget window;
    window.resize(600, 200);
    auto* frame = new QFrame(&window);
    frame->setGeometry(100, 20, 400, 150);
    auto* box = new QLineEdit(frame);
    // The box is at x 200 inside a frame at x 100, so 300 in window coordinates; the label is
    // placed against that mapped position.
    box->setGeometry(200, 30, 100, 24);
    auto* label = new QLabel("Offset", &window);
    label->move(0, 50);
    PlaceLabelBefore(label, box, 50);
    EXPECT_EQ(label->x() + label->width(), 300 - platform::TwipsToPixels(50));
}

#include "platform/controls/whole_frames.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform::controls {
namespace {

// Paints the box's background and border the way a one-line box does, which stays whole
// at any scale, in place of the plain border.
class WholeFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto& box = static_cast<QAbstractScrollArea&>(*watched);
        QStyleOptionFrame option;
        option.initFrom(&box);
        option.lineWidth = box.frameWidth();
        option.state |= QStyle::State_Sunken;
        QPainter painter(&box);
        box.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &box);
        return true;
    }
};

}  // namespace

void DrawFrameWhole(QAbstractScrollArea& box) {
    // The text area, a pixel inside the border, paints only its text: filling its
    // background it would cover the border where rounding lays it there.
    box.viewport()->setAutoFillBackground(false);
    box.installEventFilter(new WholeFrame(&box));
}

}  // namespace platform::controls

#include "platform/controls/whole_frames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <utility>
#include <vector>

namespace platform::controls {
namespace {

constexpr const char* kMarkName = "WholeFrames";

bool IsWhole(qreal value) { return value == std::floor(value); }

bool IsFramedBox(const QFrame& frame) {
    const QFrame::Shape shape = frame.frameShape();
    return frame.frameWidth() > 0 && shape != QFrame::NoFrame && shape != QFrame::HLine &&
           shape != QFrame::VLine;
}

// The frame's style option, as the frame itself draws its border.
QStyleOptionFrame FrameOption(const QFrame& frame) {
    QStyleOptionFrame option;
    option.initFrom(&frame);
    option.frameShape = frame.frameShape();
    switch (frame.frameShape()) {
    case QFrame::Box:
    case QFrame::Panel:
    case QFrame::StyledPanel:
        option.lineWidth = frame.lineWidth();
        option.midLineWidth = frame.midLineWidth();
        break;
    default: option.lineWidth = frame.frameWidth(); break;
    }
    if (frame.frameShadow() == QFrame::Sunken)
        option.state |= QStyle::State_Sunken;
    else if (frame.frameShadow() == QFrame::Raised)
        option.state |= QStyle::State_Raised;
    return option;
}

// The colours of the frame's border lines, outermost first, on each side (top, bottom,
// left, right), as the style draws them at a scale of one; a line the style leaves
// undrawn there is transparent.
struct LineColours {
    std::vector<QColor> side[4];
};

LineColours BorderColours(const QFrame& frame, int width) {
    // Small enough to be quick, large enough that the middle of each side is no corner.
    const int size = 2 * width + 16;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QStyleOptionFrame option = FrameOption(frame);
    option.rect = image.rect();
    {
        QPainter painter(&image);
        frame.style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, &frame);
    }
    const int middle = size / 2;
    LineColours colours;
    for (int depth = 0; depth < width; ++depth) {
        colours.side[0].push_back(image.pixelColor(middle, depth));
        colours.side[1].push_back(image.pixelColor(middle, size - 1 - depth));
        colours.side[2].push_back(image.pixelColor(depth, middle));
        colours.side[3].push_back(image.pixelColor(size - 1 - depth, middle));
    }
    return colours;
}

// Draws the frame's border on whole device pixels: each line, one logical pixel wide,
// takes every device pixel it reaches into, and an inner line is drawn over an outer one
// where they share a pixel. The pixels that lie outside the box or under its contents are
// cut off as ever, and those between always include at least one of each line.
void DrawBorderWhole(QFrame& frame) {
    QPainter painter(&frame);
    const QTransform toDevice = painter.deviceTransform();
    // Where the box's logical pixels lie on whole device pixels, so do the style's lines.
    if (IsWhole(toDevice.m11()) && IsWhole(toDevice.m22()) && IsWhole(toDevice.dx()) &&
        IsWhole(toDevice.dy()))
        return;
    const int width = frame.frameWidth();
    const LineColours colours = BorderColours(frame, width);
    painter.setWorldTransform(toDevice.inverted());
    const QRectF border = toDevice.mapRect(QRectF(frame.frameRect()));
    const QPointF step = toDevice.map(QPointF(1, 1)) - toDevice.map(QPointF(0, 0));
    const auto pixels = [](qreal from, qreal to) {
        const int first = static_cast<int>(std::floor(from));
        return std::pair{first, static_cast<int>(std::ceil(to)) - first};
    };
    for (int depth = 0; depth < width; ++depth) {
        const qreal left = border.left() + depth * step.x();
        const qreal right = border.right() - depth * step.x();
        const qreal top = border.top() + depth * step.y();
        const qreal bottom = border.bottom() - depth * step.y();
        const auto [x, w] = pixels(left, right);
        const auto [y, h] = pixels(top, bottom);
        const auto [leftX, leftW] = pixels(left, left + step.x());
        const auto [rightX, rightW] = pixels(right - step.x(), right);
        const auto [topY, topH] = pixels(top, top + step.y());
        const auto [bottomY, bottomH] = pixels(bottom - step.y(), bottom);
        const QRect lines[4] = {{x, topY, w, topH}, {x, bottomY, w, bottomH},
                                {leftX, y, leftW, h}, {rightX, y, rightW, h}};
        for (int side = 0; side < 4; ++side)
            if (colours.side[side][depth].alpha() > 0)
                painter.fillRect(lines[side], colours.side[side][depth]);
    }
}

// Lets each framed box of a window paint itself, then draws its border whole over it.
class WholeFramesMark : public QObject {
public:
    explicit WholeFramesMark(QWidget& window) : QObject(&window) {
        setObjectName(QLatin1String(kMarkName));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto& frame = static_cast<QFrame&>(*watched);
        if (!IsFramedBox(frame))
            return false;
        // The box's own painting, past the filters, and the border over it.
        static_cast<QObject&>(frame).event(event);
        DrawBorderWhole(frame);
        return true;
    }
};

WholeFramesMark* MarkOf(const QWidget& window) {
    return static_cast<WholeFramesMark*>(
        window.findChild<QObject*>(QLatin1String(kMarkName), Qt::FindDirectChildrenOnly));
}

// Gives the frame to its window's mark to watch, when the window follows the rule.
void Watch(QFrame& frame) {
    if (WholeFramesMark* mark = MarkOf(*frame.window()))
        frame.installEventFilter(mark);
}

// Sits on the application, which alone sees every frame of every window shown, those
// made or moved into a window after it opened included.
class WholeFramesRule : public QObject {
public:
    WholeFramesRule() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* frame = qobject_cast<QFrame*>(watched); frame && !frame->isWindow())
                Watch(*frame);
        return false;
    }
};

}  // namespace

void InstallWholeFrames(QWidget& window) {
    static QPointer<WholeFramesRule> rule;
    if (!rule)
        rule = new WholeFramesRule;
    if (MarkOf(window))
        return;
    new WholeFramesMark(window);
    for (QFrame* frame : window.findChildren<QFrame*>())
        if (!frame->isWindow())
            Watch(*frame);
}

}  // namespace platform::controls

#include "support/border_edges.h"

#include <QPalette>
#include <QPoint>

#include <cmath>
#include <cstdlib>

namespace testing_support {
namespace {

// Whether two colours differ as a line differs from what lies beside it.
bool Differ(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) >
           24;
}

}  // namespace

std::vector<QFrame*> ShownFramedBoxes(QWidget& window) {
    std::vector<QFrame*> boxes;
    for (QFrame* box : window.findChildren<QFrame*>()) {
        const QFrame::Shape shape = box->frameShape();
        if (box->window() != &window || !box->isVisible() || box->frameWidth() == 0 ||
            shape == QFrame::NoFrame || shape == QFrame::HLine || shape == QFrame::VLine)
            continue;
        // Placed outside the window by design, or scrolled out of it.
        if (window.rect().contains(QRect(box->mapTo(&window, QPoint(0, 0)), box->size())))
            boxes.push_back(box);
    }
    return boxes;
}

QStringList MissingBorderEdges(const QImage& picture, const QWidget& window, const QFrame& box) {
    const qreal scale = picture.devicePixelRatio();
    const QRect border = box.frameRect();
    const QRectF place(QPointF(box.mapTo(&window, border.topLeft())) * scale,
                       QSizeF(border.size()) * scale);
    // The device pixels the box covers, rounded as a widget's area is, give or take one.
    const int left = qRound(place.left()), top = qRound(place.top());
    const int right = qRound(place.right()) - 1, bottom = qRound(place.bottom()) - 1;
    const int band = static_cast<int>(std::ceil(box.frameWidth() * scale));
    const int inward = band + 3;
    const int corner = inward + 2;

    struct Edge {
        const char* name;
        QPoint start;  // the outermost pixel at the first place along the edge
        QPoint along;  // one place further along
        QPoint in;     // one pixel further in
        int length;
    };
    const int across = right - left + 1 - 2 * corner;
    const int down = bottom - top + 1 - 2 * corner;
    const Edge edges[] = {
        {"top", {left + corner, top}, {1, 0}, {0, 1}, across},
        {"bottom", {left + corner, bottom}, {1, 0}, {0, -1}, across},
        {"left", {left, top + corner}, {0, 1}, {1, 0}, down},
        {"right", {right, top + corner}, {0, 1}, {-1, 0}, down},
    };
    const QRgb windowColour = window.palette().color(QPalette::Window).rgb();
    QStringList missing;
    for (const Edge& edge : edges) {
        int drawn = 0;
        for (int i = 0; i < edge.length; ++i) {
            const QPoint outer = edge.start + edge.along * i;
            const QRgb inside = picture.pixel(outer + edge.in * inward);
            const QPoint beyond = outer - edge.in * 2;
            const QRgb outside = picture.rect().contains(beyond) ? picture.pixel(beyond) : windowColour;
            for (int depth = 0; depth < band; ++depth) {
                const QRgb pixel = picture.pixel(outer + edge.in * depth);
                if (Differ(pixel, inside) && Differ(pixel, outside)) {
                    ++drawn;
                    break;
                }
            }
        }
        // Text or a cell's line may meet the border here and there; a lost edge is lost
        // along its whole length.
        if (edge.length > 0 && drawn * 10 < edge.length * 9)
            missing << QStringLiteral("%1 (%2 of %3)").arg(QLatin1String(edge.name)).arg(drawn).arg(edge.length);
    }
    return missing;
}

}  // namespace testing_support

// A framed box draws its whole border at a fractional scale, where its edges fall inside
// device pixels, and looks as ever at a whole scale.
#include "platform/controls/whole_frames.h"
#include "support/border_edges.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::controls::InstallWholeFrames;
using testing_support::MissingBorderEdges;

struct BoxKind {
    const char* name;
    std::function<QFrame*(QWidget& window)> make;
};

void PrintTo(const BoxKind& kind, std::ostream* out) { *out << kind.name; }

const BoxKind kBoxKinds[] = {
    {"MultiLineBox", [](QWidget& w) { return new QPlainTextEdit(QStringLiteral("text"), &w); }},
    {"List", [](QWidget& w) {
         auto* list = new QListWidget(&w);
         list->addItems({QStringLiteral("one"), QStringLiteral("two")});
         return list;
     }},
    {"Grid", [](QWidget& w) { return new QTableWidget(3, 2, &w); }},
    {"SunkenPanel", [](QWidget& w) {
         auto* label = new QLabel(QStringLiteral("text"), &w);
         label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
         label->setLineWidth(2);
         return label;
     }},
    {"PlainBox", [](QWidget& w) {
         auto* frame = new QFrame(&w);
         frame->setFrameStyle(QFrame::Box | QFrame::Plain);
         return frame;
     }},
};

// The window drawn at `scale`, as a screen of that scale shows it.
QImage Picture(QWidget& window, qreal scale) {
    QImage picture(window.size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    window.render(&picture);
    return picture;
}

class WholeFrames : public ::testing::TestWithParam<BoxKind> {
protected:
    // A window with the box at each place and size that falls between device pixels at a
    // scale of 1.5: at an odd place the near edges do, at an odd far edge the far ones.
    void SetUp() override {
        window_.resize(400, 300);
        for (const QRect& place : {QRect(11, 11, 121, 61), QRect(200, 10, 120, 60),
                                   QRect(11, 150, 120, 61), QRect(200, 151, 121, 60)})
            GetParam().make(window_)->setGeometry(place);
        window_.show();
    }

    QStringList missingEdges(qreal scale) {
        const QImage picture = Picture(window_, scale);
        QStringList missing;
        for (const QFrame* box : testing_support::ShownFramedBoxes(window_))
            for (const QString& edge : MissingBorderEdges(picture, window_, *box))
                missing << QStringLiteral("at (%1, %2): %3").arg(box->x()).arg(box->y()).arg(edge);
        return missing;
    }

    QWidget window_;
};

TEST_P(WholeFrames, EveryEdgeShowsAtAFractionalScale) {
    EXPECT_THAT(missingEdges(1.0), ::testing::IsEmpty());
    InstallWholeFrames(window_);
    EXPECT_THAT(missingEdges(1.5), ::testing::IsEmpty());
    EXPECT_THAT(missingEdges(1.25), ::testing::IsEmpty());
}

TEST_P(WholeFrames, LooksAsEverAtAWholeScale) {
    const QImage plain = Picture(window_, 1.0);
    const QImage doubled = Picture(window_, 2.0);
    InstallWholeFrames(window_);
    EXPECT_EQ(Picture(window_, 1.0), plain);
    EXPECT_EQ(Picture(window_, 2.0), doubled);
}

TEST_P(WholeFrames, HoldsForABoxAddedAfterTheWindowOpened) {
    InstallWholeFrames(window_);
    QFrame* late = GetParam().make(window_);
    late->setGeometry(101, 231, 121, 61);
    late->show();
    EXPECT_THAT(missingEdges(1.5), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BoxKinds, WholeFrames, ::testing::ValuesIn(kBoxKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

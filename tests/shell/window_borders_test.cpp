// Every framed box of every window of both programs, in both languages, shows its border
// on all four edges as the window is drawn: multi-line boxes, lists, grids and frames. At
// a fractional scale a box's place and size fall between device pixels; the suite runs
// again at a scale of 1.5 (tests/CMakeLists.txt). Group boxes draw their frame from a
// smoothly scaled image, whole at any scale, and are not read here.
#include "platform/controls/window_fit.h"
#include "shell_language_fixture.h"
#include "support/border_edges.h"
#include "support/window_catalogue.h"

#include <QImage>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::controls::SetFitAreaForTesting;
using testing_support::LinkFixture;
using testing_support::ToolRecords;

const QRect kLargeArea(0, 0, 3000, 2000);

// Shows the window on a screen with room for it and lists each framed box the user sees
// that lacks an edge.
std::vector<std::string> BoxesWithoutWholeBorders(QWidget& window) {
    SetFitAreaForTesting(kLargeArea);
    window.show();
    const QImage picture = window.grab().toImage();
    std::vector<std::string> faults;
    for (const QFrame* box : testing_support::ShownFramedBoxes(window))
        if (const QStringList missing = testing_support::MissingBorderEdges(picture, window, *box);
            !missing.isEmpty())
            faults.push_back(QStringLiteral("%1 (%2) lacks %3")
                                 .arg(box->objectName(), QLatin1String(box->metaObject()->className()),
                                      missing.join(QLatin1String(", ")))
                                 .toStdString());
    SetFitAreaForTesting(QRect());
    return faults;
}

class ProgramWindowBorders
    : public ::testing::TestWithParam<std::tuple<testing_support::WindowCase, int16_t>> {};

TEST_P(ProgramWindowBorders, EveryFramedBoxShowsItsWholeBorder) {
    config::UiLanguage language = shell_test::ShippedLanguage(std::get<1>(GetParam()));
    LinkFixture records;
    const std::unique_ptr<QWidget> window = std::get<0>(GetParam()).open(records, language);
    EXPECT_THAT(BoxesWithoutWholeBorders(*window), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramWindowBorders,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ProgramWindows()),
                                            testing_support::kWindowLanguages),
                         testing_support::WindowInLanguageName());

class ToolWindowBorders
    : public ::testing::TestWithParam<std::tuple<testing_support::ToolWindowCase, int16_t>> {};

TEST_P(ToolWindowBorders, EveryFramedBoxShowsItsWholeBorder) {
    ToolRecords records;
    const std::unique_ptr<QWidget> window =
        std::get<0>(GetParam()).open(records, std::get<1>(GetParam()));
    EXPECT_THAT(BoxesWithoutWholeBorders(*window), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ToolWindowBorders,
                         ::testing::Combine(::testing::ValuesIn(testing_support::ToolWindows()),
                                            testing_support::kWindowLanguages),
                         testing_support::WindowInLanguageName());

}  // namespace

// Every window of both programs, in both languages: on a screen too small for it, it opens
// within the screen's available area with its buttons in sight and every control within
// reach; on a screen large enough, it keeps its size, every list shows its longest item
// whole (in its box or in its drop-down), every caption its text and the window its
// title, and no control lies over another or past its container's edge. The suite runs
// again at a scale of 1.5 (tests/CMakeLists.txt).
#include "platform/controls/dialog_frame.h"
#include "platform/controls/window_fit.h"
#include "shell_language_fixture.h"
#include "support/event_wait.h"
#include "support/window_catalogue.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::controls::IsScrolledToFit;
using platform::controls::SetFitAreaForTesting;
using testing_support::LinkFixture;
using testing_support::ToolRecords;

// A screen 1024 x 600 less a panel, and one with room for any window.
const QRect kSmallArea(0, 0, 1024, 570);
const QRect kLargeArea(0, 0, 3000, 2000);

// An opened window with the records it works on; the window goes first.
struct Opened {
    std::shared_ptr<void> records;
    std::unique_ptr<QWidget> window;
};

// One window to open: a ZT319KE window or a ZT319KECfg one, in either language.
struct AnyWindow {
    std::string name;
    std::function<Opened(int16_t langIndex)> open;
};

void PrintTo(const AnyWindow& window, std::ostream* out) { *out << window.name; }

std::vector<AnyWindow> EveryWindow() {
    struct ProgramRecords {
        LinkFixture fixture;
        config::UiLanguage language;
    };
    std::vector<AnyWindow> windows;
    for (const testing_support::WindowCase& window : testing_support::ProgramWindows())
        windows.push_back({window.name, [open = window.open](int16_t langIndex) {
                               auto records = std::make_shared<ProgramRecords>();
                               records->language = shell_test::ShippedLanguage(langIndex);
                               auto opened = open(records->fixture, records->language);
                               return Opened{records, std::move(opened)};
                           }});
    for (const testing_support::ToolWindowCase& window : testing_support::ToolWindows())
        windows.push_back({std::string("Cfg") + window.name, [open = window.open](int16_t langIndex) {
                               auto records = std::make_shared<ToolRecords>();
                               auto opened = open(*records, langIndex);
                               return Opened{records, std::move(opened)};
                           }});
    return windows;
}

// The controls of a window that it shows: no window of its own, nothing Qt builds inside
// a list, a spin box, a table or a tab bar.
std::vector<QWidget*> ShownControls(QWidget& window) {
    std::vector<QWidget*> controls;
    const std::function<void(QWidget&)> walk = [&](QWidget& parent) {
        for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() || !child->isVisibleTo(&window) ||
                child->objectName().startsWith(QLatin1String("qt_")))
                continue;
            controls.push_back(child);
            if (!qobject_cast<QComboBox*>(child) && !qobject_cast<QAbstractSpinBox*>(child) &&
                !qobject_cast<QAbstractItemView*>(child) && !qobject_cast<QTabBar*>(child))
                walk(*child);
        }
    };
    walk(window);
    return controls;
}

QRect InWindow(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

std::string Fault(const QWidget& widget, const QString& what) {
    return (widget.objectName() + QLatin1String(": ") + what).toStdString();
}

// A caption as it is drawn: "&&" is an ampersand, a single "&" marks the mnemonic.
QString Drawn(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Where a text does not fit the room its control gives it, one line per fault.
std::vector<std::string> CutTexts(QWidget& window) {
    std::vector<std::string> faults;
    const int titleBar = platform::controls::TitleBarWidth(window, window.windowTitle());
    if (window.width() < titleBar)
        faults.push_back(Fault(window, QStringLiteral("title \"%1\" needs %2, has %3")
                                           .arg(window.windowTitle()).arg(titleBar).arg(window.width())));
    for (QWidget* control : ShownControls(window)) {
        const QFontMetrics metrics(control->font());
        const auto tooNarrow = [&](const QString& text, int needed, int room) {
            if (needed > room)
                faults.push_back(Fault(*control, QStringLiteral("\"%1\" needs %2, has %3")
                                                     .arg(text).arg(needed).arg(room)));
        };
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            // The width Qt would give the list for the item, frame and arrow included.
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = list->isEditable();
            std::vector<int> cut;
            for (int i = 0; i < list->count(); ++i) {
                const QSize needed = list->style()->sizeFromContents(
                    QStyle::CT_ComboBox, &option,
                    QSize(metrics.horizontalAdvance(list->itemText(i)), metrics.height()), list);
                if (needed.width() > list->width())
                    cut.push_back(i);
            }
            // A list with no room to grow into shows those items whole in its drop-down.
            if (!cut.empty()) {
                list->showPopup();
                QAbstractItemView* view = list->view();
                if (testing_support::WaitFor([view] { return view->isVisible(); }))
                    for (const int i : cut)
                        tooNarrow(list->itemText(i), view->sizeHintForIndex(view->model()->index(i, list->modelColumn())).width(),
                                  view->viewport()->width());
                else
                    faults.push_back(Fault(*list, QStringLiteral("the drop-down does not open")));
                list->hidePopup();
            }
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            if (!label->wordWrap() && !label->text().isEmpty() &&
                label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text()))
                tooNarrow(label->text(), label->sizeHint().width(), label->width());
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents,
                                                                &option, button);
            tooNarrow(button->text(), metrics.horizontalAdvance(Drawn(button->text())), room.width());
        } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
            auto* box = static_cast<QAbstractButton*>(control);
            tooNarrow(box->text(), box->sizeHint().width(), box->width());
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            option.lineWidth = 1;
            const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, frame);
            tooNarrow(frame->title(), label.left() + metrics.horizontalAdvance(Drawn(frame->title())),
                      frame->width());
        }
    }
    return faults;
}

class EveryWindowOnScreen : public ::testing::TestWithParam<std::tuple<AnyWindow, int16_t>> {
protected:
    void TearDown() override { SetFitAreaForTesting(QRect()); }

    // Opens the window and shows it on a screen whose available area is `area`.
    Opened show(const QRect& area) {
        SetFitAreaForTesting(area);
        Opened opened = std::get<0>(GetParam()).open(std::get<1>(GetParam()));
        opened.window->show();
        return opened;
    }
};

TEST_P(EveryWindowOnScreen, FitsTheAreaWithItsButtonsInSight) {
    const Opened roomy = show(kLargeArea);
    const QSize natural = roomy.window->size();
    EXPECT_FALSE(IsScrolledToFit(*roomy.window));
    // A control the window places outside itself is meant to be out of sight.
    QStringList outside;
    for (QWidget* control : ShownControls(*roomy.window))
        if (!roomy.window->rect().intersects(InWindow(*control)))
            outside << control->objectName();

    const Opened opened = show(kSmallArea);
    QWidget* window = opened.window.get();
    EXPECT_TRUE(testing_support::WaitFor([&] { return kSmallArea.contains(window->frameGeometry()); }));
    const bool fits = natural.width() <= kSmallArea.width() && natural.height() <= kSmallArea.height();
    EXPECT_EQ(IsScrolledToFit(*window), !fits);
    if (fits) {
        EXPECT_EQ(window->size(), natural);
    }

    // Every button that ends the dialog is on the window and never scrolls away; the other
    // controls lie in the window or in its scroll area.
    const auto* scroll = window->findChild<QScrollArea*>();
    for (QWidget* control : ShownControls(*window)) {
        SCOPED_TRACE(control->objectName().toStdString());
        const bool inScroll = scroll && scroll->widget() && scroll->widget()->isAncestorOf(control);
        static const QStringList closing{"CommandOK", "CommandCancel", "CommandApply", "CommandClose"};
        if (closing.contains(control->objectName())) {
            EXPECT_FALSE(inScroll);
            EXPECT_TRUE(window->rect().contains(InWindow(*control)));
        }
        if (!inScroll && control->parentWidget() == window && !outside.contains(control->objectName())) {
            EXPECT_TRUE(window->rect().contains(InWindow(*control)));
        }
    }
}

TEST_P(EveryWindowOnScreen, ShowsEveryTextWhole) {
    const Opened opened = show(kLargeArea);
    EXPECT_THAT(CutTexts(*opened.window), ::testing::IsEmpty());
}

// Where a window's own design lays a control over another or past its container's edge:
// the window, the control and the other control (each a name or the start of names; "*"
// any other control), or "" for the container's edge.
struct DesignedPlace {
    const char* window;
    const char* control;
    const char* other;
};
const DesignedPlace kDesignedPlaces[] = {
    // The batch editor's option groups are borderless frames under the rows around them.
    {"FrmCHBatch", "Frame3_", "*"},
    // Its items button reaches a pixel into the value panel below it, the tone interval's
    // caption row into the encode heading, and the two stacked check boxes share a row.
    {"FrmCHBatch", "CommandFun", "Frame1"},
    {"FrmCHBatch", "Label4_4", "Label3_3"},
    {"FrmCHBatch", "Check1_0", "Check1_1"},
    // The channel editor's one-character name boxes share their borders.
    {"FrmCHEdit", "Text1_", "Text1_"},
    // Its 5-tone PTT-ID list and caption lie outside the window, never shown.
    {"FrmCHEdit", "Label2_8", ""},
    {"FrmCHEdit", "Combo1_8", ""},
};

bool IsDesigned(const QWidget& window, const QWidget& control, const QString& other) {
    return std::ranges::any_of(kDesignedPlaces, [&](const DesignedPlace& place) {
        const QLatin1String wanted(place.other);
        const bool otherMatches = other.isEmpty()
                                      ? wanted.isEmpty()
                                      : wanted == QLatin1String("*") ||
                                            (!wanted.isEmpty() && other.startsWith(wanted));
        return otherMatches && window.objectName() == QLatin1String(place.window) &&
               control.objectName().startsWith(QLatin1String(place.control));
    });
}

// Where two controls of one container overlap or a control runs past its container's
// edge, one line per fault.
std::vector<std::string> OverlappingControls(QWidget& window) {
    std::vector<std::string> faults;
    const std::vector<QWidget*> controls = ShownControls(window);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i];
        QWidget* container = control->parentWidget();
        if (!container->rect().contains(control->geometry()) && !IsDesigned(window, *control, {}))
            faults.push_back(Fault(*control, QStringLiteral("runs past the edge of %1")
                                                 .arg(container->objectName())));
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            QWidget* other = controls[j];
            if (other->parentWidget() == container &&
                control->geometry().intersects(other->geometry()) &&
                !IsDesigned(window, *control, other->objectName()) &&
                !IsDesigned(window, *other, control->objectName()))
                faults.push_back(Fault(*control, QStringLiteral("overlaps %1").arg(other->objectName())));
        }
    }
    return faults;
}

TEST_P(EveryWindowOnScreen, LaysNoControlOverAnother) {
    const Opened opened = show(kLargeArea);
    EXPECT_THAT(OverlappingControls(*opened.window), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, EveryWindowOnScreen,
                         ::testing::Combine(::testing::ValuesIn(EveryWindow()),
                                            testing_support::kWindowLanguages),
                         testing_support::WindowInLanguageName());

}  // namespace

// The batch editor's controls: one line per control with its container, place in twips,
// focus order and caption key, as the window was designed.
#include "channels/FrmCHBatch.h"

#include "config/form_language.h"
#include "platform/controls/control_names.h"
#include "platform/controls/label_placement.h"
#include "platform/controls/whole_texts.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <utility>

namespace channels {
namespace {

// A heading keeps its place and grows to its caption; a label is placed before its control.
enum class Kind { Panel, Group, Heading, Label, Option, Check, Text, List, Button, Line };

// One row of the control table: what the control is made as, where it sits in twips, and which
// container holds it, named by that container's object name.
struct ControlPlace {
    const char* name;
    Kind kind;
    const char* parent;  // nullptr: the window itself
    // Left and top are relative to the parent container, as Qt geometry is.
    int left;
    int top;
    int width;
    int tab;     // focus order; 0 for a control that takes no focus
    int key;     // caption key; 0 for none or a caption set by loading
    int height;  // 0: the kind's own
};

// The window's fixed client size in twips, turned into pixels in BuildControls.
constexpr int kClientWidth = 9735;
constexpr int kClientHeight = 9420;
// Frame1 and Frame2 share one place and this height; Frame2 starts hidden.
constexpr int kPanelHeight = 7935;
constexpr int kGroupHeight = 420;  // a row of two option buttons, 120 below the top
// Gap between a Label4 and its control, handed to PlaceLabelBefore.
constexpr int kLabelGapTwips = 100;

// Height in twips for a row whose height field is 0: 240 for headings, 255 for option and check
// boxes, 375 for buttons and 330 for the rest, such as boxes and lists.
int DefaultHeight(Kind kind) {
    switch (kind) {
    case Kind::Heading: return 240;
    case Kind::Option:
    case Kind::Check: return 255;
    case Kind::Button: return 375;
    default: return 330;
    }
}

// Containers come before what they hold; the group frames come before the controls
// around them, so those stay on top where a frame's rectangle reaches under them.
// language keys OTHER: 4001-4004, 4007, 4008, 4010-4014, 4016-4019, 4025, 4028
// language keys OTHER: 4040-4046, 4050-4059, 4099
constexpr ControlPlace kControls[] = {
    {"Frame1", Kind::Panel, nullptr, 120, 840, 9375, 0, 0, kPanelHeight},
    {"Frame2", Kind::Panel, nullptr, 120, 840, 9375, 0, 0, kPanelHeight},
    {"Frame3_0", Kind::Group, "Frame1", 3840, 720, 2895, 0, 0, kGroupHeight},
    {"Frame3_1", Kind::Group, "Frame1", 3840, 1680, 2895, 0, 0, kGroupHeight},
    {"Frame3_2", Kind::Group, "Frame1", 3840, 2400, 2895, 0, 0, kGroupHeight},
    {"Frame3_3", Kind::Group, "Frame1", 3840, 3360, 2895, 0, 0, kGroupHeight},
    {"Frame3_4", Kind::Group, "Frame1", 3840, 4200, 2895, 0, 0, kGroupHeight},
    {"Frame3_5", Kind::Group, "Frame1", 3840, 5520, 2895, 0, 0, kGroupHeight},
    {"Frame3_7", Kind::Group, "Frame1", 120, 1200, 1815, 0, 0, 1290},
    {"Frame3_8", Kind::Group, "Frame1", 120, 4700, 1815, 0, 0, 930},

    // Top area.
    {"Label1", Kind::Heading, nullptr, 1080, 120, 540, 1, 4001, 255},
    {"Option1_0", Kind::Option, nullptr, 1920, 120, 2415, 2, 4002, 0},
    {"Option1_1", Kind::Option, nullptr, 1920, 480, 1695, 3, 4003, 0},
    {"Text1_0", Kind::Text, nullptr, 3840, 480, 615, 4, 0, 0},
    {"Label2", Kind::Heading, nullptr, 4800, 480, 540, 5, 4004, 330},
    {"Text1_1", Kind::Text, nullptr, 6000, 480, 615, 6, 0, 0},
    {"Check4", Kind::Check, nullptr, 4560, 120, 4695, 116, 4099, 0},
    {"CommandFun", Kind::Button, nullptr, 7080, 480, 2415, 49, 0, 0},
    {"CommandApply", Kind::Button, nullptr, 2640, 8880, 1095, 51, 4007, 0},
    {"CommandClose", Kind::Button, nullptr, 5520, 8880, 1095, 50, 4008, 0},

    // Value panel, left half: the stepped items.
    {"Label3_0", Kind::Heading, "Frame1", 120, 240, 900, 7, 4010, 0},
    {"Label4_0", Kind::Label, "Frame1", 600, 480, 1185, 8, 4050, 0},
    {"Text2_0", Kind::Text, "Frame1", 2040, 480, 1575, 9, 0, 0},
    {"Label4_1", Kind::Label, "Frame1", 600, 840, 1170, 11, 4051, 0},
    {"Text2_1", Kind::Text, "Frame1", 2040, 840, 1575, 10, 0, 0},
    {"Option2_0", Kind::Option, "Frame3_0", 120, 120, 1335, 59, 4040, 0},
    {"Option2_1", Kind::Option, "Frame3_0", 1560, 120, 1335, 58, 4041, 0},
    {"Label3_1", Kind::Heading, "Frame3_7", 0, 0, 900, 76, 4011, 0},
    {"Option3_0", Kind::Option, "Frame3_7", 240, 240, 1575, 75, 4052, 0},
    {"Option3_1", Kind::Option, "Frame3_7", 240, 600, 1575, 74, 4053, 0},
    {"Option3_2", Kind::Option, "Frame3_7", 240, 960, 1575, 73, 4050, 0},
    {"Text2_2", Kind::Text, "Frame1", 2040, 1800, 1575, 15, 0, 0},
    {"Option4_0", Kind::Option, "Frame3_1", 120, 120, 1215, 62, 4042, 0},
    {"Option4_1", Kind::Option, "Frame3_1", 1560, 120, 1215, 61, 4043, 0},
    {"Text2_3", Kind::Text, "Frame1", 2040, 2160, 1575, 16, 0, 0},
    {"Label4_2", Kind::Label, "Frame1", 600, 2520, 1170, 14, 4054, 0},
    {"Text2_4", Kind::Text, "Frame1", 2040, 2520, 1575, 17, 0, 0},
    {"Option5_0", Kind::Option, "Frame3_2", 120, 120, 1335, 69, 4040, 0},
    {"Option5_1", Kind::Option, "Frame3_2", 1560, 120, 1335, 68, 4041, 0},
    {"Label3_2", Kind::Heading, "Frame1", 120, 2880, 1590, 12, 4012, 0},
    {"Label4_3", Kind::Label, "Frame1", 600, 3120, 720, 18, 4055, 0},
    {"Combo1_0", Kind::List, "Frame1", 2040, 3120, 1575, 22, 0, 0},
    {"Check3_0", Kind::Check, "Frame1", 3960, 3120, 2055, 52, 4044, 0},
    {"Label4_4", Kind::Label, "Frame1", 600, 3480, 360, 19, 4056, 0},
    {"Text2_5", Kind::Text, "Frame1", 2040, 3480, 1575, 24, 0, 0},
    {"Option9_0", Kind::Option, "Frame3_3", 120, 120, 1335, 71, 4040, 0},
    {"Option9_1", Kind::Option, "Frame3_3", 1560, 120, 1335, 70, 4041, 0},
    {"Label3_3", Kind::Heading, "Frame1", 120, 3720, 1590, 13, 4013, 0},
    {"Label4_5", Kind::Label, "Frame1", 600, 3960, 720, 20, 4055, 0},
    {"Combo1_1", Kind::List, "Frame1", 2040, 3960, 1575, 23, 0, 0},
    {"Check3_2", Kind::Check, "Frame1", 3960, 3960, 1215, 54, 4052, 0},
    {"Check3_1", Kind::Check, "Frame1", 5400, 3960, 1215, 53, 4044, 0},
    {"Label4_6", Kind::Label, "Frame1", 600, 4320, 360, 21, 4056, 0},
    {"Text2_6", Kind::Text, "Frame1", 2040, 4320, 1575, 25, 0, 0},
    {"Option10_0", Kind::Option, "Frame3_4", 120, 120, 1335, 67, 4040, 0},
    {"Option10_1", Kind::Option, "Frame3_4", 1560, 120, 1335, 66, 4041, 0},
    {"Label3_4", Kind::Heading, "Frame3_8", 0, 0, 900, 107, 4014, 0},
    {"Option6_0", Kind::Option, "Frame3_8", 240, 240, 1575, 106, 4057, 0},
    {"Option6_1", Kind::Option, "Frame3_8", 240, 600, 1575, 105, 4058, 0},
    {"Text2_7", Kind::Text, "Frame1", 2040, 4920, 1575, 108, 0, 0},
    {"Text2_8", Kind::Text, "Frame1", 2040, 5280, 1575, 109, 0, 0},
    {"Label4_7", Kind::Label, "Frame1", 600, 5640, 540, 114, 4059, 0},
    {"Text2_9", Kind::Text, "Frame1", 2040, 5640, 1575, 110, 0, 0},
    {"Option7_0", Kind::Option, "Frame3_5", 120, 120, 1095, 113, 4040, 0},
    {"Option7_1", Kind::Option, "Frame3_5", 1560, 120, 1095, 112, 4041, 0},
    {"Check1_0", Kind::Check, "Frame1", 120, 6240, 2055, 42, 4025, 0},
    {"Check1_1", Kind::Check, "Frame1", 120, 6480, 2055, 43, 4026, 0},
    {"Check1_3", Kind::Check, "Frame1", 3840, 6240, 2055, 44, 4028, 0},
    {"Line1", Kind::Line, "Frame1", 6840, 120, 15, 0, 0, 7800},

    // Value panel, right part: the list items, each list under its heading.
    {"Label3_6", Kind::Heading, "Frame1", 7080, 240, 540, 26, 4016, 0},
    {"Combo1_2", Kind::List, "Frame1", 7080, 480, 2175, 27, 0, 0},
    {"Label3_7", Kind::Heading, "Frame1", 7080, 840, 900, 28, 4017, 0},
    {"Combo1_3", Kind::List, "Frame1", 7080, 1080, 2175, 29, 0, 0},
    {"Label3_8", Kind::Heading, "Frame1", 7080, 1440, 900, 30, 4018, 0},
    {"Combo1_4", Kind::List, "Frame1", 7080, 1680, 2175, 31, 0, 0},
    {"Label3_9", Kind::Heading, "Frame1", 7080, 2040, 900, 32, 4019, 0},
    {"Combo1_5", Kind::List, "Frame1", 7080, 2280, 2175, 33, 0, 0},
    {"Combo1_11", Kind::List, "Frame1", 7080, 2640, 2175, 115, 0, 0},
    {"Combo1_12", Kind::List, "Frame1", 7080, 3000, 2175, 117, 0, 0},
    {"Combo1_13", Kind::List, "Frame1", 7080, 3360, 2175, 118, 0, 0},
    {"Label3_10", Kind::Heading, "Frame1", 7080, 3720, 900, 34, 4020, 0},
    {"Combo1_6", Kind::List, "Frame1", 7080, 3960, 2175, 35, 0, 0},
    {"Label3_11", Kind::Heading, "Frame1", 7080, 4320, 735, 36, 4021, 0},
    {"Combo1_7", Kind::List, "Frame1", 7080, 4560, 2175, 37, 0, 0},
    {"Label3_12", Kind::Heading, "Frame1", 7080, 4920, 720, 38, 4022, 0},
    {"Combo1_8", Kind::List, "Frame1", 7080, 5160, 2175, 39, 0, 0},
    {"Label3_13", Kind::Heading, "Frame1", 7080, 5520, 900, 40, 4023, 0},
    {"Combo1_9", Kind::List, "Frame1", 7080, 5760, 2175, 41, 0, 0},
    {"Label3_14", Kind::Heading, "Frame1", 7080, 6120, 900, 86, 4024, 0},
    {"Combo1_10", Kind::List, "Frame1", 7080, 6360, 2175, 85, 0, 0},
    {"Label3_15", Kind::Heading, "Frame1", 7080, 6720, 900, 125, 4027, 0},
    {"Combo1_14", Kind::List, "Frame1", 7080, 6960, 2175, 124, 0, 0},
    {"Label5", Kind::Heading, "Frame1", 7080, 7320, 1155, 119, 4030, 0},
    {"Text3", Kind::Text, "Frame1", 7080, 7560, 2175, 120, 0, 0},

    // Item panel: the boxes take their captions from the item table.
    {"Check2_0", Kind::Check, "Frame2", 120, 240, 4095, 47, 0, 0},
    {"Check2_1", Kind::Check, "Frame2", 120, 600, 4095, 48, 0, 0},
    {"Check2_2", Kind::Check, "Frame2", 120, 960, 4095, 87, 0, 0},
    {"Check2_3", Kind::Check, "Frame2", 120, 1320, 4095, 88, 0, 0},
    {"Check2_4", Kind::Check, "Frame2", 120, 1680, 4095, 89, 0, 0},
    {"Check2_14", Kind::Check, "Frame2", 120, 2040, 4095, 99, 0, 0},
    {"Check2_15", Kind::Check, "Frame2", 120, 2400, 4095, 100, 0, 0},
    {"Check2_16", Kind::Check, "Frame2", 120, 2760, 4095, 101, 0, 0},
    {"Check2_17", Kind::Check, "Frame2", 120, 3120, 4095, 102, 0, 0},
    {"Check2_5", Kind::Check, "Frame2", 4920, 240, 4095, 90, 0, 0},
    {"Check2_6", Kind::Check, "Frame2", 4920, 600, 4095, 91, 0, 0},
    {"Check2_7", Kind::Check, "Frame2", 4920, 960, 4095, 92, 0, 0},
    {"Check2_8", Kind::Check, "Frame2", 4920, 1320, 4095, 93, 0, 0},
    {"Check2_9", Kind::Check, "Frame2", 4920, 1680, 4095, 94, 0, 0},
    {"Check2_10", Kind::Check, "Frame2", 4920, 2040, 4095, 95, 0, 0},
    {"Check2_11", Kind::Check, "Frame2", 4920, 2400, 4095, 96, 0, 0},
    {"Check2_12", Kind::Check, "Frame2", 4920, 2760, 4095, 97, 0, 0},
    {"Check2_13", Kind::Check, "Frame2", 4920, 3120, 4095, 98, 0, 0},
    {"Check2_20", Kind::Check, "Frame2", 4920, 3480, 4095, 123, 0, 0},
    {"CommandSelAll", Kind::Button, "Frame2", 2640, 5640, 1455, 55, 4045, 0},
    {"CommandSelNone", Kind::Button, "Frame2", 4200, 5640, 1455, 56, 4046, 0},
};

// Makes the widget for a row's kind as a child of `parent`, which then owns it through Qt's object
// tree.
QWidget* MakeControl(Kind kind, QWidget* parent) {
    switch (kind) {
    case Kind::Panel:
    case Kind::Group: return new QFrame(parent);  // no border, no caption
    case Kind::Heading:
    case Kind::Label: return new QLabel(parent);
    case Kind::Option: return new QRadioButton(parent);
    case Kind::Check: return new QCheckBox(parent);
    case Kind::Text: {
        auto* box = new QLineEdit(parent);
        // Box texts are centred.
        box->setAlignment(Qt::AlignCenter);
        return box;
    }
    // Lists are plain combo boxes; their items are filled elsewhere.
    case Kind::List: return new QComboBox(parent);
    case Kind::Button: return new QPushButton(parent);
    // A vertical sunken line, as Line1 uses to divide the value panel.
    case Kind::Line: {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
}

// The controls named base_0, base_1, ... that exist, by index.
template <typename Control, std::size_t N>
void Collect(const QWidget& window, std::array<Control*, N>& controls, const char* base) {
    // findChild searches recursively, so controls inside Frame1, Frame2 or a group frame are found
    // from the window; an index with no row in the table, such as Check1_2, gets nullptr.
    for (std::size_t i = 0; i < N; ++i)
        controls[i] =
            window.findChild<Control*>(platform::controls::IndexedName(base, static_cast<int>(i)));
}

}  // namespace

// Makes every control from kControls, sets the focus chain, then fills the member pointers by
// object name; the lookups follow the loop because all rows must exist before the indexed arrays
// are collected.
void FrmCHBatch::BuildControls() {
    using platform::TwipsToPixels;
    // The window cannot be resized.
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    // Object name to container widget, filled as panel and group rows are made.
    QHash<QString, QWidget*> containers;
    // Tab number and control for each row that can take focus.
    std::vector<std::pair<int, QWidget*>> focusOrder;
    for (const ControlPlace& c : kControls) {
        // Parents are found by name among the containers made so far; a name not yet inserted
        // gives nullptr, so a container's row must come before its children's.
        QWidget* parent = c.parent ? containers.value(QLatin1StringView(c.parent)) : this;
        QWidget* control = MakeControl(c.kind, parent);
        const QString name = QLatin1StringView(c.name);
        control->setObjectName(name);
        // Rows with a caption key carry it in the tag property; rows with 0 carry none.
        if (c.key != 0)
            control->setProperty(config::kTagProperty, c.key);
        // A zero height means the kind's default, so Label1 keeps its own 255 rather than a
        // heading's 240; the width is at least one pixel, so Line1's 15 twips cannot round away to
        // nothing.
        control->setGeometry(TwipsToPixels(c.left), TwipsToPixels(c.top),
                             std::max(1, TwipsToPixels(c.width)),
                             TwipsToPixels(c.height != 0 ? c.height : DefaultHeight(c.kind)));
        // Only panels and groups can be parents of later rows.
        if (c.kind == Kind::Panel || c.kind == Kind::Group)
            containers.insert(name, control);
        // Rows that have a tab number but a widget taking no focus, such as the QLabel headings
        // and labels, drop out of the focus chain.
        if (c.tab != 0 && control->focusPolicy() != Qt::NoFocus)
            focusOrder.emplace_back(c.tab, control);
    }
    // Sorting the pairs by tab number gives the focus order; Text2_0 (9) comes before Text2_1
    // (10), while Label4_1's 11 was never added because it is a label.
    std::sort(focusOrder.begin(), focusOrder.end());
    // Each control is chained after the one before it, so gaps between the numbers do not matter.
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);

    // Each lookup gives nullptr for a name not in the table.
    Label1 = findChild<QLabel*>(QStringLiteral("Label1"));
    Label2 = findChild<QLabel*>(QStringLiteral("Label2"));
    Check4 = findChild<QCheckBox*>(QStringLiteral("Check4"));
    CommandFun = findChild<QPushButton*>(QStringLiteral("CommandFun"));
    CommandApply = findChild<QPushButton*>(QStringLiteral("CommandApply"));
    CommandClose = findChild<QPushButton*>(QStringLiteral("CommandClose"));
    Frame1 = findChild<QFrame*>(QStringLiteral("Frame1"));
    Frame2 = findChild<QFrame*>(QStringLiteral("Frame2"));
    Label5 = findChild<QLabel*>(QStringLiteral("Label5"));
    Text3 = findChild<QLineEdit*>(QStringLiteral("Text3"));
    CommandSelAll = findChild<QPushButton*>(QStringLiteral("CommandSelAll"));
    CommandSelNone = findChild<QPushButton*>(QStringLiteral("CommandSelNone"));
    // Option1 is collected first so its buttons can go into their own group straight away.
    Collect(*this, Option1, "Option1");
    // The range buttons sit on the window itself, where every other group's buttons are
    // their descendants: a group of their own keeps them from unchecking those.
    auto* rangeGroup = new QButtonGroup(this);
    for (QRadioButton* option : Option1)
        rangeGroup->addButton(option);
    // Text1[0] and Text1[1] are the range boxes that ReadValues reads as First and Last.
    Collect(*this, Text1, "Text1");
    Collect(*this, Frame3, "Frame3");
    Collect(*this, Label3, "Label3");
    Collect(*this, Label4, "Label4");
    Collect(*this, Text2, "Text2");
    Collect(*this, Option2, "Option2");
    Collect(*this, Option3, "Option3");
    Collect(*this, Option4, "Option4");
    Collect(*this, Option5, "Option5");
    Collect(*this, Option6, "Option6");
    Collect(*this, Option7, "Option7");
    Collect(*this, Option9, "Option9");
    Collect(*this, Option10, "Option10");
    // Combo1 follows the suffixes of Combo1_0 to Combo1_14, so the list constants index this array
    // by those suffixes.
    Collect(*this, Combo1, "Combo1");
    Collect(*this, Check1, "Check1");
    Collect(*this, Check3, "Check3");
    Collect(*this, Check2, "Check2");

    // Each batch item gives its Check2 box the item's caption key and stores the controls it names
    // under the item's byte; a name with no control stores nullptr.
    for (const BatchItem& item : BatchItems()) {
        // The Check2 rows have key 0 in the table, so this is their only tag.
        Check2[item.box]->setProperty(config::kTagProperty, item.captionKey);
        for (const char* name : item.controls)
            itemControls_[item.byte].push_back(findChild<QWidget*>(QLatin1StringView(name)));
    }
    // The ID lists show with their item only; the item panel opens on request.
    for (int list : {11, 12, 13})
        Combo1[list]->hide();
    // The value panel, Frame1, is the one that shows first.
    Frame2->hide();
    // The range boxes start on channels 1 to 758.
    Text1[0]->setText(QStringLiteral("1"));
    Text1[1]->setText(QStringLiteral("758"));
}

// Each Label4 ends 100 twips before its box or list, whatever its caption's length.
void FrmCHBatch::PlaceLabels() {
    // Each Label4 index with the control it labels; Label4_2 labels Text2_4, not Text2_2 or
    // Text2_3.
    const std::pair<int, QWidget*> labelled[kLabel4Count] = {
        {0, Text2[0]}, {1, Text2[1]}, {2, Text2[4]},   {3, Combo1[0]},
        {4, Text2[5]}, {5, Combo1[1]}, {6, Text2[6]}, {7, Text2[9]}};
    for (const auto& [index, control] : labelled) {
        QLabel* label = Label4[index];
        // The label first takes the control's top and height while keeping its own x and width, so
        // only its horizontal place is left to PlaceLabelBefore.
        label->setGeometry(label->x(), control->y(), label->width(), control->height());
        platform::controls::PlaceLabelBefore(label, control, kLabelGapTwips);
    }
    // Headings grow to their captions; option and check boxes grow to theirs within the
    // free room beside them. None grows over the control below it.
    using platform::controls::FreeBottomEdge;
    using platform::controls::FreeRightEdge;
    // Walks the table again and finds each heading, option and check box by its name.
    for (const ControlPlace& c : kControls) {
        if (c.kind != Kind::Heading && c.kind != Kind::Option && c.kind != Kind::Check)
            continue;
        auto* control = findChild<QWidget*>(QLatin1StringView(c.name));
        const QSize hint = control->sizeHint();
        const int tableWidth = platform::TwipsToPixels(c.width);
        // A heading only grows, from its table width up to its size hint. An option or check box
        // grows to its hint but no further than the free room on its right, and never shrinks
        // below the table width; with a table width of 89 pixels, a hint of 120 and 100 free, it
        // becomes 100. The inner std::max keeps the upper bound at or above the lower one, as
        // std::clamp needs.
        const int width = c.kind == Kind::Heading
                              ? std::max(tableWidth, hint.width())
                              : std::clamp(hint.width(), tableWidth,
                                           std::max(tableWidth, FreeRightEdge(*control) - control->x()));
        // The height grows the same way: up to the hint, within the free room below, never below
        // the current height.
        const int height = std::clamp(hint.height(), control->height(),
                                      std::max(control->height(), FreeBottomEdge(*control) - control->y()));
        // resize keeps the position, so the left and top edges stay where the table put them.
        control->resize(width, height);
    }
}

}  // namespace channels

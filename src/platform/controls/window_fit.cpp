#include "platform/controls/window_fit.h"

#include "platform/controls/whole_texts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace platform::controls {
namespace {

QRect g_testArea;

constexpr const char* kFitterName = "WindowFitter";
constexpr const char* kPlaceProperty = "windowFitPlace";

// How far a reported position may lie from the one the rule asked for and still be the
// rule's: the window system rounds positions at a fractional scale.
constexpr int kPlaceTolerance = 2;

// The buttons that end a dialog: they stay in sight when the rest scrolls.
bool IsClosingButton(const QWidget* widget) {
    static const QStringList names{QStringLiteral("CommandOK"), QStringLiteral("CommandCancel"),
                                   QStringLiteral("CommandApply"), QStringLiteral("CommandClose")};
    return qobject_cast<const QPushButton*>(widget) && names.contains(widget->objectName());
}

QMargins FrameOf(const QWidget& window) {
    const QRect client = window.geometry();
    const QRect outer = window.frameGeometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

// Before the window manager has framed a window its frame is not known: the frame of
// another window it has framed stands in for it.
QMargins ExpectedFrame(const QWidget& window) {
    const QMargins own = FrameOf(window);
    if (!own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible())
            if (const QMargins margins = FrameOf(*other); !margins.isNull())
                return margins;
    return {};
}

QSize Outer(const QSize& client, const QMargins& frame) {
    return client.grownBy(frame);
}

bool IsFixedSize(const QWidget& window) {
    return window.minimumSize() == window.maximumSize() ||
           (window.layout() && window.layout()->sizeConstraint() == QLayout::SetFixedSize);
}

// A layout of the same kind on `to` that takes over every item of `from`, with their
// places, stretches and alignments; the moved widgets become children of `to`.
QLayout* MoveLayout(QLayout& from, QWidget& to) {
    QLayout* moved = nullptr;
    if (auto* box = qobject_cast<QBoxLayout*>(&from)) {
        auto* copy = new QBoxLayout(box->direction(), &to);
        copy->setSpacing(box->spacing());
        while (box->count() > 0) {
            const int stretch = box->stretch(0);
            QLayoutItem* item = box->takeAt(0);
            if (QWidget* widget = item->widget()) {
                copy->addWidget(widget, stretch, item->alignment());
                delete item;
            } else if (QLayout* layout = item->layout()) {
                copy->addLayout(layout, stretch);
            } else {
                copy->addItem(item);
                copy->setStretch(copy->count() - 1, stretch);
            }
        }
        moved = copy;
    } else if (auto* grid = qobject_cast<QGridLayout*>(&from)) {
        auto* copy = new QGridLayout(&to);
        copy->setHorizontalSpacing(grid->horizontalSpacing());
        copy->setVerticalSpacing(grid->verticalSpacing());
        for (int row = 0; row < grid->rowCount(); ++row) {
            copy->setRowStretch(row, grid->rowStretch(row));
            copy->setRowMinimumHeight(row, grid->rowMinimumHeight(row));
        }
        for (int column = 0; column < grid->columnCount(); ++column) {
            copy->setColumnStretch(column, grid->columnStretch(column));
            copy->setColumnMinimumWidth(column, grid->columnMinimumWidth(column));
        }
        while (grid->count() > 0) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(0, &row, &column, &rows, &columns);
            QLayoutItem* item = grid->takeAt(0);
            if (QWidget* widget = item->widget()) {
                copy->addWidget(widget, row, column, rows, columns, item->alignment());
                delete item;
            } else if (QLayout* layout = item->layout()) {
                copy->addLayout(layout, row, column, rows, columns, layout->alignment());
            } else {
                copy->addItem(item, row, column, rows, columns, item->alignment());
            }
        }
        moved = copy;
    } else {
        return nullptr;
    }
    moved->setContentsMargins(from.contentsMargins());
    moved->setSizeConstraint(QLayout::SetFixedSize);
    return moved;
}

// The layout in `root`'s tree that holds `widget` as an item of its own.
QLayout* LayoutHolding(QLayout* root, QWidget* widget) {
    if (!root)
        return nullptr;
    if (root->indexOf(widget) >= 0)
        return root;
    for (int i = 0; i < root->count(); ++i)
        if (QLayout* found = LayoutHolding(root->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

QLayout* ParentLayout(QLayout* layout) { return qobject_cast<QLayout*>(layout->parent()); }

// The controls of `window` that Tab reaches, in tab order; parts of a compound control
// (a box inside a list) go with it.
std::vector<QPointer<QWidget>> TabChain(QWidget& window) {
    std::vector<QPointer<QWidget>> chain;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if (!window.isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        const bool part = std::any_of(chain.begin(), chain.end(), [w](const QPointer<QWidget>& c) {
            return c && c->isAncestorOf(w);
        });
        if (!part)
            chain.emplace_back(w);
    }
    return chain;
}

// Moving controls to another parent appends them to its tab order in the order they
// move: the order they had is laid down again.
void RestoreTabChain(const std::vector<QPointer<QWidget>>& chain) {
    QWidget* previous = nullptr;
    for (const QPointer<QWidget>& w : chain) {
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

class WindowFitter : public QObject {
public:
    explicit WindowFitter(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QLatin1String(kFitterName));
        window.installEventFilter(this);
        // A control that gets the focus while out of view is scrolled into it.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            QWidget* content = scroll_ ? scroll_->widget() : nullptr;
            if (!now || !content || !content->isAncestorOf(now))
                return;
            // The whole control, not only its caret as ensureWidgetVisible would; of one
            // wider or taller than the view, its top left part.
            const int margin = now->style()->pixelMetric(QStyle::PM_LayoutTopMargin);
            const QSize view = scroll_->viewport()->size() - QSize(2 * margin, 2 * margin);
            const QRect place(now->mapTo(content, QPoint(0, 0)), now->size().boundedTo(view));
            scroll_->ensureVisible(place.center().x(), place.center().y(),
                                   place.width() / 2 + margin, place.height() / 2 + margin);
        });
        if (window.isVisible())
            Fit();
    }

    bool scrolled() const { return scroll_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            WidenListsToItems(window_);
            if (!defaultPlace_)
                defaultPlace_ = DefaultPlace(window_);
            // A centred window is placed by the rule alone: a dialog would otherwise place
            // itself after this event, from a guess at the frame.
            if (place() != WindowPlace::AsPlaced)
                window_.setAttribute(Qt::WA_Moved);
            pending_ = true;
            userMoved_ = false;
            displaced_ = false;
            requested_.clear();
            Fit();
            // The window is put on the screen after this event: fit it again then.
            QueueFit();
            break;
        case QEvent::Move:
            // The window manager frames the window after it is shown: fit again once
            // the frame is known. Later, a move the rule did not ask for is the user's.
            if (!window_.isVisible() || fitting_)
                break;
            if (pending_)
                Fit();
            else if (!WasRequested(window_.geometry().topLeft()))
                userMoved_ = true;
            break;
        case QEvent::Resize:
            // A fixed-size window that grows while shown (a longer title, a wider control)
            // is brought back in; one the area keeps from its place returns there as it
            // shrinks back. One the user moves or resizes stays as it is put.
            if (!window_.isVisible())
                break;
            if (fitting_)
                QueueFit();  // a size reported while the rule moves the window
            else if (pending_ || (IsFixedSize(window_) &&
                                  (Grew(*static_cast<QResizeEvent*>(event)) || displaced_)))
                Fit();
            break;
        case QEvent::Paint:
        case QEvent::WindowActivate:
            // By the time the window is drawn the window manager has framed it, whether
            // or not that moved the window.
            if (pending_)
                QueueFit();
            break;
        default: break;
        }
        return false;
    }

private:
    static bool Grew(const QResizeEvent& event) {
        const QSize old = event.oldSize();
        return old.isValid() &&
               (event.size().width() > old.width() || event.size().height() > old.height());
    }

    // Undeclared, a dialog is centred as Qt centres it, unless its own code placed it.
    static WindowPlace DefaultPlace(const QWidget& window) {
        if (!qobject_cast<const QDialog*>(&window) || window.testAttribute(Qt::WA_Moved))
            return WindowPlace::AsPlaced;
        return window.parentWidget() ? WindowPlace::CentredOnOwner : WindowPlace::CentredOnScreen;
    }

    WindowPlace place() const {
        const QVariant declared = window_.property(kPlaceProperty);
        if (declared.isValid())
            return static_cast<WindowPlace>(declared.toInt());
        return defaultPlace_.value_or(WindowPlace::AsPlaced);
    }

    // The client rectangle of a window of `client` size at its place: its frame centred on
    // the area or on its owner's frame.
    QRect AtPlace(const QSize& client, const QMargins& frame, const QRect& area) const {
        QRect reference = area;
        const QWidget* owner = window_.parentWidget() ? window_.parentWidget()->window() : nullptr;
        if (place() == WindowPlace::CentredOnOwner && owner && owner->isVisible())
            reference = owner->frameGeometry();
        QRect outer(QPoint(), Outer(client, frame));
        outer.moveCenter(reference.center());
        return outer.marginsRemoved(frame);
    }

    // Whether the window's client area at `position` is where the rule last put it. The
    // positions asked for before are kept until the window system reports them, so a
    // late report of an earlier move is not taken for the user's.
    bool WasRequested(const QPoint& position) {
        const auto near = [&](const QPoint& asked) {
            return std::abs(asked.x() - position.x()) <= kPlaceTolerance &&
                   std::abs(asked.y() - position.y()) <= kPlaceTolerance;
        };
        const auto found = std::find_if(requested_.begin(), requested_.end(), near);
        if (found == requested_.end())
            return false;
        requested_.erase(requested_.begin(), found);
        return true;
    }

    void QueueFit() {
        QMetaObject::invokeMethod(
            this, [this] { if (window_.isVisible()) Fit(); }, Qt::QueuedConnection);
    }

    // Brings the window into the area. While it opens, when it has to be sized or moved,
    // and while the area keeps it from its place, a centred window goes to its place as far
    // as the area allows, worked out afresh each time: the order in which the window is
    // shown, framed and fitted does not matter. One the user has moved is only moved in.
    void Fit() {
        if (fitting_)
            return;
        fitting_ = true;
        const QRect area = FitArea(window_);
        const QMargins frame = ExpectedFrame(window_);
        const QSize before = window_.size();
        const QSize outer = Outer(before, frame);
        if (scroll_)
            SizeScrolled(area, frame);  // again once the frame is known, larger or smaller
        else if (IsFixedSize(window_) && (outer.width() > area.width() || outer.height() > area.height()))
            ShowInScrollArea(area, frame);
        const QRect client = window_.geometry();
        QRect fitted = FitWindowToArea(client, frame, area);
        const bool resized = fitted.size() != client.size() && !IsFixedSize(window_);
        if (resized)
            window_.resize(fitted.size());
        const bool changed = fitted != client || window_.size() != before;
        const bool centred = place() != WindowPlace::AsPlaced && !userMoved_;
        if (centred && (pending_ || changed || displaced_)) {
            const QRect place = AtPlace(fitted.size(), frame, area);
            fitted = FitWindowToArea(place, frame, area);
            displaced_ = fitted.topLeft() != place.topLeft();
        }
        if (resized || fitted.topLeft() != client.topLeft()) {
            // The client area is placed, from the frame known or expected: the window
            // manager leaves it there and frames it, and reports it as placed. (A frame
            // position is taken for the client's by some window managers on the way.) A
            // window not on the screen yet is put where the widget says once the show event
            // is over.
            requested_.push_back(fitted.topLeft());
            window_.move(window_.pos() + fitted.topLeft() - client.topLeft());
        }
        // Once the frame is known the window stays where the user puts it.
        if (!FrameOf(window_).isNull())
            pending_ = false;
        fitting_ = false;
    }

    // The window's controls move into a scroll area; the row of its closing buttons is
    // taken out of it and placed below, and the window takes the size the area allows.
    void ShowInScrollArea(const QRect& area, const QMargins& frame) {
        QWidget& window = window_;
        // Moving a control to another parent takes its focus away: the window must still
        // open with the focus where it would have been.
        const QPointer<QWidget> focus = window.focusWidget();
        const std::vector<QPointer<QWidget>> tabChain = TabChain(window);
        std::vector<std::pair<QPointer<QWidget>, bool>> children;  // with "was hidden"
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                children.emplace_back(child, child->isHidden());

        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("WindowFitContent"));
        QLayout* moved = nullptr;
        if (QLayout* own = window.layout()) {
            moved = MoveLayout(*own, *content);
            delete own;
        }
        if (!moved)
            content->setFixedSize(window.size());
        for (const auto& [child, hidden] : children)
            if (child && child->parentWidget() == &window) {
                const QRect place = child->geometry();
                child->setParent(content);
                child->setGeometry(place);
            }

        auto* outer = new QVBoxLayout(&window);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        outer->setSizeConstraint(QLayout::SetNoConstraint);
        scroll_ = new QScrollArea(&window);
        scroll_->setObjectName(QLatin1String(kWindowFitScrollAreaName));
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setFocusPolicy(Qt::NoFocus);
        outer->addWidget(scroll_, 1);
        auto* bar = new QHBoxLayout;
        const int margin = window.style()->pixelMetric(QStyle::PM_LayoutBottomMargin);
        bar->setContentsMargins(margin, margin, margin, margin);
        outer->addLayout(bar);
        PinClosingButtons(*content, moved, *bar);
        // A window without closing buttons gives the scroll area all of its height.
        if (bar->count() == 0) {
            outer->removeItem(bar);
            delete bar;
            bar = nullptr;
        }

        if (moved)
            moved->activate();
        else
            TrimToControls(*content);
        scroll_->setWidget(content);
        // Shown now, not by the layout's later call: the window is activated before that,
        // and it gives the focus only to a control that is visible.
        scroll_->show();
        for (const auto& [child, hidden] : children)
            if (child && !hidden && child->isHidden())
                child->show();
        RestoreTabChain(tabChain);
        // The control the window opens on: the one given the focus, else the first one Tab
        // reaches (the new button row would come first otherwise).
        QWidget* opening = focus && window.isAncestorOf(focus) ? focus.data() : nullptr;
        for (const QPointer<QWidget>& w : tabChain)
            if (!opening && w && w->isVisibleTo(&window) && w->isEnabled())
                opening = w;
        if (opening)
            opening->setFocus(Qt::OtherFocusReason);

        bar_ = bar;
        SizeScrolled(area, frame);
    }

    // As large as the content and the button row need, within the area.
    void SizeScrolled(const QRect& area, const QMargins& frame) {
        const QWidget* content = scroll_->widget();
        const QSize room = area.size().shrunkBy(frame);
        const int rowHeight = bar_ ? bar_->sizeHint().height() : 0;
        // The room the scroll area gives its bars.
        const int barWidth = scroll_->verticalScrollBar()->sizeHint().width();
        const int barHeight = scroll_->horizontalScrollBar()->sizeHint().height();
        QSize want(content->width(), content->height() + rowHeight);
        const bool vertical = want.height() > room.height();
        if (vertical)
            want.rwidth() += barWidth;
        if (want.width() > room.width()) {
            want.rheight() += barHeight;
            if (!vertical && want.height() > room.height())
                want.rwidth() += barWidth;
        }
        if (bar_)
            want.setWidth(std::max(want.width(), bar_->sizeHint().width()));
        // Content as wide as the room shows no horizontal bar for a pixel lost to
        // rounding at a fractional scale.
        const bool wide = want.width() > room.width();
        scroll_->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        if (!wide)
            want.setWidth(std::min(room.width(), want.width() + 2));
        window_.setFixedSize(want.boundedTo(room));
    }

    // The closing buttons, with the row they stand in, go below the scroll area.
    static void PinClosingButtons(QWidget& content, QLayout* layout, QHBoxLayout& bar) {
        std::vector<QWidget*> loose;
        for (QWidget* child : content.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A button of a row moved before is no longer the content's.
            if (!IsClosingButton(child) || child->parentWidget() != &content)
                continue;
            QLayout* holder = LayoutHolding(layout, child);
            auto* row = qobject_cast<QBoxLayout*>(holder);
            QLayout* parent = row ? ParentLayout(row) : nullptr;
            if (row && parent && row->direction() == QBoxLayout::LeftToRight) {
                parent->takeAt(parent->indexOf(row));
                bar.addLayout(row);
                continue;
            }
            if (holder)
                holder->removeWidget(child);
            loose.push_back(child);
        }
        if (loose.empty())
            return;
        std::ranges::sort(loose, {}, [](const QWidget* button) { return button->x(); });
        bar.addStretch(1);
        for (QWidget* button : loose)
            bar.addWidget(button);
        bar.addStretch(1);
    }

    // A content without a layout ends below its lowest control that still lies in it.
    static void TrimToControls(QWidget& content) {
        int bottom = 0;
        for (const QWidget* child : content.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isHidden())
                bottom = std::max(bottom, child->geometry().bottom() + 1);
        const int margin = content.style()->pixelMetric(QStyle::PM_LayoutBottomMargin);
        content.setFixedSize(content.width(), std::min(content.height(), bottom + margin));
    }

    QWidget& window_;
    QScrollArea* scroll_ = nullptr;
    QBoxLayout* bar_ = nullptr;  // the row of closing buttons below the scroll area, if any
    bool pending_ = false;  // until the window manager has framed the window
    bool fitting_ = false;
    std::optional<WindowPlace> defaultPlace_;  // worked out when the window is first shown
    bool userMoved_ = false;  // since the window was shown
    bool displaced_ = false;  // kept from its place by the edge of the area
    std::vector<QPoint> requested_;  // client positions asked for and not yet reported
};

}  // namespace

QRect FitWindowToArea(const QRect& client, const QMargins& frame, const QRect& area) {
    const QRect outer = client.marginsAdded(frame);
    const int width = std::min(outer.width(), area.width());
    const int height = std::min(outer.height(), area.height());
    const int left = std::clamp(outer.left(), area.left(), area.left() + area.width() - width);
    const int top = std::clamp(outer.top(), area.top(), area.top() + area.height() - height);
    return QRect(left, top, width, height).marginsRemoved(frame);
}

QRect FitArea(const QWidget& window) {
    if (!g_testArea.isEmpty())
        return g_testArea;
    const QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    if (!screen)
        screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect(0, 0, 1024, 768);
    QRect area = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    if (ratio != std::floor(ratio))
        area.adjust(0, 0, -1, -1);
    return area;
}

void SetFitAreaForTesting(const QRect& area) { g_testArea = area; }

void SetWindowPlace(QWidget& window, WindowPlace place) {
    window.setProperty(kPlaceProperty, static_cast<int>(place));
}

namespace {
WindowFitter* FitterOf(const QWidget& window) {
    return static_cast<WindowFitter*>(
        window.findChild<QObject*>(QLatin1String(kFitterName), Qt::FindDirectChildrenOnly));
}
}  // namespace

void FitToScreen(QWidget& window) {
    if (!FitterOf(window))
        new WindowFitter(window);
}

bool IsScrolledToFit(const QWidget& window) {
    const WindowFitter* fitter = FitterOf(window);
    return fitter && fitter->scrolled();
}

}  // namespace platform::controls

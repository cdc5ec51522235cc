#pragma once
// Editors that float over the cells of a grid. A text box covers its cell; a drop-down
// list takes the cell's left, top and width and keeps its own height. The editors are
// children of the grid's viewport, so they clip with the cells, and whenever the cells
// move (the grid scrolls or is resized, a column or row changes its size) every editor
// that is shown is laid over its cell again.
//
// An editor lives only over its cell while that cell is in view. With the window's
// actions set (setActions), the open editor is committed, as Enter would, before the grid
// acts on a key (the grid's own, or one the editor leaves to the grid) and when a mouse
// press lands on no cell (a fixed cell, the area past the last row or column); a refused
// value stops the key or the press. Once its cell leaves the view the editor is committed
// and closed, not inside the scroll or resize that moved the cell but right after it (and
// after the release of a held mouse button), so that a refusal message opens outside
// them, once. Whatever refused a value (a key, a click, a scroll, a command, or several
// of them in one turn of the event loop), the editor comes back over its cell in view,
// with the focus and its text selected (ShowRefused).
// Escape in an editor closes it without storing (a list only while its list part is
// closed). An editor hidden while it has the focus gives the focus to the grid, so keys
// typed afterwards go to the grid.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace platform::controls {

class DeferredStep;
class GridControl;

class FloatingEditors : public QObject {
public:
    // What the window does with its open editor.
    struct Actions {
        // Stores what the editor shows, as Enter would, and closes it. A value the window
        // refuses leaves the editor open, shown again through ShowRefused once the window
        // has said why: false.
        std::function<bool()> commit;
        // Closes the editor without storing what it holds.
        std::function<void()> discard;
    };

    // Belongs to the grid.
    explicit FloatingEditors(GridControl& grid);

    void setActions(Actions actions) { actions_ = std::move(actions); }

    // The parent every editor must have: the grid's viewport.
    QWidget* EditorParent() const;

    // Lays `editor` over cell (row, col) and keeps it there until it is placed again;
    // showing and hiding it are the caller's.
    void PlaceOver(QWidget* editor, int row, int col);

    // Shows `editor` again over cell (row, col) once the window has refused its value and
    // said why: the cell is scrolled into view (it may have left it while the message was
    // up, or before), and the editor gets the focus with its text selected for correction.
    void ShowRefused(QWidget* editor, int row, int col);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QPointer<QWidget> editor;
        int row;
        int col;
    };
    void place(const Placed& placed) const;
    void follow() const;
    // The editor that is shown, or nullptr.
    const Placed* open() const;
    // Whether at least half of the cell shows (or half of what the viewport can hold of it).
    bool inView(const Placed& placed) const;
    // Commits the open editor; false when the window refused its value.
    bool commitOpen();
    // After the cells moved: asks for leftView when the open editor's cell has left the view.
    void keepInView();
    // The open editor's cell is still out of view: the editor is committed.
    void leftView();
    bool onEditorEvent(QWidget* editor, QEvent* event);
    bool onGridKey(QEvent* event);
    bool onPress(const QWidget* area, QEvent* event);

    GridControl& grid_;
    const QList<QWidget*> pressAreas_;  // the grid's, where a press may land on no cell
    std::vector<Placed> placed_;
    Actions actions_;
    DeferredStep* leaveView_;
    bool committing_ = false;
};

}  // namespace platform::controls

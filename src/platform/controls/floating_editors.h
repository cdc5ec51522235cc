#pragma once
// Editors that float over the cells of a grid. A text box covers its cell; a drop-down
// list takes the cell's left, top and width and keeps its own height. The editors are
// children of the grid's viewport, so they clip with the cells, and whenever the cells
// move (the grid scrolls or is resized, a column or row changes its size) every editor
// that is shown is laid over its cell again. An editor hidden while it has the focus gives
// the focus to the grid.
#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace platform::controls {

class GridControl;

class FloatingEditors : public QObject {
public:
    // Belongs to the grid.
    explicit FloatingEditors(GridControl& grid);

    // The parent every editor must have: the grid's viewport.
    QWidget* EditorParent() const;

    // Lays `editor` over cell (row, col) and keeps it there until it is placed again;
    // showing and hiding it are the caller's.
    void PlaceOver(QWidget* editor, int row, int col);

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

    GridControl& grid_;
    std::vector<Placed> placed_;
};

}  // namespace platform::controls

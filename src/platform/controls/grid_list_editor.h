#pragma once
// A drop-down list laid over a grid cell. It tells whether its list part is open, and hands
// Enter and the arrow keys of its closed state to the grid, which decides what they do.
#include <QComboBox>

namespace platform::controls {

class GridListEditor : public QComboBox {
    Q_OBJECT
public:
    explicit GridListEditor(QWidget* parent = nullptr);

    bool isDroppedDown() const { return droppedDown_; }
    void showPopup() override;
    void hidePopup() override;

    // When set, the arrow keys open the list part instead of changing the choice.
    void setArrowsOpenList(bool on) { arrowsOpenList_ = on; }

signals:
    // Enter on the closed list; the key goes no further.
    void EnterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool droppedDown_ = false;
    bool arrowsOpenList_ = false;
};

}  // namespace platform::controls

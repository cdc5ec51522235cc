/*
 * Builds an editor through its maker and hides it before handing ownership to the caller.
 */
#include "print/editor_makers.h"

namespace print {

std::unique_ptr<QDialog> LoadHidden(const EditorMaker& maker) {
    Q_ASSERT(maker);
    std::unique_ptr<QDialog> editor = maker();
    editor->setVisible(false);
    return editor;
}

}  // namespace print

#pragma once
// The event-record list: shows the configuration's event records newest first, lets the
// user remove lines, and on OK writes the remaining records back into the ring, packed.
//
// This window is the example of the convention every window of the program follows:
//   - The constructor builds the controls and ends with an explicit Form_Load, which loads
//     the whole window without showing it: a printer or a test constructs a window
//     hidden and reads it.
//   - Captions and tool tips are numeric language keys in the "tag" and "toolTipTag"
//     properties (config::kTagProperty, kToolTipTagProperty), set where the controls are
//     built. Form_Load first calls config::ApplyFormLanguage, which puts in the texts of
//     those keys and gives every control the language font (family key 20, size key 21),
//     then the OK / Cancel or Close / Help captions (config::SetOkCancelCaptions), then
//     the computed captions: texts with arguments, list items, and the built-in bilingual
//     tables where the program has no language key.
//   - Every control carries the object name of its control and index in the window's
//     description ("Combo1_5", "Label1_2", "Text2_16"; a control without index keeps its
//     plain name, "CommandOK"), so that a printer finds it by that name. Controls and
//     event handlers are private; a printer and the tests read controls by object name
//     or through small read accessors, and drive the window through its controls.
//   - The constructor takes only the records the window edits, the language and the
//     narrow services it needs (prompts, the text codec, the port catalogue, a callback
//     such as the main window's reload); never the application object or the main window.
//   - tests/shell/window_convention_test.cpp loads every window in English and in
//     Chinese and checks the above; a new window adds one line to its table.
#include "config/radio_config.h"

#include <QDialog>

class QListWidget;

namespace config {
struct UiLanguage;
}
namespace platform {
class TextCodec;
}

namespace shell {

class FrmNote : public QDialog {
    Q_OBJECT
public:
    FrmNote(config::EventRecordRing& ring, const config::UiLanguage& language,
            const platform::TextCodec& codec, QWidget* parent = nullptr);

private:
    // Captions, then the list filled from the ring.
    void Form_Load();
    void CommandDel_Click();
    void CommandOK_Click();

    config::EventRecordRing& ring_;
    const config::UiLanguage& language_;
    const platform::TextCodec& codec_;
    QListWidget* List1;
};

}  // namespace shell

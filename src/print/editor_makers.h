#pragma once
// How the sections get the editors whose captions and shown values they print. The shell
// fills each entry with the function its own command uses to open that editor, so the
// printout loads exactly the window the user would see. An editor is built hidden: its
// constructor loads it in full without showing it.
#include <QDialog>
#include <functional>
#include <memory>

namespace print {

using EditorMaker = std::function<std::unique_ptr<QDialog>()>;

struct EditorMakers {
    EditorMaker ChannelEditor;     // FrmCHEdit on the current channel, as the grid's ">>" opens it
    EditorMaker FunctionSettings;  // FrmOption
    EditorMaker Dtmf;              // FrmDTMF
    EditorMaker TwoTone;           // Frm2Tone
    EditorMaker FiveTone;          // Frm5Tone
    EditorMaker AlertSettings;     // FrmAlert
};

// The editor `maker` builds, loaded and hidden; the caller's scope owns it, so it is gone
// when the section ends, also when a failure ends the run.
std::unique_ptr<QDialog> LoadHidden(const EditorMaker& maker);

}  // namespace print

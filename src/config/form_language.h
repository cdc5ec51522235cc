#pragma once
// Putting the interface language onto a window: captions, menu texts, tab texts and tool
// tips by their numeric keys, the language font, and the captions of standard buttons.
// This is the window side of the language look-up in ui_language.h.
//
// How a window carries its keys (set them where the window builds its controls):
//   - The key of a caption sits in the dynamic property "tag" (a number or a numeric
//     text) of the window, a QLabel, a button, a QGroupBox or a QAction:
//         Label1->setProperty("tag", 1301);
//   - A menu item (any QAction, QMenu::menuAction() included) may instead be created
//     with its key as its text, addMenu("1005") or addAction("1005"); the first
//     application moves the key into "tag" and later ones find it there.
//   - The key of a tool tip sits in the dynamic property "toolTipTag" of a widget or a
//     QAction, or is set as the tool-tip text itself (setToolTip("1050")), which the
//     first application moves into "toolTipTag". Tool tips therefore follow every later
//     change of language, as the captions do.
//   - A tab's keys sit in its tab data (QTabBar::setTabData, or QTabWidget::tabBar()):
//     use SetTabKeys. A plain number as tab data is the caption key.
// Keys are numbers above 0 of section "OTHER" of the language file; a control without a
// key, or with "0", an empty or a non-numeric tag, keeps its caption.
//
// How the control types of the program's windows are treated:
//   window            title := text of its tag
//   QLabel            text := text of its tag
//   QAction (menus and tool bars)
//                     text := text of its tag, or of its numeric text moved into the tag;
//                     tool tip := text of its tool-tip key
//   QTabBar (also the bar of a QTabWidget)
//                     every tab: text and tool tip from its tab keys
//   QAbstractButton, QGroupBox
//                     text or title := text of the number its tag starts with
//   any other widget  tool tip := text of its tool-tip key (the number its tool tip
//                     starts with, the first time); labels keep their tool tips
// Every widget of the window, the window included, takes the language font: family from
// key 20, point size from key 21.
#include "config/message_tables.h"
#include "config/ui_language.h"

class QTabBar;
class QWidget;

namespace config {

inline constexpr const char* kTagProperty = "tag";
inline constexpr const char* kToolTipTagProperty = "toolTipTag";

// Applies the current language to the window and everything in it. Whatever cannot be
// applied (no key, no such property) is skipped; nothing is reported.
void ApplyFormLanguage(QWidget* window, const UiLanguage& language);

// Sets the caption key and the tool-tip key (0: none) of tab `index`.
void SetTabKeys(QTabBar* tabs, int index, int captionKey, int toolTipKey = 0);

// The buttons named (objectName) "CommandOK" and "CommandCancel" get the texts of keys
// 101 and 102. Every dialog with OK and Cancel buttons calls this when it loads.
void SetOkCancelCaptions(QWidget* window, const UiLanguage& language);

// Built-in captions of the Close and Help buttons.
inline constexpr BilingualText CloseCaptions{u"&Close", u"关闭(&C)"};
inline constexpr BilingualText HelpCaptions{u"&Help", u"帮助(&H)"};

// The button named "CommandClose" gets CloseCaptions, "CommandHelp" HelpCaptions.
void SetCloseCaption(QWidget* window, const UiLanguage& language);
void SetHelpCaption(QWidget* window, const UiLanguage& language);
void SetCloseHelpCaptions(QWidget* window, const UiLanguage& language);

}  // namespace config

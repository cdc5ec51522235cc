#pragma once
// Qt's own texts (file and printer dialogs, standard buttons, the text boxes' menus)
// in the interface language, from the translations that come with Qt.

namespace platform {

// Makes Qt's own texts speak the interface language `langIndex` (1 English, 2 Chinese;
// any other index is English): loads Qt's Chinese translations from Qt's translations
// folder, or removes them again for English, which is Qt's own language. Windows that
// are open take the change as a language-change event. Returns false when the
// translations are not installed; Qt's texts then stay English.
bool UseQtTranslations(int langIndex);

}  // namespace platform

#pragma once
// New configuration data: the built-in defaults, then the template data file of the
// current model and band from the "Init" folder beside the program.
#include <QString>

namespace config {

struct AppState;

// Clears the radio's kill and stun state and the paste flags, names the document
// "new.dat" (untitled: the next Save asks for a name) with the book file "new.cb", sets
// the defaults with channel 1 at 430 MHz, and then loads the template unless
// NoInitTemplate is set. Afterwards the current and the saved data are equal.
void NewFileData(AppState& state);

// The model template "Init/<ModelCode>_<CurBand>.dat" when it exists (ModelCode used only
// when made of letters and digits): its channels numbered 1..4 are kept unless
// FactoryFresFlag or FactoryInitFlag is set. Otherwise the fixed template
// "Init/319KEN_0.dat" gives every setting but its channels: the document gets channel 1
// at 430 MHz alone. A template that cannot be read leaves the defaults, silently; a
// template's channel file is read as far as it goes.
void LoadInitTemplate(AppState& state);

// Path of the model template, or empty when ModelCode cannot name a file.
QString ModelTemplatePath(const AppState& state);
QString FixedTemplatePath(const AppState& state);

}  // namespace config

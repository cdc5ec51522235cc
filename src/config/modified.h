#pragma once
// Whether the current data differ from the saved copy, asked before New, Open and a
// radio read to offer saving first.
namespace config {

struct AppState;

// True when the current configuration or channel table differs from the saved copy in
// anything the user can edit. Texts compare without their NUL and padding; the slot order
// of the channel table, Version, Band, the DCS high parts the radio encoder rewrites, the
// communication book's numbering and code characters beyond their counted length do not
// count.
bool IsModified(const AppState& state);

}  // namespace config

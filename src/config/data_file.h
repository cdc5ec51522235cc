#pragma once
// The document: a data file holding the configuration as one 13111-byte record, and
// beside it a channel file of 89-byte channel records in slot order. The saved copy
// (SavedConfig with SavedChannelTable) mirrors the data file in memory.
//
// Files are opened for reading only when reading, so no operation ever creates a file it
// was asked to read. A save writes each file beside its target and replaces the target at
// the end; a file is never shortened (records past the new count stay behind).
#include "config/channel_table.h"
#include "config/record_io.h"

#include <QString>

namespace platform {
class Prompts;
class Processes;
}  // namespace platform

namespace config {

struct AppState;
class MainWindowHooks;

inline constexpr int kDataRecordSize = kFileSize<RadioConfig>;         // 13111
inline constexpr int kChannelRecordSize = kFileSize<ChannelRecord>;    // 89
inline constexpr qint64 kV101FileSize = 13107;
inline constexpr qint64 kV100FileSize = 11901;

// The channel file of a data file: the file name's last three characters replaced by
// "fre" (abc.dat → abc.fre), in the same folder. Empty when the file name has fewer than
// three characters.
QString ChannelFileNameOf(const QString& dataFileName);

// The saved copy becomes the current data (Band := CurBand first).
void SnapshotToSaved(AppState& state);

// The current data become the saved copy; CurBand and its band limits follow the saved
// Band.
void RestoreFromSaved(AppState& state);

// New configuration data, then the main window redraws its list.
void NewFile(AppState& state, MainWindowHooks& hooks);

// Writes the current data to CurFileName and its channel file. On success the saved copy
// is taken and IsNewFile cleared. On any failure shows the file error with the path of
// the file that failed and why, and the data stay modified, IsNewFile as it was, and the files on disk as they were. A data file whose
// channel file would be the data file itself (a name ending in "fre") is refused.
bool SaveFile(AppState& state, platform::Prompts& prompts);

// Loads the document at `path`. On success CurFileName := path, the current and saved
// data hold the file's content, IsNewFile := 0 and the main window redraws its list.
// Never ends the program; nothing changes (CurFileName included) when the file
//  - cannot be read or is damaged (file error shown: the path, then which of the two
//    files failed and why),
//  - has no version text and an unknown length (language key 9065 shown),
//  - has a version this program does not accept (the version question; on Yes the older
//    program is started and this one ends through `processes`).
// A damaged file: a record shorter than 13111 bytes, ChannelCount outside 0..758, or a
// channel file shorter than ChannelCount records. Channels numbered outside 1..758 or
// repeated are dropped; a Band outside 0..1 is taken as 0.
bool OpenFile(AppState& state, const QString& path, platform::Prompts& prompts,
              platform::Processes& processes, MainWindowHooks& hooks);

// Reads record 1 of a data file. False when the file cannot be opened or read, or is
// shorter than a record. Never creates the file.
bool ReadDataRecord(const QString& path, RadioConfig& config);

// Reads up to `count` records (held to 0..758) of the channel file of `dataFileName` into
// `table` from slot 0. Returns the number of whole records read, -1 when the channel file
// cannot be opened (0 for count 0 without opening anything).
int ReadChannelFile(const QString& dataFileName, int count, ChannelArray& table);

// Drops from slots 0..count - 1 every channel numbered outside 1..758 or numbered like an
// earlier one, packing the rest in their order. Returns the number kept.
int KeepValidChannels(ChannelArray& table, int count);

}  // namespace config

/*
 * Loads and saves a document made of a data record file and a channel file. The channel file's
 * name is the data file name with its last three characters replaced by "fre". OpenFile reads both
 * through ReadDocument into a LoadedDocument and assigns the state only on success: first the
 * saved copy, then the current one through RestoreFromSaved. SaveFile writes both files through
 * FileReplacement and commits only after both writes succeed. It then snapshots the current state
 * as saved.
 */
#include "config/data_file.h"

#include "config/app_state.h"
#include "config/app_title.h"
#include "config/file_error.h"
#include "config/file_replacement.h"
#include "config/main_window_hooks.h"
#include "config/new_file_data.h"
#include "config/record_io.h"
#include "config/version_table.h"
#include "platform/prompts.h"

#include <QFile>
#include <QFileInfo>
#include <bitset>
#include <memory>

namespace config {
namespace {

void CopySlots(const ChannelArray& from, ChannelArray& to, int count) {
    // Only the first ValidSlotCount(count) slots are copied; the rest of `to` keeps what it held.
    const int n = ValidSlotCount(count);
    std::copy_n(from.begin(), n, to.begin());
}

QString AbsolutePath(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

// A channel file needs a name, and one that is not the data file's own.
bool HasOwnChannelFile(const QString& dataPath) {
    const QString channelPath = ChannelFileNameOf(dataPath);
    // For "radio.fre" the channel name is the same file, so this is false; a file name of under
    // three characters gives no channel name at all.
    return !channelPath.isEmpty() && AbsolutePath(channelPath) != AbsolutePath(dataPath);
}

// A document read from disk, not yet taken into the state.
struct LoadedDocument {
    RadioConfig config;
    // The braces zero the slots that the channel file does not fill.
    ChannelArray channels{};
};

enum class ReadOutcome { Loaded, Failed, Refused };

struct ReadResult {
    ReadOutcome outcome;
    FileProblem problem{};  // why, when Failed
};

ReadResult Failed(DocumentFile file, FileFault fault) {
    return {ReadOutcome::Failed, {file, fault}};
}

// Reads the data file and its channel file into `doc`, asking the version question where
// needed. Shows the messages of a refused file; the caller reports a failed one.
ReadResult ReadDocument(AppState& state, const QString& path, LoadedDocument& doc,
                        platform::Prompts& prompts, platform::Processes& processes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failed(DocumentFile::Data, ReadFault(path));
    // The size is taken before reading; for files without version text it alone tells V101 from
    // V100.
    const qint64 size = file.size();
    QByteArray record = file.read(kDataRecordSize);
    if (file.error() != QFileDevice::NoError)
        return Failed(DocumentFile::Data, ReadFault(path));
    file.close();

    QString version = QString::fromLatin1(record.left(4));
    const bool versionInFile = record.size() >= 4 && IsVersionText(version);
    if (!versionInFile) {
        if (size == kV101FileSize) {
            version = QStringLiteral("V101");
        } else if (size == kV100FileSize) {
            version = QStringLiteral("V100");
        } else {
            prompts.messageBox(Lang(state.Language, 9065), kAppTitle.toString(),
                               platform::Buttons::Ok, platform::Icon::None);
            return {ReadOutcome::Refused};
        }
    }
    const QString program = QString::fromLatin1(kProgramVersion);
    // A file of a version this program does not pair with is refused whatever the answer; Yes only
    // starts the older program.
    if (!IsVersionPair(state.Versions, program, version)) {
        const platform::Answer answer =
            prompts.messageBox(VersionMessage(state.Language, program, version, 1),
                               kAppTitle.toString(), platform::Buttons::YesNo,
                               platform::Icon::None);
        if (answer == platform::Answer::Yes)
            RunOlderProgram(state.Versions, state.Language, prompts, processes, version);
        return {ReadOutcome::Refused};
    }
    // Older files are shorter than the record and are read with its layout, the missing
    // end as zeros; a file that names its version must hold the whole record.
    if (versionInFile && record.size() < kDataRecordSize)
        return Failed(DocumentFile::Data, FileFault::TooShort);
    // Zero padding gives short older files the full layout before decoding. Every file read is
    // then stamped with this program's version, whatever version it was read as.
    record.resize(kDataRecordSize, '\0');
    FromFileBytes(record, doc.config);
    doc.config.Version.assign(kProgramVersion);

    // The count from the record is checked before any channel read; with a count of 0 no channel
    // file is needed.
    const int count = doc.config.ChannelCount;
    if (count < 0 || count > kMaxChannels)
        return Failed(DocumentFile::Data, FileFault::Damaged);
    if (count > 0) {
        if (!HasOwnChannelFile(path))
            return Failed(DocumentFile::Data, FileFault::NoChannelFileName);
        const int read = ReadChannelFile(path, count, doc.channels);
        if (read < 0)
            return Failed(DocumentFile::Channel, ReadFault(ChannelFileNameOf(path)));
        if (read < count)
            return Failed(DocumentFile::Channel, FileFault::TooShort);
    }
    // KeepValidChannels may drop slots, so ChannelCount becomes the number kept, not the number
    // read.
    doc.config.ChannelCount = static_cast<int16_t>(KeepValidChannels(doc.channels, count));
    if (doc.config.Band != 0 && doc.config.Band != 1)
        doc.config.Band = 0;
    return {ReadOutcome::Loaded};
}

}  // namespace

QString ChannelFileNameOf(const QString& dataFileName) {
    const QString name = QFileInfo(dataFileName).fileName();
    if (name.size() < 3)
        return QString();
    return dataFileName.left(dataFileName.size() - 3) + QStringLiteral("fre");
}

void SnapshotToSaved(AppState& state) {
    // Band is written into CurConfig before the copy so the saved record carries the current band.
    state.CurConfig.Band = state.CurBand;
    state.SavedConfig = state.CurConfig;
    CopySlots(state.ChannelTable, state.SavedChannelTable, state.CurConfig.ChannelCount);
}

void RestoreFromSaved(AppState& state) {
    state.CurConfig = state.SavedConfig;
    state.CurBand = state.CurConfig.Band;
    // The range descriptions are refreshed here because CurBand has just changed.
    SetRangeDescriptions(state.Ranges, state.CurBand);
    CopySlots(state.SavedChannelTable, state.ChannelTable, state.CurConfig.ChannelCount);
}

void NewFile(AppState& state, MainWindowHooks& hooks) {
    NewFileData(state);
    hooks.ReShowListByData();
}

bool SaveFile(AppState& state, platform::Prompts& prompts) {
    const QString dataPath = state.CurFileName;
    if (!HasOwnChannelFile(dataPath)) {
        ShowFileError(prompts, state.Language, dataPath,
                      {DocumentFile::Data, FileFault::NoChannelFileName});
        return false;
    }

    RadioConfig toSave = state.CurConfig;
    toSave.Band = state.CurBand;
    toSave.Version.assign(kProgramVersion);  // what this program writes, always readable again
    const int count = ValidSlotCount(toSave.ChannelCount);
    QByteArray channelBytes;
    channelBytes.reserve(count * kChannelRecordSize);
    for (int i = 0; i < count; ++i)
        channelBytes += ToFileBytes(state.ChannelTable[static_cast<std::size_t>(i)]);

    FileReplacement dataFile(dataPath);
    FileReplacement channelFile(ChannelFileNameOf(dataPath));
    const auto report = [&](const FileReplacement& file) {
        // Both files have the same type, so the failing one is told apart by its address.
        const DocumentFile kind = &file == &dataFile ? DocumentFile::Data : DocumentFile::Channel;
        ShowFileError(prompts, state.Language, file.path(), {kind, file.fault()});
        return false;
    };
    // Both files are written before either is committed, so no commit is attempted when a write
    // fails; each loop returns at its first failure.
    for (auto [file, bytes] : {std::pair{&dataFile, ToFileBytes(toSave)},
                               std::pair{&channelFile, channelBytes}}) {
        if (!file->write(bytes))
            return report(*file);
    }
    for (FileReplacement* file : {&dataFile, &channelFile}) {
        if (!file->commit())
            return report(*file);
    }
    // Only after both commits does the state count as saved.
    SnapshotToSaved(state);
    state.IsNewFile = 0;
    return true;
}

bool OpenFile(AppState& state, const QString& path, platform::Prompts& prompts,
              platform::Processes& processes, MainWindowHooks& hooks) {
    auto doc = std::make_unique<LoadedDocument>();
    const ReadResult read = ReadDocument(state, path, *doc, prompts, processes);
    switch (read.outcome) {
    case ReadOutcome::Failed:
        ShowFileError(prompts, state.Language, path, read.problem);
        return false;
    case ReadOutcome::Refused:
        return false;
    case ReadOutcome::Loaded:
        break;
    }
    // This function assigns to `state` only after a Loaded outcome. The document goes to the saved
    // copy first, and RestoreFromSaved copies it into the current one.
    state.SavedConfig = doc->config;
    CopySlots(doc->channels, state.SavedChannelTable, doc->config.ChannelCount);
    RestoreFromSaved(state);
    state.CurFileName = path;
    hooks.ReShowListByData();
    state.IsNewFile = 0;
    return true;
}

bool ReadDataRecord(const QString& path, RadioConfig& config) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray record = file.read(kDataRecordSize);
    // Unlike ReadDocument, there is no zero padding: a short record is passed as read, and
    // FromFileBytes's result decides.
    return file.error() == QFileDevice::NoError && FromFileBytes(record, config);
}

int ReadChannelFile(const QString& dataFileName, int count, ChannelArray& table) {
    const int wanted = ValidSlotCount(count);
    if (wanted == 0)
        return 0;
    QFile file(ChannelFileNameOf(dataFileName));
    // An empty channel name gives -1, the same as an unopenable file.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.read(static_cast<qint64>(wanted) * kChannelRecordSize);
    if (file.error() != QFileDevice::NoError)
        return -1;
    // A trailing partial record is ignored: two and a half records' worth of bytes gives 2. Fewer
    // than `count` is returned as is for the caller to judge, and slots past those read keep their
    // contents.
    const int whole = static_cast<int>(bytes.size() / kChannelRecordSize);
    for (int i = 0; i < whole; ++i) {
        FromFileBytes(QByteArrayView(bytes).sliced(static_cast<qsizetype>(i) * kChannelRecordSize),
                      table[static_cast<std::size_t>(i)]);
    }
    return whole;
}

int KeepValidChannels(ChannelArray& table, int count) {
    // Keeps the first slot with each Number in 1..kMaxChannels and moves it down over the dropped
    // ones. Numbers 3, 0, 3, 5 keep 3 and 5 and return 2. Slots after the kept ones are not
    // cleared.
    std::bitset<kMaxChannels + 1> seen;
    int kept = 0;
    for (int i = 0; i < ValidSlotCount(count); ++i) {
        const int number = table[static_cast<std::size_t>(i)].Number;
        if (number < 1 || number > kMaxChannels || seen[static_cast<std::size_t>(number)])
            continue;
        seen[static_cast<std::size_t>(number)] = true;
        if (kept != i)
            table[static_cast<std::size_t>(kept)] = table[static_cast<std::size_t>(i)];
        ++kept;
    }
    return kept;
}

}  // namespace config

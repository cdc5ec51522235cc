#include "config/new_file_data.h"

#include "config/app_state.h"
#include "config/code_text.h"
#include "config/data_file.h"
#include "config/defaults.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>

namespace config {
namespace {

constexpr int kTemplateKeepsUpTo = 4;  // channels 1..4 of a template stay on New

QString InitFolder(const AppState& state) {
    return state.Language.ProgramDir + QStringLiteral("/Init/");
}

// Letters and digits only: the model text comes from the radio and must not steer the
// path anywhere else.
bool IsSafeModelCode(const QString& code) {
    return !code.isEmpty() &&
           std::all_of(code.begin(), code.end(), [](QChar c) {
               return c.unicode() < 128 && c.isLetterOrNumber();
           });
}

// Reads the template into the saved copy. False, with nothing changed, when its record
// cannot be read.
bool ReadTemplate(AppState& state, const QString& path) {
    auto config = std::make_unique<RadioConfig>();
    if (!ReadDataRecord(path, *config) || config->ChannelCount < 0 ||
        config->ChannelCount > kMaxChannels)
        return false;
    config->Band = state.CurBand;  // the template's own band value is not used
    state.SavedConfig = *config;
    const int read = std::max(0, ReadChannelFile(path, config->ChannelCount, state.SavedChannelTable));
    state.SavedConfig.ChannelCount = static_cast<int16_t>(KeepValidChannels(state.SavedChannelTable, read));
    return true;
}

// Keeps the saved channels numbered up to 4, packed in their stored order.
void KeepFirstChannels(AppState& state) {
    ChannelArray& table = state.SavedChannelTable;
    const auto end = std::stable_partition(
        table.begin(), table.begin() + state.SavedConfig.ChannelCount,
        [](const ChannelRecord& r) { return r.Number <= kTemplateKeepsUpTo; });
    state.SavedConfig.ChannelCount = static_cast<int16_t>(end - table.begin());
}

}  // namespace

QString ModelTemplatePath(const AppState& state) {
    const QString code = CutAtNul(state.ModelCode);
    if (!IsSafeModelCode(code))
        return QString();
    return InitFolder(state) + code + u'_' + QString::number(state.CurBand) + QStringLiteral(".dat");
}

QString FixedTemplatePath(const AppState& state) {
    return InitFolder(state) + QStringLiteral("319KEN_0.dat");
}

void NewFileData(AppState& state) {
    state.RadioKilled = 0;
    state.RadioStunned = 0;
    state.GridPasteReady = 0;
    state.IsNewFile = -1;
    state.CurFileName = QStringLiteral("new.dat");
    state.CurBookFileName = QStringLiteral("new.cb");
    SetConfigDefaults(state.CurConfig);
    state.CurConfig.ChannelCount = 0;
    SetFreqListDefaults(state.CurConfig);
    AddDefaultChannel1(state);
    if (state.NoInitTemplate == 0)
        LoadInitTemplate(state);
}

void LoadInitTemplate(AppState& state) {
    const QString modelPath = ModelTemplatePath(state);
    if (!modelPath.isEmpty() && QFileInfo(modelPath).isFile()) {
        if (!ReadTemplate(state, modelPath)) {
            SnapshotToSaved(state);
            return;
        }
        if (state.FactoryFresFlag == 0 && state.FactoryInitFlag == 0)
            KeepFirstChannels(state);
        RestoreFromSaved(state);
        return;
    }
    if (!ReadTemplate(state, FixedTemplatePath(state))) {
        SnapshotToSaved(state);
        return;
    }
    RestoreFromSaved(state);
    state.CurConfig.ChannelCount = 0;
    AddDefaultChannel1(state);
    SnapshotToSaved(state);
}

}  // namespace config

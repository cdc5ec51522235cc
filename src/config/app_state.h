#pragma once
// Program-lifetime state of the configuration data, owned by the one application object
// and passed by reference; every test builds a fresh one. Large (two configurations and
// two channel tables): create it on the heap.
#include "config/band_limits.h"
#include "config/channel_table.h"
#include "config/feature_switches.h"
#include "config/grid_edit_state.h"
#include "config/hyper_channels.h"
#include "config/radio_config.h"
#include "config/ui_language.h"
#include "config/version_table.h"

#include <QString>
#include <cstdint>

namespace config {

struct AppState {
    // The configuration being edited and transferred, and the data file's image of it
    // as last saved or loaded. Everything starts zeroed; start-up runs New.
    RadioConfig CurConfig;
    RadioConfig SavedConfig;
    // Working copy of the signalling block for the 2-tone and 5-tone editors.
    SignalRecord SignalWork;

    // Normal channels; the valid slots are CurConfig.ChannelCount and
    // SavedConfig.ChannelCount respectively.
    ChannelArray ChannelTable{};
    ChannelArray SavedChannelTable{};
    ChannelRecord EditChannel;       // the single-channel editor's record
    ChannelRecord ChannelClipboard;  // InUse 1 when it holds a copied or cut channel

    int16_t CurChannelSet = ChannelSet::Normal;
    GridEditState Edit;  // the grid cell being edited and its channel number
    int16_t CurBand = 0;  // band variant of the document, 0 or 1

    RangeTables Ranges;  // ranges of CurBand, rebuilt with every band change
    HyperRanges Hyper;
    ViewFlags Views;

    UiLanguage Language;  // also holds the program folder

    // The document.
    QString CurFileName;      // data file path; "new.dat" after New
    QString CurBookFileName;  // communication-book file; "new.cb" after New
    int16_t IsNewFile = 0;    // -1 while the next Save must ask for a name

    // New data and the templates it comes from.
    QString ModelCode = QStringLiteral("319KEN");  // the model text of the last identification
    int16_t NoInitTemplate = 0;   // non-zero: New keeps the built-in defaults
    int16_t FactoryInitFlag = 0;  // -1 while the initialise command runs New
    int16_t FactoryFresFlag = 0;  // "FactoryFres" of mysetup.ini: templates keep every channel
    int16_t RadioKilled = 0;
    int16_t RadioStunned = 0;
    int16_t GridPasteReady = 0;  // the channel grid's: a copy or cut since New allows the paste

    // From Version.ini, filled once at start-up; until then the built-in table.
    VersionTable Versions = BuiltInVersionTable();

    // The model's name as shown (tree root, captions).
    QString ModelDisplayName = QStringLiteral("ZT319KE");
};

}  // namespace config

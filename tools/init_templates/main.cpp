// Writes the Init templates "<model>_<band>.dat" with their channel files: the built-in
// defaults of each band variant with a few channels inside its transmit ranges, the same
// for every model code named on the command line. The build names the program's own code
// ("319KEN") and the model text the radio reports ("WM319KE"), so New gives the same
// document before and after the radio has identified itself.
#include "config/app_state.h"
#include "config/data_file.h"
#include "config/defaults.h"
#include "config/new_file_data.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <memory>

namespace {

// Any message means the template could not be written: print it for the build log.
class BuildLogPrompts : public platform::Prompts {
public:
    platform::Answer messageBox(const QString& text, const QString&, platform::Buttons,
                                platform::Icon) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return platform::Answer::Ok;
    }
    std::optional<QString> openFileName(const platform::FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFileName(const platform::FileDialogRequest&) override { return {}; }
    int runModal(QDialog&) override { return 0; }
};

struct TemplateChannel {
    int number;
    const char* rxMHz;
};

// Band 0 transmits on 136-174 and 400-490 MHz, band 1 on 144-146 and 430-440 MHz.
constexpr TemplateChannel kBand0[] = {
    {1, "145.5"}, {2, "435"}, {3, "150"}, {4, "446.025"}, {5, "162.55"}, {6, "460"},
};
constexpr TemplateChannel kBand1[] = {
    {1, "145.5"}, {2, "433.5"}, {3, "144.8"}, {4, "438.5"}, {5, "145.8"}, {6, "439"},
};

template <std::size_t N>
bool WriteTemplate(const QString& folder, const QString& modelCode, int band,
                   const TemplateChannel (&channels)[N]) {
    auto state = std::make_unique<config::AppState>();
    config::InitHyperRanges(state->Hyper);
    state->CurBand = static_cast<int16_t>(band);
    config::SetRangeDescriptions(state->Ranges, band);
    state->CurConfig.Version.assign(config::kProgramVersion);
    state->NoInitTemplate = 1;
    config::NewFileData(*state);

    state->CurConfig.ChannelCount = 0;
    for (const TemplateChannel& c : channels)
        config::AddChannel(*state, c.number, QString::fromLatin1(c.rxMHz), 0, 0);

    state->CurFileName = folder + QStringLiteral("/%1_%2.dat").arg(modelCode, QString::number(band));
    // Start from empty files: a file is never shortened by a save.
    QFile::remove(state->CurFileName);
    QFile::remove(config::ChannelFileNameOf(state->CurFileName));
    BuildLogPrompts prompts;
    return config::SaveFile(*state, prompts);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_init_templates <Init folder> <model code>...\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder))
        return 1;
    for (int i = 2; i < argc; ++i) {
        const QString model = QString::fromLocal8Bit(argv[i]);
        if (!WriteTemplate(folder, model, 0, kBand0) || !WriteTemplate(folder, model, 1, kBand1))
            return 1;
    }
    return 0;
}

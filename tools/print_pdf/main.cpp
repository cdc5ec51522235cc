// print_pdf --out F.pdf [--data F.dat] [--lang 1|2] [--sections all|0,3,...] [--model CODE]
//           [--date T] [--time T] [--paper A4|Letter|A5|Legal] [--landscape]
//
// Prints a document to a PDF file through the program's own print run and host printer,
// with the printer dialog answered OK and every message written to stderr. The program is
// started as StartUp starts it, on a temporary copy of the built program folder, so the
// only file written is the PDF. Exits 0 when the run printed, 1 otherwise.
#include "config/app_state.h"
#include "config/data_file.h"
#include "config/main_window_hooks.h"
#include "config/ui_language.h"
#include "platform/host_printer.h"
#include "platform/port_catalogue.h"
#include "platform/processes.h"
#include "platform/prompts.h"
#include "platform/system_facts.h"
#include "platform/user_settings.h"
#include "print/print_run.h"
#include "shell/print_wiring.h"
#include "shell/shell_app.h"
#include "shell/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

namespace {

// Messages go to stderr; the printer dialog is answered OK, every other question Cancel.
class StderrPrompts : public platform::Prompts {
public:
    // The title and text go to stderr, and every message box is answered Ok, whatever buttons it
    // offers.
    platform::Answer messageBox(const QString& text, const QString& title, platform::Buttons,
                                platform::Icon) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return platform::Answer::Ok;
    }
    // File dialogs return no name and modal dialogs return 0, so every other question is declined.
    std::optional<QString> openFileName(const platform::FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFileName(const platform::FileDialogRequest&) override { return {}; }
    int runModal(QDialog&) override { return 0; }
    // The printer dialog is answered Ok without changing the printer, so the PDF settings that
    // main puts on the device stay in force.
    platform::Answer showPrinter(platform::Printer&, platform::PrinterDialog) override {
        return platform::Answer::Ok;
    }
};

// The host's facts, with the date and time of the command line where given.
class ToolFacts : public platform::HostSystemFacts {
public:
    QString date, time;
    // An empty command-line value falls back to the host's own date or time.
    QString shortDate() const override { return date.isEmpty() ? HostSystemFacts::shortDate() : date; }
    QString shortTime() const override { return time.isEmpty() ? HostSystemFacts::shortTime() : time; }
};

// No main window: nothing to redraw.
class NoWindow : public config::MainWindowHooks {
public:
    // With no main window, both redraw hooks do nothing.
    void ReShowListByData() override {}
    void ReShowGrid(int16_t, int16_t, int16_t) override {}
};

// The name must exactly match QPageSize::key of one of the four sizes, case included. "A4"
// matches, while "a4" gives nullopt and the run fails.
std::optional<QPageSize::PageSizeId> PaperOf(const QString& name) {
    for (const QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter, QPageSize::A5, QPageSize::Legal})
        if (name == QPageSize::key(id))
            return id;
    return std::nullopt;
}

// Only plain files at the top level are copied, and subfolders are not. QFile::copy does not
// overwrite an existing file, so a name already in `to` fails the whole copy.
bool CopyFolder(const QString& from, const QString& to) {
    if (!QDir().mkpath(to))
        return false;
    for (const QString& name : QDir(from).entryList(QDir::Files))
        if (!QFile::copy(from + u'/' + name, to + u'/' + name))
            return false;
    return true;
}

// The program folder laid out as the build lays it out: language/ and Init/ in V200,
// Version.ini beside it.
std::optional<QString> CopyProgramFolder(const QTemporaryDir& root) {
    const QString source = QStringLiteral(ZT_PROGRAM_DIR);
    const QString target = root.path() + QStringLiteral("/V200");
    for (const char* folder : {"language", "Init"})
        if (!CopyFolder(source + u'/' + QLatin1String(folder), target + u'/' + QLatin1String(folder)))
            return std::nullopt;
    // The result of this copy is ignored, so a missing Version.ini does not stop the run.
    QFile::copy(source + QStringLiteral("/../Version.ini"), root.path() + QStringLiteral("/Version.ini"));
    return target;
}

std::optional<print::PrintSelection> SelectionOf(const QString& sections) {
    print::PrintSelection selection;
    if (sections == QLatin1String("all")) {
        selection.Flags.fill(1);
        return selection;
    }
    // Empty parts are skipped and each part is trimmed, so "0, ,3" sets flags 0 and 3. Any part
    // that is not a number, or that lies outside [0, kSelectionFlags), rejects the whole list.
    for (const QString& item : sections.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int flag = item.trimmed().toInt(&ok);
        if (!ok || flag < 0 || flag >= print::kSelectionFlags)
            return std::nullopt;
        selection.Flags[flag] = 1;
    }
    return selection;
}

int Fail(const QString& message) {
    std::fprintf(stderr, "print_pdf: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // With no display and no platform chosen, Qt runs offscreen, so the tool works on a headless
    // build machine.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints a document to PDF as the program prints it."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The PDF to write."), QStringLiteral("F.pdf"));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("The data file (default: new data)."), QStringLiteral("F.dat"));
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("1 English, 2 Chinese."), QStringLiteral("1|2"));
    const QCommandLineOption sections(QStringLiteral("sections"), QStringLiteral("Flags to print."), QStringLiteral("all|0,3,..."), QStringLiteral("all"));
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("The model code."), QStringLiteral("CODE"));
    const QCommandLineOption date(QStringLiteral("date"), QStringLiteral("The date in the header."), QStringLiteral("T"));
    const QCommandLineOption time(QStringLiteral("time"), QStringLiteral("The time in the header."), QStringLiteral("T"));
    const QCommandLineOption paper(QStringLiteral("paper"), QStringLiteral("The paper."), QStringLiteral("A4|Letter|A5|Legal"), QStringLiteral("A4"));
    const QCommandLineOption landscape(QStringLiteral("landscape"), QStringLiteral("Landscape pages."));
    parser.addOptions({out, data, lang, sections, model, date, time, paper, landscape});
    // process() prints help or an error for an unknown option and ends the program without going
    // on.
    parser.process(application);

    if (!parser.isSet(out))
        return Fail(QStringLiteral("--out is required."));
    // The options are all checked before anything is copied, so bad arguments leave no temporary
    // folder work behind.
    const std::optional<print::PrintSelection> selection = SelectionOf(parser.value(sections));
    if (!selection)
        return Fail(QStringLiteral("--sections takes \"all\" or flags 0 to 9 separated by commas."));
    const std::optional<QPageSize::PageSizeId> paperSize = PaperOf(parser.value(paper));
    if (!paperSize)
        return Fail(QStringLiteral("--paper takes A4, Letter, A5 or Legal."));

    QTemporaryDir root;
    // If the temporary folder could not be made, nothing is copied and the run fails below.
    const std::optional<QString> programDir = root.isValid() ? CopyProgramFolder(root) : std::nullopt;
    if (!programDir)
        return Fail(QStringLiteral("cannot copy the program folder %1 (build the program first).")
                        .arg(QStringLiteral(ZT_PROGRAM_DIR)));

    ToolFacts facts;
    facts.date = parser.value(date);
    facts.time = parser.value(time);
    StderrPrompts prompts;
    platform::MemoryUserSettings userSettings;
    platform::HostProcesses processes;
    // The port catalogue file sits in the temporary root, so the only file written outside it is
    // the PDF.
    platform::HostPortCatalogue ports(root.path() + QStringLiteral("/ports.ini"));
    platform::HostPrinter printer;
    shell::ShellApp app(*programDir, {facts, prompts, userSettings, processes, ports, printer});
    if (!shell::StartUp(app))
        return Fail(QStringLiteral("the program did not start."));

    config::AppState& state = *app.State;
    NoWindow window;
    // The language is set after StartUp, so it replaces the one StartUp chose. A value that is not
    // a number reads as 0 and is rejected.
    if (parser.isSet(lang)) {
        const int index = parser.value(lang).toInt();
        if (index != config::kLangEnglish && index != config::kLangChinese)
            return Fail(QStringLiteral("--lang takes 1 or 2."));
        config::SetLanguage(state.Language, static_cast<int16_t>(index));
    }
    // Without --data, the document is the one StartUp left.
    if (parser.isSet(data) && !config::OpenFile(state, parser.value(data), prompts, processes, window))
        return Fail(QStringLiteral("cannot open %1.").arg(parser.value(data)));
    // The model code is set after the file is opened, so the command-line code is the one in place
    // when printing.
    if (parser.isSet(model))
        state.ModelCode = parser.value(model);

    // The host printer's device is set up for PDF here. The printer dialog is answered Ok later
    // without touching it, so these settings are the ones printed with.
    QPrinter& device = printer.device();
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(parser.value(out));
    device.setPageSize(QPageSize(*paperSize));
    device.setPageOrientation(parser.isSet(landscape) ? QPageLayout::Landscape : QPageLayout::Portrait);

    // PrintSelected is run on a copy of the selection. Its PrintDone flag decides the exit code: 0
    // when printed, 1 otherwise.
    print::PrintSelection run = *selection;
    print::PrintSelected(run, platform::PrinterDialog::Print, shell::PrintContextOf(app, window));
    return run.PrintDone ? 0 : 1;
}

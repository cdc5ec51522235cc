/*
 * Sets up a complete link session: a temporary program folder with the language files, fresh state
 * and link data, a simulated radio on a port, and a comm engine wired to the fixture's doubles.
 * read, write and readInfo each open the port in their mode, start a program session and drive the
 * clock until the session is idle again; each finished exchange is recorded and then committed to
 * the state through the shell's commit step.
 */
#include "support/link_fixture.h"

#include "config/band_limits.h"
#include "config/feature_switches.h"
#include "config/hyper_channels.h"
#include "config/ui_language.h"
#include "shell/radio_commands.h"

#include <QDir>
#include <QFile>

namespace testing_support {

void ScriptedPassWord::ask(radiolink::LinkSession& session) {
    ++asked;
    session.PassWordEntered = 0;
    // Each call takes one scripted answer: an empty optional leaves PassWordEntered at 0, while
    // typed text sets it to -1 and stores the text.
    if (answers.empty())
        return;
    const std::optional<QString> typed = answers.front();
    answers.pop_front();
    if (typed) {
        session.PassWordEntered = -1;
        session.LastPassWord = *typed;
    }
}

LinkFixture::LinkFixture()
    : state(std::make_unique<config::AppState>()), comm(std::make_unique<radiolink::CommData>()) {
    QDir().mkpath(dir_.path() + QStringLiteral("/language"));
    for (const char* name : {"english.ini", "chinese.ini", "mysetup.ini"})
        QFile::copy(QStringLiteral(ZT_SOURCE_DIR "/data/language/") + QLatin1String(name),
                    dir_.path() + QStringLiteral("/language/") + QLatin1String(name));
    // QFile::copy keeps the source file's permissions, so owner read and write are set on the
    // copied mysetup.ini.
    QFile::setPermissions(mysetup(), QFile::ReadOwner | QFile::WriteOwner);
    state->Language.ProgramDir = dir_.path();
    config::SetRangeDescriptions(state->Ranges, 0);
    config::InitHyperRanges(state->Hyper);
    config::InitViewFlags(state->Views);
    comm->RadioVersion = QStringLiteral("V200");

    port.attach(QStringLiteral("/dev/sim-radio"), &radio);
    ports.list = {{1, QStringLiteral("/dev/sim-radio")}};
    session.Port = {1, 0, 1};
    prompts.acknowledgeOkBoxes();

    engine = std::make_unique<radiolink::CommEngine>(
        *state, *comm, session,
        radiolink::LinkServices{port, ports, timer, prompts, facts, text, password,
                                exchangeEnded(prompts)});
}

LinkFixture::~LinkFixture() = default;

std::function<void(const radiolink::ExchangeReport&)> LinkFixture::exchangeEnded(
    platform::Prompts& shownWith) {
    // The lambda holds this, so it must not outlive the fixture; the report is stored before it is
    // committed.
    return [this, &shownWith](const radiolink::ExchangeReport& report) {
        reports.push_back(report);
        shell::CommitExchange({*state, *comm, shownWith, processes, mainWindow, showEmbeddedInfo},
                              report);
    };
}

QString LinkFixture::lang(int key) const { return config::Lang(state->Language, key); }

void LinkFixture::finish() {
    clock.runUntil([this] { return session.CommMode == radiolink::ModeIdle; });
}

bool LinkFixture::start(int32_t mode) {
    session.CommMode = mode;
    if (!engine->OpenCommPort()) {
        // A failed open puts the mode back to idle, so no mode is left set without an exchange
        // running.
        session.CommMode = radiolink::ModeIdle;
        return false;
    }
    return true;
}

bool LinkFixture::read() {
    if (!start(radiolink::ModeRead))
        return false;
    engine->PrepareRead();
    engine->attachProgress(&progress);
    engine->StartProgramSession();
    finish();
    return true;
}

bool LinkFixture::write() {
    if (!start(radiolink::ModeWrite))
        return false;
    if (!engine->PrepareWrite()) {
        // The port is already open here, so a refused write preparation abandons the exchange.
        engine->AbandonExchange();
        return false;
    }
    engine->attachProgress(&progress);
    engine->StartProgramSession();
    finish();
    return true;
}

bool LinkFixture::readInfo() {
    if (!start(radiolink::ModeInfo))
        return false;
    radiolink::InitCommData(comm->Image);
    engine->StartProgramSession();
    finish();
    return true;
}

}  // namespace testing_support

#include "shell/radio_commands.h"

#include "config/app_state.h"
#include "config/app_title.h"
#include "config/message_tables.h"
#include "platform/prompts.h"
#include "shell/file_commands.h"

namespace shell {

using radiolink::OperationMode;

bool RadioCommands::Open(OperationMode mode) {
    link_.SetCommMode(mode);
    if (link_.OpenCommPort())
        return true;
    link_.SetCommMode(radiolink::ModeIdle);
    return false;
}

bool RadioCommands::Confirmed(const QString& question) {
    if (prompts_.messageBox(question, config::kAppTitle.toString(), platform::Buttons::OkCancel,
                            platform::Icon::Question) == platform::Answer::Ok)
        return true;
    link_.AbandonExchange();
    return false;
}

void RadioCommands::mnuProRead_Click() {
    // No and Cancel go on: the read confirmation still lets the user keep the data.
    if (files_.OfferSaveFirst() == FileCommands::SaveFirst::NotSaved)
        return;
    if (!Open(radiolink::ModeRead))
        return;
    if (!Confirmed(config::MsgReadConfirm.text(state_.Language.LangIndex)))
        return;
    link_.PrepareRead();
    link_.RunProgress();
}

void RadioCommands::MnuProWrite_Click() {
    if (!Open(radiolink::ModeWrite))
        return;
    if (!Confirmed(config::MsgWriteConfirm.text(state_.Language.LangIndex)))
        return;
    if (!link_.PrepareWrite()) {
        link_.AbandonExchange();
        return;
    }
    link_.RunProgress();
}

void RadioCommands::ReadRMGDataFromRadio() {
    if (!Open(radiolink::ModeInfo))
        return;
    link_.PrepareInformationRead();
    link_.StartProgramSession();
}

}  // namespace shell

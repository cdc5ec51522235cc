#include "cfgtool/protect_state.h"

#include "config/code_text.h"

namespace cfgtool {

bool IsAnswerUnproven(const ProtectState& protect) {
    const QString radio = config::CutAtNul(protect.RadioAnswer);
    return !radio.isEmpty() && config::CutAtNul(protect.EnteredAnswer) != radio;
}

}  // namespace cfgtool

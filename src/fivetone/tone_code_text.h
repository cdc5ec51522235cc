#pragma once
// 5-tone codes as the editor shows them.
#include "config/radio_config.h"

#include <QString>

namespace fivetone {

// A stored code in its stored notation: the code cut at its first NUL and trimmed, cut
// to Length characters or followed by as many "E" as are missing up to Length.
QString PlainCodeText(const config::ToneCode& code);

}  // namespace fivetone

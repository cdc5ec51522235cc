#include "fivetone/tone_code_text.h"

#include "config/code_text.h"

namespace fivetone {

QString PlainCodeText(const config::ToneCode& code) {
    QString text = QString::fromLatin1(config::CutAtNul(code.Code.raw())).trimmed();
    if (text.size() > code.Length)
        text.truncate(code.Length);
    return text.leftJustified(code.Length, u'E');
}

}  // namespace fivetone

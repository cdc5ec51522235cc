#include "shell/mnemonics.h"

namespace shell {
namespace {

// Index of the "&" that marks the mnemonic, or -1; "&&" is skipped.
qsizetype MnemonicMark(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return i;
        ++i;
    }
    return -1;
}

}  // namespace

QString StripMnemonic(const QString& text) {
    QString plain = text;
    const qsizetype mark = MnemonicMark(plain);
    // "(&N)" is there only to carry the letter: it goes as a whole.
    if (mark > 0 && mark + 2 < plain.size() && plain[mark - 1] == QLatin1Char('(') &&
        plain[mark + 2] == QLatin1Char(')'))
        plain.remove(mark - 1, 4);
    else if (mark >= 0)
        plain.remove(mark, 1);
    return plain.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

std::optional<QChar> MnemonicOf(const QString& text) {
    const qsizetype mark = MnemonicMark(text);
    if (mark < 0)
        return std::nullopt;
    return text[mark + 1].toUpper();
}

}  // namespace shell

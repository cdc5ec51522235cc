#pragma once
// Mnemonic marks in menu texts: "&File", "E&xit", and the Chinese form "文件(&F)", where
// the letter follows the text in brackets. "&&" stands for a plain "&".
#include <QChar>
#include <QString>
#include <optional>

namespace shell {

// The text without its mnemonic: "E&xit" gives "Exit", "新建(&N)" gives "新建", "A && B"
// gives "A & B". For tool tips, which show no mnemonic.
QString StripMnemonic(const QString& text);

// The mnemonic letter in upper case ("E&xit" gives 'X'); nothing when the text has none.
std::optional<QChar> MnemonicOf(const QString& text);

}  // namespace shell

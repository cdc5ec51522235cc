#include "platform/printer.h"

namespace platform {

void Printer::Print(const QString& text) {
    DrawText(text);
    // Every print ends its line, after the lines its own CR LF pairs begin.
    y_ += LineHeight() * (text.count(QStringLiteral("\r\n")) + 1);
    x_ = 0;
}

void Printer::NewPage() {
    PageEnded();
    ++page_;
    x_ = 0;
    y_ = 0;
}

void Printer::EndDoc() {
    DocumentEnded();
    Restart();
}

void Printer::AbortDoc() {
    DocumentAborted();
    Restart();
}

void Printer::Restart() {
    page_ = 1;
    x_ = 0;
    y_ = 0;
}

}  // namespace platform

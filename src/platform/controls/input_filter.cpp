/*
 * Restricts what a QLineEdit takes by an event filter object that the box owns and that sees the
 * box's key presses, input-method commits, context menus, mouse releases and focus events first.
 * Typed, pasted and composed text all pass through allowed, which maps each character with the
 * rules' accept function, drops refused characters and stops at the length limit or where the fits
 * check refuses the resulting text. Enter calls onEnter or moves the focus on, and gaining the
 * focus selects the text. The character functions further down serve as accept functions.
 * InstallInputFilter finds an existing filter by object name, so installing again only replaces
 * the rules.
 */
#include "platform/controls/input_filter.h"

#include "platform/controls/focus_moves.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <utility>

namespace platform::controls {
namespace {

bool isAsciiPrintable(QChar c) {
    return c.unicode() >= 32 && c.unicode() <= 126;
}

// A digit, or a letter from A to `last` in either case, given in upper case.
QChar digitOrLetterUpTo(QChar c, char last) {
    // With last 'F', 'b' gives 'B', '7' stays, and 'g' goes to DigitChar and is refused.
    const QChar upper = c.toUpper();
    if (upper >= QLatin1Char('A') && upper <= QLatin1Char(last))
        return upper;
    return DigitChar(c);
}

constexpr const char* kFilterName = "InputFilter";

class InputFilter : public QObject {
public:
    InputFilter(QLineEdit* box, InputRules rules)
        : QObject(box), box_(box), rules_(std::move(rules)) {
        setObjectName(QLatin1String(kFilterName));
    }
    void setRules(InputRules rules) { rules_ = std::move(rules); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: return keyPress(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod: return inputMethod(static_cast<QInputMethodEvent*>(event));
        case QEvent::ContextMenu: return contextMenu(static_cast<QContextMenuEvent*>(event));
        case QEvent::MouseButtonRelease: return middleClick(static_cast<QMouseEvent*>(event));
        case QEvent::FocusIn: focusIn(static_cast<QFocusEvent*>(event)); return false;
        case QEvent::Show: shownSinceFocus_ = true; return false;
        default: return false;
        }
    }

private:
    // What of `text` may be inserted in place of the current selection.
    QString allowed(const QString& text) const {
        // Room is what maxLength leaves once the selection is gone: maxLength 8, text "123456"
        // with "34" selected leaves 4 characters.
        qsizetype room = text.size();
        if (rules_.maxLength > 0)
            room = std::max<qsizetype>(
                0, rules_.maxLength - (box_->text().size() - box_->selectedText().size()));
        const QString current = box_->text();
        const int start = box_->hasSelectedText() ? box_->selectionStart() : box_->cursorPosition();
        const QString before = current.left(start);
        const QString after = current.mid(start + box_->selectedText().size());
        QString result;
        // A refused character is skipped and the next one tried, but the first text that fits
        // refuses ends the insertion, so a paste is cut short there. fits always sees the whole
        // text as it would become.
        for (QChar c : text) {
            if (result.size() >= room)
                break;
            const QChar mapped = rules_.accept ? rules_.accept(c) : c;
            if (mapped.isNull())
                continue;
            if (rules_.fits && !rules_.fits(before + result + mapped + after))
                break;
            result += mapped;
        }
        return result;
    }

    // Inserts what `text` may add; true when anything was inserted.
    bool insertFiltered(const QString& text) {
        const QString accepted = allowed(text);
        if (accepted.isEmpty())
            return false;
        // insert replaces the selection, which is the text that allowed left out of before and
        // after.
        box_->insert(accepted);
        return true;
    }

    void pasteFiltered(QClipboard::Mode mode = QClipboard::Clipboard) {
        if (!box_->isReadOnly())
            insertFiltered(QGuiApplication::clipboard()->text(mode));
    }

    static bool isClipboardKey(const QKeyEvent* key) {
        return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
               key->matches(QKeySequence::Paste);
    }

    bool keyPress(QKeyEvent* key) {
        // With clipboardKeys off, all three shortcuts are eaten; with it on, Copy and Cut reach
        // the box and only Paste is filtered. Returning true keeps the key from the box.
        if (isClipboardKey(key)) {
            if (!rules_.clipboardKeys)
                return true;
            if (!key->matches(QKeySequence::Paste))
                return false;
            pasteFiltered();
            return true;
        }
        // Enter never reaches the box's own handling.
        if (IsEnterKey(key->key())) {
            if (rules_.onEnter)
                rules_.onEnter();
            else
                MoveFocusNext(box_);
            return true;
        }
        const QString text = key->text();
        // Text without a printable character, and every key in a read-only box, pass to the box
        // unchanged.
        if (text.isEmpty() || !text.at(0).isPrint() || box_->isReadOnly())
            return false;  // editing and navigation keys, Backspace among them
        // The key is eaten even when its character was refused; the focus moves on only after a
        // character was inserted.
        if (insertFiltered(text) && rules_.moveOnAfterChar)
            MoveFocusNext(box_);
        return true;
    }

    bool inputMethod(QInputMethodEvent* event) {
        const QString commit = event->commitString();
        const QString accepted = allowed(commit);
        // A commit that passes whole goes through untouched; otherwise a copy carrying only the
        // accepted part is sent, and it passes this filter again on its way to the box.
        if (accepted == commit)
            return false;
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
        QCoreApplication::sendEvent(box_, &filtered);
        return true;
    }

    // The box's own menu, with its Paste going through the filter.
    bool contextMenu(QContextMenuEvent* event) {
        // Only the default menu is replaced; a box with another menu policy keeps its own.
        if (box_->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        QMenu* menu = box_->createStandardContextMenu();
        // popup does not wait for the menu, so the menu deletes itself when closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Paste is found by disconnecting it from QLineEdit::paste in either connection syntax;
        // only the action whose disconnect succeeds is reconnected, to the filtered paste.
        for (QAction* action : menu->actions()) {
            const bool isPaste =
                QObject::disconnect(action, &QAction::triggered, box_, &QLineEdit::paste) ||
                QObject::disconnect(action, SIGNAL(triggered()), box_, SLOT(paste()));
            if (isPaste)
                QObject::connect(action, &QAction::triggered, this, [this] { pasteFiltered(); });
        }
        menu->popup(event->globalPos());
        return true;
    }

    bool middleClick(QMouseEvent* event) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Only where a selection clipboard exists; the caret moves to the pressed point first, so
        // the selection is inserted where clicked.
        if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection() ||
            box_->isReadOnly())
            return false;
        box_->deselect();
        box_->setCursorPosition(box_->cursorPositionAt(event->position().toPoint()));
        pasteFiltered(QClipboard::Selection);
        return true;
    }

    void focusIn(const QFocusEvent* event) {
        // Every focus-in clears the flag, so only the first activation after a Show selects the
        // text.
        const bool firstSinceShown = std::exchange(shownSinceFocus_, false);
        switch (event->reason()) {
        case Qt::PopupFocusReason:
            return;
        case Qt::ActiveWindowFocusReason:
            // A window that opens with the focus in the box: selected, so what the user
            // types replaces the text. Coming back to a window keeps the box as it was;
            // selecting now, before the click that may have activated the window places
            // the caret, lets that click win.
            if (firstSinceShown)
                box_->selectAll();
            return;
        default:
            // After the mouse press that gave the focus has placed the cursor.
            QTimer::singleShot(0, box_, [box = box_] { box->selectAll(); });
        }
    }

    QLineEdit* box_;
    InputRules rules_;
    bool shownSinceFocus_ = false;  // shown (with its window) and not focused since
};

}  // namespace

QChar DigitChar(QChar c) {
    // isDigit also accepts digits of other scripts; the check below 128 keeps 0 to 9.
    return c.isDigit() && c.unicode() < 128 ? c : QChar();
}

QChar FrequencyChar(QChar c) {
    // A decimal comma from the user's habit or keyboard means the program's decimal point.
    if (c == QLatin1Char('.') || c == QLatin1Char(','))
        return QLatin1Char('.');
    return DigitChar(c);
}

QChar AlphanumericChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ? c : DigitChar(c);
}

QChar NameChar(QChar c) {
    return isAsciiPrintable(c) && c != QLatin1Char('\\') && c != QLatin1Char('~') ? c : QChar();
}

QChar DtmfChar(QChar c) {
    if (c == QLatin1Char('*') || c == QLatin1Char('#'))
        return c;
    return digitOrLetterUpTo(c, 'D');
}

QChar HexChar(QChar c) {
    return digitOrLetterUpTo(c, 'F');
}

QChar PrintableChar(QChar c) {
    return isAsciiPrintable(c) ? c : QChar();
}

void InstallInputFilter(QLineEdit* box, InputRules rules) {
    if (auto* existing = static_cast<InputFilter*>(
            box->findChild<QObject*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly))) {
        existing->setRules(std::move(rules));
        return;
    }
    // The filter does not handle drop events, so drops are turned off to keep dropped text from
    // skipping the rules.
    box->setAcceptDrops(false);
    box->installEventFilter(new InputFilter(box, std::move(rules)));
}

}  // namespace platform::controls

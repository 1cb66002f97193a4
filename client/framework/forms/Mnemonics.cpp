#include "client/framework/forms/Mnemonics.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace Velmocommons {

namespace {

// The position of the letter after the text's mnemonic marker, or -1.
qsizetype MnemonicAt(const QString& text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == QLatin1Char('&')) {
            if (text[at + 1] != QLatin1Char('&')) {
                return at + 1;
            }
            ++at; // a literal ampersand
        }
    }
    return -1;
}

bool Free(const QString& text, qsizetype at, const QString& taken)
{
    return text[at].isLetter() && !taken.contains(text[at].toLower());
}

void Take(const QString& text, QString& taken)
{
    const qsizetype at = MnemonicAt(text);
    if (at >= 0) {
        taken += text[at].toLower();
    }
}

// Push buttons, and tool buttons that show their text (a tool bar's picture buttons do not).
bool ShowsText(const QAbstractButton& button)
{
    if (qobject_cast<const QPushButton*>(&button) != nullptr) {
        return true;
    }
    const auto* tool = qobject_cast<const QToolButton*>(&button);
    return tool != nullptr && !tool->text().isEmpty() &&
           (tool->icon().isNull() || tool->toolButtonStyle() != Qt::ToolButtonIconOnly);
}

// The windows inside a window keep their own mnemonics.
template <typename T> std::vector<T*> OwnChildren(QWidget& window)
{
    std::vector<T*> own;
    for (T* child : window.findChildren<T*>()) {
        if (child->window() == &window) {
            own.push_back(child);
        }
    }
    return own;
}

// The text without its mnemonic marker; literal ampersands ("&&") stay.
QString WithoutMarker(const QString& text)
{
    const qsizetype at = MnemonicAt(text);
    return at < 0 ? text : QString(text).remove(at - 1, 1);
}

// The letters the window's labels, group boxes and tabs take.
QString TakenByTexts(QWidget& window)
{
    QString taken;
    for (const QLabel* label : OwnChildren<QLabel>(window)) {
        Take(label->text(), taken);
    }
    for (const QGroupBox* box : OwnChildren<QGroupBox>(window)) {
        Take(box->title(), taken);
    }
    for (const QTabBar* tabs : OwnChildren<QTabBar>(window)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            Take(tabs->tabText(tab), taken);
        }
    }
    return taken;
}

// The text with its marker before the letter at the position; any marker it had goes.
QString MarkedAt(const QString& plain, qsizetype at)
{
    return QString(plain).insert(at, QLatin1Char('&'));
}

// A button whose letters are all taken gets one from a shown button that moves to another free
// letter of its own text ("WZ" beside "Zapisz" and "Zaawansowane..."); false when none can move.
bool TakeFromMovable(QAbstractButton& button, const std::vector<QAbstractButton*>& movable, QString& taken)
{
    const QString plain = WithoutMarker(button.text());
    for (qsizetype at = 0; at < plain.size(); ++at) {
        if (!plain[at].isLetter()) {
            continue;
        }
        for (QAbstractButton* other : movable) {
            const qsizetype its = MnemonicAt(other->text());
            if (its < 0 || other->text()[its].toLower() != plain[at].toLower()) {
                continue;
            }
            // The letter stays taken, now by the button.
            const QString moved = WithMnemonic(WithoutMarker(other->text()), taken);
            if (MnemonicAt(moved) >= 0) {
                other->setText(moved);
                button.setText(MarkedAt(plain, at));
                return true;
            }
        }
    }
    return false;
}

} // namespace

QString WithMnemonic(const QString& text, QString& taken)
{
    if (MnemonicAt(text) >= 0) {
        Take(text, taken);
        return text;
    }
    qsizetype chosen = -1;
    for (qsizetype at = 0; at < text.size() && chosen < 0; ++at) {
        const bool wordStart = at == 0 || !text[at - 1].isLetterOrNumber();
        if (wordStart && Free(text, at, taken)) {
            chosen = at;
        }
    }
    for (qsizetype at = 0; at < text.size() && chosen < 0; ++at) {
        if (Free(text, at, taken)) {
            chosen = at;
        }
    }
    if (chosen < 0) {
        return text;
    }
    taken += text[chosen].toLower();
    return QString(text).insert(chosen, QLatin1Char('&'));
}

void GiveButtonsMnemonics(QWidget& window)
{
    QString taken = TakenByTexts(window);
    std::vector<QAbstractButton*> plain;
    for (QAbstractButton* button : OwnChildren<QAbstractButton>(window)) {
        if (ShowsText(*button) && MnemonicAt(button->text()) < 0) {
            plain.push_back(button);
        } else {
            Take(button->text(), taken);
        }
    }
    for (QAbstractButton* button : plain) {
        button->setText(WithMnemonic(button->text(), taken));
    }
}

void GiveLateButtonsMnemonics(QWidget& window, const std::vector<QAbstractButton*>& buttons)
{
    QString taken = TakenByTexts(window);
    std::vector<QAbstractButton*> movable;
    for (QAbstractButton* button : OwnChildren<QAbstractButton>(window)) {
        // A hidden button's letter is free for them: a full window leaves few.
        if (button->isVisibleTo(&window) && std::find(buttons.begin(), buttons.end(), button) == buttons.end()) {
            Take(button->text(), taken);
            movable.push_back(button);
        }
    }
    for (QAbstractButton* button : buttons) {
        const QString plain = WithoutMarker(button->text());
        if (!button->isVisibleTo(&window)) {
            button->setText(plain);
            continue;
        }
        button->setText(WithMnemonic(plain, taken));
        if (MnemonicAt(button->text()) >= 0 || TakeFromMovable(*button, movable, taken)) {
            movable.push_back(button);
        }
    }
}

} // namespace Velmocommons

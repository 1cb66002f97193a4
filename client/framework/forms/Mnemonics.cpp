#include "client/framework/forms/Mnemonics.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <map>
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
    const QChar letter = text[at].toLower();
    return letter >= QLatin1Char('a') && letter <= QLatin1Char('z') && !taken.contains(letter);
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

// A frame that takes no focus itself hands it on to its proxy: that field is what its label names,
// since a label's letter gives the focus only to a buddy that takes it.
QWidget* FocusTaker(QWidget* buddy)
{
    while (buddy->focusPolicy() == Qt::NoFocus && buddy->focusProxy() != nullptr) {
        buddy = buddy->focusProxy();
    }
    return buddy;
}

// A check box or radio button: a field, not a command.
bool IsFieldBox(const QAbstractButton& button)
{
    return qobject_cast<const QCheckBox*>(&button) != nullptr || qobject_cast<const QRadioButton*>(&button) != nullptr;
}

// A field's text, and how it takes its text with a marker.
struct TField
{
    QString plain;
    std::function<void(const QString&)> set;
};

// The letters a-z of the text that may mark it, those that begin a word first.
QString CandidateLetters(const QString& text)
{
    QString letters;
    for (const bool wordStarts : {true, false}) {
        for (qsizetype at = 0; at < text.size(); ++at) {
            const bool wordStart = at == 0 || !text[at - 1].isLetterOrNumber();
            const QChar letter = text[at].toLower();
            if ((wordStart || !wordStarts) && Free(text, at, QString()) && !letters.contains(letter)) {
                letters += letter;
            }
        }
    }
    return letters;
}

// The text marked at its letter: where a word begins with it, else at its first place.
QString MarkedLetter(const QString& text, QChar letter)
{
    qsizetype first = -1;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].toLower() != letter) {
            continue;
        }
        if (at == 0 || !text[at - 1].isLetterOrNumber()) {
            return MarkedAt(text, at);
        }
        if (first < 0) {
            first = at;
        }
    }
    return first < 0 ? text : MarkedAt(text, first);
}

// One field's search for a letter: a free one of its own, else one held by a field matched before
// that can move to another (an augmenting path), so that as many fields get a letter as the letters
// allow, and each keeps its first free letter where it can.
bool FindLetter(std::size_t field, const std::vector<QString>& candidates, const QString& blocked,
                std::map<QChar, std::size_t>& owners, QString& seen)
{
    for (const QChar letter : candidates[field]) {
        if (!blocked.contains(letter) && !owners.contains(letter)) {
            owners[letter] = field;
            return true;
        }
    }
    for (const QChar letter : candidates[field]) {
        if (blocked.contains(letter) || seen.contains(letter)) {
            continue;
        }
        seen += letter;
        const std::size_t owner = owners.at(letter);
        if (FindLetter(owner, candidates, blocked, owners, seen)) {
            owners[letter] = field;
            return true;
        }
    }
    return false;
}

// Letters for the fields in order, none of taken; a field that finds none then may take one of lent.
void MatchLetters(const std::vector<TField>& fields, const QString& taken, const QString& lent)
{
    std::vector<QString> candidates;
    for (const TField& field : fields) {
        candidates.push_back(CandidateLetters(field.plain));
    }
    std::map<QChar, std::size_t> owners;
    std::vector<std::size_t> unmatched;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        QString seen;
        if (!FindLetter(field, candidates, taken + lent, owners, seen)) {
            unmatched.push_back(field);
        }
    }
    for (const std::size_t field : unmatched) {
        QString seen;
        FindLetter(field, candidates, taken, owners, seen);
    }
    for (const auto& [letter, field] : owners) {
        fields[field].set(MarkedLetter(fields[field].plain, letter));
    }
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

void GiveFieldsMnemonics(QWidget& window)
{
    for (QLabel* label : OwnChildren<QLabel>(window)) {
        if (label->buddy() != nullptr) {
            label->setBuddy(FocusTaker(label->buddy()));
        }
    }
    // Letters the shown texts hold stay theirs; those of hidden buttons are lent only when a field
    // finds no other.
    QString taken = TakenByTexts(window);
    QString hidden;
    for (const QAbstractButton* button : OwnChildren<QAbstractButton>(window)) {
        Take(button->text(), button->isVisibleTo(&window) ? taken : hidden);
    }
    std::vector<TField> fields;
    // The shown fields first: a full window runs out of letters, and a hidden row may stay hidden.
    for (const bool shown : {true, false}) {
        for (QLabel* label : OwnChildren<QLabel>(window)) {
            if (label->buddy() != nullptr && label->isVisibleTo(&window) == shown && MnemonicAt(label->text()) < 0) {
                fields.push_back({label->text(), [label](const QString& text) { label->setText(text); }});
            }
        }
        for (QAbstractButton* button : OwnChildren<QAbstractButton>(window)) {
            if (IsFieldBox(*button) && button->isVisibleTo(&window) == shown && MnemonicAt(button->text()) < 0) {
                fields.push_back({button->text(), [button](const QString& text) { button->setText(text); }});
            }
        }
    }
    MatchLetters(fields, taken, hidden);
}

void SetLabelText(QLabel& label, const QString& text)
{
    const qsizetype old = MnemonicAt(label.text());
    if (old >= 0 && CandidateLetters(text).contains(label.text()[old].toLower())) {
        label.setText(MarkedLetter(text, label.text()[old].toLower()));
        return;
    }
    label.setText(text);
    if (label.buddy() == nullptr) {
        return;
    }
    // The letters of what is hidden are lent: the shown texts' only are taken.
    QWidget& window = *label.window();
    QString taken;
    for (const QLabel* other : OwnChildren<QLabel>(window)) {
        if (other->isVisibleTo(&window)) {
            Take(other->text(), taken);
        }
    }
    for (const QGroupBox* box : OwnChildren<QGroupBox>(window)) {
        if (box->isVisibleTo(&window)) {
            Take(box->title(), taken);
        }
    }
    for (const QAbstractButton* button : OwnChildren<QAbstractButton>(window)) {
        if (button->isVisibleTo(&window)) {
            Take(button->text(), taken);
        }
    }
    label.setText(WithMnemonic(text, taken));
}

void GiveLateButtonsMnemonics(QWidget& window, const std::vector<QAbstractButton*>& buttons)
{
    // The fields take what the commands leave: their letters are given again after the buttons'.
    for (QLabel* label : OwnChildren<QLabel>(window)) {
        if (label->buddy() != nullptr) {
            label->setText(WithoutMarker(label->text()));
        }
    }
    for (QAbstractButton* button : OwnChildren<QAbstractButton>(window)) {
        if (IsFieldBox(*button)) {
            button->setText(WithoutMarker(button->text()));
        }
    }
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
    GiveFieldsMnemonics(window);
}

} // namespace Velmocommons

#include "client/framework/forms/Mnemonics.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/ShellText.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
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

// The windows inside a window keep their own mnemonics; a window shown inside another (a list in
// the main window's area) holds what it shows of that window.
template <typename T> std::vector<T*> OwnChildren(QWidget& window)
{
    std::vector<T*> own;
    for (T* child : window.findChildren<T*>()) {
        if (child->window() == window.window()) {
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

// The text with its marker before the letter at the position; any marker it had goes.
QString MarkedAt(const QString& plain, qsizetype at)
{
    return QString(plain).insert(at, QLatin1Char('&'));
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

// A text the pass hands a letter to: the text without a marker, and how its widget takes it.
struct TField
{
    QWidget* widget = nullptr;
    QString plain;
    std::function<void(const QString&)> set;
};

// The text a pass gave the widget; a marker in any other text is the text's own and stays.
const char* const GivenProperty = "kvGivenMnemonicText";

void SetGiven(const TField& field, const QString& text)
{
    field.set(text);
    field.widget->setProperty(GivenProperty, text);
}

bool IsGiven(const QWidget& widget, const QString& text)
{
    return MnemonicAt(text) >= 0 && widget.property(GivenProperty).toString() == text;
}

// Set on a tab widget whose page changes give its window's letters again.
const char* const FollowsPageProperty = "kvMnemonicsFollowPage";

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
        SetGiven(fields[field], MarkedLetter(fields[field].plain, letter));
    }
}

// A list of commands in the shells' MNEMONICS section, and the Polish list a window falls back to
// where no shell holds it: such a window shows its Polish texts, and ranks its commands as with the
// shells.
struct TCommandList
{
    const char* key;
    const char* polish;
};

// A command every window shares (Zapisz, Anuluj, Słownik, Drukuj): its button takes the text's first
// letter in each window, so that a user presses the same keys everywhere.
constexpr TCommandList CommonCommands{"CommonCommands", "Zapisz;Anuluj;Słownik;Drukuj;"};
// A command a user gives every day (Zatwierdź, a list's Menu..., the goods notes' Z magazynu...): it
// ranks with the default button, so that where the letters run short a label gives its letter up,
// not the command.
constexpr TCommandList FirstCommands{"FirstCommands", "Zatwierdź;Menu;PDF/Email;Rozlicz;Z magazynu;"};
// A command a user seldom gives (the printer's choice, a block put back to its default): where the
// letters run short it gives its letter up first.
constexpr TCommandList LastCommands{"LastCommands", "Drukarka;Domyślne;"};

// Whether the list names the button's text (without a closing "...").
bool IsListedCommand(const TCommandList& list, const QString& plain)
{
    QString command = plain.trimmed();
    while (command.endsWith(QLatin1Char('.'))) {
        command.chop(1);
    }
    const std::string items = GTL_FindText("MNEMONICS", list.key).value_or(list.polish);
    return !command.isEmpty() && ShellListIndex(items, ToStdString(command)) >= 0;
}

} // namespace

QString WithoutMnemonicMarker(const QString& text)
{
    return WithoutMarker(text);
}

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

void GiveMnemonics(QWidget& window)
{
    // A page's buttons hold no letter while it is hidden: the letters follow the page shown.
    for (QTabWidget* pages : OwnChildren<QTabWidget>(window)) {
        if (!pages->property(FollowsPageProperty).toBool()) {
            pages->setProperty(FollowsPageProperty, true);
            QObject::connect(pages, &QTabWidget::currentChanged, &window, [&window] { GiveMnemonics(window); });
        }
    }
    for (QLabel* label : OwnChildren<QLabel>(window)) {
        if (label->buddy() != nullptr) {
            label->setBuddy(FocusTaker(label->buddy()));
        }
    }
    // The letters the texts hold of their own: a shown text's are taken, a hidden one's lent only
    // when a field finds no other.
    QString taken;
    QString lent;
    // Inside another window, Alt with a letter of that window's menu bar opens its menu.
    if (&window != window.window()) {
        for (const QMenuBar* bar : window.window()->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
            for (const QAction* menu : bar->actions()) {
                Take(menu->text(), taken);
            }
        }
    }
    enum TRank { CommonButton, DefaultButton, ShownField, PushButton, ToolButton, LastButton, HiddenField, Ranks };
    std::vector<TField> ranked[Ranks];
    const auto consider = [&](QWidget& widget, const QString& text, std::function<void(const QString&)> set,
                              std::optional<TRank> rank) {
        const bool shown = widget.isVisibleTo(&window);
        if (IsGiven(widget, text)) {
            set(WithoutMarker(text));
        } else if (MnemonicAt(text) >= 0) {
            Take(text, shown ? taken : lent);
            return;
        }
        if (rank) {
            ranked[*rank].push_back({&widget, WithoutMarker(text), std::move(set)});
        }
    };
    const auto field = [&window](const QWidget& widget) {
        return widget.isVisibleTo(&window) ? std::optional(ShownField) : std::optional(HiddenField);
    };
    for (QGroupBox* box : OwnChildren<QGroupBox>(window)) {
        consider(
            *box, box->title(), [box](const QString& text) { box->setTitle(text); }, std::nullopt);
    }
    for (const QTabBar* tabs : OwnChildren<QTabBar>(window)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            Take(tabs->tabText(tab), tabs->isVisibleTo(&window) ? taken : lent);
        }
    }
    for (QLabel* label : OwnChildren<QLabel>(window)) {
        consider(
            *label, label->text(), [label](const QString& text) { label->setText(text); },
            label->buddy() != nullptr ? field(*label) : std::nullopt);
    }
    for (QAbstractButton* button : OwnChildren<QAbstractButton>(window)) {
        std::optional<TRank> rank;
        if (IsFieldBox(*button)) {
            rank = field(*button);
        } else if (ShowsText(*button) && button->isVisibleTo(&window)) {
            const auto* push = qobject_cast<QPushButton*>(button);
            // The default button (Zapisz, OK) keeps the letter a user presses in every window.
            const QString plain = WithoutMarker(button->text());
            // A command the shells name first ranks so whether a push or a menu's tool button.
            rank = IsListedCommand(CommonCommands, plain) ? CommonButton
                   : (push != nullptr && push->isDefault()) || IsListedCommand(FirstCommands, plain)
                       ? DefaultButton
                   : IsListedCommand(LastCommands, plain) ? LastButton
                   : push == nullptr                      ? ToolButton
                                                          : PushButton;
        }
        consider(
            *button, button->text(), [button](const QString& text) { button->setText(text); }, rank);
    }
    // Among the buttons, a short text ("WZ") first: a longer one finds another letter more easily.
    for (const TRank buttons : {PushButton, ToolButton}) {
        std::stable_sort(ranked[buttons].begin(), ranked[buttons].end(),
                         [](const TField& a, const TField& b) {
                             return CandidateLetters(a.plain).size() < CandidateLetters(b.plain).size();
                         });
    }
    // The common commands take their first letters ahead of every other text; one whose letter a
    // text's own marker holds is matched as the other buttons are.
    for (const TField& common : ranked[CommonButton]) {
        const QChar letter = common.plain.trimmed().isEmpty() ? QChar() : common.plain.trimmed().front().toLower();
        if (letter >= QLatin1Char('a') && letter <= QLatin1Char('z') && !taken.contains(letter)) {
            SetGiven(common, MarkedLetter(common.plain, letter));
            taken += letter;
        } else {
            ranked[PushButton].push_back(common);
        }
    }
    ranked[CommonButton].clear();
    std::vector<TField> fields;
    for (std::vector<TField>& rank : ranked) {
        fields.insert(fields.end(), rank.begin(), rank.end());
    }
    MatchLetters(fields, taken, lent);
}

void GiveMenuMnemonics(QMenu& menu)
{
    QString taken;
    for (const QAction* entry : menu.actions()) {
        Take(entry->text(), taken);
    }
    for (QAction* entry : menu.actions()) {
        if (!entry->isSeparator() && MnemonicAt(entry->text()) < 0) {
            entry->setText(WithMnemonic(entry->text(), taken));
        }
        if (entry->menu() != nullptr) {
            GiveMenuMnemonics(*entry->menu());
        }
    }
}

void SetLabelText(QLabel& label, const QString& text)
{
    const TField field{&label, text, [&label](const QString& marked) { label.setText(marked); }};
    const qsizetype old = MnemonicAt(label.text());
    if (old >= 0 && CandidateLetters(text).contains(label.text()[old].toLower())) {
        SetGiven(field, MarkedLetter(text, label.text()[old].toLower()));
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
    SetGiven(field, WithMnemonic(text, taken));
}

} // namespace Velmocommons

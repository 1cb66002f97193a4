#include "client/framework/forms/Mnemonics.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/ShellText.h"

#include <QAbstractButton>
#include <QAction>
#include <QByteArray>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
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

// A frame that takes no focus itself hands it on to its proxy, else to the first field inside it:
// that field is what its label names, since a label's letter gives the focus only to a buddy that
// takes it.
QWidget* FocusTaker(QWidget* buddy)
{
    while (buddy->focusPolicy() == Qt::NoFocus && buddy->focusProxy() != nullptr) {
        buddy = buddy->focusProxy();
    }
    if (buddy->focusPolicy() != Qt::NoFocus) {
        return buddy;
    }
    for (QWidget* inside : buddy->findChildren<QWidget*>()) {
        if ((inside->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && inside->focusProxy() == nullptr &&
            !inside->isHidden()) {
            return inside;
        }
    }
    return buddy;
}

// A check box or radio button: a field, not a command.
bool IsFieldBox(const QAbstractButton& button)
{
    return qobject_cast<const QCheckBox*>(&button) != nullptr ||
           qobject_cast<const QRadioButton*>(&button) != nullptr;
}

// The text a pass gave the widget (a tab bar holds one for each tab); a marker in any other text is
// the text's own and stays.
QByteArray GivenProperty(int tab = -1)
{
    return tab < 0 ? QByteArray("kvGivenMnemonicText") : "kvGivenMnemonicText" + QByteArray::number(tab);
}

// A text the pass hands a letter to: the text without a marker, and how its widget takes it.
struct TField
{
    QObject* widget = nullptr;
    QString plain;
    std::function<void(const QString&)> set;
    int tab = -1;
};

void MarkGiven(const TField& field, const QString& text)
{
    field.widget->setProperty(GivenProperty(field.tab).constData(), text);
}

void SetGiven(const TField& field, const QString& text)
{
    field.set(text);
    MarkGiven(field, text);
}

bool IsGiven(const QObject& widget, const QString& text, int tab = -1)
{
    return MnemonicAt(text) >= 0 && widget.property(GivenProperty(tab).constData()).toString() == text;
}

// Whether the widget's text (a tab bar's tab) was shown when its window last gave its letters.
bool WasShown(const QObject& widget, int tab)
{
    return widget.property(("kvMnemonicShown" + QByteArray::number(tab)).constData()).toBool();
}

void SetShown(QObject& widget, int tab, bool shown)
{
    widget.setProperty(("kvMnemonicShown" + QByteArray::number(tab)).constData(), shown);
    if (shown) {
        widget.setProperty(("kvMnemonicSeen" + QByteArray::number(tab)).constData(), true);
    }
}

// Whether a user has seen the widget's text: before that its letter may still move.
bool WasSeen(const QObject& widget, int tab)
{
    return widget.property(("kvMnemonicSeen" + QByteArray::number(tab)).constData()).toBool();
}

// Set on a stack of pages (a tab widget's too) whose page changes give its window's letters again.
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
// allow, and each keeps its first free letter where it can. allowed: whether a field may take a letter.
bool FindLetter(std::size_t field, const std::vector<QString>& candidates,
                const std::function<bool(std::size_t, QChar)>& allowed, std::map<QChar, std::size_t>& owners,
                QString& seen)
{
    for (const QChar letter : candidates[field]) {
        if (allowed(field, letter) && !owners.contains(letter)) {
            owners[letter] = field;
            return true;
        }
    }
    for (const QChar letter : candidates[field]) {
        if (!allowed(field, letter) || seen.contains(letter)) {
            continue;
        }
        seen += letter;
        const std::size_t owner = owners.at(letter);
        if (FindLetter(owner, candidates, allowed, owners, seen)) {
            owners[letter] = field;
            return true;
        }
    }
    return false;
}

// The letters a field may not take (taken), and those it takes only when it finds no other (lent).
struct TBlocked
{
    QString taken;
    QString lent;
};

// Letters for the fields in order, each none of its taken; a field that finds none then may take
// one of its lent. Returns each field's letter, or none.
std::vector<QChar> MatchLetters(const std::vector<TField>& fields, const std::vector<TBlocked>& blocked)
{
    std::vector<QString> candidates;
    for (const TField& field : fields) {
        candidates.push_back(CandidateLetters(field.plain));
    }
    std::map<QChar, std::size_t> owners;
    std::vector<std::size_t> unmatched;
    const auto free = [&blocked](std::size_t field, QChar letter) {
        return !blocked[field].taken.contains(letter) && !blocked[field].lent.contains(letter);
    };
    for (std::size_t field = 0; field < fields.size(); ++field) {
        QString seen;
        if (!FindLetter(field, candidates, free, owners, seen)) {
            unmatched.push_back(field);
        }
    }
    const auto notTaken = [&blocked](std::size_t field, QChar letter) {
        return !blocked[field].taken.contains(letter);
    };
    for (const std::size_t field : unmatched) {
        QString seen;
        FindLetter(field, candidates, notTaken, owners, seen);
    }
    std::vector<QChar> chosen(fields.size());
    for (const auto& [letter, field] : owners) {
        SetGiven(fields[field], MarkedLetter(fields[field].plain, letter));
        chosen[field] = letter;
    }
    return chosen;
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

// Where a widget lies among the pages of its window: each stack of pages around it with the page.
using TPagePath = std::vector<std::pair<const QStackedWidget*, int>>;

TPagePath PagePath(const QWidget& widget, const QWidget& window)
{
    TPagePath path;
    for (const QWidget* part = &widget; part != nullptr && part != &window; part = part->parentWidget()) {
        if (const auto* pages = qobject_cast<const QStackedWidget*>(part->parentWidget());
            pages != nullptr && pages->count() > 1) {
            path.emplace_back(pages, pages->indexOf(const_cast<QWidget*>(part)));
        }
    }
    return path;
}

// Whether two texts never show together: they lie on different pages of one stack.
bool OnOtherPages(const TPagePath& one, const TPagePath& other)
{
    return std::any_of(one.begin(), one.end(), [&other](const auto& page) {
        return std::any_of(other.begin(), other.end(), [&page](const auto& otherPage) {
            return otherPage.first == page.first && otherPage.second != page.second;
        });
    });
}

// Whether the widget shows when its page does: a page a stack hides for another is no hidden text.
bool ShownOnItsPage(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* part = &widget; part != &window; part = part->parentWidget()) {
        if (part == nullptr || part->isWindow()) {
            return false;
        }
        if (part->isHidden() && qobject_cast<const QStackedWidget*>(part->parentWidget()) == nullptr) {
            return false;
        }
    }
    return true;
}

// Whether the widget lies on the pages its stacks show now.
bool OnCurrentPages(const TPagePath& path)
{
    return std::all_of(path.begin(), path.end(),
                       [](const auto& page) { return page.first->currentIndex() == page.second; });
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
    // A page shown by code may show texts that were hidden: they take letters the others leave.
    for (QStackedWidget* pages : OwnChildren<QStackedWidget>(window)) {
        if (!pages->property(FollowsPageProperty).toBool()) {
            pages->setProperty(FollowsPageProperty, true);
            QObject::connect(pages, &QStackedWidget::currentChanged, &window,
                             [&window] { GiveMnemonics(window); });
        }
    }
    for (QLabel* label : OwnChildren<QLabel>(window)) {
        if (label->buddy() != nullptr) {
            label->setBuddy(FocusTaker(label->buddy()));
        }
    }
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        if (menu->parentWidget() != nullptr && menu->parentWidget()->window() == window.window()) {
            GiveMenuMnemonics(*menu);
        }
    }
    enum TRank {
        CommonButton,
        DefaultButton,
        ShownField,
        PushButton,
        PageTab,
        LastButton,
        HiddenField,
        Ranks
    };
    // A text is shown when its page is: the texts of every page get their letters at once, so that
    // turning a page moves none.
    struct TText
    {
        TField field;
        QString text;
        bool shown;
        std::optional<TRank> rank;
        TPagePath path;
    };
    std::vector<TText> texts;
    const auto field = [&window](const QWidget& widget) {
        return ShownOnItsPage(widget, window) ? std::optional(ShownField) : std::optional(HiddenField);
    };
    for (QGroupBox* box : OwnChildren<QGroupBox>(window)) {
        texts.push_back({{box, {}, [box](const QString& text) { box->setTitle(text); }},
                         box->title(),
                         ShownOnItsPage(*box, window),
                         std::nullopt,
                         PagePath(*box, window)});
    }
    for (QTabBar* tabs : OwnChildren<QTabBar>(window)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            const bool shown = ShownOnItsPage(*tabs, window) && tabs->isTabVisible(tab);
            texts.push_back(
                {{tabs, {}, [tabs, tab](const QString& text) { tabs->setTabText(tab, text); }, tab},
                 tabs->tabText(tab),
                 shown,
                 shown ? PageTab : HiddenField,
                 PagePath(*tabs, window)});
        }
    }
    for (QLabel* label : OwnChildren<QLabel>(window)) {
        texts.push_back({{label, {}, [label](const QString& text) { label->setText(text); }},
                         label->text(),
                         ShownOnItsPage(*label, window),
                         label->buddy() != nullptr ? field(*label) : std::nullopt,
                         PagePath(*label, window)});
    }
    for (QAbstractButton* button : OwnChildren<QAbstractButton>(window)) {
        const bool shown = ShownOnItsPage(*button, window);
        std::optional<TRank> rank;
        if (IsFieldBox(*button)) {
            rank = field(*button);
        } else if (ShowsText(*button)) {
            const auto* push = qobject_cast<QPushButton*>(button);
            const QString plain = WithoutMarker(button->text());
            // A command the shells name first ranks so whether a push or a menu's tool button; the
            // default button (Zapisz, OK) keeps the letter a user presses in every window. A hidden
            // button holds no letter but a common command's, which waits for it.
            rank = IsListedCommand(CommonCommands, plain) ? std::optional(CommonButton)
                   : !shown                               ? std::nullopt
                   : (push != nullptr && push->isDefault()) || IsListedCommand(FirstCommands, plain)
                       ? std::optional(DefaultButton)
                   : IsListedCommand(LastCommands, plain) ? std::optional(LastButton)
                                                          : std::optional(PushButton);
        }
        texts.push_back({{button, {}, [button](const QString& text) { button->setText(text); }},
                         button->text(),
                         shown,
                         rank,
                         PagePath(*button, window)});
    }
    // The letters settled so far, each with where it shows: a text may not take one that shows
    // with it, and takes a hidden text's only when it finds no other.
    struct THeld
    {
        QChar letter;
        bool shown;
        TPagePath path;
    };
    std::vector<THeld> held;
    const auto blockedFor = [&held](const TPagePath& path) {
        TBlocked blocked;
        for (const THeld& letter : held) {
            if (!OnOtherPages(letter.path, path)) {
                (letter.shown ? blocked.taken : blocked.lent) += letter.letter;
            }
        }
        return blocked;
    };
    const auto hold = [&held](const TText& text, QChar letter) { held.push_back({letter, text.shown, text.path}); };
    // Inside another window, Alt with a letter of that window's menu bar opens its menu.
    if (&window != window.window()) {
        for (const QMenuBar* bar : window.window()->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
            for (const QAction* menu : bar->actions()) {
                if (const qsizetype at = MnemonicAt(menu->text()); at >= 0) {
                    held.push_back({menu->text()[at].toLower(), true, {}});
                }
            }
        }
    }
    // The letters the texts hold of their own.
    std::vector<TText*> open;
    for (TText& text : texts) {
        if (const qsizetype at = MnemonicAt(text.text);
            at >= 0 && !IsGiven(*text.field.widget, text.text, text.field.tab)) {
            hold(text, text.text[at].toLower());
        } else {
            text.field.plain = WithoutMarker(text.text);
            open.push_back(&text);
        }
    }
    // The common commands take their first letters ahead of every other text; a hidden one lends
    // its letter only to a text that finds no other, so that the letter is free when it shows. One
    // whose letter a text's own marker holds is matched as the other buttons are.
    const auto settled = [](const TText* text) { return text == nullptr; };
    for (TText*& text : open) {
        const QString trimmed = text->field.plain.trimmed();
        const QChar letter = trimmed.isEmpty() ? QChar() : trimmed.front().toLower();
        if (text->rank == CommonButton && letter >= QLatin1Char('a') && letter <= QLatin1Char('z') &&
            !blockedFor(text->path).taken.contains(letter)) {
            SetGiven(text->field, MarkedLetter(text->field.plain, letter));
            hold(*text, letter);
            text = nullptr;
        }
    }
    std::erase_if(open, settled);
    // A letter a user has seen stays where it is while it is free: the letters do not move when the
    // focus, the page or what a window shows changes. The texts shown all along keep theirs first, then
    // those that show again.
    enum TKeeping { ShownAllAlong, ShownAgain, Hidden };
    const auto keeping = [](const TText& text) {
        return !text.shown                                    ? Hidden
               : WasShown(*text.field.widget, text.field.tab) ? ShownAllAlong
                                                              : ShownAgain;
    };
    // A window that reloads its texts (shown again, its language applied) gets the letters back.
    const auto lastGiven = [](const TText& text) {
        const QString given = text.field.widget->property(GivenProperty(text.field.tab).constData()).toString();
        return WithoutMarker(given) == text.field.plain ? given : text.text;
    };
    for (const TKeeping turn : {ShownAllAlong, ShownAgain, Hidden}) {
        for (TText*& text : open) {
            const QString marked = text != nullptr ? lastGiven(*text) : QString();
            const qsizetype at = MnemonicAt(marked);
            if (at < 0 || keeping(*text) != turn || !WasSeen(*text->field.widget, text->field.tab)) {
                continue;
            }
            const QChar letter = marked[at].toLower();
            const TBlocked blocked = blockedFor(text->path);
            if (!blocked.taken.contains(letter) && (text->shown || !blocked.lent.contains(letter))) {
                if (marked != text->text) {
                    SetGiven(text->field, marked);
                }
                hold(*text, letter);
                text = nullptr;
            }
        }
    }
    std::erase_if(open, settled);
    const bool onScreen = window.isVisible();
    for (const TText& text : texts) {
        SetShown(*text.field.widget, text.field.tab, text.shown && onScreen);
    }
    for (TText* text : open) {
        if (text->text != text->field.plain) {
            text->field.set(text->field.plain);
        }
        MarkGiven(text->field, text->field.plain);
    }
    // In turns: what shows now (the pages the window opens on, and what every page shows), then each
    // other page in the order of its stack, then the hidden fields; each turn takes what the turns
    // before left it, so that every page gets its letters now and keeps them when it shows.
    const auto turnOf = [](const TText& text) {
        return text.rank == HiddenField ? 2 : OnCurrentPages(text.path) ? 0 : 1;
    };
    std::stable_sort(open.begin(), open.end(), [&turnOf](const TText* a, const TText* b) {
        if (turnOf(*a) != turnOf(*b)) {
            return turnOf(*a) < turnOf(*b);
        }
        return turnOf(*a) == 1 && a->path < b->path;
    });
    for (auto from = open.begin(); from != open.end();) {
        const auto to = std::find_if(from, open.end(), [&](const TText* text) {
            return turnOf(*text) != turnOf(**from) || (turnOf(**from) == 1 && text->path != (*from)->path);
        });
        std::vector<TText*> ranked[Ranks];
        for (auto text = from; text != to; ++text) {
            if ((*text)->rank == CommonButton && (*text)->shown) {
                ranked[PushButton].push_back(*text);
            } else if ((*text)->rank && (*text)->rank != CommonButton) {
                ranked[*(*text)->rank].push_back(*text);
            }
        }
        // Among the buttons, a short text ("WZ") first: a longer one finds another letter more easily.
        std::stable_sort(ranked[PushButton].begin(), ranked[PushButton].end(), [](const TText* a, const TText* b) {
            return CandidateLetters(a->field.plain).size() < CandidateLetters(b->field.plain).size();
        });
        std::vector<TText*> turn;
        for (std::vector<TText*>& rank : ranked) {
            turn.insert(turn.end(), rank.begin(), rank.end());
        }
        std::vector<TField> fields;
        std::vector<TBlocked> blocked;
        for (const TText* text : turn) {
            fields.push_back(text->field);
            blocked.push_back(blockedFor(text->path));
        }
        const std::vector<QChar> chosen = MatchLetters(fields, blocked);
        for (std::size_t at = 0; at < turn.size(); ++at) {
            if (!chosen[at].isNull()) {
                hold(*turn[at], chosen[at]);
            }
        }
        from = to;
    }
}

void GiveMenuMnemonics(QMenu& menu)
{
    QString taken;
    std::vector<TField> entries;
    for (QAction* entry : menu.actions()) {
        if (MnemonicAt(entry->text()) >= 0) {
            Take(entry->text(), taken);
        } else if (!entry->isSeparator() && !entry->text().isEmpty()) {
            entries.push_back({entry, entry->text(), [entry](const QString& text) { entry->setText(text); }});
        }
        if (entry->menu() != nullptr) {
            GiveMenuMnemonics(*entry->menu());
        }
    }
    // A short entry ("WZ...") first: a longer one finds another letter more easily.
    std::stable_sort(entries.begin(), entries.end(), [](const TField& a, const TField& b) {
        return CandidateLetters(a.plain).size() < CandidateLetters(b.plain).size();
    });
    MatchLetters(entries, std::vector<TBlocked>(entries.size(), TBlocked{taken, {}}));
}

QString CommandText(const QAction& action)
{
    return IsGiven(action, action.text()) ? WithoutMarker(action.text()) : action.text();
}

namespace {

// The letters the shown texts of window hold.
QString ShownLetters(QWidget& window)
{
    QString taken;
    for (const QLabel* label : OwnChildren<QLabel>(window)) {
        if (label->isVisibleTo(&window)) {
            Take(label->text(), taken);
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
    for (const QTabBar* tabs : OwnChildren<QTabBar>(window)) {
        for (int tab = 0; tabs->isVisibleTo(&window) && tab < tabs->count(); ++tab) {
            Take(tabs->tabText(tab), taken);
        }
    }
    return taken;
}

// The new text of a field whose text follows its document: the letter its old text had, when the
// new one has it, else, where it names something a letter reaches, one still free in window.
void FollowText(const TField& field, const QString& old, QWidget& window, bool reached)
{
    const qsizetype at = MnemonicAt(old);
    if (at >= 0 && CandidateLetters(field.plain).contains(old[at].toLower())) {
        SetGiven(field, MarkedLetter(field.plain, old[at].toLower()));
        return;
    }
    field.set(field.plain);
    if (reached) {
        // The letters of what is hidden are lent: the shown texts' only are taken.
        QString taken = ShownLetters(window);
        SetGiven(field, WithMnemonic(field.plain, taken));
    }
}

} // namespace

void SetLabelText(QLabel& label, const QString& text)
{
    const QString old = label.text();
    FollowText({&label, text, [&label](const QString& marked) { label.setText(marked); }}, old,
               *label.window(), label.buddy() != nullptr);
}

void SetTabText(QTabWidget& pages, int index, const QString& text)
{
    QTabBar& tabs = *pages.tabBar();
    const QString old = tabs.tabText(index);
    FollowText(
        {&tabs, text, [&pages, index](const QString& marked) { pages.setTabText(index, marked); }, index},
        old, *pages.window(), true);
}

} // namespace Velmocommons

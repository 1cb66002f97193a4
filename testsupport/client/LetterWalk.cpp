/*
 * Walks an open window and reports, as non-fatal test failures, mnemonic letters that clash, do
 * nothing, are missing or move. TLetterWalk::Run opens the menus first, then checks the window as
 * opened and again on the pages of its stacks. CheckHere depends on an order: CheckShown reads the
 * texts and notes shared letters in FShared, then the focus is moved about with CheckSame
 * comparing, and last PressLetter tries the letters not in FShared. FSeen and FMet gather what was
 * met over the whole walk, and ExpectLettersHold returns FMet for the next opening. A timer closes
 * modal windows a step opens by mistake.
 */
#include "testsupport/client/LetterWalk.h"

#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/TabWalk.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcutEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace GuiTest {

namespace {

// The letter a text's mnemonic marker names, lower case; none without one.
QChar LetterOf(const QString& text)
{
    // A doubled marker is a literal ampersand, so both characters are skipped together: in
    // "A&&B&C" the pair at 1 and 2 is passed over and the marker at 4 gives 'c'. Ending one
    // character early keeps text[at + 1] in range, so a marker at the very end names nothing.
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == QLatin1Char('&')) {
            if (text[at + 1] != QLatin1Char('&')) {
                return text[at + 1].toLower();
            }
            ++at;
        }
    }
    return {};
}

// A widget by its own name, or its class under the nearest named one: short enough to read in a
// list of failures.
QString Named(const QWidget* widget)
{
    if (widget == nullptr) {
        return QStringLiteral("nothing");
    }
    // Names that start with qt_ are those Qt gives to inner parts of its own widgets; they would
    // tell a reader nothing, so the search goes on to a parent with a name of its own.
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))) {
        return widget->objectName();
    }
    QString name = QString::fromLatin1(widget->metaObject()->className());
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
        if (!parent->objectName().isEmpty() && !parent->objectName().startsWith(QLatin1String("qt_"))) {
            return parent->objectName() + QLatin1Char('/') + name;
        }
    }
    return name;
}

enum class THolderKind { Label, Box, Button, Tab, Menu };

// A text that may show a letter: a label, a group box's title, a button, a tab, a menu bar's entry.
struct THolder
{
    THolderKind kind;
    QWidget* widget;
    int index; // the tab's, the menu bar entry's; -1 for the others
    QString text;

    // The text is left out of the key, so that CheckSame finds the same control again after its
    // text has changed.
    std::pair<QWidget*, int> Key() const { return {widget, index}; }
    QChar Letter() const { return LetterOf(text); }
    QString Who() const
    {
        QString who = Named(widget);
        if (index >= 0) {
            who += QStringLiteral("[%1]").arg(index);
        }
        return who + QLatin1Char('=') + text;
    }
};

bool ShownIn(const QWidget& widget, QWidget& scope)
{
    // isVisibleTo asks about the parents up to scope only, so a widget on a hidden page fails
    // here. The window() test leaves out children that are windows of their own, such as a dialog
    // parented to scope.
    return widget.window() == &scope && widget.isVisibleTo(&scope);
}

// A label's text that Qt shows as it stands (rich text shows no mnemonic).
bool IsPlain(const QLabel& label)
{
    return label.textFormat() == Qt::PlainText ||
           (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

// The texts window shows now (letters or not), with scope's menu bar's when window lies inside it.
std::vector<THolder> ShownTexts(QWidget& window, QWidget& scope)
{
    // Labels, boxes, buttons, tabs, then menus: this order settles which holder of a shared letter
    // CheckShown takes as its owner, and in which order CheckHere presses the letters.
    std::vector<THolder> texts;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (ShownIn(*label, scope) && IsPlain(*label) && !label->text().isEmpty()) {
            texts.push_back({THolderKind::Label, label, -1, label->text()});
        }
    }
    for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (ShownIn(*box, scope) && !box->title().isEmpty()) {
            texts.push_back({THolderKind::Box, box, -1, box->title()});
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const auto* tool = qobject_cast<QToolButton*>(button);
        // A tool button that draws only its icon never shows its text, so a letter in that text is
        // not one the user sees.
        const bool pictureOnly =
            tool != nullptr && !tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonIconOnly;
        if (ShownIn(*button, scope) && !button->text().isEmpty() && !pictureOnly) {
            texts.push_back({THolderKind::Button, button, -1, button->text()});
        }
    }
    for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
        for (int tab = 0; ShownIn(*tabs, scope) && tab < tabs->count(); ++tab) {
            if (tabs->isTabVisible(tab)) {
                texts.push_back({THolderKind::Tab, tabs, tab, tabs->tabText(tab)});
            }
        }
    }
    if (&window != &scope) {
        for (QMenuBar* bar : scope.findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
            const QList<QAction*> menus = bar->actions();
            for (int at = 0; at < menus.size(); ++at) {
                if (menus[at]->isVisible()) {
                    texts.push_back({THolderKind::Menu, bar, static_cast<int>(at), menus[at]->text()});
                }
            }
        }
    }
    return texts;
}

// Whether the widget lies on one page of a stack of pages inside window.
bool InsidePage(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* parent = widget.parentWidget(); parent != nullptr && parent != &window;
         parent = parent->parentWidget()) {
        // A stack with a single page has nothing to turn to, so what lies on it counts as shown on
        // the window itself.
        if (const auto* pages = qobject_cast<const QStackedWidget*>(parent);
            pages != nullptr && pages->count() > 1) {
            return true;
        }
    }
    return false;
}

// The letters the texts on the hidden pages of window hold.
QString HiddenPagesLetters(QWidget& window, QWidget& scope)
{
    QString letters;
    const auto hold = [&](const QWidget& widget, const QString& text) {
        if (widget.window() == &scope && !widget.isVisibleTo(&scope) && InsidePage(widget, window)) {
            // A text without a mnemonic adds a null character here. That does no harm, because
            // CheckShown only looks up letters from a to z in the result.
            letters += LetterOf(text);
        }
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (IsPlain(*label) && label->buddy() != nullptr) {
            hold(*label, label->text());
        }
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        hold(*box, box->title());
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        hold(*button, button->text());
    }
    return letters;
}

// The shortcut events an Alt press sends, swallowed where acting on them would run a command.
class TShortcutCatch : public QObject
{
public:
    // Installed on the application object, the filter sees the shortcut event before its receiver
    // does. It stays in force for the catcher's lifetime, so one catcher covers one key press.
    explicit TShortcutCatch(bool swallow) : FSwallow(swallow) { qApp->installEventFilter(this); }
    ~TShortcutCatch() override { qApp->removeEventFilter(this); }

    std::vector<QObject*> Receivers;
    bool Ambiguous = false;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut) {
            return false;
        }
        Receivers.push_back(receiver);
        Ambiguous = Ambiguous || static_cast<QShortcutEvent*>(event)->isAmbiguous();
        return FSwallow;
    }

private:
    bool FSwallow;
};

bool HasFocusIn(const QWidget& widget)
{
    QWidget* focus = QApplication::focusWidget();
    // A field made of several widgets may hand the focus to an inner one, such as the line edit of
    // an editable combo box; that counts as reaching the field.
    return focus != nullptr && (focus == &widget || widget.isAncestorOf(focus));
}

// Whether the holder takes part: a greyed control's letter acts on nothing, as a user sees.
bool Acts(const THolder& holder)
{
    switch (holder.kind) {
    case THolderKind::Label: {
        const QWidget* buddy = static_cast<QLabel*>(holder.widget)->buddy();
        // A label without a buddy is judged by its own state alone; with one, a greyed field makes
        // the label's letter idle too.
        return holder.widget->isEnabled() && (buddy == nullptr || buddy->isEnabled());
    }
    case THolderKind::Tab:
        return static_cast<QTabBar*>(holder.widget)->isTabEnabled(holder.index);
    case THolderKind::Menu:
    case THolderKind::Box:
    case THolderKind::Button:
        break;
    }
    return holder.widget->isEnabled();
}

// A text that names something a user reaches by its letter: a labelled field, a button, a tab.
bool TakesALetter(const THolder& holder)
{
    switch (holder.kind) {
    case THolderKind::Label:
        return static_cast<QLabel*>(holder.widget)->buddy() != nullptr;
    case THolderKind::Button:
    case THolderKind::Tab:
        return true;
    // Group boxes and menu bar entries are never reported for lacking a letter; the letters they
    // do show still count as taken.
    case THolderKind::Box:
    case THolderKind::Menu:
        break;
    }
    return false;
}

// Alt with the holder's letter, pressed on the focus: empty when it acted on its control, else why not.
QString PressLetter(const THolder& holder, QWidget& window)
{
    const QChar letter = holder.Letter();
    const bool checkableBox =
        holder.kind == THolderKind::Box && static_cast<QGroupBox*>(holder.widget)->isCheckable();
    // A label's, a box's and a tab's letter only move the focus or the page: they act.
    // A label's letter presses a button it names, as the button's own does.
    const bool namesButton =
        holder.kind == THolderKind::Label &&
        qobject_cast<QAbstractButton*>(static_cast<QLabel*>(holder.widget)->buddy()) != nullptr;
    // A swallowed press changes nothing in the window, so for these kinds the proof is that the
    // event reached the holder unambiguously. The focus checks further down are skipped for them,
    // since the focus cannot have moved.
    const bool swallow =
        holder.kind == THolderKind::Button || holder.kind == THolderKind::Menu || checkableBox || namesButton;
    const int tabBefore =
        holder.kind == THolderKind::Tab ? static_cast<QTabBar*>(holder.widget)->currentIndex() : -1;
    TShortcutCatch caught(swallow);
    QWidget* from = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    // The key is worked out as an offset from Key_A, 'c' giving Key_A + 2, which holds only from a
    // to z. A digit or an accented letter is reported instead of pressed.
    if (letter < QLatin1Char('a') || letter > QLatin1Char('z')) {
        return QStringLiteral("shows a letter no key gives");
    }
    QTest::keyClick(from, static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'a')), Qt::AltModifier);
    // An open popup would take the next key presses for itself, so it is closed before the walk
    // goes on.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return QStringLiteral("Alt+%1 opened %2").arg(letter, Named(popup));
    }
    if (caught.Receivers.empty()) {
        return QStringLiteral("Alt+%1 does nothing").arg(letter);
    }
    // The first receiver is the one Qt chose for the key. When several widgets claim the same
    // letter, Qt marks the event ambiguous, and that fails even if the holder was the one reached.
    if (caught.Receivers.front() != holder.widget || caught.Ambiguous) {
        const auto* other = qobject_cast<QWidget*>(caught.Receivers.front());
        return QStringLiteral("Alt+%1 goes to %2")
            .arg(letter, other != nullptr ? Named(other) : caught.Receivers.front()->objectName());
    }
    switch (holder.kind) {
    case THolderKind::Label: {
        QWidget* buddy = static_cast<QLabel*>(holder.widget)->buddy();
        // buddy is tested for null first, since a label may carry a marker without naming a field.
        // When the buddy is a button the press was swallowed, so only its visibility is asked for.
        if (buddy == nullptr || !buddy->isVisible() || (!namesButton && !HasFocusIn(*buddy))) {
            return QStringLiteral("Alt+%1 leaves the focus on %2 instead of %3")
                .arg(letter, Named(QApplication::focusWidget()),
                     buddy != nullptr ? Named(buddy) : QStringLiteral("a field (the label has none)"));
        }
        break;
    }
    case THolderKind::Box:
        if (!checkableBox && !HasFocusIn(*holder.widget)) {
            return QStringLiteral("Alt+%1 puts the focus on %2, outside the box")
                .arg(letter, Named(QApplication::focusWidget()));
        }
        break;
    case THolderKind::Tab: {
        auto* tabs = static_cast<QTabBar*>(holder.widget);
        const bool turned = tabs->currentIndex() == holder.index;
        // The result is read before the bar is turned back. Without turning back, the holders
        // still to be pressed would lie on a page that is no longer shown.
        tabs->setCurrentIndex(tabBefore);
        if (!turned) {
            return QStringLiteral("Alt+%1 does not turn to the tab").arg(letter);
        }
        break;
    }
    case THolderKind::Button:
    case THolderKind::Menu:
        break;
    }
    return {};
}

// Closes a window that a step opened over the walked one (a question, a pick), failing the walk.
class TStrayWindowGuard
{
public:
    TStrayWindowGuard(QWidget& scope, QString name, const QString& doing)
        : FScope(&scope), FName(std::move(name))
    {
        // A step that opens a modal dialog with its own event loop does not return until the
        // dialog closes. The timer still fires inside that loop, which is what frees the walk.
        // doing is captured by reference, so the message names the step under way at that moment
        // and not the one at construction; the string must therefore outlive the guard, as the
        // walk's FDoing does.
        QObject::connect(&FTimer, &QTimer::timeout, &FTimer, [this, &doing] {
            QWidget* modal = QApplication::activeModalWidget();
            // The walked window may itself be modal and must not be closed, and a window for which
            // IsAnsweredByAction holds is left alone.
            if (modal != nullptr && modal != FScope && !IsAnsweredByAction(*modal)) {
                ADD_FAILURE() << FName.toStdString() << ": " << doing.toStdString() << " opened "
                              << Named(modal).toStdString() << " \"" << modal->windowTitle().toStdString()
                              << '"';
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    dialog->reject();
                } else {
                    modal->close();
                }
            }
        });
        FTimer.start(20);
    }

private:
    QPointer<QWidget> FScope;
    QString FName;
    QTimer FTimer;
};

class TLetterWalk
{
public:
    TLetterWalk(QWidget& window, QWidget& scope, QString name, const TMetLetters& before)
        : FWindow(window), FScope(scope), FName(std::move(name)), FBefore(before)
    {
    }

    const TMetLetters& Met() const { return FMet; }

    void Run()
    {
        // The guard comes before the first check because opening a menu may already bring up a
        // stray window; it lasts until Run returns.
        const TStrayWindowGuard guard(FScope, FName, FDoing);
        CheckMenus();
        CheckHere(QStringLiteral("as opened"));
        for (QStackedWidget* stack : FWindow.findChildren<QStackedWidget*>()) {
            if (stack->window() != &FScope || stack->count() < 2) {
                continue;
            }
            // The outer pages are turned first, because a stack on a hidden page shows no texts to
            // check. If one of them cannot be turned to, for instance because its tab is disabled,
            // the stack stays hidden and is passed over below.
            ShowPagesAround(*stack);
            if (!stack->isVisibleTo(&FScope)) {
                continue;
            }
            // Pages other than the current one come first, then this one again: a stack of three
            // pages opened at 1 is checked on 0, on 2 and back on 1.
            const int first = stack->currentIndex();
            for (int page = 0; page < stack->count(); ++page) {
                if (page != first && TurnTo(*stack, page)) {
                    CheckHere(QStringLiteral("on page %1 of %2").arg(page).arg(Named(stack)));
                }
            }
            // Back where it opened, the first page shows what it showed.
            if (TurnTo(*stack, first)) {
                CheckHere(QStringLiteral("back on page %1 of %2").arg(first).arg(Named(stack)));
            }
        }
        if (QWidget* popup = QApplication::activePopupWidget()) {
            Fail(QStringLiteral("at the end"), QStringLiteral("the walk left open ") + Named(popup));
            popup->close();
        }
    }

private:
    // Each fault once, where the walk first met it.
    void Fail(const QString& where, const QString& what, const QString& fault = {})
    {
        // The fault text is the key for telling repeats apart, without the details that vary from
        // page to page. "X has no letter, though ab is free" and later "though b is free" share
        // the key "X has no letter" and give one failure.
        if (FReported.insert(fault.isEmpty() ? what : fault).second) {
            ADD_FAILURE() << FName.toStdString() << " (" << where.toStdString()
                          << "): " << what.toStdString();
        }
    }

    // Makes current the pages that hold widget, so that a stack inside a page is walked too.
    void ShowPagesAround(QWidget& widget)
    {
        // Climbs from the widget outwards. Where the parent is a stack, inner is the page that
        // holds the widget, so its index is the one to turn to.
        for (QWidget* inner = &widget; inner != nullptr && inner != &FWindow; inner = inner->parentWidget()) {
            if (auto* outer = qobject_cast<QStackedWidget*>(inner->parentWidget())) {
                TurnTo(*outer, outer->indexOf(inner));
            }
        }
    }

    // Turns a tab widget through its tabs (its stack with it), any other stack by itself.
    bool TurnTo(QStackedWidget& stack, int page)
    {
        // A tab widget keeps its pages in a stack of its own. Turning that stack directly would
        // leave the tab bar on the old tab, so the tab widget is turned instead. The indexOf test
        // makes sure that the page really belongs to it.
        if (auto* tabs = qobject_cast<QTabWidget*>(stack.parentWidget());
            tabs != nullptr && tabs->indexOf(stack.widget(page)) >= 0) {
            if (!tabs->isTabEnabled(page) || !tabs->isTabVisible(page)) {
                return false;
            }
            tabs->setCurrentIndex(page);
        } else {
            stack.setCurrentIndex(page);
        }
        // Pending events are handled before the answer, so that work queued by the page change is
        // done before the texts are read. The index is compared because a handler may have turned
        // the stack elsewhere.
        QApplication::processEvents();
        return stack.currentIndex() == page;
    }

    void CheckHere(const QString& where)
    {
        CheckShown(where);
        QWidget* start = QApplication::focusWidget();
        for (QWidget* stop : ShownTabStops(FWindow)) {
            // The list of stops was taken before the focus began to move, and a stop may have been
            // hidden since by a reaction to an earlier one.
            if (!stop->isVisible()) {
                continue;
            }
            FDoing = QStringLiteral("the focus on ") + Named(stop);
            stop->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            CheckSame(where + QStringLiteral(", focus on ") + Named(stop));
        }
        const auto refocus = [start] {
            if (start != nullptr && start->isVisible()) {
                start->setFocus(Qt::TabFocusReason);
            }
        };
        // The presses start from the focus the page had at first, and the second call leaves it so
        // for the next check. With no focus at the start, it stays where the last step put it.
        refocus();
        for (const THolder& holder : ShownTexts(FWindow, FScope)) {
            // A shared letter is already reported by CheckShown, and pressing it would only add an
            // ambiguous result for both holders. Greyed controls are not pressed either.
            if (!holder.Letter().isNull() && Acts(holder) && !FShared.contains(holder.Letter())) {
                FDoing = QStringLiteral("Alt+%1 (%2)").arg(holder.Letter(), holder.Who());
                if (const QString dead = PressLetter(holder, FWindow); !dead.isEmpty()) {
                    Fail(where, holder.Who() + QStringLiteral(": ") + dead);
                }
            }
        }
        refocus();
    }

    // No letter shown twice, none missing where one is free, and the letters seen before stay.
    void CheckShown(const QString& where)
    {
        if (qEnvironmentVariableIsSet("KV_DUMP_LETTERS")) {
            QStringList all;
            for (const THolder& holder : ShownTexts(FWindow, FScope))
                all << holder.Who();
            qWarning().noquote() << FName << where << all.join(QStringLiteral(" | "));
        }
        // Sharing is judged afresh for the page shown now; a letter left from an earlier page
        // would keep CheckHere from pressing it here.
        FShared.clear();
        std::map<QChar, QString> owners;
        const std::vector<THolder> shown = ShownTexts(FWindow, FScope);
        for (const THolder& holder : shown) {
            const QChar letter = holder.Letter();
            if (letter.isNull()) {
                continue;
            }
            // The first holder stays the owner, so three texts with the same letter give two
            // failures, both naming the first. Greyed controls count as owners too, since their
            // letters are still shown.
            if (const auto owner = owners.find(letter); owner != owners.end()) {
                Fail(where, QStringLiteral("Alt+%1 is shown by %2 and by %3")
                                .arg(letter, owner->second, holder.Who()));
                FShared += letter;
            } else {
                owners.emplace(letter, holder.Who());
            }
        }
        // A button, labelled field or tab without a letter while one of its letters is free.
        const QString pagesHold = HiddenPagesLetters(FWindow, FScope);
        for (const THolder& holder : shown) {
            if (!holder.Letter().isNull() || !TakesALetter(holder) || !Acts(holder)) {
                continue;
            }
            // What every page shows keeps off the letters a hidden page's texts hold.
            const bool everyPage = !InsidePage(*holder.widget, FWindow);
            QString free;
            // For "Save" with s and a taken, free becomes "ve". If the text shows on every page
            // and a hidden page holds v, only "e" is left. A text with nothing left is no failure.
            for (const QChar letter : WithoutMnemonic(holder.text).toLower()) {
                if (letter >= QLatin1Char('a') && letter <= QLatin1Char('z') && !owners.contains(letter) &&
                    !(everyPage && pagesHold.contains(letter)) && !free.contains(letter)) {
                    free += letter;
                }
            }
            if (!free.isEmpty()) {
                Fail(where, holder.Who() + QStringLiteral(" has no letter, though %1 is free").arg(free),
                     holder.Who() + QStringLiteral(" has no letter"));
            }
        }
        CheckSame(where);
    }

    void CheckSame(const QString& where)
    {
        for (const THolder& holder : ShownTexts(FWindow, FScope)) {
            // The path, the index and the text without its marker form the key, so "Sa&ve" is
            // filed under "Save" with the letter v. A control whose wording changes gets a new
            // entry and is not compared with its old one.
            const QString control = WidgetPath(holder.widget) + QStringLiteral("[%1]").arg(holder.index) +
                                    QLatin1Char('=') + WithoutMnemonic(holder.text);
            // try_emplace keeps the first letter met; later moves within the walk are reported
            // through FSeen below.
            FMet.try_emplace(control, holder.Letter());
            if (const auto opened = FBefore.find(control);
                opened != FBefore.end() && opened->second != holder.Letter()) {
                Fail(where,
                     QStringLiteral("%1 was Alt+%2 at the window's last opening")
                         .arg(holder.Who(), opened->second.isNull() ? QStringLiteral("nothing") : QString(opened->second)),
                     holder.Who() + QStringLiteral(" moved since the last opening"));
            }
            const auto seen = FSeen.find(holder.Key());
            if (seen == FSeen.end()) {
                FSeen.emplace(holder.Key(), holder.text);
            } else if (WithoutMnemonic(seen->second) == WithoutMnemonic(holder.text) &&
                       !LetterOf(seen->second).isNull() && LetterOf(seen->second) != holder.Letter()) {
                Fail(where, QStringLiteral("%1 was %2 before").arg(holder.Who(), seen->second),
                     holder.Who() + QStringLiteral(" moves"));
                seen->second = holder.text;
            }
        }
    }

    // Each entry of a menu of the window has a letter of its own within the menu, as it opens.
    void CheckMenus()
    {
        for (QMenu* menu : FWindow.findChildren<QMenu*>()) {
            const QWidget* owner = menu->parentWidget();
            if (owner == nullptr || owner->window() != &FScope) {
                continue;
            }
            FDoing = QStringLiteral("opening ") + Named(menu);
            // popup returns at once, where exec would wait for a choice. The entries are read only
            // after it, so that those a menu fills in as it opens are included.
            menu->popup(FWindow.mapToGlobal(QPoint()));
            QApplication::processEvents();
            std::map<QChar, QString> letters;
            std::vector<const QAction*> entries;
            for (const QAction* entry : menu->actions()) {
                if (!entry->isSeparator() && !entry->text().isEmpty() && entry->isVisible()) {
                    entries.push_back(entry);
                }
            }
            const auto who = [owner, menu](const QAction& entry) {
                return Named(owner) + QLatin1Char('/') + Named(menu) + QStringLiteral(" entry ") +
                       entry.text();
            };
            // The letters are gathered completely before any entry is told of a free one, as a
            // later entry may hold it. With "&Cut" and "&Open" in the menu, "Copy" is told that p
            // is free.
            for (const QAction* entry : entries) {
                const QChar letter = LetterOf(entry->text());
                if (const auto other = letters.find(letter); !letter.isNull() && other != letters.end()) {
                    Fail(QStringLiteral("its menus"),
                         who(*entry) + QStringLiteral(" shares its letter with ") + other->second);
                } else if (!letter.isNull()) {
                    letters.emplace(letter, entry->text());
                }
            }
            for (const QAction* entry : entries) {
                for (const QChar free : WithoutMnemonic(entry->text()).toLower()) {
                    if (LetterOf(entry->text()).isNull() && free >= QLatin1Char('a') &&
                        free <= QLatin1Char('z') && !letters.contains(free)) {
                        Fail(QStringLiteral("its menus"),
                             who(*entry) + QStringLiteral(" has no letter, though %1 is free").arg(free));
                        break;
                    }
                }
            }
            // Closed before the next menu opens and before the walk sends any keys, which an open
            // menu would take.
            menu->close();
        }
    }

    QWidget& FWindow;
    QWidget& FScope;
    QString FName;
    // Only a reference: the caller's map, even the default empty one, lasts until
    // ExpectLettersHold returns, and the walk does not outlive that call.
    const TMetLetters& FBefore;
    TMetLetters FMet;
    // Keyed by widget pointer and so good for this walk only, whereas FMet is keyed by path and
    // text and can be compared after the window has been built anew.
    std::map<std::pair<QWidget*, int>, QString> FSeen;
    QString FShared;
    std::set<QString> FReported;
    // What the walk does now, for a window it opens by mistake.
    QString FDoing;
};

} // namespace

TMetLetters ExpectLettersHold(QWidget& window, QWidget& scope, const QString& name, const TMetLetters& before)
{
    // Failures do not stop the walk, so the caller gets the letters met even when some were at
    // fault.
    TLetterWalk walk(window, scope, name, before);
    walk.Run();
    return walk.Met();
}

} // namespace GuiTest

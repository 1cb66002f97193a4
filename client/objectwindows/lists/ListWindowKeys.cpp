/*
 * Watches the list, the buttons, the filter edits and the combo boxes through one event filter and
 * turns key presses into the window's actions. The list is watched from construction, the others
 * once they are handed to a Watch method. Returning true consumes the key, while false lets the
 * widget handle it itself, so a missing or disabled action in most cases leaves the key to its
 * widget.
 */
#include "client/objectwindows/lists/ListWindowKeys.h"

#include "client/framework/results/SelectResultFrame.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

namespace Velmocommons {

namespace {

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool Trigger(QAction* action)
{
    // False tells the event filter that nothing ran, and the key then goes on to the widget.
    if (action == nullptr || !action->isEnabled()) {
        return false;
    }
    action->trigger();
    return true;
}

} // namespace

TListWindowKeys::TListWindowKeys(TSelectResultFrame& frame, QAction* add, QAction* remove, QAction* close,
                                 QAction* pick, QObject* parent)
    : QObject(parent), FFrame(frame), FAdd(add), FRemove(remove), FClose(close), FPick(pick)
{
    FFrame.List().installEventFilter(this);
}

void TListWindowKeys::WatchButton(QPushButton& button)
{
    button.installEventFilter(this);
}

void TListWindowKeys::WatchFilter(QWidget& edit)
{
    // The address is kept only to be compared with the watched object.
    FFilters.push_back(&edit);
    edit.installEventFilter(this);
}

void TListWindowKeys::WatchCombo(QWidget& combo)
{
    FCombos.push_back(&combo);
    combo.installEventFilter(this);
}

bool TListWindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::ShortcutOverride) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+N is the list's own (its add command, else nothing), never a shortcut of the main
    // window's menu.
    if (watched == &FFrame.List() && key->matches(QKeySequence::New)) {
        // Qt sends ShortcutOverride before it looks for a shortcut; accepting it makes the key
        // arrive as an ordinary press. The add action runs on that press only, so one keystroke
        // does not add twice. The key is consumed even when the action is missing or disabled.
        event->accept();
        if (press) {
            Trigger(FAdd);
        }
        return true;
    }
    // The keypad's Enter carries KeypadModifier and must pass here; a key with Shift, Ctrl or Alt
    // stays with the widget.
    if (!press || (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)) {
        return false;
    }
    if (watched == &FFrame.List()) {
        return ListKey(key->key());
    }
    const bool filter = std::find(FFilters.begin(), FFilters.end(), watched) != FFilters.end();
    if (key->key() == Qt::Key_Down && filter) {
        return EnterList();
    }
    // The pick is enabled while a row is selected.
    if (IsEnter(key->key()) &&
        (filter || std::find(FCombos.begin(), FCombos.end(), watched) != FCombos.end())) {
        // With the pick missing or disabled this returns false, and the edit or combo box gets its
        // Enter.
        return Trigger(FPick);
    }
    if (auto* button = qobject_cast<QPushButton*>(watched); button != nullptr && IsEnter(key->key())) {
        button->click();
        return true;
    }
    return false;
}

bool TListWindowKeys::ListKey(int key)
{
    switch (key) {
    case Qt::Key_Insert:
        return Trigger(FAdd);
    case Qt::Key_Delete:
        return Trigger(FRemove);
    case Qt::Key_Escape:
        return Trigger(FClose);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An existing selection is left alone, so Enter does not shrink a selection of several
        // rows. With no valid current index the first row is taken.
        if (FFrame.GetSelectedCount() == 0 && FFrame.GetRecordCount() > 0) {
            const QModelIndex current = FFrame.List().currentIndex();
            FFrame.SelectIndexOnly(current.isValid() ? current.row() : 0);
        }
        // The frame's own handler opens the selected row.
        return false;
    default:
        return false;
    }
}

bool TListWindowKeys::EnterList()
{
    // With no rows the focus stays in the edit and the key is not consumed.
    if (FFrame.GetRecordCount() == 0) {
        return false;
    }
    FFrame.List().setFocus(Qt::OtherFocusReason);
    if (FFrame.GetSelectedCount() == 0) {
        FFrame.SelectIndexOnly(0);
    }
    return true;
}

} // namespace Velmocommons

/*
 * Notices changed input in owned dialogs by filtering the whole application's events between Start
 * and Stop. When an owned dialog is shown its input is recorded, and when it hides the record is
 * compared with its current input. FAccepted is set if the dialog's result is Accepted and the two
 * differ. It then stays set until Forget or the next Start; Stop leaves it readable.
 */
#include "client/objectwindows/editwindows/OwnedDialogsInput.h"

#include "client/objectwindows/editwindows/InputSnapshot.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace Velmocommons {

namespace {

// The window whose input a dialog's input is: the nearest window up its owners that has its own
// object, found by the watcher it holds.
const TOwnedDialogsInput* WatcherOf(const QWidget& window)
{
    for (const QObject* child : window.children()) {
        if (const auto* watcher = dynamic_cast<const TOwnedDialogsInput*>(child)) {
            return watcher;
        }
    }
    return nullptr;
}

} // namespace

TOwnedDialogsInput::TOwnedDialogsInput(QWidget& window) : QObject(&window), FWindow(window) {}

TOwnedDialogsInput::~TOwnedDialogsInput()
{
    Stop();
}

void TOwnedDialogsInput::Start()
{
    FAccepted = false;
    FShown.clear();
    if (!FWatching) {
        qApp->installEventFilter(this);
        FWatching = true;
    }
}

void TOwnedDialogsInput::Stop()
{
    if (FWatching) {
        qApp->removeEventFilter(this);
        FWatching = false;
    }
    FShown.clear();
}

// A dialog with a watcher of its own edits another object and is not owned. Otherwise the nearest
// window up the parents that holds a watcher decides: a dialog opened from a plain dialog of this
// window still counts, while one under a nested edit window belongs to that window.
bool TOwnedDialogsInput::Owns(const QDialog& dialog) const
{
    if (WatcherOf(dialog) != nullptr) {
        return false;
    }
    for (const QWidget* owner = dialog.parentWidget(); owner != nullptr; owner = owner->parentWidget()) {
        if (owner->isWindow() && WatcherOf(*owner) != nullptr) {
            return owner == &FWindow;
        }
    }
    return false;
}

bool TOwnedDialogsInput::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide) {
        return false;
    }
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr || !dialog->isWindow() || !Owns(*dialog)) {
        return false;
    }
    if (type == QEvent::Show) {
        FShown[dialog] = InputSnapshot(*dialog);
        return false;
    }
    const auto shown = FShown.find(dialog);
    // A dialog already open when watching started has no record and is ignored.
    if (shown != FShown.end()) {
        if (dialog->result() == QDialog::Accepted && shown->second != InputSnapshot(*dialog)) {
            FAccepted = true;
        }
        FShown.erase(shown);
    }
    // False lets the event go on to its receiver; the filter only observes.
    return false;
}

} // namespace Velmocommons

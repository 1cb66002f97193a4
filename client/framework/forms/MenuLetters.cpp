/*
 * Watches the whole application's events and gives a menu's entries their letters when it is about
 * to show.
 */
#include "client/framework/forms/MenuLetters.h"

#include "client/framework/forms/Mnemonics.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>

namespace Velmocommons {

namespace {

class TMenuLettersFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* menu = qobject_cast<QMenu*>(receiver)) {
                GiveMenuMnemonics(*menu);
            }
        }
        // False passes the event on, so the menu still handles its own showing.
        return false;
    }
};

} // namespace

void GiveMenusLettersOnOpening()
{
    static TMenuLettersFilter* installed = nullptr;
    if (installed != nullptr || qApp == nullptr) {
        return;
    }
    // The application is the filter's parent and deletes it at its own end.
    installed = new TMenuLettersFilter(qApp);
    qApp->installEventFilter(installed);
}

} // namespace Velmocommons

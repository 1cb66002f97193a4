#include "client/framework/forms/MenuOpening.h"

#include "client/framework/forms/ApplicationFilter.h"
#include "client/framework/forms/Mnemonics.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenu>

namespace Velmocommons {

namespace {

// As Down makes it current: an entry with a menu of its own then waits for Right or Enter, where
// making it current otherwise opens that menu at once.
void MakeFirstEntryCurrent(QMenu& menu)
{
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&menu, &down);
}

class TMenuOpeningFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::ShowToParent) {
            return false;
        }
        auto* menu = qobject_cast<QMenu*>(receiver);
        if (menu == nullptr) {
            return false;
        }
        if (type == QEvent::Show) {
            GiveMenuMnemonics(*menu);
        } else if (menu->activeAction() == nullptr) {
            // Once the menu has taken its showing, which opens the menu of a current entry, and
            // before any key reaches it.
            MakeFirstEntryCurrent(*menu);
        }
        return false;
    }
};

} // namespace

void OpenEveryMenuAlike()
{
    InstallApplicationFilterOnce<TMenuOpeningFilter>();
}

} // namespace Velmocommons

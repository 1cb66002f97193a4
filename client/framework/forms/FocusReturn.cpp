#include "client/framework/forms/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace Velmocommons {

namespace {

class TFocusReturnFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() ||
            !receiver->isWidgetType()) {
            return false;
        }
        auto* window = static_cast<QWidget*>(receiver);
        if (!window->isWindow() || !window->isModal()) {
            return false;
        }
        if (type == QEvent::Show) {
            // Taken before the window becomes active: the control the user's keys were on.
            QWidget* focus = QApplication::focusWidget();
            if (focus != nullptr && !window->isAncestorOf(focus)) {
                FOpeners.insert(window, focus);
            } else {
                FOpeners.remove(window);
            }
            return false;
        }
        const QPointer<QWidget> opener = FOpeners.take(window);
        if (opener != nullptr && opener->isVisible() && opener->isEnabled()) {
            opener->window()->activateWindow();
            opener->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    // Its entry goes as a window hides; a later window at the address of one destroyed unhidden
    // replaces that one's entry as it shows.
    QHash<QObject*, QPointer<QWidget>> FOpeners;
};

} // namespace

void GiveFocusBackAfterModals()
{
    static TFocusReturnFilter* installed = nullptr;
    if (installed != nullptr || qApp == nullptr) {
        return;
    }
    installed = new TFocusReturnFilter(qApp);
    qApp->installEventFilter(installed);
}

} // namespace Velmocommons

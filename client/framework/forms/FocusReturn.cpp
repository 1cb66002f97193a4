#include "client/framework/forms/FocusReturn.h"

#include "client/framework/forms/ApplicationFilter.h"
#include "client/framework/forms/BaseForm.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace Velmocommons {

namespace {

void GiveBack(QWidget& opener)
{
    if (opener.isVisible() && opener.isEnabled()) {
        opener.window()->activateWindow();
        opener.setFocus(Qt::OtherFocusReason);
    }
}

// The caller may have put the focus elsewhere in the window meanwhile (a grid's added row): the
// window then only becomes active again, its focus where the caller put it.
void GiveBackUnlessMoved(QWidget& opener)
{
    QWidget& window = *opener.window();
    QWidget* moved = window.focusWidget();
    if (moved == nullptr || moved == &opener || !moved->isVisible()) {
        GiveBack(opener);
    } else if (window.isVisible()) {
        window.activateWindow();
        moved->setFocus(Qt::OtherFocusReason);
    }
}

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
        if (opener == nullptr) {
            return false;
        }
        // Our own windows give it back at once, as they close; Qt's (a message box, a pick's
        // host) once what closed them has run, and only when the focus is then nowhere.
        if (qobject_cast<TBaseForm*>(window) != nullptr) {
            GiveBack(*opener);
        } else {
            QTimer::singleShot(0, opener, [opener] {
                const QWidget* modal = QApplication::activeModalWidget();
                if (QApplication::focusWidget() == nullptr && (modal == nullptr || modal == opener->window()))
                    GiveBackUnlessMoved(*opener);
            });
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
    InstallApplicationFilterOnce<TFocusReturnFilter>();
}

} // namespace Velmocommons

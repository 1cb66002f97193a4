#include "client/framework/forms/TabOrder.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <vector>

namespace Velmocommons {

namespace {

// Follows the preferred proxy's explicit showing and hiding.
class TShownProxyFilter : public QObject
{
public:
    TShownProxyFilter(QWidget& frame, QWidget& preferred, QWidget& fallback)
        : QObject(&frame), FFrame(frame), FPreferred(preferred), FFallback(fallback)
    {
        preferred.installEventFilter(this);
        FFrame.setFocusProxy(&FPreferred);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &FPreferred && event->type() == QEvent::ShowToParent) {
            FFrame.setFocusProxy(&FPreferred);
        } else if (watched == &FPreferred && event->type() == QEvent::HideToParent) {
            FFrame.setFocusProxy(&FFallback);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& FFrame;
    QWidget& FPreferred;
    QWidget& FFallback;
};

} // namespace

void FollowInTabOrder(QWidget* previous, QWidget* frame)
{
    std::vector<QWidget*> widgets;
    for (QWidget* next = frame->nextInFocusChain(); frame->isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() != Qt::NoFocus)
            widgets.push_back(next);
    }
    for (QWidget* widget : widgets) {
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void FocusShownProxy(QWidget& frame, QWidget& preferred, QWidget& fallback)
{
    new TShownProxyFilter(frame, preferred, fallback);
}

} // namespace Velmocommons

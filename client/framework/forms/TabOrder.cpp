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

// Qt's Tab expects a frame that hands its focus to a widget inside it (a compound widget) in front
// of its children, and setting such a proxy is what puts it there.
void KeepInFrontOfItsChildren(QWidget& frame)
{
    QWidget* proxy = frame.focusProxy();
    if (proxy != nullptr && frame.isAncestorOf(proxy)) {
        frame.setFocusProxy(nullptr);
        frame.setFocusProxy(proxy);
    }
}

// The frames around widget, which a move of widget alone leaves behind.
void KeepFramesAroundInFront(QWidget& widget)
{
    for (QWidget* frame = widget.parentWidget(); frame != nullptr && !frame->isWindow();
         frame = frame->parentWidget()) {
        KeepInFrontOfItsChildren(*frame);
    }
}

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
    for (QWidget* widget : widgets) {
        KeepFramesAroundInFront(*widget);
    }
}

void ChainTabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
    for (QWidget* widget : widgets) {
        KeepFramesAroundInFront(*widget);
    }
}

void FocusShownProxy(QWidget& frame, QWidget& preferred, QWidget& fallback)
{
    new TShownProxyFilter(frame, preferred, fallback);
}

} // namespace Velmocommons

#include "client/framework/forms/TabOrder.h"

#include <QWidget>

#include <vector>

namespace Velmocommons {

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

} // namespace Velmocommons

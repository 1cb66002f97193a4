/*
 * Gives the filter windows their common widget base and a factory for their checkable 22 by 22
 * pixel button.
 */
#include "client/listcontrols/filters/ListFilterBaseFrame.h"

#include <QStyle>
#include <QToolButton>

namespace Listcontrols {

TListFilterBaseFrame::TListFilterBaseFrame(QWidget* parent) : QWidget(parent) {}

QToolButton* TListFilterBaseFrame::MakeCheckButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("SBCheck"));
    button->setCheckable(true);
    button->setAutoRaise(true);
    // The icon is drawn from the parent's style, so the parent must not be null here.
    button->setIcon(parent->style()->standardIcon(QStyle::SP_DialogApplyButton));
    button->setFixedSize(22, 22);
    return button;
}

} // namespace Listcontrols

#include "client/listcontrols/filters/windows/ListFilterBaseFrame.h"

#include <QLabel>
#include <QPalette>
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
    button->setIcon(parent->style()->standardIcon(QStyle::SP_DialogApplyButton));
    button->setFixedSize(22, 22);
    return button;
}

QLabel* TListFilterBaseFrame::MakeDescriptionLabel(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("Opis filtra:"), parent);
    label->setObjectName(QStringLiteral("LDescription"));
    return label;
}

void TListFilterBaseFrame::UseNavyText(QWidget* control)
{
    auto palette = control->palette();
    palette.setColor(QPalette::Text, Qt::darkBlue);
    palette.setColor(QPalette::ButtonText, Qt::darkBlue);
    control->setPalette(palette);
}

void TListFilterBaseFrame::LockControls(std::initializer_list<QWidget*> controls, bool locked)
{
    Locked = locked;
    for (QWidget* control : controls)
        control->setEnabled(!locked);
}

} // namespace Listcontrols

#include "client/listcontrols/filters/windows/ListFilterBaseFrame.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QToolButton>

namespace Listcontrols {

TListFilterBaseFrame::TListFilterBaseFrame(QWidget* parent) : QWidget(parent) {}

void TListFilterBaseFrame::ApplyOnEnter(QWidget& edit)
{
    edit.installEventFilter(this);
}

bool TListFilterBaseFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* check = qobject_cast<QToolButton*>(watched); check != nullptr) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            check->setAutoRaise(event->type() == QEvent::FocusOut);
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ApplyTyped();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QToolButton* TListFilterBaseFrame::MakeCheckButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("SBCheck"));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setIcon(parent->style()->standardIcon(QStyle::SP_DialogApplyButton));
    button->setFixedSize(22, 22);
    button->installEventFilter(this);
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

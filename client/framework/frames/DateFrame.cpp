#include "client/framework/frames/DateFrame.h"

#include "client/framework/frames/CalendarPopup.h"
#include "client/framework/frames/FrameGlyphs.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <QToolButton>

namespace Velmocommons {

TTDateFrame::TTDateFrame(QWidget* parent)
    : QWidget(parent), FEdit(new QLineEdit(this)),
      FChange(MakeGlyphButton(this, "BChange", TFrameGlyph::Calendar, QColor(0, 0, 128))),
      FClear(MakeGlyphButton(this, "BClear", TFrameGlyph::Clear, QColor(176, 0, 0)))
{
    setObjectName(QStringLiteral("DateFrame"));
    FEdit->setObjectName(QStringLiteral("EDate"));
    QPalette navy = FEdit->palette();
    navy.setColor(QPalette::Text, Qt::darkBlue);
    FEdit->setPalette(navy);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(FEdit, 1);
    layout->addWidget(FChange);
    layout->addWidget(FClear);
    setFocusProxy(FEdit);
    // The field keeps the focus; F4 opens the calendar from the keyboard.
    FChange->setFocusPolicy(Qt::NoFocus);
    FClear->setFocusPolicy(Qt::NoFocus);
    FEdit->installEventFilter(this);
    resize(124, 24);

    connect(FEdit, &QLineEdit::textChanged, this, &TTDateFrame::EditTextChanged);
    connect(FChange, &QToolButton::clicked, this, &TTDateFrame::ChangeClicked);
    connect(FClear, &QToolButton::clicked, this, &TTDateFrame::ClearClicked);
    UpdateLayout();
}

void TTDateFrame::SetDate(TDateTime date)
{
    FUpdating = true;
    const QSignalBlocker blocker(FEdit);
    FEdit->setText(FRules.SetDate(date));
    FUpdating = false;
    UpdateLayout();
}

void TTDateFrame::SetEditable(bool editable)
{
    if (editable == FRules.Editable())
        return;
    FRules.SetEditable(editable);
    UpdateLayout();
}

void TTDateFrame::SetShowClear(bool show)
{
    FShowClear = show;
    UpdateLayout();
}

void TTDateFrame::UpdateLayout()
{
    FClear->setVisible(FShowClear);
    FEdit->setReadOnly(!FRules.Editable());
    QPalette colours = FEdit->palette();
    colours.setColor(QPalette::Base,
                     FRules.Editable() ? QColor(Qt::white) : palette().color(QPalette::Button));
    FEdit->setPalette(colours);
}

void TTDateFrame::ShowHeldDate()
{
    FUpdating = true;
    const QSignalBlocker blocker(FEdit);
    FEdit->setText(FRules.Text());
    FUpdating = false;
}

void TTDateFrame::EditTextChanged()
{
    if (FUpdating)
        return;
    if (FRules.Typed(FEdit->text()))
        FireChange();
}

void TTDateFrame::ChangeClicked()
{
    if (!FPopup) {
        FPopup = new TCalendarPopup(this);
        connect(FPopup, &TCalendarPopup::DatePicked, this, &TTDateFrame::DatePicked);
    }
    FPopup->Open(*FEdit, FRules.CalendarDate());
}

void TTDateFrame::DatePicked(QDate day)
{
    FRules.Picked(day);
    ShowHeldDate();
    FEdit->setFocus(Qt::PopupFocusReason);
    FireChange();
}

void TTDateFrame::ClearClicked()
{
    SetDate(0);
}

void TTDateFrame::FireChange()
{
    if (OnChange)
        OnChange(*this);
}

void TTDateFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        UpdateLayout();
}

bool TTDateFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEdit) {
        if (event->type() == QEvent::FocusOut) {
            // A text that is no date is dropped: the field shows the date it holds.
            ShowHeldDate();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_F4 && FChange->isEnabled()) {
                ChangeClicked();
                return true;
            }
            if (key == Qt::Key_Delete && FShowClear && !FRules.Editable() && FClear->isEnabled()) {
                ClearClicked();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Velmocommons

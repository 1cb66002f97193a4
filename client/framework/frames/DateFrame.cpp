/*
 * Connects a line edit, two buttons and a calendar popup to FRules, which holds the date. Typed
 * text goes through EditTextChanged into FRules, and a picked day through DatePicked; both end in
 * FireChange. Text that the code itself writes must not come back as typing, so SetDate and
 * ShowHeldDate set FUpdating and block the edit's signals meanwhile.
 */
#include "client/framework/frames/DateFrame.h"

#include "client/framework/forms/ShownColours.h"
#include "client/framework/frames/CalendarPopup.h"
#include "client/framework/frames/FrameGlyphs.h"
#include "ui_DateFrame.h" // made by uic from DateFrame.ui

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <QToolButton>

namespace Velmocommons {

TTDateFrame::TTDateFrame(QWidget* parent) : QWidget(parent), FUi(std::make_unique<Ui::TTDateFrame>())
{
    // Creates the widgets, so it must precede every use of FUi's members.
    FUi->setupUi(this);
    QPalette navy = FUi->EDate->palette();
    SetShownColour(navy, QPalette::Text, Qt::darkBlue);
    FUi->EDate->setPalette(navy);
    FUi->BChange->setIcon(FrameGlyphIcon(TFrameGlyph::Calendar, QColor(0, 0, 128)));
    FUi->BClear->setIcon(FrameGlyphIcon(TFrameGlyph::Clear, QColor(176, 0, 0)));
    // The field keeps the focus (the buttons take none); F4 or Alt+Down opens the calendar.
    setFocusProxy(FUi->EDate);
    // Lets eventFilter see the edit's keys and focus changes before the edit does.
    FUi->EDate->installEventFilter(this);

    connect(FUi->EDate, &QLineEdit::textChanged, this, &TTDateFrame::EditTextChanged);
    connect(FUi->BChange, &QToolButton::clicked, this, &TTDateFrame::ChangeClicked);
    connect(FUi->BClear, &QToolButton::clicked, this, &TTDateFrame::ClearClicked);
    UpdateLayout();
}

// Defined here because the unique_ptr needs the complete Ui::TTDateFrame to delete it.
TTDateFrame::~TTDateFrame() = default;

QWidget& TTDateFrame::Field() const
{
    return *FUi->EDate;
}

QString TTDateFrame::ShownText() const
{
    return FUi->EDate->text();
}

void TTDateFrame::FitFieldToDate()
{
    QLineEdit& edit = *FUi->EDate;
    // Room for a ten-character date plus two average characters as a margin.
    edit.setMinimumWidth(edit.fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) +
                         2 * edit.fontMetrics().averageCharWidth());
}

void TTDateFrame::SetDate(TDateTime date)
{
    FUpdating = true;
    const QSignalBlocker blocker(FUi->EDate);
    FUi->EDate->setText(FRules.SetDate(date));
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
    FUi->BClear->setVisible(FShowClear);
    FUi->EDate->setReadOnly(!FRules.Editable());
    QPalette colours = FUi->EDate->palette();
    // A field that cannot be typed in takes the button colour as its background, so it looks
    // different from an editable one.
    SetShownColour(colours, QPalette::Base,
                   FRules.Editable() ? QColor(Qt::white) : palette().color(QPalette::Button));
    FUi->EDate->setPalette(colours);
}

void TTDateFrame::ShowHeldDate()
{
    FUpdating = true;
    const QSignalBlocker blocker(FUi->EDate);
    FUi->EDate->setText(FRules.Text());
    FUpdating = false;
}

void TTDateFrame::EditTextChanged()
{
    if (FUpdating)
        return;
    // Typed answers true even for text that is no date yet, so OnChange can run while the held
    // date is unchanged.
    if (FRules.Typed(FUi->EDate->text()))
        FireChange();
}

void TTDateFrame::ChangeClicked()
{
    // The popup is built on first use and then kept, so the signal is connected only once; the
    // frame owns it.
    if (!FPopup) {
        FPopup = new TCalendarPopup(this);
        connect(FPopup, &TCalendarPopup::DatePicked, this, &TTDateFrame::DatePicked);
    }
    FPopup->Open(*FUi->EDate, FRules.CalendarDate());
}

void TTDateFrame::DatePicked(QDate day)
{
    FRules.Picked(day);
    // The value, the text and the focus are settled before FireChange, so a handler that reads the
    // frame finds the new date.
    ShowHeldDate();
    FUi->EDate->setFocus(Qt::PopupFocusReason);
    FireChange();
}

void TTDateFrame::ClearClicked()
{
    SetDate(0);
}

void TTDateFrame::FireChange()
{
    // The callback is optional; without one the change passes silently.
    if (OnChange)
        OnChange(*this);
}

void TTDateFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The background may come from the frame's own palette, whose colours can differ between
    // enabled and disabled, so it is worked out again.
    if (event->type() == QEvent::EnabledChange)
        UpdateLayout();
}

bool TTDateFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FUi->EDate) {
        if (event->type() == QEvent::FocusOut) {
            // A text that is no date is dropped: the field shows the date it holds.
            ShowHeldDate();
        } else if (event->type() == QEvent::KeyPress) {
            const auto& press = static_cast<const QKeyEvent&>(*event);
            const int key = press.key();
            if (OpensCalendar(press) && FUi->BChange->isEnabled()) {
                ChangeClicked();
                // Returning true keeps the key from the edit.
                return true;
            }
            // Delete clears the whole date only in a field that cannot be typed in; in an editable
            // one it has to go on deleting characters.
            if (key == Qt::Key_Delete && FShowClear && !FRules.Editable() && FUi->BClear->isEnabled()) {
                ClearClicked();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Velmocommons

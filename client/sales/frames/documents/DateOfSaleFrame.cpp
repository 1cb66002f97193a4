/*
 * Edits a date of sale given as a day, a month or a period, and moves it between the document and
 * the screen. The mode and the two dates are the state; UpdateView derives the menu ticks, texts
 * and visible fields from them. LoadFromDocument fills that state from a sale or a correction, and
 * SaveToDocument writes it back when the owner calls it. Menu choices and calendar picks also run
 * OnChange, while the setters and loading only refresh the view.
 */
#include "client/sales/frames/documents/DateOfSaleFrame.h"

#include "client/documents/frames/FrameTexts.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/ShownColours.h"
#include "client/framework/frames/CalendarPopup.h"
#include "client/framework/frames/DateFieldRules.h"
#include "client/framework/frames/FrameGlyphs.h"
#include "shared/datamodel/corrections/CrtDocument.h"
#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "ui_DateOfSaleFrame.h" // made by uic from DateOfSaleFrame.ui

#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace Clientsales {

namespace {

constexpr std::string_view DateOfSaleSection = "DATEOFSALEFRAME";

// The action starts without a text; ApplyTexts supplies it.
QAction* ModeAction(QMenu& menu, const char* name)
{
    QAction* action = menu.addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    return action;
}

// As a month, 28.09.2024 reads as the month's name and 2024, with the day left out. A date of zero
// gives an empty text.
QString DateText(Velmocommons::TDateTime date, bool asMonth)
{
    if (date == 0)
        return {};
    const QDate day = Velmocommons::TDateFieldRules::ToQDate(date);
    if (asMonth)
        return QLocale().standaloneMonthName(day.month(), QLocale::LongFormat) + QLatin1Char(' ') + QString::number(day.year());
    return Velmocommons::TDateFieldRules().SetDate(date);
}

} // namespace

TDateOfSaleFrame::TDateOfSaleFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TDateOfSaleFrame>())
{
    FUi->setupUi(this);
    // Shown, not typed: the fields take the focus and their calendars open on F4 or Alt+Down, so a
    // label's letter only reaches its field.
    for (QLineEdit* edit : {FUi->EDate, FUi->EDateEnd}) {
        QPalette palette = edit->palette();
        Velmocommons::SetShownColour(palette, QPalette::Text, Qt::darkBlue);
        edit->setPalette(palette);
        edit->installEventFilter(this);
    }
    for (QToolButton* button : {FUi->SBDate, FUi->SBDateEnd})
        button->setIcon(Velmocommons::FrameGlyphIcon(Velmocommons::TFrameGlyph::Calendar, Qt::darkBlue));
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu"));
    FPopDay = ModeAction(*menu, "popDay");
    FPopMonth = ModeAction(*menu, "popMonth");
    FPopPeriod = ModeAction(*menu, "popPeriod");
    // An action group is exclusive by default, so ticking one mode clears the other two.
    auto* modes = new QActionGroup(this);
    for (QAction* action : {FPopDay, FPopMonth, FPopPeriod})
        modes->addAction(action);
    // A split button: the caption keeps clear of the arrow, and either part pops the menu.
    FUi->SBMenu->setMenu(menu);
    setFocusProxy(FUi->EDate);

    // The triggered signal follows the user's choice and not setChecked, so the ticks set in
    // UpdateView do not come back here as a new choice.
    connect(FPopDay, &QAction::triggered, this, [this] { ChooseMode(TDateOfSaleMode::Day); });
    connect(FPopMonth, &QAction::triggered, this, [this] { ChooseMode(TDateOfSaleMode::Month); });
    connect(FPopPeriod, &QAction::triggered, this, [this] { ChooseMode(TDateOfSaleMode::Period); });
    connect(FUi->SBMenu, &QToolButton::clicked, FUi->SBMenu,
            [this] { Velmocommons::TBaseForm::ShowButtonMenu(FUi->SBMenu, FUi->SBMenu->menu()); });
    connect(FUi->SBDate, &QToolButton::clicked, this, [this] { OpenCalendar(false); });
    connect(FUi->SBDateEnd, &QToolButton::clicked, this, [this] { OpenCalendar(true); });
    // Comes last, since it sets texts on the menu actions and ends with UpdateView, which ticks
    // them.
    ApplyTexts();
}

TDateOfSaleFrame::~TDateOfSaleFrame() = default;

void TDateOfSaleFrame::SetDayMode()
{
    SetMode(TDateOfSaleMode::Day);
}

void TDateOfSaleFrame::SetMonthMode()
{
    SetMode(TDateOfSaleMode::Month);
}

void TDateOfSaleFrame::SetPeriodMode()
{
    SetMode(TDateOfSaleMode::Period);
}

void TDateOfSaleFrame::SetStartDate(Velmocommons::TDateTime date)
{
    FStart = date;
    UpdateView();
}

void TDateOfSaleFrame::SetEndDate(Velmocommons::TDateTime date)
{
    FEnd = date;
    UpdateView();
}

// Takes the flags and dates from whichever of the two document types is attached. The dates are
// stored directly and SetMode comes at the end, so the view is refreshed once, with everything in
// place.
void TDateOfSaleFrame::LoadFromDocument()
{
    TDateOfSaleFlags flags;
    if (auto* sale = dynamic_cast<Gxdataspace::TSaleDocument*>(FDocument)) {
        const Gxdataspace::TSaleDocumentData& columns = *sale->GetSaleDocumentData();
        flags = {columns.Prop<"continuous_sale">().GetValue(), columns.Prop<"periodical_sale">().GetValue()};
        FStart = columns.Prop<"date_of_sale">().GetValue();
        FEnd = columns.Prop<"date_of_sale_end">().GetValue();
    } else if (auto* correction = dynamic_cast<Gxdataspace::TCrtDocument*>(FDocument)) {
        // A correction keeps the same four values under names that start with ci_.
        const Gxdataspace::TCrtDocumentData& columns = *correction->GetCrtDocumentData();
        flags = {columns.Prop<"ci_continuous_sale">().GetValue(), columns.Prop<"ci_periodical_sale">().GetValue()};
        FStart = columns.Prop<"ci_date_of_sale">().GetValue();
        FEnd = columns.Prop<"ci_date_of_sale_end">().GetValue();
    } else {
        // With no document, or one of another type, the mode and dates stay as they are.
        UpdateView();
        return;
    }
    SetMode(DateOfSaleModeOf(flags));
}

// Writes both dates and both flags in every mode, so the end date is stored even while its field
// is hidden. With no document of either type nothing is written.
void TDateOfSaleFrame::SaveToDocument() const
{
    const TDateOfSaleFlags flags = DateOfSaleFlagsOf(FMode);
    if (auto* sale = dynamic_cast<Gxdataspace::TSaleDocument*>(FDocument)) {
        Gxdataspace::TSaleDocumentData& columns = *sale->GetSaleDocumentData();
        columns.Prop<"date_of_sale">().SetValue(FStart);
        columns.Prop<"date_of_sale_end">().SetValue(FEnd);
        columns.Prop<"continuous_sale">().SetValue(flags.continuous);
        columns.Prop<"periodical_sale">().SetValue(flags.periodical);
    } else if (auto* correction = dynamic_cast<Gxdataspace::TCrtDocument*>(FDocument)) {
        Gxdataspace::TCrtDocumentData& columns = *correction->GetCrtDocumentData();
        columns.Prop<"ci_date_of_sale">().SetValue(FStart);
        columns.Prop<"ci_date_of_sale_end">().SetValue(FEnd);
        columns.Prop<"ci_continuous_sale">().SetValue(flags.continuous);
        columns.Prop<"ci_periodical_sale">().SetValue(flags.periodical);
    }
}

// Brings all controls in line with the mode and dates, and changes neither. In month mode the
// field shows just month and year, but FStart keeps its day: 28.09.2024 is shown in full again
// once the day mode returns.
void TDateOfSaleFrame::UpdateView()
{
    FPopDay->setChecked(FMode == TDateOfSaleMode::Day);
    FPopMonth->setChecked(FMode == TDateOfSaleMode::Month);
    FPopPeriod->setChecked(FMode == TDateOfSaleMode::Period);
    const bool period = FMode == TDateOfSaleMode::Period;
    FUi->EDate->setText(DateText(FStart, FMode == TDateOfSaleMode::Month));
    FUi->EDateEnd->setText(DateText(FEnd, false));
    // The end date's label, field and button appear in period mode alone.
    for (QWidget* end : {static_cast<QWidget*>(FUi->LDateEnd), static_cast<QWidget*>(FUi->EDateEnd),
                         static_cast<QWidget*>(FUi->SBDateEnd)})
        end->setVisible(period);
    FUi->LDate->setText(Clientdocuments::FrameText(DateOfSaleSection, StartDateLabelKey(FMode)));
    FUi->LDateEnd->setText(Clientdocuments::FrameText(DateOfSaleSection, "LDateOfSaleEnd"));
}

// Sets the texts and the widths that depend on them. The widths are measured from the current
// texts and font, so a change of language needs this method again, not just UpdateView.
void TDateOfSaleFrame::ApplyTexts()
{
    FPopDay->setText(Clientdocuments::FrameText(DateOfSaleSection, "popDay"));
    FPopMonth->setText(Clientdocuments::FrameText(DateOfSaleSection, "popMonth"));
    FPopPeriod->setText(Clientdocuments::FrameText(DateOfSaleSection, "popPeriod"));
    FUi->SBMenu->setText(Clientdocuments::FrameText(DateOfSaleSection, "SBMenu"));
    FUi->SBMenu->setToolTip(FUi->SBMenu->text());
    // The label column keeps the width of its widest text, so the dates do not move between modes.
    int labelWidth = 0;
    for (const char* key : {"LDateOfSale", "LDateOfSaleBegin", "LDateOfSaleEnd"})
        labelWidth = std::max(labelWidth,
                              FUi->LDate->fontMetrics().horizontalAdvance(Clientdocuments::FrameText(DateOfSaleSection, key)));
    FUi->LDate->setMinimumWidth(labelWidth);
    // The edits keep room for a whole date and for the longest month with its year.
    const QFontMetrics metrics = FUi->EDate->fontMetrics();
    int dateWidth = metrics.horizontalAdvance(QStringLiteral("28.09.2024"));
    // Month names differ in width by language, so all twelve are measured. The first day exists in
    // each month, so the encoded date can be read without a check.
    for (int month = 1; month <= 12; ++month)
        dateWidth =
            std::max(dateWidth,
                     metrics.horizontalAdvance(DateText(*Velmocommons::TryEncodeDate(2024, month, 1), true)));
    // Four average characters are added to the text's width: 70 pixels of text and an average of 7
    // give 98.
    for (QLineEdit* edit : {FUi->EDate, FUi->EDateEnd})
        edit->setMinimumWidth(dateWidth + 4 * metrics.averageCharWidth());
    UpdateView();
}

// Changes the mode without telling the owner; ChooseMode is the way that does.
void TDateOfSaleFrame::SetMode(TDateOfSaleMode mode)
{
    FMode = mode;
    UpdateView();
}

void TDateOfSaleFrame::ChooseMode(TDateOfSaleMode mode)
{
    SetMode(mode);
    DoChange();
}

// Opens the calendar for the date field that has the key press. The key is used up even when the
// field's button is disabled and no calendar opens.
bool TDateOfSaleFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == FUi->EDate || watched == FUi->EDateEnd) &&
        Velmocommons::OpensCalendar(static_cast<const QKeyEvent&>(*event))) {
        const bool end = watched == FUi->EDateEnd;
        if ((end ? FUi->SBDateEnd : FUi->SBDate)->isEnabled())
            OpenCalendar(end);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TDateOfSaleFrame::OpenCalendar(bool end)
{
    // The popup is made on first use and then serves both fields. As a child of the frame it is
    // destroyed with it.
    if (FCalendar == nullptr) {
        FCalendar = new Velmocommons::TCalendarPopup(this);
        connect(FCalendar, &Velmocommons::TCalendarPopup::DatePicked, this, &TDateOfSaleFrame::DatePicked);
    }
    // DatePicked receives a day but not the field it belongs to, so the field is noted here before
    // the popup opens.
    FPickingEnd = end;
    FCalendar->Open(end ? *FUi->EDateEnd : *FUi->EDate,
                    Velmocommons::TDateFieldRules::ToQDate(end ? FEnd : FStart));
}

// Stores the picked day in the start or end date, as OpenCalendar noted. The view is refreshed
// before the owner hears of it, so the callback finds the frame already up to date.
void TDateOfSaleFrame::DatePicked(const QDate& day)
{
    (FPickingEnd ? FEnd : FStart) = Velmocommons::TDateFieldRules::FromQDate(day);
    UpdateView();
    DoChange();
}

void TDateOfSaleFrame::DoChange()
{
    // An owner that sets no callback is fine; calling an empty std::function would throw.
    if (OnChange)
        OnChange(*this);
}

} // namespace Clientsales

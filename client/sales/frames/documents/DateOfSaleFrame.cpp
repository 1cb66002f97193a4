#include "client/sales/frames/documents/DateOfSaleFrame.h"

#include "client/framework/forms/BaseForm.h"
#include "client/framework/frames/CalendarPopup.h"
#include "client/framework/frames/DateFieldRules.h"
#include "client/framework/frames/FrameGlyphs.h"
#include "client/sales/frames/SalesTexts.h"
#include "shared/datamodel/corrections/CrtDocument.h"
#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/sales/SaleDocumentData.h"

#include <QActionGroup>

#include <algorithm>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace Clientsales {

namespace {

constexpr std::string_view DateOfSaleSection = "DATEOFSALEFRAME";

QLineEdit* DateEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    // Shown, not typed: Tab goes to the frame's button, which sets the dates.
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, Qt::darkBlue);
    edit->setPalette(palette);
    return edit;
}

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
    : QWidget(parent)
    , LDate(new QLabel(this))
    , EDate(DateEdit(this, "EDate"))
    , SBDate(Velmocommons::MakeGlyphButton(this, "SBDate", Velmocommons::TFrameGlyph::Calendar, Qt::darkBlue))
    , LDateEnd(new QLabel(this))
    , EDateEnd(DateEdit(this, "EDateEnd"))
    , SBDateEnd(Velmocommons::MakeGlyphButton(this, "SBDateEnd", Velmocommons::TFrameGlyph::Calendar, Qt::darkBlue))
    , SBMenu(new QToolButton(this))
    , PopupMenu(new QMenu(this))
    , popDay(PopupMenu->addAction(QString()))
    , popMonth(PopupMenu->addAction(QString()))
    , popPeriod(PopupMenu->addAction(QString()))
{
    setObjectName(QStringLiteral("DateOfSaleFrame"));
    LDate->setObjectName(QStringLiteral("LDate"));
    LDateEnd->setObjectName(QStringLiteral("LDateEnd"));
    SBMenu->setObjectName(QStringLiteral("SBMenu"));
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    popDay->setObjectName(QStringLiteral("popDay"));
    popMonth->setObjectName(QStringLiteral("popMonth"));
    popPeriod->setObjectName(QStringLiteral("popPeriod"));
    auto* modes = new QActionGroup(this);
    for (QAction* action : {popDay, popMonth, popPeriod}) {
        action->setCheckable(true);
        modes->addAction(action);
    }
    // A split button: the caption keeps clear of the arrow, and either part pops the menu.
    SBMenu->setMenu(PopupMenu);
    SBMenu->setPopupMode(QToolButton::MenuButtonPopup);
    LDate->setBuddy(SBDate);
    LDateEnd->setBuddy(SBDateEnd);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->addWidget(LDate, 0, 0);
    grid->addWidget(EDate, 0, 1);
    grid->addWidget(SBDate, 0, 2);
    grid->addWidget(SBMenu, 0, 3);
    grid->addWidget(LDateEnd, 1, 0);
    grid->addWidget(EDateEnd, 1, 1);
    grid->addWidget(SBDateEnd, 1, 2);
    grid->setColumnStretch(1, 1);
    setFocusProxy(SBDate);

    connect(popDay, &QAction::triggered, this, [this] { ChooseMode(TDateOfSaleMode::Day); });
    connect(popMonth, &QAction::triggered, this, [this] { ChooseMode(TDateOfSaleMode::Month); });
    connect(popPeriod, &QAction::triggered, this, [this] { ChooseMode(TDateOfSaleMode::Period); });
    connect(SBMenu, &QToolButton::clicked, SBMenu,
            [this] { Velmocommons::TBaseForm::ShowButtonMenu(SBMenu, SBMenu->menu()); });
    connect(SBDate, &QToolButton::clicked, this, [this] { OpenCalendar(false); });
    connect(SBDateEnd, &QToolButton::clicked, this, [this] { OpenCalendar(true); });
    ApplyTexts();
}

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

void TDateOfSaleFrame::LoadFromDocument()
{
    TDateOfSaleFlags flags;
    if (auto* sale = dynamic_cast<Gxdataspace::TSaleDocument*>(FDocument)) {
        const Gxdataspace::TSaleDocumentData& columns = *sale->GetSaleDocumentData();
        flags = {columns.Prop<"continuous_sale">().GetValue(), columns.Prop<"periodical_sale">().GetValue()};
        FStart = columns.Prop<"date_of_sale">().GetValue();
        FEnd = columns.Prop<"date_of_sale_end">().GetValue();
    } else if (auto* correction = dynamic_cast<Gxdataspace::TCrtDocument*>(FDocument)) {
        const Gxdataspace::TCrtDocumentData& columns = *correction->GetCrtDocumentData();
        flags = {columns.Prop<"ci_continuous_sale">().GetValue(), columns.Prop<"ci_periodical_sale">().GetValue()};
        FStart = columns.Prop<"ci_date_of_sale">().GetValue();
        FEnd = columns.Prop<"ci_date_of_sale_end">().GetValue();
    } else {
        UpdateView();
        return;
    }
    SetMode(DateOfSaleModeOf(flags));
}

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

void TDateOfSaleFrame::UpdateView()
{
    popDay->setChecked(FMode == TDateOfSaleMode::Day);
    popMonth->setChecked(FMode == TDateOfSaleMode::Month);
    popPeriod->setChecked(FMode == TDateOfSaleMode::Period);
    const bool period = FMode == TDateOfSaleMode::Period;
    EDate->setText(DateText(FStart, FMode == TDateOfSaleMode::Month));
    EDateEnd->setText(DateText(FEnd, false));
    for (QWidget* end : {static_cast<QWidget*>(LDateEnd), static_cast<QWidget*>(EDateEnd), static_cast<QWidget*>(SBDateEnd)})
        end->setVisible(period);
    LDate->setText(SalesText(DateOfSaleSection, StartDateLabelKey(FMode)));
    LDateEnd->setText(SalesText(DateOfSaleSection, "LDateOfSaleEnd"));
}

void TDateOfSaleFrame::ApplyTexts()
{
    popDay->setText(SalesText(DateOfSaleSection, "popDay"));
    popMonth->setText(SalesText(DateOfSaleSection, "popMonth"));
    popPeriod->setText(SalesText(DateOfSaleSection, "popPeriod"));
    SBMenu->setText(SalesText(DateOfSaleSection, "SBMenu"));
    SBMenu->setToolTip(SBMenu->text());
    // The label column keeps the width of its widest text, so the dates do not move between modes.
    int labelWidth = 0;
    for (const char* key : {"LDateOfSale", "LDateOfSaleBegin", "LDateOfSaleEnd"})
        labelWidth = std::max(labelWidth, LDate->fontMetrics().horizontalAdvance(SalesText(DateOfSaleSection, key)));
    LDate->setMinimumWidth(labelWidth);
    // The edits keep room for a whole date and for the longest month with its year.
    const QFontMetrics metrics = EDate->fontMetrics();
    int dateWidth = metrics.horizontalAdvance(QStringLiteral("28.09.2024"));
    for (int month = 1; month <= 12; ++month)
        dateWidth =
            std::max(dateWidth,
                     metrics.horizontalAdvance(DateText(*Velmocommons::TryEncodeDate(2024, month, 1), true)));
    for (QLineEdit* edit : {EDate, EDateEnd})
        edit->setMinimumWidth(dateWidth + 4 * metrics.averageCharWidth());
    UpdateView();
}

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

void TDateOfSaleFrame::OpenCalendar(bool end)
{
    if (FCalendar == nullptr) {
        FCalendar = new Velmocommons::TCalendarPopup(this);
        connect(FCalendar, &Velmocommons::TCalendarPopup::DatePicked, this, &TDateOfSaleFrame::DatePicked);
    }
    FPickingEnd = end;
    FCalendar->Open(end ? *EDateEnd : *EDate, Velmocommons::TDateFieldRules::ToQDate(end ? FEnd : FStart));
}

void TDateOfSaleFrame::DatePicked(const QDate& day)
{
    (FPickingEnd ? FEnd : FStart) = Velmocommons::TDateFieldRules::FromQDate(day);
    UpdateView();
    DoChange();
}

void TDateOfSaleFrame::DoChange()
{
    if (OnChange)
        OnChange(*this);
}

} // namespace Clientsales

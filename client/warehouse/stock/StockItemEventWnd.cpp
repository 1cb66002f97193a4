/*
 * Shows one stock event and writes the typed values back into it. RecordManualChange prepares a
 * new event and hands it to the base class; ObjectToControls fills the controls and ApplyControls
 * takes them back. In between, the text signals keep the new quantity, the value and the enabled
 * states in step with what is typed. IsNew() decides throughout whether the quantities may change
 * or only the description.
 */
#include "client/warehouse/stock/StockItemEventWnd.h"

#include "client/objectwindows/editwindows/ObjectBindings.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/warehouse/rules/StockEventRules.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_StockItemEventWnd.h" // made by uic from StockItemEventWnd.ui

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace Clientwarehouse {

namespace {

constexpr const char* EventSection = "STOCKITEMEVENTWND";

std::string EventText(const char* key)
{
    return Velmocommons::GTL_LngStr(EventSection, key);
}

std::string TextOf(const QLineEdit* edit)
{
    return Velmocommons::ToStdString(edit->text());
}

} // namespace

TStockItemEventWnd::TStockItemEventWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectBaseWndEx("StockItemEventWnd", connection, parent), FUi(std::make_unique<Ui::TStockItemEventWnd>())
{
    setObjectName(QStringLiteral("StockItemEventWnd"));
    FObjectType = Gxdataspace::TStockItemEvent::TypeId;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    Body().addWidget(body, 1);
    FUi->TimeFrame->SetEditable(true);
    // The new quantity is refreshed only for a new event; the value and the Save button depend on
    // the change as well, so both follow. A typed price leaves the new quantity alone.
    connect(FUi->EQuantityChange, &QLineEdit::textChanged, this, [this] {
        UpdateNewQuantity();
        UpdateValue();
        UpdateControlStates();
    });
    connect(FUi->EPrice, &QLineEdit::textChanged, this, [this] {
        UpdateValue();
        UpdateControlStates();
    });
    // Setting the cut text raises textChanged again; its size is then 1024, the test fails and the
    // recursion ends. Of 1030 characters the first 1024 stay.
    connect(FUi->MDescription, &QPlainTextEdit::textChanged, this, [this] {
        // At most 1024 characters, as the column holds.
        if (FUi->MDescription->toPlainText().size() > 1024)
            FUi->MDescription->setPlainText(FUi->MDescription->toPlainText().left(1024));
    });
    setMinimumWidth(440);
    Velmocommons::GTL_UpdateMe(*this);
}

TStockItemEventWnd::~TStockItemEventWnd() = default;

void TStockItemEventWnd::OnShellLoaded()
{
    FCaption = Velmocommons::ToQString(EventText("StockItemEventWnd"));
    FUi->LDateInfo->setText(Velmocommons::ToQString(EventText("LDateInfo")));
    TObjectBaseWndEx::OnShellLoaded();
}

bool TStockItemEventWnd::RecordManualChange(QWidget& parent, std::uint32_t stockItemId)
{
    Gxdataspace::TStockItem item;
    item.SetId(stockItemId);
    Store().Load(item, Clientcommons::TLoadMode::Read);
    Gxdataspace::TStockItemEvent event;
    event.Prop<"stock_item">().SetValue(stockItemId);
    // The updated quantity carries the stock before the change into the editor, where
    // ObjectToControls takes it as the starting point.
    event.GetUpdatedQuantity()->AssignValues(*item.GetQuantity(), false, false);
    std::int64_t id = 0;
    return AddExternalObject(parent, event, id);
}

bool TStockItemEventWnd::IsNew() const
{
    // Id 0 marks an event not stored yet. Without an event the answer is false, so the controls
    // behave as for a stored one.
    return FEvent != nullptr && FEvent->GetId() == 0;
}

void TStockItemEventWnd::ObjectToControls(bool firstTime)
{
    if (firstTime)
        FEvent = dynamic_cast<Gxdataspace::TStockItemEvent*>(FObject);
    if (FEvent == nullptr)
        return;
    // Read at the first filling only, because ApplyControls later writes the new stock into the
    // same quantity. With a stock of 10 and a change of 5, a second reading would start from 15.
    if (firstTime)
        FCurrentStock = FEvent->GetUpdatedQuantity()->Prop<"value">().GetValue();
    FUi->TimeFrame->SetDate(FEvent->Prop<"time">().GetValue());
    if (IsNew()) {
        FUi->EQuantityChange->clear();
        // Called directly because clearing an edit that is already empty emits no textChanged, and
        // the quantity of the event shown before would stay. UpdateValue below is called for the
        // same reason.
        UpdateNewQuantity();
    } else {
        FUi->EQuantityChange->setText(Velmocommons::ToQString(FEvent->GetQuantityChange()->FormatQuantityPropertyText()));
        FUi->EUpdatedQuantity->setText(Velmocommons::ToQString(FEvent->GetUpdatedQuantity()->FormatQuantityPropertyText()));
    }
    FUi->EPrice->setText(Velmocommons::ToQString(EventPriceText(*FEvent)));
    UpdateValue();
    FUi->MDescription->setPlainText(Velmocommons::ToQString(FEvent->Prop<"description">().GetValue()));
    UpdateControlStates();
}

void TStockItemEventWnd::UpdateNewQuantity()
{
    if (!IsNew())
        return;
    // Counted from FCurrentStock and not from the text on show, so keystrokes do not add up: from
    // 10, typing 1 and then 12 gives 11 and then 22.
    FUi->EUpdatedQuantity->setText(Velmocommons::ToQString(
        NewStockText(FCurrentStock, TextOf(FUi->EQuantityChange))));
}

void TStockItemEventWnd::UpdateValue()
{
    FUi->EValue->setText(Velmocommons::ToQString(EventValueText(TextOf(FUi->EQuantityChange), TextOf(FUi->EPrice))));
}

void TStockItemEventWnd::UpdateControlStates()
{
    const TStockEventControls controls = StockEventControlsOf(!IsNew(), TextOf(FUi->EQuantityChange));
    // The text signals can arrive with no object loaded, hence the null test before IsReadOnly().
    // A read-only object keeps Save off whatever the rule allows.
    BSave->setEnabled(controls.saveEnabled && FObject != nullptr && !FObject->IsReadOnly());
    FUi->TimeFrame->setEnabled(controls.changeEditable);
    FUi->EQuantityChange->setEnabled(controls.changeEditable);
}

void TStockItemEventWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    // A disabled edit cannot take the focus, so a stored event starts in its description.
    if (FUi->EQuantityChange->isEnabled())
        FUi->EQuantityChange->setFocus();
    else
        FUi->MDescription->setFocus();
}

void TStockItemEventWnd::accept()
{
    // A stored event skips the question, as the first test already fails.
    if (IsNew() && Velmocommons::MsgBox(EventText("SavePrompt"), Velmocommons::MB_YESNO | Velmocommons::MB_ICONQUESTION) !=
                       Velmocommons::IDYES)
        return;
    TObjectBaseWndEx::accept();
}

bool TStockItemEventWnd::ApplyControls(bool validate)
{
    if (FEvent == nullptr)
        return false;
    if (IsNew()) {
        FEvent->Prop<"time">().SetValue(EventTime(FUi->TimeFrame->GetDate(), Velmocommons::Now()));
        ApplyTypedEvent(*FEvent, TextOf(FUi->EQuantityChange), TextOf(FUi->EUpdatedQuantity), TextOf(FUi->EPrice));
        // Tested after the values were written to the event, so a No leaves them there and only
        // stops the save. A stock of 3 with a change of -5 gives -2 and asks; a change of -3 gives
        // 0 and does not.
        if (validate && FEvent->GetUpdatedQuantity()->Prop<"value">().GetValue() < 0 &&
            Velmocommons::MsgBox(EventText("NegativeQuantityPrompt"),
                                 Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) != Velmocommons::IDYES)
            return false;
    }
    // Outside the branch because the description is saved for new and stored events alike.
    FEvent->Prop<"description">().SetValue(
        Velmocommons::TrimmedText(Velmocommons::ToStdString(FUi->MDescription->toPlainText())));
    return true;
}

} // namespace Clientwarehouse

#include "client/warehouse/documents/GoodsReceivedNoteWnd.h"

#include "client/commons/requests/RelatedOrderInfo.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/sales/frames/documents/IssuerFrame.h"
#include "client/warehouse/documents/GoodsReceivedNoteRecordsFrame.h"
#include "client/warehouse/rules/NoteChecks.h"
#include "client/warehouse/rules/NoteControls.h"
#include "client/warehouse/rules/NoteKinds.h"
#include "shared/companysettingspages/numbering/SerialNoFrame.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteData.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"

#include "ui_GoodsReceivedNoteWnd.h" // made by uic from GoodsReceivedNoteWnd.ui

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Clientwarehouse {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

} // namespace

TGoodsReceivedNoteWnd::TGoodsReceivedNoteWnd(Clientcommons::TServerConnection& connection,
                                             Clientsettings::TMySettings& settings,
                                             Clientdictionaries::TProductsPickWnd& productsPick,
                                             Clientdictionaries::TCustomersPickWnd* suppliersPick, QWidget* parent)
    : TInventoryDocumentBaseWnd("GoodsReceivedNoteWnd", connection, settings, parent), FConnection(connection),
      FUi(std::make_unique<Ui::TGoodsReceivedNoteWnd>())
{
    setObjectName(QStringLiteral("GoodsReceivedNoteWnd"));
    FObjectType = Gxdataspace::TGoodsReceivedNote::TypeId;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    Body().addWidget(body, 1);
    FSerialNoFrame = new Companysettingspages::TSerialNoFrame(FConnection, Settings(), FUi->GBInvoice);
    FSerialNoFrame->setObjectName(QStringLiteral("SerialNoFrame"));
    FUi->SerialNoLayout->addWidget(FSerialNoFrame);
    FRecordsFrame = new TGoodsReceivedNoteRecordsFrame(productsPick, FUi->GBGoods);
    FUi->GoodsLayout->addWidget(FRecordsFrame);
    FUi->IssueDateFrame->SetEditable(true);
    // The frames made here follow the kind in the tab order, the goods the supplier.
    QWidget::setTabOrder(FUi->CBType, FSerialNoFrame);
    QWidget::setTabOrder(FSerialNoFrame, FUi->IssueDateFrame);

    Clientdictionaries::TCustomerFrame& supplier = *FUi->SupplierFrame;
    supplier.FPickWnd = suppliersPick;
    supplier.SetKind(Clientdictionaries::DocumentPartyKind);
    supplier.SetShowPickButtons(suppliersPick != nullptr);
    FUi->IssuerFrame->BEdit->setVisible(false);
    FUi->IssuerFrame->BDefault->setVisible(false);

    connect(FUi->CBType, &QComboBox::activated, this,
            [this](int index) { Velmocommons::RunGuarded([this, index] { KindSelected(index); }); });
    FUi->IssueDateFrame->OnChange = [this](Velmocommons::TTDateFrame&) {
        Velmocommons::RunGuarded([this] { IssueDateChanged(); });
    };
    connect(FUi->CBUndefinedRecipient, &QCheckBox::toggled, this, &TGoodsReceivedNoteWnd::UndefinedRecipientToggled);
    connect(FUi->BAccept, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { AcceptDocument(true); }); });
    Velmocommons::GTL_UpdateMe(*this);
    resize(980, 720);
}

TGoodsReceivedNoteWnd::~TGoodsReceivedNoteWnd() = default;

void TGoodsReceivedNoteWnd::OnShellLoaded()
{
    TInventoryDocumentBaseWnd::OnShellLoaded();
    const int index = FUi->CBType->currentIndex();
    FUi->CBType->clear();
    FUi->CBType->addItems(ToQString(Text("CBType")).split(QLatin1Char(';'), Qt::SkipEmptyParts));
    FUi->CBType->setCurrentIndex(index);
    FUi->IssuerFrame->ApplyTexts();
    FRecordsFrame->ApplyTexts();
    UpdateControls();
}

Gxdataspace::TInventoryDocument* TGoodsReceivedNoteWnd::Document() const
{
    return FNote;
}

void TGoodsReceivedNoteWnd::SetEditMode(int mode)
{
    TInventoryDocumentBaseWnd::SetEditMode(mode);
    FNote = dynamic_cast<Gxdataspace::TGoodsReceivedNote*>(FObject);
    ObjectToControls(true);
}

void TGoodsReceivedNoteWnd::ObjectToControls(bool firstTime)
{
    if (FNote == nullptr)
        return;
    FUpdating = true;
    Gxdataspace::TGoodsReceivedNote& note = *FNote;
    const std::uint32_t kind = note.Header<"document_type">().GetValue();
    if (firstTime)
        FInitialKind = kind;
    FUi->CBType->setCurrentIndex(NoteKindIndex(ReceivedNoteKinds, kind));
    FSerialNoFrame->SetDocument(&note, 0);
    FUi->IssueDateFrame->SetDate(note.Header<"date_of_issue">().GetValue());
    FUi->LOrder->setText(ToQString(
        Clientcommons::RelatedOrderInfoText(note.GetInventoryDocumentData()->Prop<"order_id">().GetValue(), 0).caption));
    FUi->ECorrectedDocument->setText(
        ToQString(note.GetInventoryDocumentData()->Prop<"referential_document">().GetValue()));
    FUi->IssuerFrame->SetDocument(&note);
    FUi->IssuerFrame->ReloadIssuer();
    FUi->CBUndefinedRecipient->setChecked(note.Header<"undefined_recipient">().GetValue());
    FUi->SupplierFrame->FCustomer = note.GetSupplier();
    FUi->SupplierFrame->FDocument = &note;
    FUi->SupplierFrame->ObjectToControls();
    Gxdataspace::TGoodsReceivedNoteSimpleRecordsList* rows = note.GetNoteRecords();
    // A first showing links the rows to their stock items; rows without a price take the last one.
    if (firstTime && rows != nullptr && rows->CountNotDeleted() > 0)
        rows->RefreshStockInfo(false);
    FRecordsFrame->SetObjectList(rows);
    FRecordsFrame->SetIncludePurchasePrices(note.GetNoteData()->Prop<"include_purchase_prices">().GetValue());
    FRecordsFrame->RefreshItems();
    FUpdating = false;
    UpdateControls();
}

void TGoodsReceivedNoteWnd::UpdateControls()
{
    if (FNote == nullptr)
        return;
    TNoteControlFacts facts;
    facts.kinds = ReceivedNoteKinds;
    facts.kind = FNote->Header<"document_type">().GetValue();
    facts.accepted = FNote->GetInventoryDocumentData()->Prop<"accepted">().GetValue();
    facts.readOnly = FNote->IsReadOnly();
    facts.undefinedRecipient = FUi->CBUndefinedRecipient->isChecked();
    const TNoteControls controls = NoteControlsOf(facts);
    ShowCaption(controls.captionKey, controls.readOnlyCaption);
    FUi->SupplierFrame->setEnabled(controls.recipientEnabled);
    FUi->BAccept->setEnabled(controls.stockCommandsEnabled);
    FUi->CBType->setEnabled(controls.stockCommandsEnabled);
    FUi->LCorrectedDocument->setVisible(controls.correctedDocumentShown);
    FUi->ECorrectedDocument->setVisible(controls.correctedDocumentShown);
}

void TGoodsReceivedNoteWnd::KindSelected(int index)
{
    if (FNote == nullptr)
        return;
    const TNoteKindChange change =
        NoteKindChange(ReceivedNoteKinds, FNote->Header<"document_type">().GetValue(), index, FInitialKind);
    FNote->Header<"document_type">().SetValue(change.kind);
    FSerialNoFrame->SetDocument(FNote, change.numberPreviousKind);
    if (!change.keepCorrectedDocument)
        FUi->ECorrectedDocument->clear();
    UpdateControls();
}

void TGoodsReceivedNoteWnd::IssueDateChanged()
{
    if (FNote == nullptr || FUpdating)
        return;
    FNote->Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    FSerialNoFrame->SetDocument(FNote, 0);
    FUi->IssueDateFrame->SetDate(FNote->Header<"date_of_issue">().GetValue());
}

void TGoodsReceivedNoteWnd::UndefinedRecipientToggled(bool checked)
{
    if (FNote == nullptr || FUpdating)
        return;
    FNote->Header<"undefined_recipient">().SetValue(checked);
    UpdateControls();
}

bool TGoodsReceivedNoteWnd::ApplyControls(bool validate)
{
    if (FNote == nullptr)
        return false;
    Gxdataspace::TGoodsReceivedNote& note = *FNote;
    note.Header<"document_type">().SetValue(NoteKindAt(ReceivedNoteKinds, FUi->CBType->currentIndex()));
    note.Header<"serial_no">().SetValue(FSerialNoFrame->GetSerialNo());
    note.Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    note.GetInventoryDocumentData()->Prop<"referential_document">().SetValue(
        ToStdString(FUi->ECorrectedDocument->text().trimmed()));
    FUi->IssuerFrame->CommitIssuer();
    FUi->SupplierFrame->ControlsToObject();
    note.Header<"undefined_recipient">().SetValue(FUi->CBUndefinedRecipient->isChecked());
    FRecordsFrame->ValidateItems(false);
    note.GetNoteData()->Prop<"include_purchase_prices">().SetValue(FRecordsFrame->GetIncludePurchasePrices());
    return !validate || AskNoteChecks(NoteCheckFactsOf(note));
}

void TGoodsReceivedNoteWnd::AfterAccepted()
{
    // The server's reply names no stock items; the rows find theirs again for their markers.
    if (FNote->GetNoteRecords() != nullptr)
        FNote->GetNoteRecords()->RefreshStockInfo(false);
    FRecordsFrame->RefreshItems();
    UpdateControls();
}

bool TGoodsReceivedNoteWnd::GoodsListFocused() const
{
    return FRecordsFrame->IsListFocused();
}

void TGoodsReceivedNoteWnd::showEvent(QShowEvent* event)
{
    TInventoryDocumentBaseWnd::showEvent(event);
    FSerialNoFrame->setFocus();
}

} // namespace Clientwarehouse

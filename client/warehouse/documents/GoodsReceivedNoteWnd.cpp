#include "client/warehouse/documents/GoodsReceivedNoteWnd.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/warehouse/documents/GoodsReceivedNoteRecordsFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteData.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"

#include "ui_GoodsReceivedNoteWnd.h" // made by uic from GoodsReceivedNoteWnd.ui

#include <QPushButton>

namespace Clientwarehouse {

TGoodsReceivedNoteWnd::TGoodsReceivedNoteWnd(Clientcommons::TServerConnection& connection,
                                             Clientsettings::TMySettings& settings,
                                             Clientdictionaries::TProductsPickWnd& productsPick,
                                             Clientdictionaries::TCustomersPickWnd* suppliersPick, QWidget* parent)
    : TInventoryDocumentBaseWnd("GoodsReceivedNoteWnd", ReceivedNoteKinds, connection, settings, parent),
      FUi(std::make_unique<Ui::TGoodsReceivedNoteWnd>())
{
    setObjectName(QStringLiteral("GoodsReceivedNoteWnd"));
    FObjectType = Gxdataspace::TGoodsReceivedNote::TypeId;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    Body().addWidget(body, 1);
    FSerialNoFrame = new Companysettingspages::TSerialNoFrame(connection, Settings(), FUi->GBInvoice);
    FSerialNoFrame->setObjectName(QStringLiteral("SerialNoFrame"));
    FUi->SerialNoLayout->addWidget(FSerialNoFrame);
    FRecordsFrame = new TGoodsReceivedNoteRecordsFrame(productsPick, FUi->GBGoods);
    FUi->GoodsLayout->addWidget(FRecordsFrame);
    FUi->SupplierFrame->FPickWnd = suppliersPick;
    FUi->SupplierFrame->SetShowPickButtons(suppliersPick != nullptr);
    BindHeader({FUi->CBType, FSerialNoFrame, FUi->IssueDateFrame, FUi->LCorrectedDocument, FUi->CorrectedDocumentFrame,
                FUi->LOrder, FUi->IssuerFrame, FUi->CBUndefinedRecipient, FUi->SupplierFrame, FUi->BAccept,
                FUi->BAdvanced},
               nullptr);
    connect(FUi->BAccept, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { AcceptDocument(true); }); });
    Velmocommons::GTL_UpdateMe(*this);
    resize(980, 720);
}

TGoodsReceivedNoteWnd::~TGoodsReceivedNoteWnd() = default;

void TGoodsReceivedNoteWnd::OnShellLoaded()
{
    TInventoryDocumentBaseWnd::OnShellLoaded();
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

void TGoodsReceivedNoteWnd::CorrectedNotePicked(std::uint32_t id)
{
    if (FNote != nullptr && FillCorrectionOf(*FNote, id))
        ObjectToControls(false);
}

void TGoodsReceivedNoteWnd::ObjectToControls(bool firstTime)
{
    if (FNote == nullptr)
        return;
    ShowHeader(firstTime);
    Gxdataspace::TGoodsReceivedNoteSimpleRecordsList* rows = FNote->GetNoteRecords();
    // A first showing links the rows to their stock items; rows without a price take the last one.
    if (firstTime && rows != nullptr && rows->CountNotDeleted() > 0)
        rows->RefreshStockInfo(false);
    FRecordsFrame->SetObjectList(rows);
    FRecordsFrame->SetIncludePurchasePrices(FNote->GetNoteData()->Prop<"include_purchase_prices">().GetValue());
    FRecordsFrame->RefreshItems();
    UpdateControls();
}

bool TGoodsReceivedNoteWnd::ApplyControls(bool validate)
{
    if (FNote == nullptr)
        return false;
    ApplyHeader();
    FRecordsFrame->ValidateItems(false);
    FNote->GetNoteData()->Prop<"include_purchase_prices">().SetValue(FRecordsFrame->GetIncludePurchasePrices());
    return !validate || AskNoteChecks(NoteCheckFactsOf(*FNote));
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

int TGoodsReceivedNoteWnd::DefaultPrintHeaders() const
{
    return Settings().GRNHeader;
}

} // namespace Clientwarehouse

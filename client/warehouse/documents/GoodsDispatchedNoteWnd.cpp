#include "client/warehouse/documents/GoodsDispatchedNoteWnd.h"

#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/sales/itemsgrid/ProductsGridFrame.h"
#include "client/sales/rules/RRInvoiceRules.h"
#include "client/numbering/SerialNoFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "shared/datamodel/products/Product.h"

#include "ui_GoodsDispatchedNoteWnd.h" // made by uic from GoodsDispatchedNoteWnd.ui

#include <QApplication>
#include <QPushButton>

namespace Clientwarehouse {

TGoodsDispatchedNoteWnd::TGoodsDispatchedNoteWnd(Clientcommons::TServerConnection& connection,
                                                 Clientsettings::TMySettings& settings,
                                                 Clientdictionaries::TProductsPickWnd& productsPick,
                                                 Clientdictionaries::TCustomersPickWnd* recipientsPick, QWidget* parent)
    : TInventoryDocumentBaseWnd("GoodsDispatchedNoteWnd", DispatchedNoteKinds, connection, settings, parent),
      FUi(std::make_unique<Ui::TGoodsDispatchedNoteWnd>())
{
    setObjectName(QStringLiteral("GoodsDispatchedNoteWnd"));
    FObjectType = Gxdataspace::TGoodsDispatchedNote::TypeId;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    Body().addWidget(body, 1);
    FSerialNoFrame = new Companysettingspages::TSerialNoFrame(connection, Settings(), FUi->GBNote);
    FSerialNoFrame->setObjectName(QStringLiteral("SerialNoFrame"));
    FUi->SerialNoLayout->addWidget(FSerialNoFrame);
    FProductsGrid = new Clientsales::TProductsGridFrame(connection, productsPick, Settings(), FUi->GBGoods);
    FProductsGrid->setObjectName(QStringLiteral("ProductsGridFrame"));
    FUi->GoodsLayout->addWidget(FProductsGrid);
    FUi->RecipientFrame->FPickWnd = recipientsPick;
    FUi->RecipientFrame->SetShowPickButtons(recipientsPick != nullptr);
    // A new purchaser prices the rows by its own price list.
    FUi->RecipientFrame->FOnCustomerChanged = [this](Clientdictionaries::TCustomerFrame&) {
        FProductsGrid->RecipientChanged();
    };
    BindHeader({FUi->CBType, FSerialNoFrame, FUi->IssueDateFrame, FUi->LCorrectedDocument, FUi->CorrectedDocumentFrame,
                FUi->LOrder, FUi->IssuerFrame, FUi->CBUndefinedRecipient, FUi->RecipientFrame, FUi->BAccept,
                FUi->BAdvanced},
               new Clientdictionaries::TCurrencySelectWnd(this));
    connect(FUi->BAccept, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { AcceptDocument(false); }); });
    connect(FUi->BVerifyAvailability, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { VerifyAvailability(); }); });
    Velmocommons::GTL_UpdateMe(*this);
    resize(1080, 760);
}

TGoodsDispatchedNoteWnd::~TGoodsDispatchedNoteWnd()
{
    FProductsGrid->SetObjectList(nullptr);
}

void TGoodsDispatchedNoteWnd::OnShellLoaded()
{
    TInventoryDocumentBaseWnd::OnShellLoaded();
    UpdateControls();
}

Gxdataspace::TInventoryDocument* TGoodsDispatchedNoteWnd::Document() const
{
    return FNote;
}

void TGoodsDispatchedNoteWnd::SetEditMode(int mode)
{
    TInventoryDocumentBaseWnd::SetEditMode(mode);
    FNote = dynamic_cast<Gxdataspace::TGoodsDispatchedNote*>(FObject);
    ObjectToControls(true);
}

void TGoodsDispatchedNoteWnd::CorrectedNotePicked(std::uint32_t id)
{
    if (FNote != nullptr && FillCorrectionOf(*FNote, id))
        ObjectToControls(false);
}

void TGoodsDispatchedNoteWnd::ObjectToControls(bool firstTime)
{
    if (FNote == nullptr)
        return;
    ShowHeader(firstTime);
    Gxdataspace::TGoodsDispatchedNoteRecordsList* rows = FNote->GetNoteRecords();
    if (firstTime && rows != nullptr && rows->CountNotDeleted() > 0)
        rows->RefreshStockInfo(false);
    FProductsGrid->SetObjectList(rows);
    FProductsGrid->RefreshItems();
    UpdateControls();
}

void TGoodsDispatchedNoteWnd::ShowControls(const TNoteControls& controls)
{
    FUi->BVerifyAvailability->setEnabled(controls.stockCommandsEnabled);
}

bool TGoodsDispatchedNoteWnd::ApplyControls(bool validate)
{
    if (FNote == nullptr)
        return false;
    ApplyHeader();
    FProductsGrid->ValidateItems(false);
    return !validate || AskNoteChecks(NoteCheckFactsOf(*FNote));
}

TAvailability TGoodsDispatchedNoteWnd::CheckAvailability()
{
    Velmocommons::TWaitCursor wait;
    ValidateInput(false);
    Gxdataspace::TGoodsDispatchedNoteRecordsList& rows = *FNote->GetNoteRecords();
    rows.RefreshStockInfo(true);
    const int stockRows = rows.CountStockRecords();
    const bool allFit = stockRows == 0 || rows.CheckStockQuantities(true, false);
    FProductsGrid->StocksChanged();
    return AvailabilityOf(stockRows, allFit);
}

void TGoodsDispatchedNoteWnd::VerifyAvailability()
{
    if (FNote == nullptr)
        return;
    const TAvailabilityMessage message = AvailabilityMessageOf(CheckAvailability(), false);
    if (message.notice == TAvailabilityNotice::Warn)
        Velmocommons::WarnMsg(Text(message.key));
    else
        Velmocommons::NotifyMsg(Text(message.key));
}

bool TGoodsDispatchedNoteWnd::CanAccept()
{
    const TAvailabilityMessage message = AvailabilityMessageOf(CheckAvailability(), true);
    if (message.notice == TAvailabilityNotice::None)
        return true;
    Velmocommons::WarnMsg(Text(message.key));
    return false;
}

void TGoodsDispatchedNoteWnd::AfterAccepted()
{
    if (FNote->GetNoteRecords() != nullptr)
        FNote->GetNoteRecords()->RefreshStockInfo(false);
    FProductsGrid->StocksChanged();
    UpdateControls();
}

std::vector<const Gxdataspace::TProduct*> TGoodsDispatchedNoteWnd::DictionaryProducts() const
{
    std::vector<const Gxdataspace::TProduct*> products;
    if (FNote == nullptr || FNote->GetNoteRecords() == nullptr)
        return products;
    const Gxdataspace::TGoodsDispatchedNoteRecordsList& rows = *FNote->GetNoteRecords();
    for (int index = 0; index < rows.GetItemCount(); ++index) {
        const Gxdataspace::TStockManagingRecordBase* row = rows.GetRecordAt(index);
        if (row != nullptr && !row->IsDeleted() && row->GetProduct() != nullptr)
            products.push_back(row->GetProduct());
    }
    return products;
}

bool TGoodsDispatchedNoteWnd::GoodsListFocused() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && FProductsGrid->isAncestorOf(focus);
}

void TGoodsDispatchedNoteWnd::showEvent(QShowEvent* event)
{
    TInventoryDocumentBaseWnd::showEvent(event);
    FSerialNoFrame->setFocus();
}

int TGoodsDispatchedNoteWnd::DefaultPrintHeaders() const
{
    return Settings().GDNHeader;
}

bool TGoodsDispatchedNoteWnd::ShowAdvanced()
{
    if (FNote == nullptr)
        return false;
    const std::uint32_t currency = FNote->Header<"base_currency">().GetValue();
    const std::uint32_t mode = FNote->GetNoteData()->Prop<"calculation_mode">().GetValue();
    if (!TInventoryDocumentBaseWnd::ShowAdvanced())
        return false;
    const std::uint32_t newMode = FNote->GetNoteData()->Prop<"calculation_mode">().GetValue();
    switch (Clientsales::RowsModeChangeOf(mode, newMode)) {
    case Clientsales::TRowsModeChange::ApplyToRows:
        FNote->GetNoteRecords()->SetCalcByForAll(newMode);
        FProductsGrid->RefreshItems();
        break;
    case Clientsales::TRowsModeChange::RefreshOnly:
        FProductsGrid->RefreshItems();
        break;
    case Clientsales::TRowsModeChange::None:
        if (FNote->Header<"base_currency">().GetValue() != currency)
            FProductsGrid->CurrencyChanged();
        break;
    }
    return true;
}

} // namespace Clientwarehouse

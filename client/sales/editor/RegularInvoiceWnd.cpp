#include "client/sales/editor/RegularInvoiceWnd.h"

#include "client/commons/factories/KsefDescriptionDefaults.h"
#include "client/commons/requests/RelatedOrderInfo.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/sales/editor/AdvancedInvoiceWnd.h"
#include "client/sales/editor/rules/InvoiceKindChange.h"
#include "client/sales/editor/rules/IssueDateFollowers.h"
#include "client/sales/editor/rules/PickedProductGroups.h"
#include "client/sales/editor/rules/RegularInvoiceControls.h"
#include "client/sales/frames/PaymentTermsFrame.h"
#include "client/sales/frames/documents/DateOfSaleFrame.h"
#include "client/sales/frames/documents/InvoiceScopeFrame.h"
#include "client/sales/frames/documents/IssuerFrame.h"
#include "client/sales/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettingspages/numbering/SerialNoFrame.h"
#include "shared/datacore/requests/DataObjectRequests.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace Clientsales {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

constexpr std::uint16_t RegularInvoiceType = Gxdataspace::TRegularInvoice::TypeId;
constexpr std::array<std::uint32_t, 4> ComboKinds{
    Protocol::Code(Protocol::TDocumentKind::Vat), Protocol::Code(Protocol::TDocumentKind::VatMp),
    Protocol::Code(Protocol::TDocumentKind::ProForma), Protocol::Code(Protocol::TDocumentKind::Internal)};

template <typename TWidget, typename... TArgs> TWidget* Named(QWidget* parent, const char* name, TArgs&&... args)
{
    auto* widget = new TWidget(std::forward<TArgs>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The ISO code of the invoice's currency in the currency dictionary; empty when it is not there.
std::string CurrencyCode(std::uint32_t currencyId)
{
    const Gxdataspace::TCurrenciesList& currencies = Gxdataspace::Currencies();
    for (int index = 0; index < currencies.GetItemCount(); ++index) {
        const Gxdataspace::TCurrency* currency = currencies.GetItem(index);
        if (currency->GetId() == currencyId)
            return currency->Prop<"iso">().GetValue();
    }
    return {};
}

} // namespace

TRegularInvoiceWnd::TRegularInvoiceWnd(Clientcommons::TServerConnection& connection,
                                       Clientsettings::TMySettings& settings,
                                       Clientdictionaries::TProductsPickWnd& productsPick,
                                       Clientdictionaries::TCustomersPickWnd* customersPick,
                                       TIssuerSellerDialog* sellerDialog, QWidget* parent)
    : TInvoiceBaseWnd("RegularInvoiceWnd", settings, parent), FConnection(connection)
{
    setObjectName(QStringLiteral("RegularInvoiceWnd"));
    FObjectType = RegularInvoiceType;
    BuildControls();
    ProductsGridFrame = Named<TProductsGridFrame>(GBItems, "ProductsGridFrame", connection, productsPick, settings);
    GBItems->layout()->addWidget(ProductsGridFrame);
    FItemsGrid = ProductsGridFrame;
    FIssuerFrame = IssuerFrame;
    PurchaserFrame->FPickWnd = customersPick;
    PurchaserFrame->SetKind(Clientdictionaries::DocumentPartyKind);
    PurchaserFrame->SetShowPickButtons(customersPick != nullptr);
    PurchaserFrame->FOnCustomerChanged = [this](Clientdictionaries::TCustomerFrame&) {
        ProductsGridFrame->RefreshItems();
        ProductsGridFrame->RecipientChanged();
    };
    ProductsGridFrame->OnProductPicked = [this](TProductsGridFrame&, Gxdataspace::TProduct& product) {
        ProductPicked(product);
    };
    SerialNoFrame->OnSearch = [this](Companysettingspages::TSerialNoFrame&, std::uint32_t kindFilter) {
        Velmocommons::RunGuarded([this, kindFilter] { DuplicateRequested(kindFilter); });
    };
    IssuerFrame->SetSellerDialog(sellerDialog);
    IssuerFrame->BEdit->setVisible(sellerDialog != nullptr);
    IssuerFrame->BDefault->setVisible(sellerDialog != nullptr);

    connect(CBInvoiceType, &QComboBox::activated, this, &TRegularInvoiceWnd::KindSelected);
    IssueDateFrame->OnChange = [this](Velmocommons::TTDateFrame&) { IssueDateChanged(); };
    DateOfSaleFrame->OnChange = [this](TDateOfSaleFrame&) { DateOfSaleChanged(); };
    InvoiceScopeFrame->OnChange = [this](Velmocommons::TStaticDictionaryListFrame&) { ScopeChanged(); };
    PaymentTermsFrame->OnPaymentModeChange = [this](TPaymentTermsFrame&) { PaymentTermsChanged(); };
    PaymentTermsFrame->OnTimingChange = [this](TPaymentTermsFrame&) { PaymentTermsChanged(); };
    connect(CBUndefinedRecipient, &QCheckBox::toggled, this, &TRegularInvoiceWnd::UndefinedRecipientToggled);
    Velmocommons::GTL_UpdateMe(*this);
    resize(1120, 780);
}

void TRegularInvoiceWnd::BuildControls()
{
    GBInvoice = Named<QGroupBox>(this, "GBInvoice");
    LDocumentType = Named<QLabel>(GBInvoice, "LDocumentType");
    CBInvoiceType = Named<QComboBox>(GBInvoice, "CBInvoiceType");
    LDateOfIssue = Named<QLabel>(GBInvoice, "LDateOfIssue");
    IssueDateFrame = Named<Velmocommons::TTDateFrame>(GBInvoice, "IssueDateFrame");
    LDuplicate = Named<QLabel>(GBInvoice, "LDuplicate");
    DuplicateFrame = Named<Velmocommons::TTDateFrame>(GBInvoice, "DuplicateFrame");
    LSerialNo = Named<QLabel>(GBInvoice, "LSerialNo");
    SerialNoFrame = Named<Companysettingspages::TSerialNoFrame>(GBInvoice, "SerialNoFrame", FConnection, Settings());
    LScope = Named<QLabel>(GBInvoice, "LScope");
    InvoiceScopeFrame = Named<TInvoiceScopeFrame>(GBInvoice, "InvoiceScopeFrame");
    DateOfSaleFrame = Named<TDateOfSaleFrame>(GBInvoice, "DateOfSaleFrame");
    IssueDateFrame->SetEditable(true);
    DuplicateFrame->SetEditable(true);
    auto* invoice = new QGridLayout(GBInvoice);
    invoice->addWidget(LDocumentType, 0, 0);
    invoice->addWidget(CBInvoiceType, 0, 1);
    invoice->addWidget(LSerialNo, 1, 0);
    invoice->addWidget(SerialNoFrame, 1, 1);
    invoice->addWidget(LDateOfIssue, 2, 0);
    invoice->addWidget(IssueDateFrame, 2, 1);
    invoice->addWidget(LDuplicate, 3, 0);
    invoice->addWidget(DuplicateFrame, 3, 1);
    invoice->addWidget(DateOfSaleFrame, 4, 0, 1, 2);
    invoice->addWidget(LScope, 5, 0);
    invoice->addWidget(InvoiceScopeFrame, 5, 1);
    invoice->setColumnStretch(1, 1);
    invoice->setRowStretch(6, 1);

    GBIssuer = Named<QGroupBox>(this, "LIssuer");
    IssuerFrame = Named<TIssuerFrame>(GBIssuer, "IssuerFrame");
    (new QVBoxLayout(GBIssuer))->addWidget(IssuerFrame);

    GBRecipient = Named<QGroupBox>(this, "GBRecipient");
    PurchaserFrame = Named<Clientdictionaries::TCustomerFrame>(GBRecipient, "PurchaserFrame");
    CBUndefinedRecipient = Named<QCheckBox>(GBRecipient, "CBUndefinedRecipient");
    auto* recipient = new QVBoxLayout(GBRecipient);
    recipient->addWidget(CBUndefinedRecipient);
    recipient->addWidget(PurchaserFrame, 1);

    GBPayment = Named<QGroupBox>(this, "GBPayment");
    PaymentTermsFrame = Named<TPaymentTermsFrame>(GBPayment, "PaymentTermsFrame");
    LAgreement = Named<QLabel>(GBPayment, "LAgreement");
    EAgreement = Named<QLineEdit>(GBPayment, "EAgreement");
    CBDelayedOwnership = Named<QCheckBox>(GBPayment, "CBDelayedOwnership");
    auto* payment = new QGridLayout(GBPayment);
    payment->addWidget(PaymentTermsFrame, 0, 0, 1, 2);
    payment->addWidget(LAgreement, 1, 0);
    payment->addWidget(EAgreement, 1, 1);
    payment->addWidget(CBDelayedOwnership, 2, 0, 1, 2);
    payment->setColumnStretch(1, 1);
    payment->setRowStretch(3, 1);

    GBItems = Named<QGroupBox>(this, "GBItems");
    new QVBoxLayout(GBItems);

    BAdvancedEx = Named<QToolButton>(GBInvoice, "BAdvancedEx");
    BAdvancedEx->setPopupMode(QToolButton::MenuButtonPopup);
    BAdvancedEx->setMenu(new QMenu(BAdvancedEx));
    popSettings = BAdvancedEx->menu()->addAction(QString());
    popSettings->setObjectName(QStringLiteral("popSettings"));
    LOrder = Named<QLabel>(GBInvoice, "LOrder");
    invoice->addWidget(LOrder, 6, 0, 1, 2, Qt::AlignLeft);
    invoice->addWidget(BAdvancedEx, 6, 1, Qt::AlignRight);
    invoice->setRowStretch(6, 0);
    invoice->setRowStretch(7, 1);
    connect(BAdvancedEx, &QToolButton::clicked, this, [this] { ShowButtonMenu(BAdvancedEx, BAdvancedEx->menu()); });
    connect(popSettings, &QAction::triggered, this, [this] { Velmocommons::RunGuarded([this] { SettingsClicked(); }); });

    auto* top = new QHBoxLayout;
    top->addWidget(GBInvoice, 1);
    top->addWidget(GBIssuer, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(GBRecipient, 3);
    middle->addWidget(GBPayment, 2);
    Body().addLayout(top);
    Body().addLayout(middle);
    Body().addWidget(GBItems, 1);
}

void TRegularInvoiceWnd::OnShellLoaded()
{
    TInvoiceBaseWnd::OnShellLoaded();
    const int index = CBInvoiceType->currentIndex();
    CBInvoiceType->clear();
    CBInvoiceType->addItems(ToQString(Text("CBInvoiceType")).split(QLatin1Char(';'), Qt::SkipEmptyParts));
    CBInvoiceType->setCurrentIndex(index < 0 ? 0 : index);
    InvoiceScopeFrame->Rebuild(true);
    IssuerFrame->ApplyTexts();
    PaymentTermsFrame->ApplyTexts();
    DateOfSaleFrame->ApplyTexts();
    BAdvancedEx->setText(ToQString(Text("BAdvancedEx")));
    popSettings->setText(ToQString(Text("popSettings")));
}

std::uint32_t TRegularInvoiceWnd::ItemIndexToKind(int index)
{
    return index >= 0 && index < static_cast<int>(ComboKinds.size()) ? ComboKinds[static_cast<std::size_t>(index)]
                                                                     : ComboKinds[0];
}

int TRegularInvoiceWnd::KindToItemIndex(std::uint32_t kind)
{
    for (std::size_t index = 0; index < ComboKinds.size(); ++index) {
        if (ComboKinds[index] == kind)
            return static_cast<int>(index);
    }
    return 0;
}

Gxdataspace::TRegularInvoiceBase* TRegularInvoiceWnd::GetSaleDocument() const
{
    return FDocument;
}

void TRegularInvoiceWnd::SetEditMode(int mode)
{
    TInvoiceBaseWnd::SetEditMode(mode);
    FDocument = dynamic_cast<Gxdataspace::TRegularInvoice*>(FObject);
    if (FDocument != nullptr && mode == 1 && FObjectId != 0)
        FDocument->LoadFromServer(FLoadReadOnly ? 0 : 2);
    ObjectToControls(true);
}

void TRegularInvoiceWnd::ObjectToControls(bool firstTime)
{
    if (FDocument == nullptr)
        return;
    FUpdating = true;
    Gxdataspace::TRegularInvoice& document = *FDocument;
    if (firstTime) {
        FInitialKind = document.Header<"document_type">().GetValue();
        ForgetMissingStockDocument();
    }
    CBInvoiceType->setCurrentIndex(KindToItemIndex(document.Header<"document_type">().GetValue()));
    UpdateCaption();
    SerialNoFrame->SetDocument(&document, 0);
    SerialNoFrame->SetShowSearch(document.Header<"duplicate">().GetValue());
    IssueDateFrame->SetDate(document.Header<"date_of_issue">().GetValue());
    DateOfSaleFrame->SetDocument(&document);
    DateOfSaleFrame->LoadFromDocument();
    DuplicateFrame->SetDate(document.Header<"duplicate_date">().GetValue());
    InvoiceScopeFrame->SelectValue(static_cast<std::int32_t>(document.InvoiceData<"scope">().GetValue()));
    IssuerFrame->SetDocument(&document);
    IssuerFrame->ReloadIssuer();
    PurchaserFrame->FCustomer = document.GetPurchaser();
    PurchaserFrame->FDocument = &document;
    PurchaserFrame->SetSimplified(document.InvoiceData<"simplified">().GetValue());
    PurchaserFrame->ObjectToControls();
    CBUndefinedRecipient->setChecked(document.Header<"undefined_recipient">().GetValue());
    PaymentTermsFrame->SetTerms(document.GetPaymentTerms());
    PaymentTermsFrame->TermsToControls();
    EAgreement->setText(ToQString(document.Header<"agreement">().GetValue()));
    CBDelayedOwnership->setChecked(
        document.GetSaleDocumentData()->Prop<"delayed_ownership_transfer">().GetValue());
    AdvancedInvoiceWnd->SetInvoice(&document);
    if (firstTime)
        AdvancedInvoiceWnd->LoadCopyHeadersDefaults(Settings().CopyHeaders, static_cast<int>(Settings().CopyCount));
    UpdateOrderInfo();
    ProductsGridFrame->SetObjectList(document.GetRecords());
    ProductsGridFrame->RefreshItems();
    FUpdating = false;
    UpdateControls();
}

void TRegularInvoiceWnd::UpdateControls()
{
    UpdateActionStates();
    if (FDocument == nullptr)
        return;
    const TRegularInvoiceControls controls = RegularInvoiceControlsOf(*FDocument);
    LDuplicate->setVisible(controls.duplicateShown);
    DuplicateFrame->setVisible(controls.duplicateShown);
    InvoiceScopeFrame->setEnabled(controls.scopeEnabled);
    LScope->setEnabled(controls.scopeEnabled);
    CBDelayedOwnership->setVisible(controls.delayedOwnershipShown);
    CBUndefinedRecipient->setVisible(controls.undefinedRecipientShown);
    PurchaserFrame->setEnabled(controls.purchaserEnabled);
    DateOfSaleFrame->setEnabled(controls.dateOfSaleEnabled);
}

void TRegularInvoiceWnd::KindSelected(int index)
{
    if (FDocument == nullptr)
        return;
    const TKindChange change = ApplyKindChange(*FDocument, ItemIndexToKind(index), FInitialKind, Settings());
    SerialNoFrame->SetDocument(FDocument, change.numberPreviousKind);
    if (change.simplifiedCleared)
        PurchaserFrame->SetSimplified(false);
    if (change.exemptionCleared) {
        DateOfSaleFrame->LoadFromDocument();
        ProductsGridFrame->RefreshItems();
    } else if (change.remarksReplaced) {
        ProductsGridFrame->DocumentKindChanged();
    }
    UpdateControls();
    if (FDocument->GetId() == 0)
        UpdateCaption();
}

void TRegularInvoiceWnd::IssueDateChanged()
{
    if (FDocument == nullptr || FUpdating)
        return;
    const Velmocommons::TDateTime previous = FDocument->Header<"date_of_issue">().GetValue();
    const Velmocommons::TDateTime date = IssueDateFrame->GetDate();
    FDocument->Header<"date_of_issue">().SetValue(date);
    SerialNoFrame->SetDocument(FDocument, 0);
    const Gxdataspace::TPaymentTerms* terms = FDocument->GetPaymentTerms();
    const TIssueDateFollowers before{DateOfSaleFrame->GetStartDate(), DateOfSaleFrame->GetEndDate(),
                                     terms != nullptr ? terms->Prop<"date">().GetValue() : 0};
    const bool legacyExempted = FDocument->InvoiceData<"exempted">().GetValue() &&
                                FDocument->InvoiceData<"legacy_exempted_dates">().GetValue();
    const TIssueDateFollowers after = FollowIssueDate(before, previous, date, legacyExempted);
    if (after.paymentDate != before.paymentDate)
        PaymentTermsFrame->SetFixedDate(after.paymentDate);
    if (after.saleStart != before.saleStart || after.saleEnd != before.saleEnd) {
        DateOfSaleFrame->SetStartDate(after.saleStart);
        DateOfSaleFrame->SetEndDate(after.saleEnd);
        DateOfSaleFrame->SaveToDocument();
        DateOfSaleChanged();
    }
    // A legacy exemption dates the VAT on the issue date, whatever the sale's form.
    if (legacyExempted)
        FDocument->InvoiceData<"vat_date">().SetValue(date);
}

void TRegularInvoiceWnd::DateOfSaleChanged()
{
    if (FDocument == nullptr)
        return;
    FDocument->InvoiceData<"vat_date">().SetValue(DateOfSaleFrame->IsDayMode() || DateOfSaleFrame->Mode() == TDateOfSaleMode::Month
                                                      ? DateOfSaleFrame->GetStartDate()
                                                      : DateOfSaleFrame->GetEndDate());
}

void TRegularInvoiceWnd::ScopeChanged()
{
    if (FDocument == nullptr || FUpdating)
        return;
    const auto scope = static_cast<std::uint32_t>(InvoiceScopeFrame->GetSelectedValue());
    if (scope != FDocument->InvoiceData<"scope">().GetValue()) {
        FDocument->InvoiceData<"scope">().SetValue(scope);
        Clientcommons::ApplyKsefDescriptionDefaults(*FDocument, Settings());
        UpdateOrderInfo();
    }
    UpdateControls();
}

void TRegularInvoiceWnd::PaymentTermsChanged()
{
    if (FUpdating)
        return;
    PaymentTermsFrame->ControlsToTerms();
    UpdateControls();
}

void TRegularInvoiceWnd::UndefinedRecipientToggled(bool checked)
{
    if (FDocument == nullptr || FUpdating)
        return;
    FDocument->Header<"undefined_recipient">().SetValue(checked);
    UpdateControls();
}

bool TRegularInvoiceWnd::ApplyControls(bool validate)
{
    if (FDocument == nullptr)
        return false;
    Gxdataspace::TRegularInvoice& document = *FDocument;
    document.Header<"document_type">().SetValue(ItemIndexToKind(CBInvoiceType->currentIndex()));
    document.Header<"serial_no">().SetValue(SerialNoFrame->GetSerialNo());
    document.Header<"date_of_issue">().SetValue(IssueDateFrame->GetDate());
    DateOfSaleFrame->SaveToDocument();
    document.Header<"duplicate_date">().SetValue(DuplicateFrame->GetDate());
    document.InvoiceData<"scope">().SetValue(static_cast<std::uint32_t>(InvoiceScopeFrame->GetSelectedValue()));
    IssuerFrame->CommitIssuer();
    PurchaserFrame->ControlsToObject();
    document.Header<"undefined_recipient">().SetValue(CBUndefinedRecipient->isChecked());
    PaymentTermsFrame->ControlsToTerms();
    document.Header<"agreement">().SetValue(ToStdString(EAgreement->text().trimmed()));
    document.GetSaleDocumentData()->Prop<"delayed_ownership_transfer">().SetValue(CBDelayedOwnership->isChecked());
    if (!ProductsGridFrame->ValidateItems(validate))
        return false;
    document.UpdateProductGroupsFromRecords();
    if (!validate)
        return true;
    return AskInvoiceChecks(InvoiceCheckFactsOf(document, CurrencyCode(document.Header<"base_currency">().GetValue())));
}

void TRegularInvoiceWnd::SettingsClicked()
{
    if (FDocument == nullptr || !ShowAdvancedOptions())
        return;
    PurchaserFrame->SetSimplified(FDocument->InvoiceData<"simplified">().GetValue());
    DateOfSaleFrame->LoadFromDocument();
    UpdateControls();
}

void TRegularInvoiceWnd::UpdateOrderInfo()
{
    if (FDocument == nullptr)
        return;
    LOrder->setText(
        ToQString(Clientcommons::RelatedOrderInfoText(FDocument->InvoiceData<"order_id">().GetValue(),
                                                      FDocument->InvoiceData<"scope">().GetValue())
                      .caption));
}

void TRegularInvoiceWnd::ProductPicked(const Gxdataspace::TProduct& product)
{
    if (FDocument != nullptr)
        FDocument->InvoiceData<"product_groups">().SetValue(
            ProductGroupsAfterPick(*FDocument, product.Prop<"groups">().GetValue()));
}

void TRegularInvoiceWnd::DuplicateRequested(std::uint32_t kindFilter)
{
    if (!PickStoredDocument)
        return;
    if (const std::optional<TStoredDocument> picked = PickStoredDocument(kindFilter))
        MakeDuplicateOf(picked->kind, picked->id);
}

void TRegularInvoiceWnd::ForgetMissingStockDocument()
{
    auto& parentId = FDocument->InvoiceData<"inventory_parent_id">();
    auto& parentType = FDocument->InvoiceData<"inventory_parent_type">();
    if (parentId.GetValue() == 0 || parentType.GetValue() == 0)
        return;
    if (Datacore::QueryObjectStatus(Gxdataspace::DocumentTypeToObjectType(parentType.GetValue()),
                                    parentId.GetValue()))
        return;
    parentId.SetValue(0);
    parentType.SetValue(0);
}

bool TRegularInvoiceWnd::ItemsGridHasFocus() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && ProductsGridFrame->isAncestorOf(focus);
}

void TRegularInvoiceWnd::keyPressEvent(QKeyEvent* event)
{
    // Esc ends an edit in the items grid, never the window.
    if (event->key() == Qt::Key_Escape && ItemsGridHasFocus()) {
        event->accept();
        return;
    }
    TInvoiceBaseWnd::keyPressEvent(event);
}

void TRegularInvoiceWnd::showEvent(QShowEvent* event)
{
    TInvoiceBaseWnd::showEvent(event);
    SerialNoFrame->setFocus();
}

} // namespace Clientsales

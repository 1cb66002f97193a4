#include "client/sales/editor/InvoiceBaseWnd.h"

#include "client/commons/datainteraction/DocumentFileName.h"
#include "client/commons/factories/KsefDescriptionDefaults.h"
#include "client/commons/numbering/DocumentKindNames.h"
#include "client/framework/editwindows/EditWindowHooks.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/printouts/designed/PaperChecks.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/sales/editor/AdvancedInvoiceWnd.h"
#include "client/sales/editor/rules/InvoiceCaption.h"
#include "client/sales/editor/rules/PaymentReceiptNumbers.h"
#include "client/sales/frames/documents/IssuerFrame.h"
#include "client/sales/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/sales/RegularInvoiceBase.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace Clientsales {

using Velmocommons::ToQString;

namespace {

QPushButton* ActionButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TInvoiceBaseWnd::TInvoiceBaseWnd(std::string section, Clientcommons::TServerConnection& connection,
                                 Clientsettings::TMySettings& settings, QWidget* parent)
    : TObjectBaseWnd(std::move(section), connection, parent), FSettings(settings)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    FBody = new QVBoxLayout;
    layout->addLayout(FBody, 1);
    ActionPanel = new QWidget(this);
    ActionPanel->setObjectName(QStringLiteral("ActionPanel"));
    auto* buttons = new QHBoxLayout(ActionPanel);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    BuildOutputButtons(*buttons);
    buttons->addSpacing(12);
    BSave = ActionButton("BSave", ActionPanel);
    BSave->setText(QStringLiteral("Zapisz"));
    BCancel = ActionButton("BCancel", ActionPanel);
    BCancel->setText(QStringLiteral("Anuluj"));
    buttons->addWidget(BSave);
    buttons->addWidget(BCancel);
    layout->addWidget(ActionPanel);
    connect(BSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    AdvancedInvoiceWnd = new TAdvancedInvoiceWnd(this);
}

void TInvoiceBaseWnd::BuildOutputButtons(QHBoxLayout& buttons)
{
    BPrint = ActionButton("BPrint", ActionPanel);
    BPreview = ActionButton("BPreview", ActionPanel);
    BPrinter = ActionButton("BPrinter", ActionPanel);
    BPDF = new QToolButton(ActionPanel);
    BPDF->setObjectName(QStringLiteral("BPDF"));
    BPDF->setPopupMode(QToolButton::MenuButtonPopup);
    BPDF->setMenu(new QMenu(BPDF));
    BPDF->menu()->setObjectName(QStringLiteral("PdfMenu"));
    popSaveAsPdf = BPDF->menu()->addAction(QString());
    popSaveAsPdf->setObjectName(QStringLiteral("popSaveAsPdf"));
    // The tool button stands as tall as the push buttons beside it.
    BPDF->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    buttons.addWidget(BPrint);
    buttons.addWidget(BPreview);
    buttons.addWidget(BPrinter);
    buttons.addWidget(BPDF);
    connect(BPrint, &QPushButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] {
            StrictValidation = false;
            PrintDocument(true, false);
        });
    });
    connect(BPreview, &QPushButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] {
            StrictValidation = false;
            PreviewDocument(true, false);
        });
    });
    connect(BPrinter, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PrinterSetup(); }); });
    connect(BPDF, &QToolButton::clicked, this, [this] { ShowButtonMenu(BPDF, BPDF->menu()); });
    connect(popSaveAsPdf, &QAction::triggered, this, [this] {
        Velmocommons::RunGuarded([this] {
            StrictValidation = false;
            SavePdf(true, false, false);
        });
    });
}

std::string TInvoiceBaseWnd::Text(const char* key) const
{
    return Velmocommons::GTL_LngStr(ShellSection(), key);
}

void TInvoiceBaseWnd::SetEditMode(int mode)
{
    TObjectBaseWnd::SetEditMode(mode);
    FSavedDuringShowing = false;
}

bool TInvoiceBaseWnd::SaveObject(bool closing)
{
    Velmocommons::TWaitCursor wait;
    if (!ValidateInput(true))
        return false;
    if (RepeatsPaymentReceiptNumber(*GetSaleDocument())) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr("INVOICESLISTWND", "ErrorSlipDuplication"));
        return false;
    }
    // Every mode stores the document: the factories hand new ones in for the window to save.
    if (FObject->GetId() != 0) {
        FObject->SetSaveColumns(FObject->GetSaveColumns());
        FObject->UpdateOnServer(false, std::nullopt);
    } else {
        FObjectId = FObject->SaveToServer();
        ObjectToControls(false);
    }
    Velmocommons::EditWindowHooks().AfterObjectSaved(*this, *FObject);
    if (RefreshLists)
        RefreshLists();
    if (!closing)
        FSavedDuringShowing = true;
    return true;
}

bool TInvoiceBaseWnd::CanCloseOnOk()
{
    StrictValidation = false;
    return TObjectBaseWnd::CanCloseOnOk();
}

void TInvoiceBaseWnd::done(int result)
{
    if (result == QDialog::Accepted) {
        TObjectBaseWnd::done(result);
        return;
    }
    try {
        if (!CanCloseOnCancel())
            return;
    } catch (const std::exception& error) {
        Velmocommons::ErrorMsg(error.what());
        return;
    }
    // What a command stored during the showing stays stored: the caller refreshes its lists.
    TBaseForm::done(FSavedDuringShowing ? QDialog::Accepted : result);
}

void TInvoiceBaseWnd::OnShellLoaded()
{
    TObjectBaseWnd::OnShellLoaded();
    BPDF->setText(ToQString(Text("BPDF")));
    popSaveAsPdf->setText(ToQString(Text("popSaveAsPdf")));
    UpdateCaption();
}

bool TInvoiceBaseWnd::PaperFits() const
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    return Docoutput::CheckInvoicePaperSize(sheets, [](const std::string& error) { Velmocommons::ErrorMsg(error); });
}

void TInvoiceBaseWnd::BuildPrintout(std::vector<std::string>& markup)
{
    const Gxdataspace::TRegularInvoiceBase* document = GetSaleDocument();
    if (document == nullptr)
        return;
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    Docoutput::TInvoiceScript script(sheets, Docoutput::InvoicePrintOptions(FSettings));
    script.SetDocument(*document);
    script.SetPrintMode(AdvancedInvoiceWnd->GetCopyHeaders());
    script.SetCopyCount(AdvancedInvoiceWnd->GetCopyCount());
    script.SetTemplate(FSettings.InvoiceTemplate());
    script.Make(markup);
}

void TInvoiceBaseWnd::PreviewDocument(bool saveFirst, bool switchToEdit)
{
    if (PaperFits())
        TObjectBaseWnd::PreviewDocument(saveFirst, switchToEdit);
}

bool TInvoiceBaseWnd::SaveObjectFirst()
{
    return PaperFits() && TObjectBaseWnd::SaveObjectFirst();
}

bool TInvoiceBaseWnd::WritePdf(const std::vector<std::string>& markup, bool asGraphics)
{
    // The number is the saved one: the save before the printout may have given it.
    if (const Gxdataspace::TRegularInvoiceBase* document = GetSaleDocument())
        FPdfFileName = Clientcommons::DocumentFileName(*document);
    return TObjectBaseWnd::WritePdf(markup, asGraphics);
}

bool TInvoiceBaseWnd::ConfirmMissingData(bool condition, const char* promptKey, const char* warningKey)
{
    if (!condition)
        return true;
    if (StrictValidation) {
        Velmocommons::ErrorMsg(Text(warningKey));
        return false;
    }
    return Velmocommons::MsgBox(Text(promptKey), Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) ==
           Velmocommons::IDYES;
}

bool TInvoiceBaseWnd::AskCheck(TInvoiceCheck check)
{
    using Velmocommons::IDYES;
    using Velmocommons::MB_ICONWARNING;
    using Velmocommons::MB_YESNO;
    switch (check) {
    case TInvoiceCheck::NoSerialNo:
        Velmocommons::ErrorMsg(Text("ErrorNoSerialNo"));
        return false;
    case TInvoiceCheck::PurchaserBlanks:
        return ConfirmMissingData(true, "PurchaserBlanksPrompt", "PurchaserBlanksWarn");
    case TInvoiceCheck::SellerBlanks:
        return ConfirmMissingData(true, "SellerBlanksPrompt", "SellerBlanksWarn");
    case TInvoiceCheck::ProductsBlanks:
        return ConfirmMissingData(true, "ProductsBlanksPrompt", "ProductsBlanksWarn");
    case TInvoiceCheck::InvalidVatNumber:
        return Velmocommons::MsgBox(Text("InvalidNIPPrompt"), MB_YESNO | MB_ICONWARNING) == IDYES;
    case TInvoiceCheck::SimplifiedCurrency:
        return Velmocommons::ConfirmMsg(Text("InvalidSimplifiedCurrencyPrompt"));
    case TInvoiceCheck::SimplifiedValue:
        return Velmocommons::ConfirmMsg(Text("InvalidSimplifiedValuePrompt"));
    case TInvoiceCheck::FixedTaxRate: {
        const Gxdataspace::TRegularInvoiceBase* document = GetSaleDocument();
        const std::string rate = Velmocommons::VatRateToText(document->GetDocumentVatRate(), false, true);
        return Velmocommons::MsgBox(Velmocommons::GTL_LngStr(ShellSection(), "FixedTaxRateWarning", rate),
                                    MB_YESNO | MB_ICONWARNING) == IDYES;
    }
    }
    return false;
}

bool TInvoiceBaseWnd::AskInvoiceChecks(const TInvoiceCheckFacts& facts)
{
    for (const TInvoiceCheck check : FailingInvoiceChecks(facts)) {
        if (!AskCheck(check))
            return false;
    }
    return true;
}

void TInvoiceBaseWnd::UpdateCaption()
{
    const Gxdataspace::TRegularInvoiceBase* document = GetSaleDocument();
    if (document == nullptr)
        return;
    TInvoiceCaptionFacts facts;
    facts.kindName = Clientcommons::DocumentKindName(document->Header<"document_type">().GetValue());
    facts.stored = document->GetId() != 0;
    facts.serialNo = document->Header<"serial_no">().GetValue();
    facts.duplicate = document->Header<"duplicate">().GetValue();
    facts.readOnly = document->IsReadOnly();
    facts.ksefStatus = document->InvoiceData<"ksef_status">().GetValue();
    setWindowTitle(ToQString(InvoiceCaption(facts)));
}

void TInvoiceBaseWnd::MakeDuplicateOf(std::uint32_t kind, std::uint32_t id)
{
    Gxdataspace::TRegularInvoiceBase* document = GetSaleDocument();
    const unsigned objectType = Gxdataspace::DocumentTypeToObjectType(kind);
    if (document == nullptr || objectType != document->GetTypeId())
        return;
    Velmocommons::TWaitCursor wait;
    const std::unique_ptr<Datacore::TBasicDataObject> stored = Datacore::CreateDataObject(objectType, false);
    auto* source = dynamic_cast<Gxdataspace::TBasicInvoice*>(stored.get());
    if (source == nullptr)
        return;
    source->SetId(id);
    source->LoadFromServer(0);
    document->MakeDuplicate(*source);
    ObjectToControls(false);
}

void TInvoiceBaseWnd::UpdateActionStates()
{
    BSave->setEnabled(FObject == nullptr || !FObject->IsReadOnly());
}

bool TInvoiceBaseWnd::ShowAdvancedOptions()
{
    Gxdataspace::TRegularInvoiceBase* document = GetSaleDocument();
    if (document == nullptr)
        return false;
    ApplyControls(false);
    AdvancedInvoiceWnd->SetInvoice(document);
    AdvancedInvoiceWnd->LoadFromInvoice();
    const TAdvancedOptions before = AdvancedOptionsOf(*document);
    const std::uint32_t currency = document->Header<"base_currency">().GetValue();
    const int ksefType = document->GetKsefInvoiceType(3);
    if (AdvancedInvoiceWnd->exec() != QDialog::Accepted)
        return false;
    AdvancedInvoiceWnd->ApplyToInvoice();
    const TAdvancedOptions after = AdvancedOptionsOf(*document);
    if (document->GetKsefInvoiceType(3) != ksefType)
        Clientcommons::ApplyKsefDescriptionDefaults(*document, FSettings);
    if (FItemsGrid != nullptr) {
        if (document->Header<"base_currency">().GetValue() != currency)
            FItemsGrid->CurrencyChanged();
        // The rows show the new calculation mode, exemption, simplified form and VAT context.
        if (after != before)
            FItemsGrid->RefreshItems();
        // Then they take the rate the new VAT context gives them.
        if (after.reverseCharge != before.reverseCharge)
            FItemsGrid->ReverseChargeChanged(before.reverseCharge);
        else if (after.territoriality != before.territoriality || after.euRateItem != before.euRateItem ||
                 after.exportRateItem != before.exportRateItem || after.taxatedByCustomer != before.taxatedByCustomer ||
                 after.oss != before.oss || after.isg != before.isg || after.exempted != before.exempted)
            FItemsGrid->TaxOptionsChanged();
    }
    if (FIssuerFrame != nullptr)
        FIssuerFrame->UpdateIssuerText();
    return true;
}

} // namespace Clientsales

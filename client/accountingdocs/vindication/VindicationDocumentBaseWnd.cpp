#include "client/accountingdocs/vindication/VindicationDocumentBaseWnd.h"

#include "client/accountingdocs/rules/ReminderRules.h"
#include "client/accountingdocs/rules/VindicationDocumentRules.h"
#include "client/accountingdocs/vindication/VindicationAdvancedWnd.h"
#include "client/accountingdocs/vindication/VindicationTextEditorWnd.h"
#include "client/commons/numbering/DocumentDateCheck.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/accountingdocs/vindicationframes/OverdueInvoicesPickWnd.h"
#include "client/accountingdocs/vindicationframes/VindicationRecordsFrame.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/printouts/designed/PaperChecks.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/vindication/VindicationDocument.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <exception>

namespace Clientaccountingdocs {

namespace {

constexpr const char* BaseSection = "VINDICATIONDOCUMENTBASEWND";

bool AskYesNo(const std::string& prompt)
{
    return Velmocommons::MsgBox(prompt, Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) ==
           Velmocommons::IDYES;
}

} // namespace

TVindicationDocumentBaseWnd::TVindicationDocumentBaseWnd(std::string section,
                                                         Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectBaseWndEx(std::move(section), connection, parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildOutputButtons();
}

void TVindicationDocumentBaseWnd::BuildOutputButtons()
{
    // Beside Save and Cancel, before them.
    auto* row = qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout());
    int at = 0;
    const auto button = [this, row, &at](const char* name) {
        auto* made = new QPushButton(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setAutoDefault(false);
        row->insertWidget(at++, made);
        return made;
    };
    BPrint = button("BPrint");
    BPreview = button("BPreview");
    BPrinter = button("BPrinter");
    BPDF = new QToolButton(this);
    BPDF->setObjectName(QStringLiteral("BPDF"));
    BPDF->setPopupMode(QToolButton::MenuButtonPopup);
    BPDF->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* menu = new QMenu(BPDF);
    menu->setObjectName(QStringLiteral("PdfMenu"));
    BPDF->setMenu(menu);
    FPdfEntries = std::make_unique<Velmocommons::TPdfMenuEntries>(*menu, *this);
    row->insertWidget(at++, BPDF);
    const auto guarded = [this](auto work) { return [work] { Velmocommons::RunGuarded(work); }; };
    connect(BPrint, &QPushButton::clicked, this, guarded([this] { PrintDocument(true, false); }));
    connect(BPreview, &QPushButton::clicked, this, guarded([this] { PreviewDocument(true, false); }));
    connect(BPrinter, &QPushButton::clicked, this, guarded([this] { PrinterSetup(); }));
    // A click opens the menu at the button's corner too, not only its arrow.
    connect(BPDF, &QToolButton::clicked, this, [this] { ShowButtonMenu(BPDF, BPDF->menu()); });
}

void TVindicationDocumentBaseWnd::OnShellLoaded()
{
    TObjectBaseWndEx::OnShellLoaded();
    const auto text = [](const char* key) { return Velmocommons::ToQString(Velmocommons::GTL_LngStr(BaseSection, key)); };
    BPrint->setText(text("BPrint"));
    BPreview->setText(text("BPreview"));
    BPrinter->setText(text("BPrinter"));
    BPDF->setText(text("BPDF"));
    FPdfEntries->ShowTexts([](const char* key) { return Velmocommons::GTL_LngStr(BaseSection, key); });
    BCancel->setText(text("BCancel"));
}

void TVindicationDocumentBaseWnd::RunOutputStep(const std::function<void()>& step)
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    if (!Docoutput::CheckVindicationPaperSize(sheets, [](const std::string& error) { Velmocommons::ErrorMsg(error); }))
        return;
    FOutputMode = true;
    const bool printedBefore = FPrinted;
    FPrinted = false;
    try {
        step();
    } catch (...) {
        FPrinted = printedBefore;
        throw;
    }
    FPrinted = FPrinted || printedBefore;
}

Gxdataspace::TBasicDocument* TVindicationDocumentBaseWnd::OutputDocument() const
{
    return FDocument;
}

std::string TVindicationDocumentBaseWnd::Text(const char* key) const
{
    return Velmocommons::GTL_LngStr(ShellSection(), key);
}

std::string TVindicationDocumentBaseWnd::TemplateText(const Docoutput::TDocumentTemplate& layout,
                                                      Docoutput::TDocItemType item)
{
    const Docoutput::TDocumentTemplateItem* block = layout.FindItem(item);
    return block != nullptr ? block->Text : std::string();
}

void TVindicationDocumentBaseWnd::AfterLoadObject()
{
    // The records come with the whole object's load, which a single object's load leaves out.
    FObject->LoadFromServer(FLoadReadOnly ? 0 : 2);
}

bool TVindicationDocumentBaseWnd::ConfirmGap(bool strict, const std::string& prompt, const std::string& warning)
{
    const TGapAnswer answer = GapAnswer(strict, FOutputMode);
    switch (answer) {
    case TGapAnswer::Accept:
        return true;
    case TGapAnswer::Refuse:
        Velmocommons::ErrorMsg(warning);
        return false;
    case TGapAnswer::Ask:
        break;
    }
    return GapAccepted(answer, AskYesNo(prompt));
}

bool TVindicationDocumentBaseWnd::ConfirmNip(const std::string& nip, const std::string& prompt)
{
    if (nip.empty() || Velmocommons::IsValidVatEuNumber(nip))
        return true;
    return AskYesNo(prompt);
}

void TVindicationDocumentBaseWnd::BindRecordsFrame(TVindicationRecordsFrame& frame,
                                                   Clientdictionaries::TCustomerFrame& recipient,
                                                   TOverdueInvoicesPickWnd& pick)
{
    FRecordsFrame = &frame;
    frame.OnBeforePick = [this, &pick] {
        ValidateInput(false);
        const Gxdataspace::TCustomer* party = FDocument != nullptr ? FDocument->GetRecipient() : nullptr;
        pick.SetCustomerFilter(party != nullptr ? party->Prop<"name">().GetValue() : std::string());
        return true;
    };
    frame.OnCheckInvoice = [this](const Gxdataspace::TBasicInvoice& invoice) {
        return CheckSourceInvoiceCurrency(invoice);
    };
    frame.OnInvoicePicked = [this, &recipient](const Gxdataspace::TCustomer& party) {
        if (FDocument == nullptr || FDocument->GetRecipient() == nullptr)
            return;
        FDocument->GetRecipient()->AssignValuesDeep(party, false);
        recipient.ObjectToControls();
    };
    frame.OnRecordsChanged = [this] { UpdateSummary(); };
}

bool TVindicationDocumentBaseWnd::ConfirmSaveChecks()
{
    if (FDocument == nullptr)
        return false;
    if (const std::optional<std::string> refusal = Clientcommons::DocumentDateRefusal(
            Store().Connection(), FDocument->Header<"document_type">().GetValue(),
            FDocument->Header<"date_of_issue">().GetValue())) {
        Velmocommons::ErrorMsg(*refusal);
        return false;
    }
    const std::uint32_t missing = FDocument->GetMissingDataFlags();
    for (const TVindicationCheck& check : VindicationMissingDataChecks()) {
        if ((missing & check.missingBit) == 0)
            continue;
        if (check.error) {
            Velmocommons::ErrorMsg(Text(check.warningKey));
            return false;
        }
        if (!ConfirmGap(true, Text(check.promptKey), Text(check.warningKey)))
            return false;
    }
    const int records = FRecordsFrame != nullptr ? FRecordsFrame->GetItemCount() : 0;
    if (records == 0 && !ConfirmGap(true, Text("RecordsEmptyPrompt"), Text("RecordsEmptyWarn")))
        return false;
    const Gxdataspace::TCustomer* recipient = FDocument->GetRecipient();
    return recipient == nullptr || ConfirmNip(recipient->Prop<"nip">().GetValue(), Text("InvalidNIPPrompt"));
}

bool TVindicationDocumentBaseWnd::CheckSourceInvoiceCurrency(const Gxdataspace::TBasicInvoice& invoice)
{
    if (FDocument == nullptr)
        return false;
    const int records = FRecordsFrame != nullptr ? FRecordsFrame->GetItemCount() : 0;
    const TSourceInvoiceCurrency source{invoice.Header<"base_currency">().GetValue(),
                                        invoice.Header<"recalc_between_currencies">().GetValue(),
                                        invoice.Header<"recalc_currency">().GetValue()};
    switch (Clientaccountingdocs::CheckSourceInvoiceCurrency(records, FDocument->Header<"base_currency">().GetValue(), source)) {
    case TSourceCurrency::TakeInvoiceCurrency:
        FDocument->Header<"base_currency">().SetValue(source.baseCurrency);
        return true;
    case TSourceCurrency::Accepted:
        return true;
    case TSourceCurrency::Refused:
        break;
    }
    Velmocommons::ErrorMsg(
        Velmocommons::GTL_LngStr(BaseSection, "IncompatibleCurrenciesWarn", invoice.Header<"serial_no">().GetValue()));
    return false;
}

void TVindicationDocumentBaseWnd::ShowAdvancedOptions()
{
    if (FDocument == nullptr)
        return;
    if (FAdvanced == nullptr)
        FAdvanced = new TVindicationAdvancedWnd(*new Clientdictionaries::TCurrencySelectWnd(this), this);
    FAdvanced->LoadFromDocument(*FDocument);
    const Gxdataspace::TVindicationDocumentData& data = *FDocument->GetVindicationData();
    const std::uint32_t mode = data.Prop<"interest_mode">().GetValue();
    const double rate = data.Prop<"interest_rate">().GetValue();
    if (FAdvanced->exec() != QDialog::Accepted)
        return;
    FAdvanced->SaveToDocument(*FDocument);
    const TInterestChange change = InterestChangeAfterAdvanced(mode, rate, data.Prop<"interest_mode">().GetValue(),
                                                               data.Prop<"interest_rate">().GetValue());
    if (change == TInterestChange::None || FRecordsFrame == nullptr)
        return;
    FRecordsFrame->ValidateItems(false);
    if (change == TInterestChange::Mode) {
        FRecordsFrame->RefreshItems();
    } else {
        SetRecordsRate(data.Prop<"interest_rate">().GetValue());
        FRecordsFrame->UpdateAllItems();
    }
    UpdateSummary();
}

void TVindicationDocumentBaseWnd::EditTexts(const char* editorSection)
{
    if (FDocument == nullptr)
        return;
    if (FTextEditor == nullptr) {
        FTextEditor = new TVindicationTextEditorWnd(editorSection, this);
        // The template's texts; the document takes them only with OK.
        FTextEditor->OnDefault = [this](TVindicationTextEditorWnd& editor) {
            const Docoutput::TDocumentTemplate& layout = TextsTemplate();
            editor.SetForeText(TemplateText(layout, Docoutput::diForeText));
            editor.SetAfterText(TemplateText(layout, Docoutput::diAfterText));
        };
    }
    FTextEditor->LoadTexts(*FDocument);
    if (FTextEditor->exec() == QDialog::Accepted)
        FTextEditor->SaveTexts(*FDocument);
}

void TVindicationDocumentBaseWnd::done(int result)
{
    if (result == QDialog::Accepted) {
        // A save on OK asks about gaps again, whatever the outputs before it refused.
        FOutputMode = false;
        TObjectBaseWndEx::done(result);
        return;
    }
    try {
        if (!CanCloseOnCancel())
            return;
    } catch (const std::exception& error) {
        Velmocommons::ErrorMsg(error.what());
        return;
    }
    // A printed document reached the server: the caller refreshes its lists.
    Velmocommons::TBaseForm::done(Printed() ? QDialog::Accepted : result);
}

} // namespace Clientaccountingdocs

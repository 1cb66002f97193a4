#include "client/accountingdocs/vindication/VindicationDocumentBaseWnd.h"

#include "client/accountingdocs/rules/NoteSaveChecks.h"
#include "client/accountingdocs/rules/VindicationDocumentRules.h"
#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"
#include "client/accountingdocs/vindication/VindicationAdvancedWnd.h"
#include "client/accountingdocs/vindication/VindicationRecordsFrame.h"
#include "client/accountingdocs/vindication/VindicationTextEditorWnd.h"
#include "client/commons/kinds/ClientKindTable.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/MessageBoxes.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/vindication/VindicationDocument.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientaccountingdocs {

namespace {

constexpr const char* BaseSection = "VINDICATIONDOCUMENTBASEWND";

} // namespace

TVindicationDocumentBaseWnd::TVindicationDocumentBaseWnd(std::string section, Protocol::TDocumentKind kind,
                                                         Clientcommons::TServerConnection& connection,
                                                         Companysettings::TMySettings& settings,
                                                         QWidget* parent)
    : TDocumentEditorBase({.section = std::move(section), .paper = Clientcommons::KindPaper(kind)},
                          connection, settings, parent)
{
}

Gxdataspace::TVindicationDocument* TVindicationDocumentBaseWnd::VindicationDocument() const
{
    return DocumentAs<Gxdataspace::TVindicationDocument>();
}

std::string TVindicationDocumentBaseWnd::TemplateText(const Docoutput::TDocumentTemplate& layout,
                                                      Docoutput::TDocItemType item)
{
    const Docoutput::TDocumentTemplateItem* block = layout.FindItem(item);
    return block != nullptr ? block->Text : std::string();
}

std::vector<Clientcommons::TDocumentCheck> TVindicationDocumentBaseWnd::DocumentChecks() const
{
    const int records = FRecordsFrame != nullptr ? FRecordsFrame->GetItemCount() : 0;
    return FailingNoteSaveChecks(NoteSaveFactsOf(*Document(), records));
}

void TVindicationDocumentBaseWnd::BindRecordsFrame(TVindicationRecordsFrame& frame,
                                                   Clientdictionaries::TCustomerFrame& recipient,
                                                   TOverdueInvoicesPickWnd& pick)
{
    FRecordsFrame = &frame;
    frame.OnBeforePick = [this, &pick] {
        ValidateInput(false);
        const Gxdataspace::TBasicDocument* document = Document();
        const Gxdataspace::TCustomer* party = document != nullptr ? document->GetRecipient() : nullptr;
        pick.SetCustomerFilter(party != nullptr ? party->Prop<"name">().GetValue() : std::string());
        return true;
    };
    frame.OnCheckInvoice = [this](const Gxdataspace::TBasicInvoice& invoice) {
        return CheckSourceInvoiceCurrency(invoice);
    };
    frame.OnInvoicePicked = [this, &recipient](const Gxdataspace::TCustomer& party) {
        Gxdataspace::TBasicDocument* document = Document();
        if (document == nullptr || document->GetRecipient() == nullptr)
            return;
        document->GetRecipient()->AssignValuesDeep(party, false);
        recipient.ObjectToControls();
    };
    frame.OnRecordsChanged = [this] { UpdateSummary(); };
}

bool TVindicationDocumentBaseWnd::CheckSourceInvoiceCurrency(const Gxdataspace::TBasicInvoice& invoice)
{
    Gxdataspace::TBasicDocument* document = Document();
    if (document == nullptr)
        return false;
    const int records = FRecordsFrame != nullptr ? FRecordsFrame->GetItemCount() : 0;
    const TSourceInvoiceCurrency source{invoice.Header<"base_currency">().GetValue(),
                                        invoice.Header<"recalc_between_currencies">().GetValue(),
                                        invoice.Header<"recalc_currency">().GetValue()};
    switch (Clientaccountingdocs::CheckSourceInvoiceCurrency(
        records, document->Header<"base_currency">().GetValue(), source)) {
    case TSourceCurrency::TakeInvoiceCurrency:
        document->Header<"base_currency">().SetValue(source.baseCurrency);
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
    Gxdataspace::TVindicationDocument* document = VindicationDocument();
    if (document == nullptr)
        return;
    if (FAdvanced == nullptr)
        FAdvanced = new TVindicationAdvancedWnd(*new Clientdictionaries::TCurrencySelectWnd(this), this);
    FAdvanced->LoadFromDocument(*document);
    const Gxdataspace::TVindicationDocumentData& vindication = *document->GetVindicationData();
    const std::uint32_t mode = vindication.Prop<"interest_mode">().GetValue();
    const double rate = vindication.Prop<"interest_rate">().GetValue();
    if (FAdvanced->exec() != QDialog::Accepted)
        return;
    FAdvanced->SaveToDocument(*document);
    const TInterestChange change = InterestChangeAfterAdvanced(mode, rate, vindication.Prop<"interest_mode">().GetValue(),
                                                               vindication.Prop<"interest_rate">().GetValue());
    if (change == TInterestChange::None || FRecordsFrame == nullptr)
        return;
    FRecordsFrame->ValidateItems(false);
    if (change == TInterestChange::Mode) {
        FRecordsFrame->RefreshItems();
    } else {
        SetRecordsRate(vindication.Prop<"interest_rate">().GetValue());
        FRecordsFrame->UpdateAllItems();
    }
    UpdateSummary();
}

void TVindicationDocumentBaseWnd::EditTexts(const char* editorSection)
{
    Gxdataspace::TVindicationDocument* document = VindicationDocument();
    if (document == nullptr)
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
    FTextEditor->LoadTexts(*document);
    if (FTextEditor->exec() == QDialog::Accepted)
        FTextEditor->SaveTexts(*document);
}

void TVindicationDocumentBaseWnd::IssueDateChanged()
{
    if (FRecordsFrame == nullptr)
        return;
    // The delays and the interest run to the date of issue.
    FRecordsFrame->ValidateItems(false);
    FRecordsFrame->UpdateAllItems();
    UpdateSummary();
}

} // namespace Clientaccountingdocs

#include "client/accountingdocs/vindication/VindicationDocumentBaseWnd.h"

#include "client/accountingdocs/rules/VindicationDocumentRules.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/objectsframe/ObjectsFrame.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/vindication/VindicationDocument.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/translation/GuiTransl.h"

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
}

std::string TVindicationDocumentBaseWnd::Text(const char* key) const
{
    return Velmocommons::GTL_LngStr(ShellSection(), key);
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

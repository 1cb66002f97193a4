/*
 * Prints the payment documents of a list, one document at a time. Print sets the options and
 * starts the inherited run, for which the other methods supply the steps: make an object for a
 * row, accept it, build its markup. AcceptDocument leaves the document to print in FPrinted, and
 * BuildDocumentPrintout reads it from there, so accepting must come first. FParent holds the
 * linked parent for as long as FPrinted may refer to a copy attached to it. Incomplete documents
 * are skipped and reported once, after the run.
 */
#include "client/invoicelists/slips/SlipsDocumentsPrinter.h"

#include "client/commons/paymentdocs/StoredParent.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/invoicelists/list/SlipListRules.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/paymentdocs/PaymentReceiptScript.h"
#include "client/printouts/paymentdocs/RemittanceFormScript.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <stdexcept>
#include <string>

namespace Clientinvoicelists {

using namespace Gxdataspace;

TSlipsDocumentsPrinter::TSlipsDocumentsPrinter(Velmocommons::TObjectListWindow& list,
                                               Clientcommons::TServerConnection& connection,
                                               Companysettings::TMySettings& settings)
    : TListDocumentsPrinter(list), FConnection(connection), FSettings(settings)
{
}

TSlipsDocumentsPrinter::~TSlipsDocumentsPrinter() = default;

void TSlipsDocumentsPrinter::Print(bool selectedOnly, bool printOnForm)
{
    // Kept in a field because the markup is built later, in BuildDocumentPrintout, which doesn't
    // receive this argument.
    FPrintOnForm = printOnForm;
    // Reset for each run, or an incomplete document from an earlier run would bring up the warning
    // again.
    FIncomplete = false;
    ProcessSelectedDocuments(selectedOnly);
    // Both are dropped after the run, since FPrinted would otherwise be left pointing at an object
    // that is gone.
    FParent.reset();
    FPrinted = nullptr;
    if (FIncomplete) {
        Velmocommons::WarnMsg(Velmocommons::GTL_LngStr("SLIPSLISTWND", "CantPrintIncomplete"));
    }
}

std::unique_ptr<Datacore::TBasicDataObject> TSlipsDocumentsPrinter::CreateObjectForRecord(const Datacore::TSelectRecord& record)
{
    const TListedSlip slip = ListedSlipOf(record);
    // Remittance forms have their own type, and the other kinds are made as payment receipts. KP
    // and KW therefore share one type.
    std::unique_ptr<Datacore::TBasicDataObject> object =
        Datacore::CreateDataObject(slip.kind == KindRemittance ? TRemittanceForm::TypeId : TPaymentReceipt::TypeId, false);
    // The factory may return null, and SetId below would then go through a null pointer.
    if (object == nullptr) {
        throw std::logic_error("no payment document object for document kind " + std::to_string(slip.kind));
    }
    object->SetId(slip.id);
    return object;
}

bool TSlipsDocumentsPrinter::AcceptDocument(Datacore::TBasicDataObject& object, std::string& status)
{
    FParent.reset();
    FPrinted = dynamic_cast<const TPaymentDocument*>(&object);
    // An object of another type is refused without setting FIncomplete, so it doesn't cause the
    // warning about incomplete documents.
    if (FPrinted == nullptr) {
        return false;
    }
    // Printed with what it takes from its invoice as the invoice is now, as its window shows it.
    Clientcommons::TObjectStore store(FConnection);
    FParent = Clientcommons::LoadLinkedParent(store, Clientcommons::ParentLinkOf(*FPrinted));
    if (FParent != nullptr) {
        // From here on the copy attached to the parent is printed, not the object passed in.
        // Without a parent FPrinted still points at that object.
        FPrinted = &Clientcommons::AttachCopy(*FParent, *FPrinted);
    }
    // Set before the check for missing data, so that a refused document also leaves its number in
    // the status.
    status = FPrinted->Header<"serial_no">().GetValue();
    if (FPrinted->GetMissingDataFlags() != 0) {
        FIncomplete = true;
        return false;
    }
    return true;
}

// The object parameter is unnamed on purpose: the document may be the attached copy, which just
// FPrinted knows. If FPrinted is null, both casts give null and no markup is added.
void TSlipsDocumentsPrinter::BuildDocumentPrintout(Datacore::TBasicDataObject&, std::vector<std::string>& markup)
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    const int language = Docoutput::InvoicePrintOptions(FSettings).GuiLanguage;
    if (const auto* form = dynamic_cast<const TRemittanceForm*>(FPrinted)) {
        Docoutput::TRemittanceFormScript script(sheets, language);
        script.SetDocument(*form);
        script.SetTemplate(FSettings.InvoiceTemplate());
        Docoutput::TRemittancePlacement placement = Docoutput::RemittancePlacement(FSettings);
        // The placement comes from the settings, but the choice to print on a form belongs to this
        // run and replaces the stored one. Receipts have no placement.
        placement.printOnForm = FPrintOnForm;
        script.SetPlacement(placement);
        script.Make(markup);
    } else if (const auto* receipt = dynamic_cast<const TPaymentReceipt*>(FPrinted)) {
        Docoutput::TPaymentReceiptScript script(sheets, language);
        script.SetDocument(*receipt);
        script.SetTemplate(FSettings.InvoiceTemplate());
        script.Make(markup);
    }
}

} // namespace Clientinvoicelists

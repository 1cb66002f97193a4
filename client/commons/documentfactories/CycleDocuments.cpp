/*
 * Sets up the template of an invoice cycle and later turns it into one document per assigned
 * customer. InitCycleInvoice writes the kind into the cycle, then fills the template that the
 * cycle hands back, ending with one empty row. BuildCycleDocuments takes the cycle as const and
 * copies that template for each customer it accepts, so the defaults and the row laid down earlier
 * are what the copies start from. The kind passes through the cycle's document_type, which the
 * first function writes and the second reads.
 */
#include "client/commons/documentfactories/CycleDocuments.h"

#include "client/commons/factories/InvoiceDefaults.h"
#include "client/commons/factories/ItemInitialisers.h"
#include "client/commons/paymentdocs/SaleFollowUps.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/cycles/CustomerToCycleAssignment.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/receipts/ReceiptRecordsList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/foundation/dates/DateUtils.h"

namespace Clientcommons {

namespace {

// One empty row of the template's own class, marked new.
void AddEmptyRow(Gxdataspace::TBasicInvoice& invoice, Companysettings::TMySettings& settings)
{
    // Stays null when the invoice is none of the three classes below; no row is then added or
    // marked, and InitCycleInvoice still returns true.
    Datacore::TBasicDataObject* row = nullptr;
    if (auto* regular = dynamic_cast<Gxdataspace::TRegularInvoice*>(&invoice)) {
        row = regular->GetRecords()->AddNew();
        // The null is the place of the product, so the row starts without one. Only this
        // initialiser also takes the invoice itself.
        InitInvoiceItem(*row, nullptr, *regular, settings);
    } else if (auto* receipt = dynamic_cast<Gxdataspace::TReceipt*>(&invoice)) {
        row = receipt->GetRecords()->AddNew();
        InitReceiptItem(*row, nullptr, settings);
    } else if (auto* margin = dynamic_cast<Gxdataspace::TMarginInvoice*>(&invoice)) {
        row = margin->GetRecords()->AddNew();
        InitMarginItem(*row, nullptr, settings);
    }
    if (row != nullptr)
        row->SetInserted(true);
}

} // namespace

bool InitCycleInvoice(Gxdataspace::TInvoiceCycleBase& cycle, Gxdataspace::TDocumentType kind,
                      const TFactoryContext& context)
{
    // Must come before GetTemplate, because the template depends on the kind. The new kind stays
    // in the cycle even when the function then returns false.
    cycle.Prop<"document_type">().SetValue(kind);
    // A missing template and a template that is not a sale document both end as null here.
    auto* invoice = dynamic_cast<Gxdataspace::TSaleDocument*>(cycle.GetTemplate());
    if (invoice == nullptr)
        return false;
    Companysettings::TMySettings& settings = context.settings;
    // The general defaults go in first, so that the company values written below have the last
    // word.
    InitInvoiceDefaults(*invoice, context);
    if (Gxdataspace::TPaymentTerms* terms = invoice->GetPaymentTerms()) {
        terms->Prop<"date">().SetValue(Velmocommons::Now());
        terms->Prop<"mode">().SetValue(static_cast<std::uint32_t>(settings.PaymentMode));
        terms->Prop<"timing">().SetValue(static_cast<std::uint32_t>(settings.PaymentTiming));
        terms->Prop<"counter">().SetValue(settings.PaymentTimingCount);
    }
    Gxdataspace::TSaleDocumentData& sale = *invoice->GetSaleDocumentData();
    sale.Prop<"delayed_ownership_transfer">().SetValue(settings.DelayedOwnership);
    invoice->InvoiceData<"territoriality">().SetValue(static_cast<std::uint32_t>(settings.Territoriality));
    if (dynamic_cast<Gxdataspace::TRegularInvoice*>(invoice) != nullptr) {
        sale.Prop<"continuous_sale">().SetValue(settings.ContinuousSale);
        sale.Prop<"periodical_sale">().SetValue(settings.PeriodicalSale);
    }
    // Last, because the regular row's initialiser receives the invoice and can read the values set
    // above.
    AddEmptyRow(*invoice, settings);
    return true;
}

std::unique_ptr<Datacore::TBasicObjectList> BuildCycleDocuments(const Gxdataspace::TInvoiceCycleBase& cycle,
                                                                const std::vector<bool>* picked,
                                                                const Companysettings::TMySettings& settings)
{
    const Gxdataspace::TBasicInvoice* invoiceTemplate = cycle.GetTemplate();
    // The list carries the template's type id, or 0 without a template. It is made before the
    // checks so that an early return gives an empty list, not null.
    auto documents = std::make_unique<Datacore::TBasicObjectList>(
        static_cast<std::uint16_t>(invoiceTemplate != nullptr ? invoiceTemplate->GetTypeId() : 0));
    const Gxdataspace::TCustomerToCycleAssignmentsList* assignments = cycle.GetAssignments();
    if (invoiceTemplate == nullptr || assignments == nullptr)
        return documents;
    // The index counts deleted assignments too, and picked uses the same index. With A, B
    // (deleted) and C, picked = {true, true, false} makes a document for A only: B is deleted and
    // index 2 is not picked.
    for (int i = 0; i < assignments->GetItemCount(); ++i) {
        const Gxdataspace::TCustomerToCycleAssignment* assignment = assignments->GetItem(i);
        // The null test comes first because the others dereference the assignment, and the size
        // test guards the lookup in picked. A picked vector shorter than the list leaves the rest
        // out: with size 2, index 2 is skipped.
        if (assignment == nullptr || !assignment->IsNotDeleted() || assignment->GetCustomer() == nullptr ||
            (picked != nullptr && (static_cast<std::size_t>(i) >= picked->size() || !(*picked)[i])))
            continue;
        std::unique_ptr<Datacore::TBasicDataObject> made =
            Datacore::CreateDataObject(invoiceTemplate->GetTypeId(), false);
        // Only a view of the object: made still owns it and destroys it when the loop continues
        // without adding it.
        auto* document = dynamic_cast<Gxdataspace::TSaleDocument*>(made.get());
        if (document == nullptr)
            continue;
        // The copy comes before the other steps, so that the purchaser, kind and place set below
        // replace the template's.
        document->AssignAsNew(*invoiceTemplate, false);
        document->SetInserted(true);
        document->GetPurchaser()->AssignAsNew(*assignment->GetCustomer(), false);
        document->Header<"document_type">().SetValue(cycle.Prop<"document_type">().GetValue());
        document->Header<"place_of_issue">().SetValue(settings.PlaceOfIssue);
        // These three steps run once the purchaser, kind and place of issue are on the document,
        // since each gets only the document and the settings to work from.
        AutoCreateRemittance(*document, settings);
        AutoRegisterPayment(*document, settings);
        AddAutoPaymentReceipt(*document, settings);
        // release gives up ownership, so from here the list holds the document.
        documents->AddItem(made.release());
    }
    return documents;
}

} // namespace Clientcommons

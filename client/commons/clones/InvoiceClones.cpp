/*
 * Makes a new invoice out of an existing one, either as a duplicate or as a fresh clone, and opens
 * it in the editor. The entry by type and id loads the source and passes it on to the entry that
 * takes an object, where the copying is done. A copy without payment documents reaches the editor
 * unsaved; one that brings them along is confirmed and stored first. Storage, editor and settings
 * all come from the caller's context. The early exits return 0 and leave kind untouched.
 */
#include "client/commons/clones/InvoiceClones.h"

#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/documents/InvoiceDataLists.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/foundation/dates/DateUtils.h"

#include <memory>

namespace Clientcommons {

namespace {

// The numbering mode in which the server numbers new documents.
constexpr int AutomaticNumbering = 2;

// Takes null as nothing to clear, so callers can pass a getter's result unchecked.
void ClearList(Datacore::TBasicObjectList* list)
{
    if (list != nullptr) {
        list->Clear();
    }
}

// Leaves the number and date of issue alone, unlike RenewAsClone: a duplicate stands for the same
// invoice.
void MarkDuplicate(Gxdataspace::TBasicInvoice& copy, Velmocommons::TDateTime now)
{
    copy.Header<"duplicate_date">().SetValue(now);
    copy.Header<"duplicate">().SetValue(true);
    if (Gxdataspace::TBasicInvoiceData* data = copy.GetBasicInvoiceData()) {
        data->Prop<"store_payment_information">().SetValue(false);
    }
}

// Makes the copy a document of its own: the number is emptied, the dates become now, and what ties
// the source to an order, an inventory document or KSeF is dropped.
void RenewAsClone(Gxdataspace::TBasicInvoice& copy, Velmocommons::TDateTime now)
{
    copy.Header<"serial_no">().SetValue(std::string());
    copy.Header<"date_of_issue">().SetValue(now);
    copy.Header<"duplicate_date">().SetValue(now);
    if (Gxdataspace::TBasicInvoiceData* data = copy.GetBasicInvoiceData()) {
        data->Prop<"vat_date">().SetValue(now);
        data->Prop<"order_id">().SetValue(0u);
        data->Prop<"ksef_no">().SetValue(std::string());
        data->Prop<"inventory_parent_id">().SetValue(0u);
        data->Prop<"inventory_parent_type">().SetValue(0u);
        // The flag would otherwise say that the new invoice had already changed the stocks.
        data->Prop<"stocks_updated">().SetValue(false);
    }
    copy.ClearKsefData();
    // Other kinds of invoice have no payment terms or date of sale to renew here and are left as
    // they are.
    if (auto* sale = dynamic_cast<Gxdataspace::TSaleDocument*>(&copy)) {
        if (Gxdataspace::TPaymentTerms* terms = sale->GetPaymentTerms()) {
            terms->Prop<"date">().SetValue(now);
        }
        if (Gxdataspace::TSaleDocumentData* data = sale->GetSaleDocumentData()) {
            data->Prop<"date_of_sale">().SetValue(now);
        }
    }
}

// Dates the copied slips and forms today and leaves the slips' numbers to the server; false when
// there are none.
bool RenewPaymentDocuments(Gxdataspace::TBasicInvoice& copy, Velmocommons::TDateTime now)
{
    bool any = false;
    // Both lists are cast to their common base so that one loop serves them; a null list is
    // skipped by the inner loop's condition.
    for (Datacore::TBasicObjectList* list :
         {static_cast<Datacore::TBasicObjectList*>(copy.GetRemittanceForms()),
          static_cast<Datacore::TBasicObjectList*>(copy.GetPaymentReceipts())}) {
        for (int i = 0; list != nullptr && i < list->GetItemCount(); ++i) {
            auto* document = dynamic_cast<Gxdataspace::TBasicDocument*>(list->GetItem(i));
            if (document == nullptr) {
                continue;
            }
            document->Header<"date_of_issue">().SetValue(now);
            // Comparing the pointers tells which list is being walked: receipts lose their number,
            // remittance forms keep theirs.
            if (list == copy.GetPaymentReceipts()) {
                document->Header<"serial_no">().SetValue(std::string());
            }
            any = true;
        }
    }
    return any;
}

} // namespace

std::uint32_t CloneInvoiceObject(const Gxdataspace::TBasicInvoice& source, Gxdataspace::TDocumentType& kind,
                                 const TCloneChoice& choice, const TFactoryContext& context)
{
    const Gxdataspace::TDocumentType sourceKind = source.Header<"document_type">().GetValue();
    // Copied slips get empty numbers, which only automatic numbering fills, so any other mode
    // refuses a copy with payment documents. Without them the mode does not matter. Source kinds 1
    // to 10 pass; 0 and 11 are refused.
    if ((choice.withPaymentDocuments && context.settings.SeqNoMode != AutomaticNumbering) || sourceKind == 0 ||
        sourceKind > 10) {
        return 0;
    }
    // The smart pointer owns the copy and frees it on every return, so the editor's reference
    // holds only for the modal call.
    std::unique_ptr<Datacore::TBasicDataObject> made = Datacore::CreateDataObject(source.GetTypeId(), false);
    auto* copy = dynamic_cast<Gxdataspace::TBasicInvoice*>(made.get());
    if (copy == nullptr) {
        return 0;
    }
    // Must come before the changes below, which it would otherwise overwrite with the source's
    // values.
    copy->AssignAsNew(source, false);
    ClearList(copy->GetPayments());
    // Read once, so that the invoice and its slips carry the same moment even around midnight.
    const Velmocommons::TDateTime now = Velmocommons::Now();
    if (!choice.withPaymentDocuments) {
        ClearList(copy->GetRemittanceForms());
        ClearList(copy->GetPaymentReceipts());
    }
    if (choice.duplicate) {
        MarkDuplicate(*copy, now);
    } else {
        RenewAsClone(*copy, now);
    }
    TEditMode mode = TEditMode::EditNew;
    // The slips are renewed only when they were asked for. If there are none, the copy goes on as
    // a plain new invoice, without a confirmation.
    if (choice.withPaymentDocuments && RenewPaymentDocuments(*copy, now)) {
        // A missing callback counts as a refusal. Nothing has been stored at this point, so
        // leaving drops the copy without a trace.
        if (!choice.confirmPackage || !choice.confirmPackage()) {
            return 0;
        }
        // Inserted before the editor opens, hence the change of mode: the editor then gets a saved
        // document, not a new one.
        context.store.Insert(*copy);
        mode = TEditMode::LoadSaved;
    }
    context.editor.EditModal(*copy, mode);
    // Kind and id are read after the editor closes, so they reflect what was done to the copy
    // there.
    kind = copy->Header<"document_type">().GetValue();
    return copy->GetId();
}

std::uint32_t CloneInvoice(std::uint32_t typeId, std::uint32_t id, Gxdataspace::TDocumentType& kind,
                           const TCloneChoice& choice, const TFactoryContext& context)
{
    std::unique_ptr<Datacore::TBasicDataObject> loaded = Datacore::CreateDataObject(typeId, false);
    auto* source = dynamic_cast<Gxdataspace::TBasicInvoice*>(loaded.get());
    // Covers both a type for which no object was made and one that is not an invoice, as the cast
    // gives null for either.
    if (source == nullptr) {
        return 0;
    }
    // Load gets no id of its own and finds the record by the one set on the object.
    source->SetId(id);
    context.store.Load(*source, TLoadMode::Read);
    return CloneInvoiceObject(*source, kind, choice, context);
}

} // namespace Clientcommons

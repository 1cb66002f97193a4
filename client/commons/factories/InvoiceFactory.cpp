/*
 * Makes new invoices from a kind number, a party and products, or from stock documents. A table
 * picks the class and row initialiser for the kind, the company's defaults are applied, and then
 * rows are added or copied from the notes. Two of the paths hand the result to the editor and
 * return the id the window's save left in it; IssueInvoiceFromNote opens no window and inserts the
 * invoice itself. The invoice lives only for the duration of the call, so callers get an id and
 * never the object.
 */
#include "client/commons/factories/InvoiceFactory.h"

#include "client/commons/factories/DocumentDefaults.h"
#include "client/commons/factories/InvoiceDefaults.h"
#include "client/commons/factories/ItemInitialisers.h"
#include "client/commons/factories/PriceListPricing.h"
#include "client/commons/numbering/DocumentDateCheck.h"
#include "client/commons/paymentdocs/SaleFollowUps.h"
#include "client/commons/store/ObjectStore.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <memory>
#include <optional>

namespace Clientcommons {

using Protocol::Code;
using Protocol::TDocumentKind;

using namespace Gxdataspace;

namespace {


using TItemInitialiser = void (*)(Datacore::TBasicDataObject& row, const TProduct* product,
                                  const TStockManagingDocument& document, Companysettings::TMySettings& settings);

// Receipts and margin invoices initialise a row without looking at the document. This wrapper and
// the next drop that argument to fit the table's function type.
void InitReceiptRow(Datacore::TBasicDataObject& row, const TProduct* product, const TStockManagingDocument&,
                    Companysettings::TMySettings& settings)
{
    InitReceiptItem(row, product, settings);
}

void InitMarginRow(Datacore::TBasicDataObject& row, const TProduct* product, const TStockManagingDocument&,
                   Companysettings::TMySettings& settings)
{
    InitMarginItem(row, product, settings);
}

// The class and the row initialiser of each invoice kind; a correcting note has no rows.
struct TInvoiceKind
{
    // A protocol value, not a TDocumentType, so it goes through Code before it is compared with a
    // header's kind.
    TDocumentKind kind;
    std::unique_ptr<TBasicInvoice> (*create)();
    TItemInitialiser initialiser;
};

template <class TInvoice> std::unique_ptr<TBasicInvoice> Create()
{
    return std::make_unique<TInvoice>();
}

// One row for each kind an invoice can be made for; a kind missing here makes NewInvoice return 0.
// Several kinds share a class, as 1, 2, 6 and 8 do with TRegularInvoice, so the class alone does
// not tell the kind and document_type must be set after creation.
constexpr TInvoiceKind InvoiceKinds[] = {
    {TDocumentKind::Vat, Create<TRegularInvoice>, InitInvoiceItem},
    {TDocumentKind::VatMp, Create<TRegularInvoice>, InitInvoiceItem},
    {TDocumentKind::VatRr, Create<TRRInvoice>, InitInvoiceItem},
    {TDocumentKind::CorrectingNote, Create<TCrtNote>, nullptr},
    {TDocumentKind::CorrectingInvoice, Create<TCrtInvoice>, InitCorrectionItem},
    {TDocumentKind::ProForma, Create<TRegularInvoice>, InitInvoiceItem},
    {TDocumentKind::Receipt, Create<TReceipt>, InitReceiptRow},
    {TDocumentKind::Internal, Create<TRegularInvoice>, InitInvoiceItem},
    {TDocumentKind::Margin, Create<TMarginInvoice>, InitMarginRow},
    {TDocumentKind::DailyReport, Create<TDailyReport>, InitInvoiceItem},
};

std::optional<TInvoiceKind> InvoiceKind(TDocumentType kind)
{
    for (const TInvoiceKind& row : InvoiceKinds) {
        if (Code(row.kind) == kind) {
            return row;
        }
    }
    return std::nullopt;
}

// Takes null, so the callers need not check which lists a document or recipient has.
void ClearObjectList(Datacore::TBasicObjectList* list)
{
    if (list != nullptr) {
        list->MarkAllDeletedOrRemove();
    }
}

// Asks what the correcting invoice corrects and fits it to that; false when cancelled.
bool PrepareCorrection(TCrtInvoice& correction, const TFactoryContext& context)
{
    // Asked before the correction is changed; on cancel the caller throws the whole invoice away.
    const std::optional<std::uint32_t> correctedType = context.editor.ChooseCorrectedInvoiceType();
    if (!correctedType) {
        return false;
    }
    correction.GetCrtDocumentData()->Prop<"ci_type">().SetValue(*correctedType);
    if (*correctedType == Code(TDocumentKind::Margin)) {
        // The reset comes before the procedure is written, so it cannot undo that value.
        correction.ResetForMarginCorrection();
        correction.GetCrtInvoiceData()->Prop<"crt_margin_procedure">().SetValue(
            static_cast<std::uint32_t>(context.settings.MarginProcedure));
    } else if (*correctedType == Code(TDocumentKind::VatRr)) {
        ClearObjectList(correction.GetThirdParties());
        ClearObjectList(correction.GetAuthorizedParties());
        // The recipient was copied from the party before this and may have brought third parties
        // of its own, so its list is cleared as well as the document's. Hence PrepareCorrection
        // must run after ApplyRecipient.
        if (TCustomer* recipient = correction.GetRecipient()) {
            ClearObjectList(recipient->GetThirdParties());
        }
        correction.ResetForRRCorrection();
    }
    // Done for every corrected type, once ci_type and the special resets are in place.
    correction.ResetCorrectedSeller();
    correction.ResetCorrectedPurchaser();
    return true;
}

void AddRows(TBasicInvoice& invoice, TItemInitialiser initialiser, const TProductsList* products,
             Companysettings::TMySettings& settings)
{
    Datacore::TBasicObjectList* rows = invoice.GetRecords();
    if (initialiser == nullptr || rows == nullptr) {
        return;
    }
    // Takes a null product for a blank row. When the list gives no new row, the product is passed
    // over and the loop goes on.
    const auto addRow = [&](const TProduct* product) {
        if (Datacore::TBasicDataObject* row = rows->AddNew()) {
            initialiser(*row, product, invoice, settings);
            row->SetInserted(true);
        }
    };
    // A null list and an empty one differ: null gives one blank row to fill in, an empty list
    // gives no rows.
    if (products == nullptr) {
        addRow(nullptr);
        return;
    }
    for (int i = 0; i < products->GetItemCount(); ++i) {
        addRow(products->GetItem(i));
    }
}

// A sale document of the kind (VAT, VAT MP, receipt or margin) with the company's defaults; null for another kind.
std::unique_ptr<TBasicInvoice> NewSaleDocument(TDocumentType kind, const TFactoryContext& context)
{
    const std::optional<TInvoiceKind> invoiceKind = InvoiceKind(kind);
    std::unique_ptr<TBasicInvoice> invoice = invoiceKind ? invoiceKind->create() : nullptr;
    // A cast of null gives null, so an unknown kind and a kind that is not a sale, such as a
    // correcting note, leave by the same way.
    if (dynamic_cast<TSaleDocument*>(invoice.get()) == nullptr) {
        return nullptr;
    }
    // Must precede the defaults, which read the kind from the header.
    invoice->Header<"document_type">().SetValue(kind);
    InitInvoiceDefaults(*invoice, context);
    return invoice;
}

} // namespace

std::uint32_t NewInvoice(TDocumentType& kind, bool duplicate, const TCustomer* recipient, TProductsList* products,
                         const TFactoryContext& context)
{
    const std::optional<TInvoiceKind> invoiceKind = InvoiceKind(kind);
    if (!invoiceKind) {
        return 0;
    }
    std::unique_ptr<TBasicInvoice> invoice = invoiceKind->create();
    invoice->Header<"document_type">().SetValue(kind);
    // Set before the defaults, because a duplicate does not store payment information.
    invoice->Header<"duplicate">().SetValue(duplicate);
    InitInvoiceDefaults(*invoice, context);
    // Comes after the defaults, which put the price list and relation on the invoice, and before
    // AddRows, which makes the rows from these products. A class without the properties passes 0
    // for both.
    ApplyPriceListToProducts(
        context.store,
        invoice->GetPriceListRelationProperty() != nullptr
            ? invoice->GetPriceListRelationProperty()->GetValue()
            : 0,
        invoice->GetPriceListProperty() != nullptr ? invoice->GetPriceListProperty()->GetValue() : 0,
        products);
    // A daily report is not made for one party, so the recipient given is ignored and the country
    // rule is not run on it here.
    if (kind != Code(TDocumentKind::DailyReport)) {
        ApplyRecipient(*invoice, recipient, context);
    }
    // Cancelling the question returns 0 before any row is made or window opened, and the caller's
    // kind stays as it was.
    if (kind == Code(TDocumentKind::CorrectingInvoice) &&
        !PrepareCorrection(dynamic_cast<TCrtInvoice&>(*invoice), context)) {
        return 0;
    }
    AddRows(*invoice, invoiceKind->initialiser, products, context.settings);
    // The window's answer is not used: its save sets the id, and the id is what the caller gets.
    context.editor.EditModal(*invoice, TEditMode::EditNew);
    // The kind may have changed while the invoice was edited, so it is read back into the caller's
    // variable.
    kind = invoice->Header<"document_type">().GetValue();
    return invoice->GetId();
}

std::uint32_t NewInvoiceFromNotes(TDocumentType kind, const std::vector<const TStockManagingDocument*>& notes,
                                  const TFactoryContext& context)
{
    // No notes or a kind that is not a sale gives 0 without opening a window. The pointers in the
    // list must not be null, as a single note is dereferenced below.
    std::unique_ptr<TBasicInvoice> invoice = notes.empty() ? nullptr : NewSaleDocument(kind, context);
    if (invoice == nullptr) {
        return 0;
    }
    auto& sale = dynamic_cast<TSaleDocument&>(*invoice);
    // The defaults are already in place here, so what the notes bring is laid over them and not
    // the other way round.
    if (notes.size() == 1) {
        sale.FillFromDocumentWithRecords(*notes.front());
    } else {
        sale.FillFromDocuments(notes);
    }
    context.editor.EditModal(*invoice, TEditMode::EditNew);
    return invoice->GetId();
}

TIssuedInvoice IssueInvoiceFromNote(TDocumentType kind, const TStockManagingDocument& note,
                                    const TFactoryContext& context, TServerConnection& connection)
{
    std::unique_ptr<TBasicInvoice> invoice = NewSaleDocument(kind, context);
    if (invoice == nullptr) {
        return {};
    }
    dynamic_cast<TSaleDocument&>(*invoice).FillFromDocumentWithRecords(note);
    // These three run after the fill, so they work on an invoice that already holds the note's
    // data.
    AutoCreateRemittance(*invoice, context.settings);
    AutoRegisterPayment(*invoice, context.settings);
    AutoCreatePaymentReceipt(*invoice, context.settings, connection);
    // The date is checked before the insert, so a refused invoice is not stored: the result has id
    // 0 and the reason. A kind that is not a sale returned an empty result above, without a
    // reason.
    if (std::optional<std::string> refusal =
            DocumentDateRefusal(connection, kind, invoice->Header<"date_of_issue">().GetValue())) {
        return {0, std::move(refusal)};
    }
    // Stores over the connection passed in, not through the calling window's store in the context.
    return {TObjectStore(connection).Insert(*invoice), std::nullopt};
}

} // namespace Clientcommons

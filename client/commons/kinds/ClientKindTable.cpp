#include "client/commons/kinds/ClientKindTable.h"

#include "shared/protocol/Codes.h"

#include <stdexcept>
#include <string>

namespace Clientcommons {

namespace {

using K = Protocol::TDocumentKind;
using F = TKindFlag;

constexpr TKindName Invoices = Named("InvoicesListWnd");
constexpr TKindName Notes = Named("InventoryDocumentsListWnd");

constexpr TClientKindRow Rows[] = {
    {K::Vat, Named("DOCUMENT_VAT"), Issuer("VATIssuer"), Named("ANewVAT"), F::Yes, Invoices},
    {K::VatMp, Named("DOCUMENT_VAT_MP"), Issuer("MPIssuer"), Named("ANewVATMP"), F::Yes, Invoices},
    {K::VatRr, Named("DOCUMENT_VAT_RR"), Issuer("RRIssuerPurchaser", "RRIssuerSeller"), Named("ANewVATRR"),
     F::No, Invoices},
    {K::CorrectingNote, Named("DOCUMENT_NOTE"), Issuer("NoteIssuer"), Named("ANewNote"), F::No, Invoices},
    {K::CorrectingInvoice, Named("DOCUMENT_CRT"), Issuer("CrtIssuer"), Named("ANewCrt"), F::No, Invoices},
    {K::ProForma, Named("DOCUMENT_PROFORMA"), Issuer("ProFormaIssuer"), Named("ANewProForma"), F::Yes,
     Invoices},
    {K::Receipt, Named("DOCUMENT_RECEIPT"), Issuer("ReceiptIssuer"), Named("ANewReceipt"), F::Yes, Invoices},
    {K::Internal, Named("DOCUMENT_INTERNAL"), Issuer("InternalIssuer"), Named("ANewInternal"), F::Yes,
     Invoices},
    {K::Margin, Named("DOCUMENT_MARGIN"), Issuer("MarginIssuer"), Named("ANewMargin"), F::Yes, Invoices},
    {K::DailyReport, Named("DOCUMENT_DAILY"), Issuer("DailyIssuer"), Named("ANewDaily"), F::Yes, Invoices},
    {K::IncomingPaymentReceipt, Named("DOCUMENT_KP"), NoIssuerFrame, Named("ANewKP"), F::No,
     Named("SlipsListWnd")},
    {K::OutgoingPaymentReceipt, Named("DOCUMENT_KW"), NoIssuerFrame, Named("ANewKW"), F::No,
     Named("SlipsListWnd")},
    {K::RemittanceForm, Named("DOCUMENT_REMITTANCE"), NoIssuerFrame, Named("ANewRemittance"), F::No,
     Named("SlipsListWnd")},
    {K::Reminder, Named("DOCUMENT_REMINDER"), Issuer("ReminderIssuer"), Named("ANewReminder"), F::No,
     Named("RemindersListWnd")},
    {K::Demand, Named("DOCUMENT_DEMAND"), Issuer("DemandIssuer"), Named("ANewDemand"), F::No,
     Named("RemindersListWnd")},
    {K::InterestNote, Named("DOCUMENT_INTERESTNOTE"), Issuer("InterestNoteIssuer"), Named("ANewInterestNote"),
     F::No, Named("InterestNotesListWnd")},
    {K::AccountingNote, Named("DOCUMENT_ACCOUNTINGNOTE"), Issuer("AccountingNoteIssuer"),
     Named("ANewAccountingNote"), F::No, Named("AccountingNotesListWnd")},
    {K::GoodsDispatchedNote, Named("DOCUMENT_GDN"), Issuer("GDNIssuer"), Named("ANewGDN"), F::No, Notes},
    {K::GoodsDispatchedCorrection, Named("DOCUMENT_GDN_CRT"), Issuer("GDNCrtIssuer"), Named("ANewGDNCrt"),
     F::No, Notes},
    {K::GoodsReceivedNote, Named("DOCUMENT_GRN"), Issuer("GRNIssuer"), Named("ANewGRN"), F::No, Notes},
    {K::GoodsReceivedCorrection, Named("DOCUMENT_GRN_CRT"), Issuer("GRNCrtIssuer"), Named("ANewGRNCrt"),
     F::No, Notes},
    {K::FiscalReceipt, Named("DOCUMENT_FISCAL_RECEIPT"), NoIssuerFrame, Named("ANewFiscalReceipt"), F::Yes,
     Named("FiscalReceiptsListWnd")},
    {K::Order, Named("DOCUMENT_ORDER"), Issuer("OrderIssuer"), Named("ANewOrder"), F::No,
     Named("OrdersListWnd")},
    {K::Supply, Named("DOCUMENT_SUPPLY"), Issuer("SupplyIssuer"), Named("ANewSupply"), F::No,
     Named("SuppliesListWnd")},
    // A stocktaking has no name among the kinds' and starts from its list (AStockTaking), not from a
    // new-document command.
    {K::Stocktaking, NoName, NoIssuerFrame, NoName, F::No, Named("StockTakingsListWnd")},
};

} // namespace

const TClientKindRow* ClientKindRowOf(std::uint32_t code)
{
    for (const TClientKindRow& row : Rows)
        if (Protocol::Code(row.Kind) == code)
            return &row;
    return nullptr;
}

const TClientKindRow& ClientKindRow(Protocol::TDocumentKind kind)
{
    const TClientKindRow* row = ClientKindRowOf(Protocol::Code(kind));
    if (row == nullptr)
        throw std::logic_error("no client row for document kind " + std::to_string(Protocol::Code(kind)));
    return *row;
}

} // namespace Clientcommons

#include "client/commons/kinds/ClientKindTable.h"

#include "shared/companysettings/MySettings.h"
#include "shared/protocol/Codes.h"

#include <stdexcept>
#include <string>

namespace Clientcommons {

namespace {

using K = Protocol::TDocumentKind;
using F = TKindFlag;

using D = TLayoutDesignKind;
using Companysettings::TMySettings;
using Docoutput::TDocumentTemplate;

constexpr TKindName Invoices = Named("InvoicesListWnd");
constexpr TKindName Notes = Named("InventoryDocumentsListWnd");

constexpr TKindLayout InvoiceLayout =
    Layout(D::Invoice, [](TMySettings& s) -> TDocumentTemplate& { return s.InvoiceTemplate(); });
constexpr TKindLayout DispatchedLayout =
    Layout(D::GoodsDispatchedNote,
           [](TMySettings& s) -> TDocumentTemplate& { return s.GoodsDispatchedNoteTemplate(); });
constexpr TKindLayout ReceivedLayout = Layout(
    D::GoodsReceivedNote, [](TMySettings& s) -> TDocumentTemplate& { return s.GoodsReceivedNoteTemplate(); });

constexpr TKindChoice<TPaperFamily> InvoicePaper = Chosen(TPaperFamily::Invoice);
constexpr TKindChoice<TPaperFamily> SlipPaper = Chosen(TPaperFamily::Slip);
constexpr TKindChoice<TPaperFamily> VindicationPaper = Chosen(TPaperFamily::Vindication);
constexpr TKindChoice<TPaperFamily> NotePaper = Chosen(TPaperFamily::InventoryDocument);

constexpr TKindChoice<TPrintRangeKind> PaymentsRange = Chosen(TPrintRangeKind::PaymentDocuments);
constexpr TKindChoice<TPrintRangeKind> RemindersRange = Chosen(TPrintRangeKind::Reminders);
constexpr TKindChoice<TPrintRangeKind> NotesRange = Chosen(TPrintRangeKind::InventoryDocuments);

constexpr TClientKindRow Rows[] = {
    {K::Vat, Named("DOCUMENT_VAT"), Issuer("VATIssuer"), Named("ANewVAT"), F::Yes, Invoices, InvoiceLayout,
     InvoicePaper, NoPrintRange},
    {K::VatMp, Named("DOCUMENT_VAT_MP"), Issuer("MPIssuer"), Named("ANewVATMP"), F::Yes, Invoices,
     InvoiceLayout, InvoicePaper, NoPrintRange},
    {K::VatRr, Named("DOCUMENT_VAT_RR"), Issuer("RRIssuerPurchaser", "RRIssuerSeller"), Named("ANewVATRR"),
     F::No, Invoices, InvoiceLayout, InvoicePaper, NoPrintRange},
    {K::CorrectingNote, Named("DOCUMENT_NOTE"), Issuer("NoteIssuer"), Named("ANewNote"), F::No, Invoices,
     InvoiceLayout, InvoicePaper, NoPrintRange},
    {K::CorrectingInvoice, Named("DOCUMENT_CRT"), Issuer("CrtIssuer"), Named("ANewCrt"), F::No, Invoices,
     InvoiceLayout, InvoicePaper, NoPrintRange},
    {K::ProForma, Named("DOCUMENT_PROFORMA"), Issuer("ProFormaIssuer"), Named("ANewProForma"), F::Yes,
     Invoices, InvoiceLayout, InvoicePaper, NoPrintRange},
    {K::Receipt, Named("DOCUMENT_RECEIPT"), Issuer("ReceiptIssuer"), Named("ANewReceipt"), F::Yes, Invoices,
     InvoiceLayout, InvoicePaper, NoPrintRange},
    {K::Internal, Named("DOCUMENT_INTERNAL"), Issuer("InternalIssuer"), Named("ANewInternal"), F::Yes,
     Invoices, InvoiceLayout, InvoicePaper, NoPrintRange},
    {K::Margin, Named("DOCUMENT_MARGIN"), Issuer("MarginIssuer"), Named("ANewMargin"), F::Yes, Invoices,
     InvoiceLayout, InvoicePaper, NoPrintRange},
    {K::DailyReport, Named("DOCUMENT_DAILY"), Issuer("DailyIssuer"), Named("ANewDaily"), F::Yes, Invoices,
     InvoiceLayout, InvoicePaper, NoPrintRange},
    {K::IncomingPaymentReceipt, Named("DOCUMENT_KP"), NoIssuerFrame, Named("ANewKP"), F::No,
     Named("SlipsListWnd"), InvoiceLayout, SlipPaper, PaymentsRange},
    {K::OutgoingPaymentReceipt, Named("DOCUMENT_KW"), NoIssuerFrame, Named("ANewKW"), F::No,
     Named("SlipsListWnd"), InvoiceLayout, SlipPaper, PaymentsRange},
    {K::RemittanceForm, Named("DOCUMENT_REMITTANCE"), NoIssuerFrame, Named("ANewRemittance"), F::No,
     Named("SlipsListWnd"), InvoiceLayout, SlipPaper, PaymentsRange},
    {K::Reminder, Named("DOCUMENT_REMINDER"), Issuer("ReminderIssuer"), Named("ANewReminder"), F::No,
     Named("RemindersListWnd"),
     Layout(D::Reminder, [](TMySettings& s) -> TDocumentTemplate& { return s.ReminderTemplate(); }),
     VindicationPaper, RemindersRange},
    {K::Demand, Named("DOCUMENT_DEMAND"), Issuer("DemandIssuer"), Named("ANewDemand"), F::No,
     Named("RemindersListWnd"),
     Layout(D::Demand, [](TMySettings& s) -> TDocumentTemplate& { return s.DemandTemplate(); }),
     VindicationPaper, RemindersRange},
    {K::InterestNote, Named("DOCUMENT_INTERESTNOTE"), Issuer("InterestNoteIssuer"), Named("ANewInterestNote"),
     F::No, Named("InterestNotesListWnd"),
     Layout(D::InterestNote, [](TMySettings& s) -> TDocumentTemplate& { return s.InterestNoteTemplate(); }),
     VindicationPaper, Chosen(TPrintRangeKind::InterestNotes)},
    {K::AccountingNote, Named("DOCUMENT_ACCOUNTINGNOTE"), Issuer("AccountingNoteIssuer"),
     Named("ANewAccountingNote"), F::No, Named("AccountingNotesListWnd"),
     Layout(D::AccountingNote,
            [](TMySettings& s) -> TDocumentTemplate& { return s.AccountingNoteTemplate(); }),
     Chosen(TPaperFamily::AccountingNote), Chosen(TPrintRangeKind::AccountingNotes)},
    {K::GoodsDispatchedNote, Named("DOCUMENT_GDN"), Issuer("GDNIssuer"), Named("ANewGDN"), F::No, Notes,
     DispatchedLayout, NotePaper, NotesRange},
    {K::GoodsDispatchedCorrection, Named("DOCUMENT_GDN_CRT"), Issuer("GDNCrtIssuer"), Named("ANewGDNCrt"),
     F::No, Notes, DispatchedLayout, NotePaper, NotesRange},
    {K::GoodsReceivedNote, Named("DOCUMENT_GRN"), Issuer("GRNIssuer"), Named("ANewGRN"), F::No, Notes,
     ReceivedLayout, NotePaper, NotesRange},
    {K::GoodsReceivedCorrection, Named("DOCUMENT_GRN_CRT"), Issuer("GRNCrtIssuer"), Named("ANewGRNCrt"),
     F::No, Notes, ReceivedLayout, NotePaper, NotesRange},
    {K::FiscalReceipt, Named("DOCUMENT_FISCAL_RECEIPT"), NoIssuerFrame, Named("ANewFiscalReceipt"), F::Yes,
     Named("FiscalReceiptsListWnd"), InvoiceLayout, InvoicePaper, NoPrintRange},
    // An order's window has no output of its own.
    {K::Order, Named("DOCUMENT_ORDER"), Issuer("OrderIssuer"), Named("ANewOrder"), F::No,
     Named("OrdersListWnd"),
     Layout(D::Order, [](TMySettings& s) -> TDocumentTemplate& { return s.OrderTemplate(); }), AnyPaper,
     NoPrintRange},
    {K::Supply, Named("DOCUMENT_SUPPLY"), Issuer("SupplyIssuer"), Named("ANewSupply"), F::No,
     Named("SuppliesListWnd"), NoLayout, AnyPaper, NoPrintRange},
    // A stocktaking has no name among the kinds' and starts from its list (AStockTaking), not from a
    // new-document command.
    {K::Stocktaking, NoName, NoIssuerFrame, NoName, F::No, Named("StockTakingsListWnd"), NoLayout,
     Chosen(TPaperFamily::StockTaking), NoPrintRange},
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

Docoutput::TDocumentTemplate& LayoutTemplate(Companysettings::TMySettings& settings, TLayoutDesignKind design)
{
    for (const TClientKindRow& row : Rows)
        if (row.PrintLayout.Cell == TKindCell::Stated && row.PrintLayout.Design == design)
            return row.PrintLayout.Template(settings);
    throw std::logic_error("no document kind prints with layout " + std::to_string(static_cast<int>(design)));
}

Docoutput::TDocumentTemplate& KindTemplate(Companysettings::TMySettings& settings,
                                           Protocol::TDocumentKind kind)
{
    const TKindLayout& layout = ClientKindRow(kind).PrintLayout;
    if (layout.Cell != TKindCell::Stated)
        throw std::logic_error("document kind " + std::to_string(Protocol::Code(kind)) +
                               " has no designed layout");
    return layout.Template(settings);
}

std::optional<TPaperFamily> KindPaper(Protocol::TDocumentKind kind)
{
    const TKindChoice<TPaperFamily>& paper = ClientKindRow(kind).Paper;
    if (paper.Cell == TKindCell::Missing)
        throw std::logic_error("document kind " + std::to_string(Protocol::Code(kind)) + " lacks its paper");
    if (paper.Cell == TKindCell::None)
        return std::nullopt;
    return paper.Value;
}

TPrintRangeKind KindPrintRange(Protocol::TDocumentKind kind)
{
    const TKindChoice<TPrintRangeKind>& range = ClientKindRow(kind).PrintRange;
    if (range.Cell != TKindCell::Stated)
        throw std::logic_error("document kind " + std::to_string(Protocol::Code(kind)) +
                               " has no print-range window");
    return range.Value;
}

} // namespace Clientcommons

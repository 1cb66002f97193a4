/*
 * Answers what a client window needs to know of a document kind from one constant table, so that a
 * kind's names, layout, sheet, factory and department stand together in one row. The constants
 * ahead of the table are cells that rows share. A lookup turns the kind into its protocol number,
 * walks the rows for it and reads one cell of the row it finds. The cell's state is tested before
 * its value, because a None cell still holds a value that looks real. Templates are not kept here:
 * a layout cell holds a function that fetches one from the settings the caller passes in.
 */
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

// Ten rows share this window, from the VAT invoice to the daily report. Payment documents and
// fiscal receipts print with the invoice layout too but are listed elsewhere, so the window can't
// be derived from the layout.
constexpr TKindName Invoices = Named("InvoicesListWnd");
// Dispatched notes, received notes and the corrections of both are saved under this one list,
// though they print with two different layouts.
constexpr TKindName Notes = Named("InventoryDocumentsListWnd");

// The lambda captures nothing, so it converts to the plain function pointer TLayoutTemplateOf and
// the cell can be built at compile time. The written return type is needed: a deduced one would
// drop the reference, and the lambda would no longer convert. The layouts below follow the same
// form.
constexpr TKindLayout InvoiceLayout =
    Layout(D::Invoice, [](TMySettings& s) -> TDocumentTemplate& { return s.InvoiceTemplate(); });
// The note and its correction hold this same cell, so a change to the dispatched note's template
// shows in the printouts of both.
constexpr TKindLayout DispatchedLayout =
    Layout(D::GoodsDispatchedNote,
           [](TMySettings& s) -> TDocumentTemplate& { return s.GoodsDispatchedNoteTemplate(); });
// Received notes have a design apart from the dispatched ones, while sheet, print range, list and
// department are the same for both.
constexpr TKindLayout ReceivedLayout = Layout(
    D::GoodsReceivedNote, [](TMySettings& s) -> TDocumentTemplate& { return s.GoodsReceivedNoteTemplate(); });
// Reminders and demands share their list, sheet, print range and factory; the layout is where
// their rows part, next to their names and commands.
constexpr TKindLayout ReminderLayout =
    Layout(D::Reminder, [](TMySettings& s) -> TDocumentTemplate& { return s.ReminderTemplate(); });
// The design and the getter must speak of the same layout. LayoutTemplate searches by the design
// and then calls the getter, and the compiler can't tell when the two disagree.
constexpr TKindLayout DemandLayout =
    Layout(D::Demand, [](TMySettings& s) -> TDocumentTemplate& { return s.DemandTemplate(); });
// Interest notes share the sheet and the department of reminders and demands but have their own
// layout, list, print range and factory.
constexpr TKindLayout InterestNoteLayout =
    Layout(D::InterestNote, [](TMySettings& s) -> TDocumentTemplate& { return s.InterestNoteTemplate(); });
constexpr TKindLayout AccountingNoteLayout =
    Layout(D::AccountingNote, [](TMySettings& s) -> TDocumentTemplate& { return s.AccountingNoteTemplate(); });
// Only the order's row holds this cell. If that row lost it, LayoutTemplate would find no row for
// the design and throw.
constexpr TKindLayout OrderLayout =
    Layout(D::Order, [](TMySettings& s) -> TDocumentTemplate& { return s.OrderTemplate(); });

// Invoice is the first paper family, so its value is 0, the same value AnyPaper holds underneath.
// Only the cell's state, Stated against None, tells "the invoice sheet" from "any sheet".
constexpr TKindChoice<TPaperFamily> InvoicePaper = Chosen(TPaperFamily::Invoice);
// Payment receipts and remittances print with the invoice layout but on this sheet, which is why
// paper is a column of its own and not a property of the layout.
constexpr TKindChoice<TPaperFamily> SlipPaper = Chosen(TPaperFamily::Slip);
// Reminders, demands and interest notes check this sheet; the accounting note, though built much
// like them, states its own.
constexpr TKindChoice<TPaperFamily> VindicationPaper = Chosen(TPaperFamily::Vindication);
constexpr TKindChoice<TPaperFamily> NotePaper = Chosen(TPaperFamily::InventoryDocument);

// One range serves incoming receipts, outgoing receipts and remittances, since their documents lie
// in one list.
constexpr TKindChoice<TPrintRangeKind> PaymentsRange = Chosen(TPrintRangeKind::PaymentDocuments);
// Held by reminders and demands, which share a list. The interest note has its own list and so
// states its own range in its row.
constexpr TKindChoice<TPrintRangeKind> RemindersRange = Chosen(TPrintRangeKind::Reminders);
constexpr TKindChoice<TPrintRangeKind> NotesRange = Chosen(TPrintRangeKind::InventoryDocuments);

// Goes with the ten kinds listed in the invoices window. A fiscal receipt takes the invoice layout
// and sheet but has another factory.
constexpr TKindChoice<TDocumentFactory> InvoiceFactory = Chosen(TDocumentFactory::Invoice);

// Covers the payment documents and fiscal receipts as well as the invoice kinds.
constexpr TKindChoice<Network::TDepartment> Invoicing = Chosen(Network::TDepartment::Invoicing);
// Besides the goods notes, supplies and stocktakings belong here; orders have a department of
// their own.
constexpr TKindChoice<Network::TDepartment> Inventory = Chosen(Network::TDepartment::Inventory);
constexpr TKindChoice<Network::TDepartment> Vindication = Chosen(Network::TDepartment::Vindication);

// Cells must keep the order of TClientKindRow's members, because C++ rejects designated
// initializers out of order. A cell left out still compiles and takes its default, Missing, so
// each row writes None cells such as NoName or NoLayout in full. Row order matters in one place:
// LayoutTemplate takes the first row that states a design, so for the invoice layout the VAT row
// answers for all fourteen kinds that use it. Two rows of one kind would also compile, and the
// later one would never be found.
constexpr TClientKindRow Rows[] = {
    {.Kind = K::Vat, .NameKey = Named("DOCUMENT_VAT"), .IssuerCaption = Issuer("VATIssuer"),
     .NewAction = Named("ANewVAT"), .DrawsDispatchedNote = F::Yes, .ListWindow = Invoices,
     .PrintLayout = InvoiceLayout, .Paper = InvoicePaper, .PrintRange = NoPrintRange,
     .CorrectionCaption = Named("CrtVAT"), .DuplicateAction = Named("ADuplicateVAT"),
     .Factory = InvoiceFactory, .Department = Invoicing, .FromCustomer = F::Yes, .FromProducts = F::Yes},
    {.Kind = K::VatMp, .NameKey = Named("DOCUMENT_VAT_MP"), .IssuerCaption = Issuer("MPIssuer"),
     .NewAction = Named("ANewVATMP"), .DrawsDispatchedNote = F::Yes, .ListWindow = Invoices,
     .PrintLayout = InvoiceLayout, .Paper = InvoicePaper, .PrintRange = NoPrintRange,
     .CorrectionCaption = Named("CrtVATMP"), .DuplicateAction = Named("ADuplicateVATMP"),
     .Factory = InvoiceFactory, .Department = Invoicing, .FromCustomer = F::Yes, .FromProducts = F::Yes},
    {.Kind = K::VatRr, .NameKey = Named("DOCUMENT_VAT_RR"),
     .IssuerCaption = Issuer("RRIssuerPurchaser", "RRIssuerSeller"), .NewAction = Named("ANewVATRR"),
     .DrawsDispatchedNote = F::No, .ListWindow = Invoices, .PrintLayout = InvoiceLayout,
     .Paper = InvoicePaper, .PrintRange = NoPrintRange, .CorrectionCaption = Named("CrtVATRR"),
     .DuplicateAction = Named("ADuplicateVATRR"), .Factory = InvoiceFactory, .Department = Invoicing,
     .FromCustomer = F::Yes, .FromProducts = F::Yes},
    {.Kind = K::CorrectingNote, .NameKey = Named("DOCUMENT_NOTE"), .IssuerCaption = Issuer("NoteIssuer"),
     .NewAction = Named("ANewNote"), .DrawsDispatchedNote = F::No, .ListWindow = Invoices,
     .PrintLayout = InvoiceLayout, .Paper = InvoicePaper, .PrintRange = NoPrintRange,
     .CorrectionCaption = NoName, .DuplicateAction = Named("ADuplicateNote"), .Factory = InvoiceFactory,
     .Department = Invoicing, .FromCustomer = F::No, .FromProducts = F::No},
    {.Kind = K::CorrectingInvoice, .NameKey = Named("DOCUMENT_CRT"), .IssuerCaption = Issuer("CrtIssuer"),
     .NewAction = Named("ANewCrt"), .DrawsDispatchedNote = F::No, .ListWindow = Invoices,
     .PrintLayout = InvoiceLayout, .Paper = InvoicePaper, .PrintRange = NoPrintRange,
     .CorrectionCaption = NoName, .DuplicateAction = Named("ADuplicateCrt"), .Factory = InvoiceFactory,
     .Department = Invoicing, .FromCustomer = F::Yes, .FromProducts = F::No},
    {.Kind = K::ProForma, .NameKey = Named("DOCUMENT_PROFORMA"), .IssuerCaption = Issuer("ProFormaIssuer"),
     .NewAction = Named("ANewProForma"), .DrawsDispatchedNote = F::Yes, .ListWindow = Invoices,
     .PrintLayout = InvoiceLayout, .Paper = InvoicePaper, .PrintRange = NoPrintRange,
     .CorrectionCaption = NoName, .DuplicateAction = Named("ADuplicateProForma"), .Factory = InvoiceFactory,
     .Department = Invoicing, .FromCustomer = F::Yes, .FromProducts = F::Yes},
    {.Kind = K::Receipt, .NameKey = Named("DOCUMENT_RECEIPT"), .IssuerCaption = Issuer("ReceiptIssuer"),
     .NewAction = Named("ANewReceipt"), .DrawsDispatchedNote = F::Yes, .ListWindow = Invoices,
     .PrintLayout = InvoiceLayout, .Paper = InvoicePaper, .PrintRange = NoPrintRange,
     .CorrectionCaption = NoName, .DuplicateAction = Named("ADuplicateReceipt"), .Factory = InvoiceFactory,
     .Department = Invoicing, .FromCustomer = F::Yes, .FromProducts = F::Yes},
    {.Kind = K::Internal, .NameKey = Named("DOCUMENT_INTERNAL"), .IssuerCaption = Issuer("InternalIssuer"),
     .NewAction = Named("ANewInternal"), .DrawsDispatchedNote = F::Yes, .ListWindow = Invoices,
     .PrintLayout = InvoiceLayout, .Paper = InvoicePaper, .PrintRange = NoPrintRange,
     .CorrectionCaption = NoName, .DuplicateAction = Named("ADuplicateInternal"), .Factory = InvoiceFactory,
     .Department = Invoicing, .FromCustomer = F::Yes, .FromProducts = F::Yes},
    {.Kind = K::Margin, .NameKey = Named("DOCUMENT_MARGIN"), .IssuerCaption = Issuer("MarginIssuer"),
     .NewAction = Named("ANewMargin"), .DrawsDispatchedNote = F::Yes, .ListWindow = Invoices,
     .PrintLayout = InvoiceLayout, .Paper = InvoicePaper, .PrintRange = NoPrintRange,
     .CorrectionCaption = Named("CrtMargin"), .DuplicateAction = Named("ADuplicateMargin"),
     .Factory = InvoiceFactory, .Department = Invoicing, .FromCustomer = F::Yes, .FromProducts = F::Yes},
    {.Kind = K::DailyReport, .NameKey = Named("DOCUMENT_DAILY"), .IssuerCaption = Issuer("DailyIssuer"),
     .NewAction = Named("ANewDaily"), .DrawsDispatchedNote = F::Yes, .ListWindow = Invoices,
     .PrintLayout = InvoiceLayout, .Paper = InvoicePaper, .PrintRange = NoPrintRange,
     .CorrectionCaption = NoName, .DuplicateAction = Named("ADuplicateDaily"), .Factory = InvoiceFactory,
     .Department = Invoicing, .FromCustomer = F::No, .FromProducts = F::No},
    {.Kind = K::IncomingPaymentReceipt, .NameKey = Named("DOCUMENT_KP"), .IssuerCaption = NoIssuerFrame,
     .NewAction = Named("ANewKP"), .DrawsDispatchedNote = F::No, .ListWindow = Named("SlipsListWnd"),
     .PrintLayout = InvoiceLayout, .Paper = SlipPaper, .PrintRange = PaymentsRange,
     .CorrectionCaption = NoName, .DuplicateAction = NoName,
     .Factory = Chosen(TDocumentFactory::PaymentDocument), .Department = Invoicing, .FromCustomer = F::Yes,
     .FromProducts = F::No},
    {.Kind = K::OutgoingPaymentReceipt, .NameKey = Named("DOCUMENT_KW"), .IssuerCaption = NoIssuerFrame,
     .NewAction = Named("ANewKW"), .DrawsDispatchedNote = F::No, .ListWindow = Named("SlipsListWnd"),
     .PrintLayout = InvoiceLayout, .Paper = SlipPaper, .PrintRange = PaymentsRange,
     .CorrectionCaption = NoName, .DuplicateAction = NoName,
     .Factory = Chosen(TDocumentFactory::PaymentDocument), .Department = Invoicing, .FromCustomer = F::Yes,
     .FromProducts = F::No},
    {.Kind = K::RemittanceForm, .NameKey = Named("DOCUMENT_REMITTANCE"), .IssuerCaption = NoIssuerFrame,
     .NewAction = Named("ANewRemittance"), .DrawsDispatchedNote = F::No, .ListWindow = Named("SlipsListWnd"),
     .PrintLayout = InvoiceLayout, .Paper = SlipPaper, .PrintRange = PaymentsRange,
     .CorrectionCaption = NoName, .DuplicateAction = NoName,
     .Factory = Chosen(TDocumentFactory::PaymentDocument), .Department = Invoicing, .FromCustomer = F::Yes,
     .FromProducts = F::No},
    {.Kind = K::Reminder, .NameKey = Named("DOCUMENT_REMINDER"), .IssuerCaption = Issuer("ReminderIssuer"),
     .NewAction = Named("ANewReminder"), .DrawsDispatchedNote = F::No,
     .ListWindow = Named("RemindersListWnd"),
     .PrintLayout = ReminderLayout,
     .Paper = VindicationPaper, .PrintRange = RemindersRange, .CorrectionCaption = NoName,
     .DuplicateAction = NoName, .Factory = Chosen(TDocumentFactory::Reminder),
     .Department = Vindication, .FromCustomer = F::Yes, .FromProducts = F::No},
    {.Kind = K::Demand, .NameKey = Named("DOCUMENT_DEMAND"), .IssuerCaption = Issuer("DemandIssuer"),
     .NewAction = Named("ANewDemand"), .DrawsDispatchedNote = F::No, .ListWindow = Named("RemindersListWnd"),
     .PrintLayout = DemandLayout,
     .Paper = VindicationPaper, .PrintRange = RemindersRange, .CorrectionCaption = NoName,
     .DuplicateAction = NoName, .Factory = Chosen(TDocumentFactory::Reminder),
     .Department = Vindication, .FromCustomer = F::Yes, .FromProducts = F::No},
    {.Kind = K::InterestNote, .NameKey = Named("DOCUMENT_INTERESTNOTE"),
     .IssuerCaption = Issuer("InterestNoteIssuer"), .NewAction = Named("ANewInterestNote"),
     .DrawsDispatchedNote = F::No, .ListWindow = Named("InterestNotesListWnd"),
     .PrintLayout = InterestNoteLayout,
     .Paper = VindicationPaper, .PrintRange = Chosen(TPrintRangeKind::InterestNotes),
     .CorrectionCaption = NoName, .DuplicateAction = NoName,
     .Factory = Chosen(TDocumentFactory::InterestNote), .Department = Vindication,
     .FromCustomer = F::Yes, .FromProducts = F::No},
    {.Kind = K::AccountingNote, .NameKey = Named("DOCUMENT_ACCOUNTINGNOTE"),
     .IssuerCaption = Issuer("AccountingNoteIssuer"), .NewAction = Named("ANewAccountingNote"),
     .DrawsDispatchedNote = F::No, .ListWindow = Named("AccountingNotesListWnd"),
     .PrintLayout = AccountingNoteLayout,
     .Paper = Chosen(TPaperFamily::AccountingNote), .PrintRange = Chosen(TPrintRangeKind::AccountingNotes),
     .CorrectionCaption = NoName, .DuplicateAction = NoName,
     .Factory = Chosen(TDocumentFactory::AccountingNote), .Department = Chosen(Network::TDepartment::Accountance),
     .FromCustomer = F::Yes, .FromProducts = F::No},
    {.Kind = K::GoodsDispatchedNote, .NameKey = Named("DOCUMENT_GDN"), .IssuerCaption = Issuer("GDNIssuer"),
     .NewAction = Named("ANewGDN"), .DrawsDispatchedNote = F::No, .ListWindow = Notes,
     .PrintLayout = DispatchedLayout, .Paper = NotePaper, .PrintRange = NotesRange,
     .CorrectionCaption = NoName, .DuplicateAction = NoName,
     .Factory = Chosen(TDocumentFactory::DispatchedNote), .Department = Inventory, .FromCustomer = F::Yes,
     .FromProducts = F::Yes},
    {.Kind = K::GoodsDispatchedCorrection, .NameKey = Named("DOCUMENT_GDN_CRT"),
     .IssuerCaption = Issuer("GDNCrtIssuer"), .NewAction = Named("ANewGDNCrt"), .DrawsDispatchedNote = F::No,
     .ListWindow = Notes, .PrintLayout = DispatchedLayout, .Paper = NotePaper, .PrintRange = NotesRange,
     .CorrectionCaption = NoName, .DuplicateAction = NoName,
     .Factory = Chosen(TDocumentFactory::DispatchedNote), .Department = Inventory, .FromCustomer = F::Yes,
     .FromProducts = F::Yes},
    {.Kind = K::GoodsReceivedNote, .NameKey = Named("DOCUMENT_GRN"), .IssuerCaption = Issuer("GRNIssuer"),
     .NewAction = Named("ANewGRN"), .DrawsDispatchedNote = F::No, .ListWindow = Notes,
     .PrintLayout = ReceivedLayout, .Paper = NotePaper, .PrintRange = NotesRange, .CorrectionCaption = NoName,
     .DuplicateAction = NoName, .Factory = Chosen(TDocumentFactory::ReceivedNote), .Department = Inventory,
     .FromCustomer = F::Yes, .FromProducts = F::Yes},
    {.Kind = K::GoodsReceivedCorrection, .NameKey = Named("DOCUMENT_GRN_CRT"),
     .IssuerCaption = Issuer("GRNCrtIssuer"), .NewAction = Named("ANewGRNCrt"), .DrawsDispatchedNote = F::No,
     .ListWindow = Notes, .PrintLayout = ReceivedLayout, .Paper = NotePaper, .PrintRange = NotesRange,
     .CorrectionCaption = NoName, .DuplicateAction = NoName,
     .Factory = Chosen(TDocumentFactory::ReceivedNote), .Department = Inventory, .FromCustomer = F::Yes,
     .FromProducts = F::Yes},
    {.Kind = K::FiscalReceipt, .NameKey = Named("DOCUMENT_FISCAL_RECEIPT"), .IssuerCaption = NoIssuerFrame,
     .NewAction = Named("ANewFiscalReceipt"), .DrawsDispatchedNote = F::Yes,
     .ListWindow = Named("FiscalReceiptsListWnd"), .PrintLayout = InvoiceLayout, .Paper = InvoicePaper,
     .PrintRange = NoPrintRange, .CorrectionCaption = NoName, .DuplicateAction = NoName,
     .Factory = Chosen(TDocumentFactory::FiscalReceipt), .Department = Invoicing, .FromCustomer = F::No,
     .FromProducts = F::Yes},
    // An order's window has no output of its own.
    {.Kind = K::Order, .NameKey = Named("DOCUMENT_ORDER"), .IssuerCaption = Issuer("OrderIssuer"),
     .NewAction = Named("ANewOrder"), .DrawsDispatchedNote = F::No, .ListWindow = Named("OrdersListWnd"),
     .PrintLayout = OrderLayout,
     .Paper = AnyPaper, .PrintRange = NoPrintRange, .CorrectionCaption = NoName, .DuplicateAction = NoName,
     .Factory = Chosen(TDocumentFactory::Order), .Department = Chosen(Network::TDepartment::Orders),
     .FromCustomer = F::Yes, .FromProducts = F::Yes},
    {.Kind = K::Supply, .NameKey = Named("DOCUMENT_SUPPLY"), .IssuerCaption = Issuer("SupplyIssuer"),
     .NewAction = Named("ANewSupply"), .DrawsDispatchedNote = F::No, .ListWindow = Named("SuppliesListWnd"),
     .PrintLayout = NoLayout, .Paper = AnyPaper, .PrintRange = NoPrintRange, .CorrectionCaption = NoName,
     .DuplicateAction = NoName, .Factory = Chosen(TDocumentFactory::Supply), .Department = Inventory,
     .FromCustomer = F::Yes, .FromProducts = F::Yes},
    // A stocktaking has no name among the kinds' and starts from its list (AStockTaking), not from a
    // new-document command.
    {.Kind = K::Stocktaking, .NameKey = NoName, .IssuerCaption = NoIssuerFrame, .NewAction = NoName,
     .DrawsDispatchedNote = F::No, .ListWindow = Named("StockTakingsListWnd"), .PrintLayout = NoLayout,
     .Paper = Chosen(TPaperFamily::StockTaking), .PrintRange = NoPrintRange, .CorrectionCaption = NoName,
     .DuplicateAction = NoName, .Factory = NoFactory, .Department = Inventory, .FromCustomer = F::No,
     .FromProducts = F::No},
};

} // namespace

// Takes a raw number, not the enum, so that a caller can ask about a number that may be no kind at
// all. The pointer leads into the constant table, so it stays valid for the whole run and must not
// be freed.
const TClientKindRow* ClientKindRowOf(std::uint32_t code)
{
    // A plain walk through a few dozen rows at most, which leaves the rows free of any order by
    // number and the numbers free to have gaps.
    for (const TClientKindRow& row : Rows)
        if (Protocol::Code(row.Kind) == code)
            return &row;
    // The number 0 ends here as well, since it matches no row; callers have to test for null
    // before they read a cell.
    return nullptr;
}

// For callers that already hold a kind and count on its row. It goes through the lookup by number,
// so both give the same row object, not a copy.
const TClientKindRow& ClientKindRow(Protocol::TDocumentKind kind)
{
    const TClientKindRow* row = ClientKindRowOf(Protocol::Code(kind));
    // A logic_error, because a kind without a row is a gap in the table and not something a user
    // entered. The message gives the number, as the name key would have been in the row that is
    // missing.
    if (row == nullptr)
        throw std::logic_error("no client row for document kind " + std::to_string(Protocol::Code(kind)));
    return *row;
}

// Goes from a design to a template without a kind in hand, by borrowing the getter of a row that
// prints with the design. It is right only while all rows of one design name the same getter,
// which the shared layout constants see to.
Docoutput::TDocumentTemplate& LayoutTemplate(Companysettings::TMySettings& settings, TLayoutDesignKind design)
{
    // The state is tested first because NoLayout carries the Invoice design with a null getter. By
    // design alone, the supply's row would pass for an invoice layout, and calling its getter
    // would crash if that row came first.
    for (const TClientKindRow& row : Rows)
        if (row.PrintLayout.Cell == TKindCell::Stated && row.PrintLayout.Design == design)
            return row.PrintLayout.Template(settings);
    // Reached when no row states the design, or when the number cast to the enum is none of its
    // values.
    throw std::logic_error("no document kind prints with layout " + std::to_string(static_cast<int>(design)));
}

// Fetches the template anew from the given settings at each call. The reference is not const, so a
// caller can change the settings' template through it.
Docoutput::TDocumentTemplate& KindTemplate(Companysettings::TMySettings& settings,
                                           Protocol::TDocumentKind kind)
{
    // Binding a reference is sound here because the row lives in the constant table; a kind
    // without a row has already thrown inside ClientKindRow.
    const TKindLayout& layout = ClientKindRow(kind).PrintLayout;
    // Supply and stocktaking hold NoLayout and end here, as would a Missing cell. Without the test
    // the next call would go through a null pointer.
    if (layout.Cell != TKindCell::Stated)
        throw std::logic_error("document kind " + std::to_string(Protocol::Code(kind)) +
                               " has no designed layout");
    return layout.Template(settings);
}

// Keeps apart two answers that are easy to mix up: a kind that needs no particular sheet gives an
// empty optional, while a cell nobody filled in is an error.
std::optional<TPaperFamily> KindPaper(Protocol::TDocumentKind kind)
{
    const TKindChoice<TPaperFamily>& paper = ClientKindRow(kind).Paper;
    // Missing must not fall through to the return below, which would hand out the default value,
    // the invoice sheet, as if the row had stated it.
    if (paper.Cell == TKindCell::Missing)
        throw std::logic_error("document kind " + std::to_string(Protocol::Code(kind)) + " lacks its paper");
    // An order holds AnyPaper and returns empty here, so its window has no sheet to check. A
    // demand is Stated and goes on to return Vindication.
    if (paper.Cell == TKindCell::None)
        return std::nullopt;
    return paper.Value;
}

// Unlike KindPaper it has no empty answer: None and Missing both throw, so ask only for kinds
// whose list prints a range.
TPrintRangeKind KindPrintRange(Protocol::TDocumentKind kind)
{
    const TKindChoice<TPrintRangeKind>& range = ClientKindRow(kind).PrintRange;
    // A VAT invoice holds NoPrintRange, whose value underneath is 0, the same as Reminders.
    // Without this test its list would be given the reminders' range.
    if (range.Cell != TKindCell::Stated)
        throw std::logic_error("document kind " + std::to_string(Protocol::Code(kind)) +
                               " has no print-range window");
    return range.Value;
}

} // namespace Clientcommons

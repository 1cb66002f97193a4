#pragma once

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/protocol/PredefinedQueries.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

// What every program reads of a document kind, one row per kind in the kinds' order: the kind's
// name (its enumerator's, for tables and messages), the type id of the data model's class that
// holds its documents, the query that exports its documents to CSV, the manager's backup
// container of that class, the query that lists its documents and the yes/no questions callers ask
// of the kind before they offer or fill a field (`Traits(kind).SplitPayment`, asked through
// shared/datamodel/documents/DocumentTypePredicates.h). The client's own columns lie in a table of
// its own keyed by the kind (client/commons/kinds). Any thread.
namespace Protocol {

// The highest kind: a new kind moves it, and the kinds' tables then miss its row until it has one.
inline constexpr TDocumentKind LastDocumentKind = TDocumentKind::Stocktaking;

// A query cell: a kind without the query states NoExportQuery or NoListQuery, so that a cell left
// out is told from it.
struct TKindQuery
{
    bool Stated = false;
    std::optional<TPredefinedQuery> Query;
};

constexpr TKindQuery Export(TPredefinedQuery query)
{
    return {true, query};
}
inline constexpr TKindQuery NoExportQuery{true, std::nullopt};
// The list query of the kind's documents alone; a kind listed only among others states NoListQuery.
constexpr TKindQuery ListedBy(TPredefinedQuery query)
{
    return {true, query};
}
inline constexpr TKindQuery NoListQuery{true, std::nullopt};

// A backup cell: the file of the kind's class in the manager's backup archives and the first
// archive signature that holds it (empty: every one). A kind whose documents the archives do not
// hold states NoBackup.
struct TKindBackup
{
    bool Stated = false;
    std::string_view FileName;
    std::string_view Since;
};

constexpr TKindBackup Backup(std::string_view fileName, std::string_view since = {})
{
    return {true, fileName, since};
}
inline constexpr TKindBackup NoBackup{true, {}, {}};

// A yes/no trait of a kind, read as a bool; one a row leaves out stays unstated (and false), which
// the compiler warns of and the table's test names.
struct TKindTrait
{
    bool Stated = false;
    bool Value = false;

    constexpr TKindTrait() = default;
    constexpr TKindTrait(bool value) : Stated(true), Value(value) {}
    constexpr operator bool() const { return Value; }
};

// What a kind's documents are and offer: the windows, the factories, the printouts, the KSeF
// generator and the server ask these before they offer or fill a field.
struct TKindTraits
{
    // An invoice of the invoice windows and the invoices list's views (a fiscal receipt is a basic
    // invoice of the data model, but no invoice).
    TKindTrait Invoice;
    // A goods received or dispatched note or its correction.
    TKindTrait InventoryNote;
    // A sale or a dispatch to a customer: it keeps the recipients and third parties of its party.
    TKindTrait SaleOrDispatch;
    // A sale, internal or dispatch document: its items' texts are translated.
    TKindTrait SaleInternalOrDispatch;
    // Shown by the invoices list with its cells.
    TKindTrait ListedWithInvoices;
    // Sent to KSeF: its printout has the KSeF block.
    TKindTrait Ksef;
    // The seller's third and authorised parties go with the document.
    TKindTrait SellerParties;
    // The seller's details are edited for the document.
    TKindTrait SellerDetails;
    // Printed in a document language of its own.
    TKindTrait DocumentLanguages;
    // Its header keeps the payment information that "fully paid" settles.
    TKindTrait StoresPaymentInformation;
    // Payments are recorded against it.
    TKindTrait Payments;
    // An advance or final invoice of a scope.
    TKindTrait AdvanceInvoices;
    TKindTrait OrderSpecification;
    TKindTrait InvoiceChain;
    // The VAT procedures and marks of its advanced options.
    TKindTrait ReverseCharge;
    TKindTrait TaxatedByCustomer;
    TKindTrait Oss;
    TKindTrait Isg;
    TKindTrait SplitPayment;
    TKindTrait Simplified;
    TKindTrait Exemption;
    TKindTrait Territoriality;
    // Its calculation method is chosen.
    TKindTrait InvoiceMode;
    TKindTrait Fp;
    TKindTrait Tp;
    TKindTrait ExciseRefund;
    // Its items are priced by the price lists.
    TKindTrait PriceList;
    // The document's procedures and GTU groups.
    TKindTrait ProceduresAndProductGroups;
    // Its items carry GTU groups.
    TKindTrait ItemProductGroups;
    // Its items' extended options.
    TKindTrait ItemOptions;
    // The settings' default remarks of its kind.
    TKindTrait DefaultRemarks;
    TKindTrait KsefFooter;
    TKindTrait KsefAdditionalDescriptions;
};

// Every trait by name, for the table's test and messages.
struct TKindTraitCell
{
    std::string_view Name;
    TKindTrait TKindTraits::*Cell;
};

#define KV_TRAIT(name) TKindTraitCell{#name, &TKindTraits::name}
inline constexpr TKindTraitCell KindTraitCells[] = {KV_TRAIT(Invoice), KV_TRAIT(InventoryNote),
    KV_TRAIT(SaleOrDispatch), KV_TRAIT(SaleInternalOrDispatch), KV_TRAIT(ListedWithInvoices), KV_TRAIT(Ksef),
    KV_TRAIT(SellerParties), KV_TRAIT(SellerDetails), KV_TRAIT(DocumentLanguages),
    KV_TRAIT(StoresPaymentInformation), KV_TRAIT(Payments), KV_TRAIT(AdvanceInvoices),
    KV_TRAIT(OrderSpecification), KV_TRAIT(InvoiceChain), KV_TRAIT(ReverseCharge),
    KV_TRAIT(TaxatedByCustomer), KV_TRAIT(Oss), KV_TRAIT(Isg), KV_TRAIT(SplitPayment), KV_TRAIT(Simplified),
    KV_TRAIT(Exemption), KV_TRAIT(Territoriality), KV_TRAIT(InvoiceMode), KV_TRAIT(Fp), KV_TRAIT(Tp),
    KV_TRAIT(ExciseRefund), KV_TRAIT(PriceList), KV_TRAIT(ProceduresAndProductGroups),
    KV_TRAIT(ItemProductGroups), KV_TRAIT(ItemOptions), KV_TRAIT(DefaultRemarks), KV_TRAIT(KsefFooter),
    KV_TRAIT(KsefAdditionalDescriptions)};
#undef KV_TRAIT
static_assert(sizeof(TKindTraits) == std::size(KindTraitCells) * sizeof(TKindTrait),
              "a trait without its cell");

// The traits of the kinds that share them all: VAT and VAT MP invoices.
inline constexpr TKindTraits VatInvoiceTraits{.Invoice = true, .InventoryNote = false, .SaleOrDispatch = true,
    .SaleInternalOrDispatch = true, .ListedWithInvoices = true, .Ksef = true, .SellerParties = true,
    .SellerDetails = true, .DocumentLanguages = true, .StoresPaymentInformation = true, .Payments = true,
    .AdvanceInvoices = true, .OrderSpecification = true, .InvoiceChain = true, .ReverseCharge = true,
    .TaxatedByCustomer = true, .Oss = true, .Isg = true, .SplitPayment = true, .Simplified = true,
    .Exemption = true, .Territoriality = true, .InvoiceMode = true, .Fp = true, .Tp = true,
    .ExciseRefund = true, .PriceList = true, .ProceduresAndProductGroups = true, .ItemProductGroups = true,
    .ItemOptions = true, .DefaultRemarks = true, .KsefFooter = true, .KsefAdditionalDescriptions = true};
// Cash slips and remittance forms.
inline constexpr TKindTraits PaymentDocumentTraits{.Invoice = false, .InventoryNote = false,
    .SaleOrDispatch = false, .SaleInternalOrDispatch = false, .ListedWithInvoices = false, .Ksef = false,
    .SellerParties = false, .SellerDetails = false, .DocumentLanguages = false,
    .StoresPaymentInformation = false, .Payments = false, .AdvanceInvoices = false,
    .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = false, .TaxatedByCustomer = false,
    .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false, .Exemption = false,
    .Territoriality = false, .InvoiceMode = false, .Fp = false, .Tp = false, .ExciseRefund = false,
    .PriceList = false, .ProceduresAndProductGroups = false, .ItemProductGroups = false, .ItemOptions = false,
    .DefaultRemarks = false, .KsefFooter = false, .KsefAdditionalDescriptions = false};
// Reminders and demands.
inline constexpr TKindTraits VindicationLetterTraits{.Invoice = false, .InventoryNote = false,
    .SaleOrDispatch = false, .SaleInternalOrDispatch = false, .ListedWithInvoices = false, .Ksef = false,
    .SellerParties = true, .SellerDetails = true, .DocumentLanguages = false,
    .StoresPaymentInformation = false, .Payments = false, .AdvanceInvoices = false,
    .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = false, .TaxatedByCustomer = false,
    .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false, .Exemption = false,
    .Territoriality = false, .InvoiceMode = false, .Fp = false, .Tp = false, .ExciseRefund = false,
    .PriceList = false, .ProceduresAndProductGroups = false, .ItemProductGroups = false, .ItemOptions = false,
    .DefaultRemarks = false, .KsefFooter = false, .KsefAdditionalDescriptions = false};
// Goods dispatched notes and their corrections.
inline constexpr TKindTraits DispatchedNoteTraits{.Invoice = false, .InventoryNote = true,
    .SaleOrDispatch = true, .SaleInternalOrDispatch = true, .ListedWithInvoices = true, .Ksef = false,
    .SellerParties = false, .SellerDetails = true, .DocumentLanguages = false,
    .StoresPaymentInformation = false, .Payments = false, .AdvanceInvoices = false,
    .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = false, .TaxatedByCustomer = false,
    .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false, .Exemption = false,
    .Territoriality = false, .InvoiceMode = false, .Fp = false, .Tp = false, .ExciseRefund = false,
    .PriceList = true, .ProceduresAndProductGroups = false, .ItemProductGroups = true, .ItemOptions = false,
    .DefaultRemarks = true, .KsefFooter = false, .KsefAdditionalDescriptions = false};
// Goods received notes and their corrections.
inline constexpr TKindTraits ReceivedNoteTraits{.Invoice = false, .InventoryNote = true,
    .SaleOrDispatch = false, .SaleInternalOrDispatch = false, .ListedWithInvoices = true, .Ksef = false,
    .SellerParties = false, .SellerDetails = true, .DocumentLanguages = false,
    .StoresPaymentInformation = false, .Payments = false, .AdvanceInvoices = false,
    .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = false, .TaxatedByCustomer = false,
    .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false, .Exemption = false,
    .Territoriality = false, .InvoiceMode = false, .Fp = false, .Tp = false, .ExciseRefund = false,
    .PriceList = false, .ProceduresAndProductGroups = false, .ItemProductGroups = true, .ItemOptions = false,
    .DefaultRemarks = true, .KsefFooter = false, .KsefAdditionalDescriptions = false};

struct TDocumentKindRow
{
    TDocumentKind Kind;
    std::string_view Name;
    std::uint32_t TypeId;
    TKindQuery ExportQuery;
    TKindBackup BackupFile;
    TKindQuery ListQuery;
    TKindTraits Traits;
};

inline constexpr TDocumentKindRow DocumentKindRows[] = {
    {TDocumentKind::Vat, "Vat", 28, Export(TPredefinedQuery::VatInvoicesExport),
     Backup("Data/regularinvoices.dat"), ListedBy(TPredefinedQuery::VatInvoices), VatInvoiceTraits},
    {TDocumentKind::VatMp, "VatMp", 28, Export(TPredefinedQuery::VatMpInvoicesExport),
     Backup("Data/regularinvoices.dat"), ListedBy(TPredefinedQuery::VatMpInvoices), VatInvoiceTraits},
    {TDocumentKind::VatRr, "VatRr", 45, Export(TPredefinedQuery::VatRrInvoicesExport),
     Backup("Data/rrinvoices.dat"), ListedBy(TPredefinedQuery::VatRrInvoices),
     {.Invoice = true, .InventoryNote = false, .SaleOrDispatch = false, .SaleInternalOrDispatch = false,
      .ListedWithInvoices = false, .Ksef = false, .SellerParties = false, .SellerDetails = false,
      .DocumentLanguages = false, .StoresPaymentInformation = true, .Payments = true,
      .AdvanceInvoices = false, .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = false,
      .TaxatedByCustomer = false, .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false,
      .Exemption = false, .Territoriality = false, .InvoiceMode = true, .Fp = false, .Tp = false,
      .ExciseRefund = false, .PriceList = true, .ProceduresAndProductGroups = false,
      .ItemProductGroups = true, .ItemOptions = false, .DefaultRemarks = true, .KsefFooter = false,
      .KsefAdditionalDescriptions = false}},
    {TDocumentKind::CorrectingNote, "CorrectingNote", 44, Export(TPredefinedQuery::CorrectingNotesExport),
     Backup("Data/crtnotes.dat"), ListedBy(TPredefinedQuery::CorrectingNotes),
     {.Invoice = true, .InventoryNote = false, .SaleOrDispatch = false, .SaleInternalOrDispatch = false,
      .ListedWithInvoices = true, .Ksef = false, .SellerParties = false, .SellerDetails = true,
      .DocumentLanguages = true, .StoresPaymentInformation = false, .Payments = false,
      .AdvanceInvoices = false, .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = false,
      .TaxatedByCustomer = false, .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false,
      .Exemption = false, .Territoriality = false, .InvoiceMode = false, .Fp = false, .Tp = false,
      .ExciseRefund = false, .PriceList = false, .ProceduresAndProductGroups = false,
      .ItemProductGroups = false, .ItemOptions = false, .DefaultRemarks = false, .KsefFooter = false,
      .KsefAdditionalDescriptions = false}},
    {TDocumentKind::CorrectingInvoice, "CorrectingInvoice", 58,
     Export(TPredefinedQuery::CorrectingInvoicesExport), Backup("Data/crtinvoice.dat"),
     ListedBy(TPredefinedQuery::CorrectingInvoices),
     {.Invoice = true, .InventoryNote = false, .SaleOrDispatch = true, .SaleInternalOrDispatch = true,
      .ListedWithInvoices = true, .Ksef = true, .SellerParties = true, .SellerDetails = true,
      .DocumentLanguages = true, .StoresPaymentInformation = true, .Payments = true, .AdvanceInvoices = true,
      .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = true, .TaxatedByCustomer = true,
      .Oss = true, .Isg = true, .SplitPayment = true, .Simplified = true, .Exemption = true,
      .Territoriality = true, .InvoiceMode = true, .Fp = true, .Tp = true, .ExciseRefund = true,
      .PriceList = true, .ProceduresAndProductGroups = true, .ItemProductGroups = true, .ItemOptions = false,
      .DefaultRemarks = true, .KsefFooter = true, .KsefAdditionalDescriptions = true}},
    {TDocumentKind::ProForma, "ProForma", 28, Export(TPredefinedQuery::ProformaInvoicesExport),
     Backup("Data/regularinvoices.dat"), ListedBy(TPredefinedQuery::ProformaInvoices),
     {.Invoice = true, .InventoryNote = false, .SaleOrDispatch = true, .SaleInternalOrDispatch = true,
      .ListedWithInvoices = true, .Ksef = false, .SellerParties = true, .SellerDetails = true,
      .DocumentLanguages = true, .StoresPaymentInformation = true, .Payments = true, .AdvanceInvoices = true,
      .OrderSpecification = true, .InvoiceChain = true, .ReverseCharge = true, .TaxatedByCustomer = true,
      .Oss = true, .Isg = true, .SplitPayment = true, .Simplified = true, .Exemption = true,
      .Territoriality = true, .InvoiceMode = true, .Fp = true, .Tp = true, .ExciseRefund = true,
      .PriceList = true, .ProceduresAndProductGroups = true, .ItemProductGroups = true, .ItemOptions = true,
      .DefaultRemarks = true, .KsefFooter = true, .KsefAdditionalDescriptions = true}},
    {TDocumentKind::Receipt, "Receipt", 32, Export(TPredefinedQuery::ReceiptsExport),
     Backup("Data/receipts.dat"), ListedBy(TPredefinedQuery::Receipts),
     {.Invoice = true, .InventoryNote = false, .SaleOrDispatch = true, .SaleInternalOrDispatch = true,
      .ListedWithInvoices = true, .Ksef = false, .SellerParties = false, .SellerDetails = true,
      .DocumentLanguages = true, .StoresPaymentInformation = true, .Payments = true, .AdvanceInvoices = false,
      .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = false, .TaxatedByCustomer = false,
      .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false, .Exemption = false,
      .Territoriality = false, .InvoiceMode = false, .Fp = false, .Tp = false, .ExciseRefund = false,
      .PriceList = true, .ProceduresAndProductGroups = false, .ItemProductGroups = false,
      .ItemOptions = false, .DefaultRemarks = true, .KsefFooter = false,
      .KsefAdditionalDescriptions = false}},
    {TDocumentKind::Internal, "Internal", 28, Export(TPredefinedQuery::InternalInvoicesExport),
     Backup("Data/regularinvoices.dat"), ListedBy(TPredefinedQuery::InternalInvoices),
     {.Invoice = true, .InventoryNote = false, .SaleOrDispatch = false, .SaleInternalOrDispatch = true,
      .ListedWithInvoices = false, .Ksef = false, .SellerParties = false, .SellerDetails = true,
      .DocumentLanguages = true, .StoresPaymentInformation = true, .Payments = true, .AdvanceInvoices = false,
      .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = false, .TaxatedByCustomer = false,
      .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false, .Exemption = false,
      .Territoriality = true, .InvoiceMode = true, .Fp = false, .Tp = false, .ExciseRefund = false,
      .PriceList = true, .ProceduresAndProductGroups = true, .ItemProductGroups = true, .ItemOptions = false,
      .DefaultRemarks = true, .KsefFooter = true, .KsefAdditionalDescriptions = true}},
    {TDocumentKind::Margin, "Margin", 35, Export(TPredefinedQuery::MarginInvoicesExport),
     Backup("Data/margininvoices.dat"), ListedBy(TPredefinedQuery::MarginInvoices),
     {.Invoice = true, .InventoryNote = false, .SaleOrDispatch = true, .SaleInternalOrDispatch = true,
      .ListedWithInvoices = true, .Ksef = true, .SellerParties = true, .SellerDetails = true,
      .DocumentLanguages = true, .StoresPaymentInformation = true, .Payments = true, .AdvanceInvoices = true,
      .OrderSpecification = true, .InvoiceChain = true, .ReverseCharge = false, .TaxatedByCustomer = false,
      .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false, .Exemption = false,
      .Territoriality = false, .InvoiceMode = false, .Fp = true, .Tp = true, .ExciseRefund = false,
      .PriceList = true, .ProceduresAndProductGroups = true, .ItemProductGroups = true, .ItemOptions = false,
      .DefaultRemarks = true, .KsefFooter = true, .KsefAdditionalDescriptions = true}},
    {TDocumentKind::DailyReport, "DailyReport", 38, Export(TPredefinedQuery::DailyReportsExport),
     Backup("Data/dailyreports.dat"), ListedBy(TPredefinedQuery::DailyReports),
     {.Invoice = true, .InventoryNote = false, .SaleOrDispatch = false, .SaleInternalOrDispatch = true,
      .ListedWithInvoices = false, .Ksef = false, .SellerParties = false, .SellerDetails = true,
      .DocumentLanguages = false, .StoresPaymentInformation = false, .Payments = false,
      .AdvanceInvoices = false, .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = false,
      .TaxatedByCustomer = false, .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false,
      .Exemption = false, .Territoriality = false, .InvoiceMode = true, .Fp = false, .Tp = false,
      .ExciseRefund = false, .PriceList = true, .ProceduresAndProductGroups = true, .ItemProductGroups = true,
      .ItemOptions = false, .DefaultRemarks = true, .KsefFooter = false,
      .KsefAdditionalDescriptions = false}},
    {TDocumentKind::IncomingPaymentReceipt, "IncomingPaymentReceipt", 52,
     Export(TPredefinedQuery::IncomingPaymentReceiptsExport), Backup("Data/paymentreceipts.dat"),
     ListedBy(TPredefinedQuery::IncomingPaymentReceipts), PaymentDocumentTraits},
    {TDocumentKind::OutgoingPaymentReceipt, "OutgoingPaymentReceipt", 52,
     Export(TPredefinedQuery::OutgoingPaymentReceiptsExport), Backup("Data/paymentreceipts.dat"),
     ListedBy(TPredefinedQuery::OutgoingPaymentReceipts), PaymentDocumentTraits},
    {TDocumentKind::RemittanceForm, "RemittanceForm", 51, Export(TPredefinedQuery::RemittanceFormsExport),
     Backup("Data/remittanceforms.dat"), ListedBy(TPredefinedQuery::RemittanceForms), PaymentDocumentTraits},
    {TDocumentKind::Reminder, "Reminder", 61, Export(TPredefinedQuery::RemindersExport),
     Backup("Data/reminders.dat", "GX193ORV12_BCK"), NoListQuery, VindicationLetterTraits},
    {TDocumentKind::Demand, "Demand", 61, Export(TPredefinedQuery::DemandsExport),
     Backup("Data/reminders.dat", "GX193ORV12_BCK"), NoListQuery, VindicationLetterTraits},
    {TDocumentKind::InterestNote, "InterestNote", 66, Export(TPredefinedQuery::InterestNotesExport),
     Backup("Data/interestnotes.dat", "GX193ORV12_BCK"), ListedBy(TPredefinedQuery::InterestNotes),
     {.Invoice = false, .InventoryNote = false, .SaleOrDispatch = false, .SaleInternalOrDispatch = false,
      .ListedWithInvoices = false, .Ksef = false, .SellerParties = true, .SellerDetails = true,
      .DocumentLanguages = false, .StoresPaymentInformation = true, .Payments = true,
      .AdvanceInvoices = false, .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = false,
      .TaxatedByCustomer = false, .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false,
      .Exemption = false, .Territoriality = false, .InvoiceMode = false, .Fp = false, .Tp = false,
      .ExciseRefund = false, .PriceList = false, .ProceduresAndProductGroups = false,
      .ItemProductGroups = false, .ItemOptions = false, .DefaultRemarks = false, .KsefFooter = false,
      .KsefAdditionalDescriptions = false}},
    {TDocumentKind::AccountingNote, "AccountingNote", 72, Export(TPredefinedQuery::AccountingNotesExport),
     Backup("Data/accountingnotes.dat", "GX220ORV12_BCK"), ListedBy(TPredefinedQuery::AccountingNotes),
     {.Invoice = false, .InventoryNote = false, .SaleOrDispatch = false, .SaleInternalOrDispatch = false,
      .ListedWithInvoices = false, .Ksef = false, .SellerParties = true, .SellerDetails = true,
      .DocumentLanguages = false, .StoresPaymentInformation = true, .Payments = true,
      .AdvanceInvoices = false, .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = false,
      .TaxatedByCustomer = false, .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false,
      .Exemption = false, .Territoriality = false, .InvoiceMode = false, .Fp = false, .Tp = false,
      .ExciseRefund = false, .PriceList = false, .ProceduresAndProductGroups = false,
      .ItemProductGroups = false, .ItemOptions = false, .DefaultRemarks = true, .KsefFooter = false,
      .KsefAdditionalDescriptions = false}},
    {TDocumentKind::GoodsDispatchedNote, "GoodsDispatchedNote", 81,
     Export(TPredefinedQuery::GoodsDispatchedNotesExport), Backup("Data/gdns.dat", "GX230ORV12_BCK"),
     ListedBy(TPredefinedQuery::GoodsDispatchedNotes), DispatchedNoteTraits},
    {TDocumentKind::GoodsDispatchedCorrection, "GoodsDispatchedCorrection", 81,
     Export(TPredefinedQuery::GoodsDispatchedCorrectionsExport), Backup("Data/gdns.dat", "GX230ORV12_BCK"),
     ListedBy(TPredefinedQuery::GoodsDispatchedCorrections), DispatchedNoteTraits},
    {TDocumentKind::GoodsReceivedNote, "GoodsReceivedNote", 84,
     Export(TPredefinedQuery::GoodsReceivedNotesExport), Backup("Data/grns.dat", "GX230ORV12_BCK"),
     ListedBy(TPredefinedQuery::GoodsReceivedNotes), ReceivedNoteTraits},
    {TDocumentKind::GoodsReceivedCorrection, "GoodsReceivedCorrection", 84,
     Export(TPredefinedQuery::GoodsReceivedCorrectionsExport), Backup("Data/grns.dat", "GX230ORV12_BCK"),
     ListedBy(TPredefinedQuery::GoodsReceivedCorrections), ReceivedNoteTraits},
    {TDocumentKind::FiscalReceipt, "FiscalReceipt", 86, Export(TPredefinedQuery::FiscalReceiptsExport),
     Backup("Data/fiscalreceipts.dat", "GX260ORV13_BCK"), ListedBy(TPredefinedQuery::FiscalReceipts),
     {.Invoice = false, .InventoryNote = false, .SaleOrDispatch = false, .SaleInternalOrDispatch = false,
      .ListedWithInvoices = true, .Ksef = false, .SellerParties = false, .SellerDetails = false,
      .DocumentLanguages = false, .StoresPaymentInformation = false, .Payments = false,
      .AdvanceInvoices = false, .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = false,
      .TaxatedByCustomer = false, .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false,
      .Exemption = false, .Territoriality = false, .InvoiceMode = false, .Fp = false, .Tp = false,
      .ExciseRefund = false, .PriceList = true, .ProceduresAndProductGroups = false,
      .ItemProductGroups = false, .ItemOptions = false, .DefaultRemarks = false, .KsefFooter = false,
      .KsefAdditionalDescriptions = false}},
    {TDocumentKind::Order, "Order", 96, Export(TPredefinedQuery::OrdersExport),
     Backup("Data/orders.dat", "GX271ORV16_BCK"), ListedBy(TPredefinedQuery::Orders),
     {.Invoice = false, .InventoryNote = false, .SaleOrDispatch = true, .SaleInternalOrDispatch = true,
      .ListedWithInvoices = false, .Ksef = false, .SellerParties = true, .SellerDetails = true,
      .DocumentLanguages = true, .StoresPaymentInformation = true, .Payments = false,
      .AdvanceInvoices = false, .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = true,
      .TaxatedByCustomer = true, .Oss = true, .Isg = true, .SplitPayment = true, .Simplified = false,
      .Exemption = true, .Territoriality = true, .InvoiceMode = false, .Fp = false, .Tp = false,
      .ExciseRefund = false, .PriceList = true, .ProceduresAndProductGroups = true, .ItemProductGroups = true,
      .ItemOptions = true, .DefaultRemarks = true, .KsefFooter = true, .KsefAdditionalDescriptions = true}},
    {TDocumentKind::Supply, "Supply", 99, NoExportQuery, Backup("Data/supplies.dat", "GX340ORV19_BCK"),
     ListedBy(TPredefinedQuery::Supplies),
     {.Invoice = false, .InventoryNote = false, .SaleOrDispatch = false, .SaleInternalOrDispatch = false,
      .ListedWithInvoices = false, .Ksef = false, .SellerParties = false, .SellerDetails = true,
      .DocumentLanguages = false, .StoresPaymentInformation = true, .Payments = false,
      .AdvanceInvoices = false, .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = false,
      .TaxatedByCustomer = false, .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false,
      .Exemption = false, .Territoriality = false, .InvoiceMode = false, .Fp = false, .Tp = false,
      .ExciseRefund = false, .PriceList = false, .ProceduresAndProductGroups = false,
      .ItemProductGroups = false, .ItemOptions = false, .DefaultRemarks = false, .KsefFooter = false,
      .KsefAdditionalDescriptions = false}},
    {TDocumentKind::Stocktaking, "Stocktaking", 108, NoExportQuery, NoBackup,
     ListedBy(TPredefinedQuery::Stocktakings),
     {.Invoice = false, .InventoryNote = false, .SaleOrDispatch = false, .SaleInternalOrDispatch = false,
      .ListedWithInvoices = false, .Ksef = false, .SellerParties = false, .SellerDetails = false,
      .DocumentLanguages = false, .StoresPaymentInformation = true, .Payments = false,
      .AdvanceInvoices = false, .OrderSpecification = false, .InvoiceChain = false, .ReverseCharge = false,
      .TaxatedByCustomer = false, .Oss = false, .Isg = false, .SplitPayment = false, .Simplified = false,
      .Exemption = false, .Territoriality = false, .InvoiceMode = false, .Fp = false, .Tp = false,
      .ExciseRefund = false, .PriceList = false, .ProceduresAndProductGroups = false,
      .ItemProductGroups = false, .ItemOptions = false, .DefaultRemarks = false, .KsefFooter = false,
      .KsefAdditionalDescriptions = false}},
};

// The row of a kind's number; null for 0 ("any kind") and for numbers that are no kind.
constexpr const TDocumentKindRow* DocumentKindRowOf(std::uint32_t code)
{
    for (const TDocumentKindRow& row : DocumentKindRows)
        if (Code(row.Kind) == code)
            return &row;
    return nullptr;
}

// Every trait false: the traits of 0 ("any kind") and of numbers that are no kind.
inline constexpr TKindTraits NoKindTraits{};

// The traits of a kind's number.
constexpr const TKindTraits& Traits(std::uint32_t code)
{
    const TDocumentKindRow* row = DocumentKindRowOf(code);
    return row != nullptr ? row->Traits : NoKindTraits;
}

// The name of a kind's number, "" for no kind: for messages.
constexpr std::string_view DocumentKindName(std::uint32_t code)
{
    const TDocumentKindRow* row = DocumentKindRowOf(code);
    return row != nullptr ? row->Name : std::string_view{};
}

} // namespace Protocol

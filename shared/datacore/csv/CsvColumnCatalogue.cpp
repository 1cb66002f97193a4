/*
 * Holds the built-in CSV entries as constant tables and turns them into the one catalogue of the
 * process. Each entry joins an object type and a query id with the columns it may contain and
 * those selected at first. Customers and products are written out in full, while KindEntry takes
 * type and query of a document kind from the protocol's table. The first call of
 * CsvExchangeUtility walks through the entries in order and creates an item for each; later calls
 * return the same object.
 */
#include "shared/datacore/csv/CsvColumnCatalogue.h"

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKindTable.h"
#include "shared/protocol/PredefinedQueries.h"

#include <span>

namespace Datacore {

namespace {

// Possible columns of each entry, in the order the CSV windows show them.
constexpr unsigned Customers[] = {422, 423, 424, 432, 2541, 2542, 2543, 2544, 2545, 2546, 2547, 2548,
                                  429, 433, 434, 435, 437,  425,  426,  427,  428,  438,  441};
// The order is not ascending (468 stands before 467), so these lists must stay sequences; putting
// them through a column set would sort them.
constexpr unsigned Products[] = {462, 472, 463, 464, 465, 466, 468, 467, 471, 473, 474, 475, 478};
constexpr unsigned Orders[] = {1793, 1795, 2154, 2153, 2152, 2197, 1805, 2159, 1797, 2203, 2204, 2205, 2206,
                               2207, 2208, 2104, 2105, 2106, 464,  463,  465,  466,  467,  468,  2109, 2110,
                               2111, 2103, 2194, 2195, 2196, 1801, 2162, 2163, 2795, 2794, 2199};
// Used by two entries, Vat and VatMp, so a change here affects both.
constexpr unsigned VatInvoices[] = {1793, 1795, 1800, 1858, 1922, 1917, 2706, 1805, 1797, 1864, 1865, 2763,
                                    2764, 2765, 2766, 2767, 2768, 213,  214,  464,  463,  465,  466,  467,
                                    468,  216,  217,  218,  2703, 2704, 2705, 1801, 2795, 2794, 2711};
constexpr unsigned RrInvoices[] = {1793, 1795, 1800, 1922, 1797, 2763, 2764, 2765, 2766, 2767, 2768, 2769,
                                   2770, 2771, 2772, 2773, 213,  214,  464,  463,  465,  466,  467,  468,
                                   216,  217,  218,  2703, 2704, 2705, 1801, 2795, 2794, 713,  743,  744};
constexpr unsigned MarginInvoices[] = {1793, 1795, 1800, 1922, 1917, 2706, 1805, 1797, 2763,
                                       2764, 2765, 2766, 2767, 2768, 213,  214,  464,  463,
                                       465,  576,  577,  468,  2705, 1801, 2795, 2794};
constexpr unsigned Receipts[] = {1793, 1795, 1800, 2706, 1805, 1797, 2763, 2764, 2765, 2766, 2767,
                                 2768, 213,  214,  464,  465,  2565, 2566, 2705, 1801, 2795, 2794};
constexpr unsigned InternalInvoices[] = {1793, 1795, 1800, 1858, 1922, 2706, 1805, 2763, 2764, 2765,
                                         2766, 2767, 2768, 213,  214,  464,  463,  465,  466,  467,
                                         468,  216,  217,  218,  2703, 2704, 2705, 1801};
constexpr unsigned CrtInvoices[] = {1793, 1795, 1800, 1858, 1917, 642,  644,  2706, 1805, 1864,
                                    1865, 2763, 2764, 2765, 2766, 2767, 2768, 213,  214,  464,
                                    1123, 216,  217,  218,  2703, 2704, 2705, 1801};
constexpr unsigned CrtNotes[] = {1793, 1795, 1800, 1917, 642, 2763, 2764, 2765, 2766, 2767, 2768, 672, 673};
constexpr unsigned ProformaInvoices[] = {
    1793, 1795, 1800, 1922, 1917, 2706, 1805, 1797, 1864, 1865, 2763, 2764, 2765, 2766, 2767, 2768, 213,
    214,  464,  463,  465,  466,  467,  468,  216,  217,  218,  2703, 2704, 2705, 1801, 2795, 2794, 2711};
constexpr unsigned DailyReports[] = {1793, 1795, 1800, 1858, 1922, 2763, 2764, 2765, 2706,
                                     1805, 213,  214,  464,  463,  465,  466,  467,  468,
                                     216,  217,  218,  2703, 2704, 2705, 1801};
constexpr unsigned FiscalReceipts[] = {1757, 1766, 1763, 1764, 1755, 1752, 1767, 1917,
                                       472,  1784, 464,  463,  465,  467,  468,  1786};
// Serves both the incoming and the outgoing payment receipts.
constexpr unsigned CashSlips[] = {1793, 1795, 793, 784, 782, 786, 796, 794, 795};
constexpr unsigned Remittances[] = {1795, 793, 784, 804, 782, 803, 786, 796, 794, 795, 806, 802};
constexpr unsigned Reminders[] = {1793, 1795, 1403, 2763, 2764, 2765, 2766, 2767, 2768, 1278, 1224, 1225,
                                  1226, 1228, 1231, 1227, 1232, 1229, 1233, 1274, 1275, 1276, 1801};
constexpr unsigned InterestNotes[] = {1793, 1795, 1403, 2763, 2764, 2765, 2766, 2767, 2768, 2795, 2794,
                                      1314, 1315, 1316, 1317, 1318, 1321, 1319, 1322, 1364, 1801};
constexpr unsigned AccountingNotes[] = {1793, 1795, 1478, 2763, 2764, 2765, 2766, 2767, 2768,
                                        2795, 2794, 1502, 1503, 1504, 1479, 1480, 1801};
constexpr unsigned DispatchNotes[] = {1793, 1795, 1587, 2763, 2764, 2765, 1669, 1670, 1671,
                                      1613, 1614, 464,  463,  465,  466,  467,  468,  1615,
                                      1616, 1617, 1665, 1666, 1667, 1668, 1583};
constexpr unsigned ReceivedNotes[] = {1793, 1795, 1587, 2763, 2764, 2765, 1714,
                                      1715, 1716, 1732, 1733, 464,  1583};

// Default selections, shared by the lists of one kind; they may name columns a list lacks.
constexpr unsigned SetC[] = {1793, 1795, 2152, 2153, 2154, 2194, 2195, 2196, 2199, 2206, 2794, 2795};
// Covers several invoice kinds at once, so no single list has to contain it all. VatInvoices lacks
// 642, 713, 743 and 744, which leaves eight of the twelve; RrInvoices lacks only 642; CrtInvoices
// has 642 but not 713, 743, 744 or 1922.
constexpr unsigned SetD[] = {642, 713, 743, 744, 1793, 1795, 1800, 1922, 2703, 2704, 2705, 2766};
constexpr unsigned SetE[] = {642, 672, 673, 1793, 1795, 1800, 2766};
constexpr unsigned SetF[] = {1793, 1795, 1800, 1922, 2703, 2704, 2705};
constexpr unsigned SetG[] = {1752, 1755, 1757, 1763, 1764, 1766, 1767};
// Names every column of both lists it is used with: all nine of CashSlips and all twelve of
// Remittances. A column added to either list has to be added here too if it is to be selected by
// default.
constexpr unsigned SetH[] = {782, 784, 786, 793, 794, 795, 796, 802, 803, 804, 806, 1793, 1795};
constexpr unsigned SetI[] = {1274, 1275, 1276, 1403, 1793, 1795, 2763, 2766};
constexpr unsigned SetJ[] = {1364, 1403, 1793, 1795, 2763, 2766};
constexpr unsigned SetK[] = {1478, 1479, 1480, 1793, 1795, 2763, 2766};
constexpr unsigned SetL[] = {1583, 1665, 1666, 1667, 1668, 1669, 1793, 1795, 2763};
constexpr unsigned SetM[] = {1583, 1714, 1793, 1795, 2763};

// The spans only point at the arrays above and own nothing. Those arrays live as long as the
// program, so the entries can be kept and copied freely; a span over a local array would dangle.
struct TBuiltInEntry
{
    int objectType;
    unsigned queryId;
    bool importAllowed;
    std::span<const unsigned> possible;
    // Empty: all possible columns.
    std::span<const unsigned> selection;
};

// A document kind's entry: its class and export query from the kinds' table; documents are exported
// only.
constexpr TBuiltInEntry KindEntry(Protocol::TDocumentKind kind, std::span<const unsigned> possible,
                                  std::span<const unsigned> selection)
{
    // Both dereferences need something to be there: the kind must have a row, and the row an
    // export query. BuiltInEntries is constexpr, so this runs during compilation, and a kind
    // without a row stops the build instead of failing at run time.
    const Protocol::TDocumentKindRow& row = *Protocol::DocumentKindRowOf(Protocol::Code(kind));
    return {static_cast<int>(row.TypeId), static_cast<unsigned>(Protocol::Code(*row.ExportQuery.Query)), false,
            possible, selection};
}

using K = Protocol::TDocumentKind;
using Q = Protocol::TPredefinedQuery;

// In the order of the capabilities XML and of the CSV windows' list.
constexpr TBuiltInEntry BuiltInEntries[] = {
    {16, static_cast<unsigned>(Protocol::Code(Q::CustomersExport)), true, Customers, {}}, // customers
    {17, static_cast<unsigned>(Protocol::Code(Q::ProductsExport)), true, Products, {}},   // products
    KindEntry(K::Order, Orders, SetC),
    KindEntry(K::Vat, VatInvoices, SetD),
    KindEntry(K::VatMp, VatInvoices, SetD),
    KindEntry(K::VatRr, RrInvoices, SetD),
    KindEntry(K::Margin, MarginInvoices, SetD),
    KindEntry(K::Receipt, Receipts, SetD),
    KindEntry(K::Internal, InternalInvoices, SetD),
    KindEntry(K::CorrectingInvoice, CrtInvoices, SetD),
    KindEntry(K::CorrectingNote, CrtNotes, SetE),
    KindEntry(K::ProForma, ProformaInvoices, SetD),
    KindEntry(K::DailyReport, DailyReports, SetF),
    KindEntry(K::FiscalReceipt, FiscalReceipts, SetG),
    KindEntry(K::IncomingPaymentReceipt, CashSlips, SetH),
    KindEntry(K::OutgoingPaymentReceipt, CashSlips, SetH),
    KindEntry(K::RemittanceForm, Remittances, SetH),
    KindEntry(K::Reminder, Reminders, SetI),
    KindEntry(K::Demand, Reminders, SetI),
    KindEntry(K::InterestNote, InterestNotes, SetJ),
    KindEntry(K::AccountingNote, AccountingNotes, SetK),
    KindEntry(K::GoodsDispatchedNote, DispatchNotes, SetL),
    KindEntry(K::GoodsDispatchedCorrection, DispatchNotes, SetL),
    KindEntry(K::GoodsReceivedNote, ReceivedNotes, SetM),
    KindEntry(K::GoodsReceivedCorrection, ReceivedNotes, SetM),
};

// Builds a new catalogue on each call and hands it to the caller, so it should be reached only
// through the static in CsvExchangeUtility.
TCsvExchangeUtility* CreateBuiltInCatalogue()
{
    auto* catalogue = new TCsvExchangeUtility();
    for (const TBuiltInEntry& entry : BuiltInEntries) {
        // The item is completed through this pointer before the next AddItem call.
        TCsvExchangeItem* item = catalogue->AddItem(entry.objectType);
        item->QueryId = entry.queryId;
        item->ImportAllowed = entry.importAllowed;
        // Added one by one in table order, and before either selection call below, so that both
        // find the item's list of possible columns complete.
        for (const unsigned column : entry.possible)
            item->PossibleColumns.Add(column);
        // An empty span means that everything is selected, as for customers and products. An entry
        // that starts with nothing selected can therefore not be expressed in the table.
        if (entry.selection.empty()) {
            item->SelectAllColumns();
        } else {
            // A plain set, so AllColumns does not slip in as it would with a TRetrieveColsRange.
            // The result of Include is not looked at: an id above 4096 would be left out silently.
            // The highest id in the tables is 2795.
            TColsRange selection;
            for (const unsigned column : entry.selection)
                selection.Include(column);
            item->SelectColumns(selection);
        }
    }
    return catalogue;
}

} // namespace

// Each caller gets the same object and may change it, and a change is seen by everyone else in the
// process. The static's initialisation orders only the building between threads, not later
// changes.
TCsvExchangeUtility* CsvExchangeUtility()
{
    // Built once even when several request threads ask first at the same time; never freed, so
    // that it outlives every static object that might still use it at exit.
    static TCsvExchangeUtility* const catalogue = CreateBuiltInCatalogue();
    return catalogue;
}

} // namespace Datacore

/*
 * Pins the content of the built-in catalogue that CsvExchangeUtility() returns: its entries and
 * their order, the default column selections and the capabilities XML written from it. The tests
 * share that one object, so they only read it; the XML test fills a separate client catalogue
 * instead. The expected values are literal ids and counts, so a deliberate change to the catalogue
 * has to be repeated here.
 */
#include "shared/datacore/csv/CsvColumnCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using Datacore::CsvExchangeUtility;
using Datacore::TCsvExchangeItem;
using Datacore::TCsvExchangeUtility;
using Ids = std::vector<unsigned>;

namespace {

// Works on a copy, so a list in display order can be compared by id without being changed.
Ids Sorted(Ids ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(CsvColumnCatalogueTest, BuiltOnceWithItsEntriesInOrder)
{
    TCsvExchangeUtility* catalogue = CsvExchangeUtility();
    ASSERT_EQ(catalogue, CsvExchangeUtility());
    // An assertion rather than an expectation, because the loop below uses the item index on the
    // 25-row table.
    ASSERT_EQ(catalogue->GetItemCount(), 25);

    struct Entry
    {
        int type;
        unsigned query;
        std::size_t possibleCount;
    };
    // Row i describes entry i, so the order counts. Type 28 occurs four times and its entries
    // differ by their query: 46, 47, 49 and 48.
    const Entry entries[] = {{16, 18, 23}, {17, 19, 13}, {96, 101, 37}, {28, 46, 35}, {28, 47, 35},
                             {45, 50, 36}, {35, 51, 26}, {32, 52, 22},  {28, 49, 28}, {58, 53, 28},
                             {44, 54, 13}, {28, 48, 34}, {38, 55, 25},  {86, 94, 16}, {52, 62, 9},
                             {52, 63, 9},  {51, 64, 12}, {61, 70, 23},  {61, 71, 23}, {66, 72, 21},
                             {72, 77, 17}, {81, 88, 25}, {81, 90, 25},  {84, 89, 13}, {84, 91, 13}};
    std::set<unsigned> columns;
    for (int i = 0; i < catalogue->GetItemCount(); ++i) {
        // Traces show the entry number counted from 1, while GetItem counts from 0.
        SCOPED_TRACE(i + 1);
        const TCsvExchangeItem& item = *catalogue->GetItem(i);
        EXPECT_EQ(&item.Owner(), catalogue);
        EXPECT_EQ(item.ObjectType, entries[i].type);
        EXPECT_EQ(item.QueryId, entries[i].query);
        EXPECT_EQ(item.PossibleColumns.Size(), entries[i].possibleCount);
        // Import is allowed for the first two entries alone, types 16 and 17.
        EXPECT_EQ(item.ImportAllowed, i < 2);
        EXPECT_TRUE(item.ExportAllowed);
        EXPECT_TRUE(item.QueryParameters.empty());
        // Every default selection comes out in ascending order.
        EXPECT_TRUE(std::is_sorted(item.SelectedColumns.begin(), item.SelectedColumns.end()));
        // Selected ids are added as well, since a selection may hold columns that its entry does
        // not offer. The set counts an id once however many entries share it.
        columns.insert(item.PossibleColumns.begin(), item.PossibleColumns.end());
        columns.insert(item.SelectedColumns.begin(), item.SelectedColumns.end());
    }
    EXPECT_EQ(columns.size(), 174u);

    // The settings keep their defaults.
    EXPECT_EQ(catalogue->FieldSeparator, ',');
    EXPECT_EQ(catalogue->DateFormat, "YYYYMMDD");
    EXPECT_TRUE(catalogue->IncludesHeaders);
    // The flag is set by ReadCapabilities, and this catalogue was not read from XML.
    EXPECT_FALSE(catalogue->CapabilitiesLoaded);
}

TEST(CsvColumnCatalogueTest, DefaultSelections)
{
    const TCsvExchangeUtility& catalogue = *CsvExchangeUtility();
    const TCsvExchangeItem& customers = *catalogue.GetItem(0);
    EXPECT_EQ(customers.PossibleColumns.Values().front(), 422u);
    // Display order differs from id order: 2541 stands fifth here, ahead of 425 and 429.
    EXPECT_EQ(customers.PossibleColumns.Values()[4], 2541u);
    // All possible columns, by id rather than in display order.
    EXPECT_EQ(customers.SelectedColumns,
              (Ids{422, 423, 424, 425,  426,  427,  428,  429,  432,  433,  434, 435,
                   437, 438, 441, 2541, 2542, 2543, 2544, 2545, 2546, 2547, 2548}));
    EXPECT_EQ(catalogue.GetItem(1)->SelectedColumns, Sorted(catalogue.GetItem(1)->PossibleColumns.Values()));

    // One selection serves all invoice-like lists, whether or not a list has its columns.
    const Ids setD{642, 713, 743, 744, 1793, 1795, 1800, 1922, 2703, 2704, 2705, 2766};
    // Entry numbers counted from 1, hence the subtraction below. Entry 11 is left out of the run.
    for (const int entry : {4, 5, 6, 7, 8, 9, 10, 12}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(catalogue.GetItem(entry - 1)->SelectedColumns, setD);
    }
    // These indexes count from 0: GetItem(9) is entry 10, which offers column 642, and GetItem(3)
    // is entry 4, which selects that column without offering it.
    EXPECT_TRUE(catalogue.GetItem(9)->PossibleColumns.Contains(642));
    EXPECT_FALSE(catalogue.GetItem(3)->PossibleColumns.Contains(642));

    const TCsvExchangeItem& remittances = *catalogue.GetItem(16);
    // The 13 selected ids are the 12 possible ones plus 1793, which this entry does not offer.
    EXPECT_FALSE(remittances.PossibleColumns.Contains(1793));
    EXPECT_TRUE(remittances.IsColumnSelected(1793));
    EXPECT_EQ(remittances.SelectedColumns,
              (Ids{782, 784, 786, 793, 794, 795, 796, 802, 803, 804, 806, 1793, 1795}));
    EXPECT_EQ(catalogue.GetItem(24)->SelectedColumns, (Ids{1583, 1714, 1793, 1795, 2763}));
}

TEST(CsvColumnCatalogueTest, CapabilitiesXml)
{
    // The stale line shows that WriteCapabilities replaces the content instead of appending to it.
    std::vector<std::string> lines{"left over"};
    CsvExchangeUtility()->WriteCapabilities(lines);
    // Three lines frame the document (declaration, root start and root end), and each of the 25
    // entries adds eight.
    ASSERT_EQ(lines.size(), 3u + 25u * 8u);
    EXPECT_EQ(lines.front(), R"(<?xml version="1.0" encoding="UTF-8"?>)");
    EXPECT_EQ(lines[1], "<csvcapabilities>");
    EXPECT_EQ(lines.back(), "</csvcapabilities>");
    const std::vector<std::string> firstObject(lines.begin() + 2, lines.begin() + 10);
    EXPECT_EQ(firstObject,
              (std::vector<std::string>{
                  "\t<object>", "\t\t<type>16</type>", "\t\t<import>1</import>", "\t\t<export>1</export>",
                  "\t\t<query>18</query>",
                  "\t\t<possiblecolumns>422;423;424;432;2541;2542;2543;2544;2545;2546;2547;2548;429;433;434;"
                  "435;437;425;426;427;428;438;441</possiblecolumns>",
                  "\t\t<selectedcolumns>422;423;424;425;426;427;428;429;432;433;434;435;437;438;441;2541;"
                  "2542;2543;2544;2545;2546;2547;2548</selectedcolumns>",
                  "\t</object>"}));
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i + 1);
        // Start of the entry's block: 2 for the first, 10 for the second. Import is at offset 2,
        // export at 3 and the closing tag at 7.
        const std::size_t first = 2 + 8 * static_cast<std::size_t>(i);
        EXPECT_EQ(lines[first], "\t<object>");
        EXPECT_EQ(lines[first + 2], i < 2 ? "\t\t<import>1</import>" : "\t\t<import>0</import>");
        EXPECT_EQ(lines[first + 3], "\t\t<export>1</export>");
        EXPECT_EQ(lines[first + 7], "\t</object>");
    }
    // The block of entry 17 starts at 2 + 8 * 16 = 130, and its possible columns are at offset 5.
    EXPECT_EQ(lines[2 + 8 * 16 + 5], "\t\t<possiblecolumns>1795;793;784;804;782;803;786;796;794;795;806;802"
                                     "</possiblecolumns>");

    // The server's answer read back by a client gives the same catalogue.
    TCsvExchangeUtility client;
    ASSERT_TRUE(client.ReadCapabilities(lines));
    std::vector<std::string> again;
    client.WriteCapabilities(again);
    // Comparing the written lines covers every exchanged field and both orders at once. No entry
    // is dropped, since all have a type, a query and possible columns.
    EXPECT_EQ(again, lines);
}

} // namespace

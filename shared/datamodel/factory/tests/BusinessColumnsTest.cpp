// The columns of every business class: one kind per column id across all classes, no column twice in
// an object, and the defaults (every column the kind's empty value unless listed here).

#include "BusinessTypes.h"
#include "shared/datacore/properties/DateProperties.h"
#include "shared/datacore/properties/TypedProperties.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/dates/DateUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>

using Datacore::TBasicDataObject;
using Datacore::TObjectProperty;
using GxdataspaceTest::TBusinessType;

namespace {

// The defaults that are not the kind's empty value, by column id.
const std::map<unsigned, std::string> NonEmptyDefaults = {
    {5, "2"},           {7, "1"},    {329, "1"},  {330, "1.000000"}, {436, "1"},     {439, "1"},
    {441, "1"},         {478, "1"},  {1961, "2"}, {1962, "63"},      {1963, "7999"}, {1982, "-1"},
    {2294, "1"},        {2315, "1"}, {2353, "1"}, {2508, "65535"},   {2509, "2"},    {2603, "1"},
    {2605, "1.000000"}, {2733, "1"}, {2741, "1"}, {2818, "1"},       {2819, "1"},
    {232, "1"},         {234, "-1"}, {2793, "1"}, {2795, "7"},       {1805, "1.000000"}, {1806, "1"},
    {1808, "1"},        {1815, "1"}, {1819, "1"}, {1860, "3"}, {1869, "1"}, {1875, "3"},
    {1877, "3"},        {1903, "1"}, {1193, "22"}, {1197, "7"}, {1253, "1"}, {1293, "1"},
    {1383, "3"},        {787, "1"},  {802, "1"},
    {1514, "1"},        {1561, "2"}, {1563, "2"}, {2103, "1"},      {2133, "1"},     {2134, "1"},
    {2152, "8"},        {2153, "1"}, {2158, "3"}, {1582, "1"},      {1634, "3"},
    {2223, "1"},        {2237, "2"}, {2362, "1"}, {2642, "-1"}, {2667, "1"},      {2668, "1"},
    // Corrections and RR invoices.
    {714, "1"}, {715, "0.001000"}, {716, "0.001000"}, {717, "1"}, {1144, "1"}, {1149, "1"}, {1153, "1"},
    // Receipts, margin invoices, daily reports and fiscal receipts.
    {623, "1"},
};

// Defaults a document class sets in its header levels, by the document's type id: a fiscal receipt
// is in the home currency and computed from the gross sums per rate.
const std::map<unsigned, std::map<unsigned, std::string>> DocumentDefaults = {{86, {{1802, "1"}, {1860, "2"}}}};

// The document kind (column 1792 of the header), which each document class sets in its header.
constexpr unsigned DocumentTypeColumn = 1792;

// The kinds that document classes start with, by the document's type id: a VAT invoice starts as
// kind 1, a remittance form 13, a cash voucher 11, a reminder 14, an interest note 16, an
// accounting note 17. Other documents set their own.
const std::map<unsigned, std::string> DocumentKinds = {{28, "1"}, {51, "13"}, {52, "11"}, {61, "14"},
                                                        {66, "16"}, {72, "17"},
                                                        // Corrections and RR invoices.
                                                        {44, "4"}, {45, "3"}, {58, "5"},
                                                        // Receipts, margin invoices, daily reports and fiscal receipts.
                                                        {32, "7"}, {35, "9"}, {38, "10"}, {86, "22"}};

// Date columns whose default is the day the object is made.
const std::set<unsigned> TodayDefaults = {1795, 1800, 1858, 1922, 1927, 2794, 1194,
                                          1225, 1227, 1294, 1315, 1317, 1318,
                                          // Corrections and RR invoices.
                                          643, 644, 650,
                                          // Receipts, margin invoices, daily reports and fiscal receipts.
                                          622};
// Date-time columns stamped with the moment the object is made.
const std::set<unsigned> NowDefaults = {1553};

std::string TodayText()
{
    TBasicDataObject holder(0);
    const Datacore::TDateProperty today(holder, std::floor(Velmocommons::Now()), 4000);
    return today.AsString();
}

// The kind's empty value as a property of that kind holds it when made on its own.
std::string EmptyValueOf(const TObjectProperty& property)
{
    TBasicDataObject holder(0);
    const TObjectProperty* fresh = Datacore::CreatePropertyOfType(property.GetType(), holder, 4000);
    EXPECT_NE(fresh, nullptr);
    std::string text = fresh == nullptr ? std::string() : fresh->AsString();
    delete fresh;
    return text;
}

// The property class of the kind that the column catalogue holds for the column.
bool IsOfItsKind(const TObjectProperty& property)
{
    TBasicDataObject holder(0);
    const std::unique_ptr<const TObjectProperty> sample(
        Datacore::CreatePropertyOfType(property.GetType(), holder, 4000));
    return sample && typeid(*sample) == typeid(property);
}

// documentKind: the kind the tree's document starts with; empty for no document or one whose kind
// is its own. documentDefaults: the defaults the tree's document sets.
void CheckTree(const TBasicDataObject& object, std::map<unsigned, int>& kinds, const std::string& documentKind,
               const std::map<unsigned, std::string>& documentDefaults)
{
    std::set<unsigned> columns;
    for (int i = 0; i < object.GetPropertyCount(); ++i) {
        const TObjectProperty& property = *object.GetProperty(i);
        const unsigned column = property.GetColumnId();
        SCOPED_TRACE("type " + std::to_string(object.GetTypeId()) + " column " + std::to_string(column));
        EXPECT_TRUE(columns.insert(column).second);
        EXPECT_TRUE(IsOfItsKind(property));
        const auto [known, fresh] = kinds.emplace(column, property.GetType());
        EXPECT_EQ(known->second, property.GetType());
        const auto own = documentDefaults.find(column);
        const auto special = own != documentDefaults.end() ? own : NonEmptyDefaults.find(column);
        const bool hasSpecial = own != documentDefaults.end() || special != NonEmptyDefaults.end();
        if (column == DocumentTypeColumn && !documentKind.empty())
            EXPECT_EQ(property.AsString(), documentKind);
        else if (column == DocumentTypeColumn)
            continue;
        else if (NowDefaults.contains(column))
            EXPECT_NE(property.AsString(), EmptyValueOf(property));
        else if (TodayDefaults.contains(column))
            EXPECT_EQ(property.AsString(), TodayText());
        else
            EXPECT_EQ(property.AsString(), hasSpecial ? special->second : EmptyValueOf(property));
    }
    for (int i = 0; i < object.GetSubObjectCount(); ++i)
        CheckTree(*object.GetSubObject(i), kinds, documentKind, documentDefaults);
}

TEST(BusinessColumns, OneKindPerColumnAndTheDefaults)
{
    Gxdataspace::RegisterDataModel();
    std::map<unsigned, int> kinds;
    for (const TBusinessType& type : GxdataspaceTest::BusinessTypes) {
        if (type.typeId == GxdataspaceTest::UnstoredTypeId)
            continue;
        const std::unique_ptr<TBasicDataObject> object =
            Gxdataspace::DataObjectFactory().CreateObject(type.typeId, false);
        ASSERT_NE(object, nullptr);
        const auto kind = DocumentKinds.find(type.typeId);
        const auto defaults = DocumentDefaults.find(type.typeId);
        CheckTree(*object, kinds, kind == DocumentKinds.end() ? std::string() : kind->second,
                  defaults == DocumentDefaults.end() ? std::map<unsigned, std::string>() : defaults->second);
    }
    // The columns of the classes' tables: customer 34, product 26, the two directory rows 1 each,
    // currency 11, document translation 4, designer image 8, interest rate 2, actual issuer 2 and
    // recipient 4, supplier assignment 2, price list 3 and its item 6, dispatch queue item 4,
    // customer assistant 2, custom field 8, translated value 8, country 5, third party 8,
    // authorized party 5, new means of transport 19, bank account 10, user 7 + 6, settings 1 + 1,
    // payment terms 4, product quantity 3, document header 28, invoice header 65, sale header 6,
    // stock item 8, stock 2, stock item event 17, order item 7, material 7, order data 32, item
    // options 8, inventory data 5, inventory document 2, dispatched note row 3, data 5 and note 1,
    // received note row 3, data 1 and note 1, order 1, supply data 2, supply item 6, supply 1,
    // stocktaking data 5, line 4 and stocktaking 1, invoice chain item 4, KSeF description 6,
    // settlement 4, invoice row 4, order specification item 4, VAT invoice 3 (its own and the
    // links of its sale and invoice header levels; the document header's link is the stock
    // documents', notes' and reminders' too), sales register record 16, payment 8, vindication data
    // 4 and its link 1, reminder record 9, reminder data 2 and its link 1, appointed date 3,
    // interest note record 9, its data 2 and link 1, accounting note record 4, its data 2 and link
    // 1, cycle assignment 2, payment level 6 and its links 2, remittance level 5 and its links 2,
    // cash voucher link 1; corrected-invoice level 11 and its link 1, correction note texts 2 and
    // link 1, correction side 5, correction item 6, correcting invoice level 12 and link 1, RR fund
    // settings 6 and link 1, RR row 3; receipt row 3 and receipt link 1 (its data level has none), margin
    // invoice row 4, data 2 and link 1, daily report row 4, data 2 and link 1, fiscal receipt row
    // 3, data 6 and link 1, invoice cycle 5.
    EXPECT_EQ(kinds.size(), 604u);
}

} // namespace

// Goods dispatched and received notes: kind guards, missing data, product names, corrections, and
// the stock purchase price that rows without a price take.

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Gxdataspace;
using Velmocommons::Currency;

namespace {

// Shared helpers that build rows and parties complete enough to raise no missing-data bit, so a
// test can spoil one thing at a time.
class GoodsNotesTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, not before each test.
    static void SetUpTestSuite() { RegisterDataModel(); }

    // Serves both kinds of notes. The reference cast throws if the new row does not move goods,
    // which fails the test at once. The returned row stays in the note's list, so callers can go
    // on changing it there.
    template <typename Note> static TStockManagingRecordBase& AddRow(Note& note, const std::string& name, double quantity)
    {
        auto& row = dynamic_cast<TStockManagingRecordBase&>(*note.GetNoteRecords()->AddNew());
        row.GetProduct()->Prop<"name">().SetValue(name);
        // Name and unit are what the missing-data test blanks to make a row incomplete, so both
        // are filled here.
        row.GetProduct()->Prop<"unit_type">().SetValue("szt");
        row.SetQuantity(quantity);
        return row;
    }

    // Enough for an issuer, a recipient or a supplier to pass the missing-data check.
    static void Complete(TCustomer& party)
    {
        party.Prop<"name">().SetValue("Firma");
        party.Prop<"address">().SetValue("Ulica 1");
        party.Prop<"country">().SetValue(1);
    }
};

// A note starts with its own kind and accepts its correction kind, but a foreign kind must leave
// it as it was.
TEST_F(GoodsNotesTest, KindGuards)
{
    TGoodsDispatchedNote dispatched;
    EXPECT_EQ(dispatched.Header<"document_type">().GetValue(), 18u);
    // Pairs of the kind set and the kind expected afterwards. They run on one note, so the order
    // matters: 19 is taken, 18 brings the note back, and 0 is then refused with 18 still in place.
    const std::pair<std::uint32_t, std::uint32_t> dispatchedKinds[] = {{20, 18}, {19, 19}, {18, 18}, {0, 18}};
    for (const auto& [set, kept] : dispatchedKinds) {
        dispatched.Header<"document_type">().SetValue(set);
        // Prints the kind that was set, since the loop would otherwise hide which pair failed.
        EXPECT_EQ(dispatched.Header<"document_type">().GetValue(), kept) << set;
    }
    TGoodsReceivedNote received;
    EXPECT_EQ(received.Header<"document_type">().GetValue(), 20u);
    const std::pair<std::uint32_t, std::uint32_t> receivedKinds[] = {{18, 20}, {21, 21}, {20, 20}, {23, 20}};
    for (const auto& [set, kept] : receivedKinds) {
        received.Header<"document_type">().SetValue(set);
        EXPECT_EQ(received.Header<"document_type">().GetValue(), kept) << set;
    }
}

// Shows which parts a full note has and which a light one leaves out.
TEST_F(GoodsNotesTest, PartsAndLightNotes)
{
    TGoodsDispatchedNote dispatched;
    ASSERT_NE(dispatched.GetInventoryDocumentData(), nullptr);
    EXPECT_EQ(dispatched.GetInventoryDocumentData()->Prop<"stock">().GetValue(), 1u);
    EXPECT_FALSE(dispatched.GetInventoryDocumentData()->Prop<"accepted">().GetValue());
    // The generic accessor and the note's own one return the same list, so StockRows works on
    // these very rows.
    EXPECT_EQ(dispatched.GetRecords(), dispatched.GetNoteRecords());
    EXPECT_EQ(dispatched.GetCalculationModeProperty()->GetValue(), 3u);
    EXPECT_EQ(dispatched.GetNoteRecords()->GetQuery().GetQueryId(), 81u);

    // The third argument makes the note light. Its inventory data must exist all the same, but its
    // rows must not.
    TGoodsDispatchedNote lightDispatched(nullptr, 0, true);
    EXPECT_NE(lightDispatched.GetInventoryDocumentData(), nullptr);
    EXPECT_EQ(lightDispatched.GetBasicDocumentData(), nullptr);
    EXPECT_EQ(lightDispatched.GetRecords(), nullptr);
    TGoodsReceivedNote lightReceived(nullptr, 0, true);
    // Unlike the light dispatched note, a light received note keeps its basic document data and
    // lacks its note data.
    EXPECT_NE(lightReceived.GetBasicDocumentData(), nullptr);
    EXPECT_NE(lightReceived.GetInventoryDocumentData(), nullptr);
    EXPECT_EQ(lightReceived.GetNoteData(), nullptr);
    TGoodsReceivedNote received;
    EXPECT_EQ(received.GetPriceListProperty(), nullptr);
    // The same object under two names, so completing the supplier also completes the recipient.
    EXPECT_EQ(received.GetSupplier(), received.GetRecipient());
    EXPECT_EQ(received.GetNoteRecords()->GetQuery().GetQueryId(), 87u);
}

// Starts with gaps and fills them one by one, checking the whole bit mask after each step so that
// a stray bit fails the test too.
TEST_F(GoodsNotesTest, MissingDataFlags)
{
    TGoodsDispatchedNote note;
    note.Header<"serial_no">().SetValue("WZ 1");
    // Blank issuer address, incomplete recipient that need not be given.
    note.GetIssuer()->Prop<"name">().SetValue("Firma");
    // With this flag set the empty recipient raises nothing, which leaves the issuer's bit alone.
    note.Header<"undefined_recipient">().SetValue(true);
    EXPECT_EQ(note.GetMissingDataFlags(), 0x8u);
    note.Header<"undefined_recipient">().SetValue(false);
    // The recipient now has to be given, so its 0x10 joins the issuer's 0x8.
    EXPECT_EQ(note.GetMissingDataFlags(), 0x8u | 0x10u);
    Complete(*note.GetIssuer());
    Complete(*note.GetRecipient());
    EXPECT_EQ(note.GetMissingDataFlags(), 0u);
    // A unit of one space counts as missing, so the row is incomplete although it has a name.
    AddRow(note, "a", 1).GetProduct()->Prop<"unit_type">().SetValue(" ");
    EXPECT_EQ(note.GetMissingDataFlags(), 0x80u);
    note.Header<"serial_no">().SetValue("");
    // The bits add up: 0x80 for the row and 0x01 for the empty serial number give 0x81.
    EXPECT_EQ(note.GetMissingDataFlags(), 0x81u);

    TGoodsReceivedNote received;
    received.Header<"serial_no">().SetValue("PZ 1");
    Complete(*received.GetIssuer());
    // A received note reports its incomplete supplier as 0x2000, not as the 0x10 a dispatched note
    // uses for its recipient. Having no rows raises no bit.
    EXPECT_EQ(received.GetMissingDataFlags(), 0x2000u);
    Complete(*received.GetSupplier());
    AddRow(received, "", 1);
    EXPECT_EQ(received.GetMissingDataFlags(), 0x80u);
    // A deleted row is no longer checked, so its empty name stops counting.
    received.GetNoteRecords()->GetRow(0)->SetDeleted(true);
    EXPECT_EQ(received.GetMissingDataFlags(), 0u);
}

// Two rows share a name and one row is deleted, which tells the returned row count apart from the
// number of names.
TEST_F(GoodsNotesTest, ProductNames)
{
    TGoodsDispatchedNote note;
    AddRow(note, "a", 1);
    AddRow(note, "b", 1);
    AddRow(note, "a", 1);
    AddRow(note, "c", 1).SetDeleted(true);
    // The leftover entry must disappear, since collecting clears the vector first.
    std::vector<std::string> names = {"old"};
    EXPECT_EQ(note.CollectProductNames(names, false), 3);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "a"}));
    // Still 3, because the count covers live rows and not distinct names.
    EXPECT_EQ(note.CollectProductNames(names, true), 3);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    TInventoryDocument bare;
    // A bare inventory document has no rows to report, so the base method returns 0.
    EXPECT_EQ(bare.CollectProductNames(names, true), 0);
}

TEST_F(GoodsNotesTest, DispatchedNoteCorrection)
{
    // Holds the date still, so the day stamped into the correction and the day computed in the
    // check below cannot differ.
    const TestSupport::TFixedToday fixedToday(2024, 2, 29);
    TGoodsDispatchedNote source;
    source.Header<"serial_no">().SetValue("WZ 7/2026");
    source.Header<"language">().SetValue(2);
    source.Header<"base_currency">().SetValue(3);
    // Set to true so that the false expected in the correction proves a reset and not a copy.
    source.GetInventoryDocumentData()->Prop<"accepted">().SetValue(true);
    source.GetInventoryDocumentData()->Prop<"order_id">().SetValue(44);
    source.GetInventoryDocumentData()->Prop<"supply">().SetValue(55);
    source.GetDiscountTypeProperty()->SetValue(2);
    source.GetDiscountProperty()->SetValue(0.15);
    source.GetPriceListProperty()->SetValue(9);
    source.GetIssuer()->Prop<"name">().SetValue("Wydawca");
    source.GetRecipient()->Prop<"name">().SetValue("Odbiorca");
    // The three rows cover the negation: 5 turns into -5, -2 would turn positive and becomes 0,
    // and the deleted row must not appear among the live ones.
    AddRow(source, "a", 5);
    AddRow(source, "b", -2);
    AddRow(source, "c", 3).SetDeleted(true);

    TGoodsDispatchedNote correction;
    // The checks below make sense only for a filled correction, so a refusal stops the test here.
    ASSERT_TRUE(correction.FillCorrection(source));
    EXPECT_EQ(correction.Header<"document_type">().GetValue(), 19u);
    EXPECT_DOUBLE_EQ(correction.Header<"date_of_issue">().GetValue(), std::floor(Velmocommons::Now()));
    EXPECT_EQ(correction.GetInventoryDocumentData()->Prop<"referential_document">().GetValue(), "WZ 7/2026");
    EXPECT_FALSE(correction.GetInventoryDocumentData()->Prop<"accepted">().GetValue());
    EXPECT_EQ(correction.GetInventoryDocumentData()->Prop<"order_id">().GetValue(), 44u);
    EXPECT_EQ(correction.GetInventoryDocumentData()->Prop<"supply">().GetValue(), 55u);
    EXPECT_EQ(correction.Header<"language">().GetValue(), 2u);
    EXPECT_EQ(correction.Header<"base_currency">().GetValue(), 3u);
    EXPECT_EQ(correction.GetDiscountTypeProperty()->GetValue(), 2u);
    EXPECT_DOUBLE_EQ(correction.GetDiscountProperty()->GetValue(), 0.15);
    EXPECT_EQ(correction.GetPriceListProperty()->GetValue(), 9u);
    EXPECT_EQ(correction.GetIssuer()->Prop<"name">().GetValue(), "Wydawca");
    EXPECT_EQ(correction.GetRecipient()->Prop<"name">().GetValue(), "Odbiorca");
    const TGoodsDispatchedNoteRecordsList& rows = *correction.GetNoteRecords();
    ASSERT_EQ(rows.CountNotDeleted(), 2);
    EXPECT_DOUBLE_EQ(rows.GetRecordAt(0)->GetQuantity(), -5);
    EXPECT_DOUBLE_EQ(rows.GetRecordAt(1)->GetQuantity(), 0);
    // -0.0 compares equal to 0, so the check above would let it through; the sign bit has to be
    // tested by itself.
    EXPECT_FALSE(std::signbit(rows.GetRecordAt(1)->GetQuantity()));

    // A correction cannot be corrected again.
    TGoodsDispatchedNote second;
    // A refused source must leave the target untouched: still kind 18 and without rows.
    EXPECT_FALSE(second.FillCorrection(correction));
    EXPECT_EQ(second.Header<"document_type">().GetValue(), 18u);
    EXPECT_EQ(second.GetNoteRecords()->GetItemCount(), 0);
}

// The received note follows the same path with kind 21, and a fractional quantity keeps its
// fraction when negated.
TEST_F(GoodsNotesTest, ReceivedNoteCorrectionAndWrongSource)
{
    TGoodsReceivedNote source;
    source.Header<"serial_no">().SetValue("PZ 3");
    AddRow(source, "a", 1.5);
    TGoodsReceivedNote correction;
    ASSERT_TRUE(correction.FillCorrection(source));
    EXPECT_EQ(correction.Header<"document_type">().GetValue(), 21u);
    EXPECT_DOUBLE_EQ(correction.GetNoteRecords()->GetRow(0)->GetQuantity(), -1.5);

    TGoodsReceivedNote fromDispatched;
    // Turns the source itself into a correction, which the kind guard allows but FillCorrection
    // must refuse.
    source.Header<"document_type">().SetValue(21);
    EXPECT_FALSE(fromDispatched.FillCorrection(source));
    EXPECT_EQ(fromDispatched.Header<"document_type">().GetValue(), 20u);
}

// The recipient, the note and the product get different discounts, so the value a row returns
// shows where it came from.
TEST_F(GoodsNotesTest, DiscountOfDispatchedRowsFollowsTheNote)
{
    TGoodsDispatchedNote note;
    note.GetRecipient()->Prop<"discount">().SetValue(0.1);
    note.GetDiscountProperty()->SetValue(0.3);
    auto& row = dynamic_cast<TGoodsDispatchedNoteRecord&>(AddRow(note, "a", 1));
    row.GetProduct()->Prop<"discount">().SetValue(0.05);
    // Type 1 takes the recipient's 0.1, 0 gives no discount, 3 takes the product's 0.05 and 2 the
    // note's 0.3. Type 9, set right after 2, still gives the note's 0.3.
    const std::pair<std::uint32_t, double> cases[] = {{1, 0.1}, {0, 0}, {3, 0.05}, {2, 0.3}, {9, 0.3}};
    for (const auto& [type, expected] : cases) {
        note.GetDiscountTypeProperty()->SetValue(type);
        EXPECT_DOUBLE_EQ(row.GetEffectiveDiscount(), expected) << type;
    }
    EXPECT_EQ(row.GetNote(), &note);
    // Set on the note alone; the row and the list must both report it.
    note.GetCalculationModeProperty()->SetValue(1);
    EXPECT_EQ(row.GetCalculationMode(), 1u);
    EXPECT_EQ(note.GetNoteRecords()->GetCalculationMode(), 1u);
}

TEST_F(GoodsNotesTest, ReceivedRowsNetValues)
{
    TGoodsReceivedNote note;
    // Scaled amounts carry four decimals, so 22000 is 2.20, and 2.20 x 1.5 = 3.30 gives the 33000
    // checked below.
    AddRow(note, "a", 1.5).GetProduct()->Prop<"net_price">().SetValue(Currency::FromScaled(22000));
    AddRow(note, "b", 3).GetProduct()->Prop<"net_price">().SetValue(Currency::FromScaled(3333));
    // At 1.00 x 100 this row would add 100.00 to the total if deleted rows were counted.
    AddRow(note, "c", 100).SetDeleted(true);
    note.GetNoteRecords()->GetRow(2)->GetProduct()->Prop<"net_price">().SetValue(Currency::FromScaled(10000));
    EXPECT_EQ(note.GetNoteRecords()->GetRow(0)->GetNetValue().Scaled(), 33000);
    // 3 x 0.3333 = 0.9999, rounded to 1.00.
    EXPECT_EQ(note.GetNoteRecords()->GetRow(1)->GetNetValue().Scaled(), 10000);
    // Adds the rounded row values: 3.30 + 1.00 = 4.30.
    EXPECT_EQ(note.GetNoteRecords()->GetTotalNetValue().Scaled(), 43000);
    EXPECT_EQ(note.GetNoteRecords()->GetNotDeletedItem(1), note.GetNoteRecords()->GetRow(1));
    // Two live rows have the indexes 0 and 1, so 2 is past the end, although GetRow(2) still
    // reaches the deleted row.
    EXPECT_EQ(note.GetNoteRecords()->GetNotDeletedItem(2), nullptr);
    EXPECT_EQ(note.GetNoteRecords()->GetRow(0)->GetNote(), &note);
}

// Three rows meet one reply: one without a price, one already priced and one whose stock item is
// already known. The first alone may take the price offered.
TEST_F(GoodsNotesTest, RowsWithoutPriceTakeTheStockPurchasePrice)
{
    DatacoreTest::TRecordingConnection connection;
    TGoodsReceivedNote note;
    auto& free = dynamic_cast<TGoodsReceivedNoteSimpleRecord&>(AddRow(note, "free", 1));
    auto& priced = dynamic_cast<TGoodsReceivedNoteSimpleRecord&>(AddRow(note, "priced", 1));
    auto& same = dynamic_cast<TGoodsReceivedNoteSimpleRecord&>(AddRow(note, "same", 1));
    priced.GetProduct()->Prop<"net_price">().SetValue(Currency::FromScaled(50000));
    // Equal to the first field of this row's reply line, so the row keeps its price of 0 although
    // the line offers 9.
    same.stockItemId = 3;
    // Queued before the refresh that reads it, with one line per row in row order. The fourth
    // field is the purchase price and the fifth its decimals.
    connection.client.AddReply({"1;0;;12.50;2", "2;0;;7;2", "3;0;;9;3"});
    note.GetNoteRecords()->RefreshStockInfo(connection.Sender(), false);
    EXPECT_EQ(free.GetProduct()->Prop<"net_price">().GetValue().Scaled(), 125000);
    EXPECT_EQ(free.GetProduct()->Prop<"price_resolution">().GetValue(), 2);
    EXPECT_EQ(priced.GetProduct()->Prop<"net_price">().GetValue().Scaled(), 50000);
    EXPECT_EQ(same.GetProduct()->Prop<"net_price">().GetValue().Scaled(), 0);

    // Too few lines: nothing is taken.
    free.GetProduct()->Prop<"net_price">().SetValue(Currency());
    // Price and stock item id are both put back, so the row could take a price again and a 0
    // afterwards can be blamed on the short reply.
    free.stockItemId = 0;
    // One line for three rows.
    connection.client.AddReply({"1;0;;12.50;2"});
    note.GetNoteRecords()->RefreshStockInfo(connection.Sender(), false);
    EXPECT_EQ(free.GetProduct()->Prop<"net_price">().GetValue().Scaled(), 0);

    // One row alone.
    connection.client.AddReply({"8;0;;4.125;3"});
    // The short reply left the row without a price, so a refresh of its own now takes 4.125
    // together with its 3 decimals.
    free.RefreshStockInfo(connection.Sender(), false);
    EXPECT_EQ(free.GetProduct()->Prop<"net_price">().GetValue().Scaled(), 41250);
    EXPECT_EQ(free.GetProduct()->Prop<"price_resolution">().GetValue(), 3);
}

} // namespace

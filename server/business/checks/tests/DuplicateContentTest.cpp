// A duplicate is its original again: made as the client makes one (TBasicInvoice::MakeDuplicate of
// the stored invoice), with only its own duplicate date beside, it is stored; with other rows,
// another buyer or another total it is refused and nothing is stored, whether KSeF accepted the
// original or not. Over HTTP against a real database.
#include "testsupport/business/GxObjectRequests.h"

#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/numbers/Currency.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace GxObjectTest;
using Gxdataspace::TRegInvoiceRecordBase;
using Gxdataspace::TRegularInvoice;

// Builds the complete expected refusal, code 116 with its text. The tests compare it with the
// whole reply, so a change to the server's wording or to the number it quotes makes them fail.
std::vector<std::string> Differs(const std::string& number)
{
    return Failure(
        116, "The duplicate differs from the document \"VAT invoice " + number +
                 "\" it duplicates: a duplicate carries the original's content, with only its duplicate "
                 "mark and date its own.");
}

// The index counts from 0. Casting to a reference means that a row of another type throws
// std::bad_cast instead of yielding a null pointer.
TRegInvoiceRecordBase& Row(TRegularInvoice& invoice, int index)
{
    return dynamic_cast<TRegInvoiceRecordBase&>(*invoice.GetRecords()->GetItem(index));
}

// The row is marked inserted, as a client marks a new one. The price is net per unit and the tax
// rate is 23 for every row, so rows differ only by product, quantity and price.
void AddRow(TRegularInvoice& invoice, const std::string& product, double quantity, double net)
{
    auto& row = dynamic_cast<TRegInvoiceRecordBase&>(*invoice.GetRecords()->AddNew());
    row.SetInserted(true);
    row.GetProduct()->Prop<"name">().SetValue(product);
    row.GetProduct()->Prop<"net_price">().SetValue(Velmocommons::Currency::FromDouble(net));
    row.GetProduct()->Prop<"tax_rate">().SetValue(23.0);
    row.SetQuantity(quantity);
}

class DuplicateContent : public GxObjectFixture
{
protected:
    // A stored VAT invoice of two rows in the KSeF status, as a client loads it.
    std::unique_ptr<TRegularInvoice> StoredOriginal(std::uint32_t status)
    {
        TRegularInvoice made;
        // The counter is raised before use, so the first invoice of a test is FV/1/2026 and the
        // next FV/2/2026. CountOf relies on each original having a number of its own.
        made.Header<"serial_no">().SetValue("FV/" + std::to_string(++FCount) + "/2026");
        made.Header<"document_type">().SetValue(1);
        made.GetPurchaser()->Prop<"name">().SetValue("Zakład Szklarski „Wąż”");
        made.GetPurchaser()->Prop<"nip">().SetValue("5265877635");
        AddRow(made, "Kawa ziarnista", 2.0, 45.50);
        AddRow(made, "Herbata liściasta", 1.0, 12.00);
        // An ASSERT macro needs a function returning void, so a failed store is only recorded here
        // and the helper runs on.
        EXPECT_TRUE(Store(made));
        // The status is written straight into the table after the store, because the server
        // refuses a new invoice that carries one and is not a duplicate. Only status 4 comes with
        // a full KSeF number.
        Sql("UPDATE tb_basicinvoicedata SET ksef_status = " + std::to_string(status) + ", ksef_no = '" +
            (status == 4 ? "5265877635-20260105-0100A0B1C2D3-4E" : "") +
            "' WHERE id = " + std::to_string(made.GetBasicInvoiceData()->GetId()));
        // The object made above knows nothing of the columns just written by SQL, so the caller
        // gets a fresh load that includes them.
        return Loaded(made.GetId());
    }

    // The stored invoice as a client loads it.
    std::unique_ptr<TRegularInvoice> Loaded(std::uint32_t id) const
    {
        auto loaded = std::make_unique<TRegularInvoice>();
        loaded->SetId(id);
        EXPECT_TRUE(ReadReply(Request(ServerTest::ActionForm(Protocol::ActionLoadObject) + "&sessionid=" +
                                      FSessionId + "&objecttype=28&id=" + std::to_string(id) + "&mode=0"),
                              *loaded));
        return loaded;
    }

    // An original and its duplicates share one number, so the count is "1" for the original alone
    // and "2" once a duplicate is stored. It is text, as the query returns it.
    std::string CountOf(const std::string& number) const
    {
        return Value("SELECT COUNT(*) FROM tb_basicdocumentdata WHERE serial_no = '" + number + "'");
    }

private:
    int FCount = 0;
};

TEST_F(DuplicateContent, ADuplicateIsStoredOnlyWithItsOriginalsContent)
{
    struct TCase
    {
        const char* name;
        std::function<void(TRegularInvoice&)> change;
        // True when the insert must succeed; false when it must be refused with nothing stored.
        bool served;
        // A KSeF number of its own, which an invoice KSeF has not accepted cannot take at all.
        bool receipt = false;
    };
    const TCase cases[] = {
        {"the original's content", [](TRegularInvoice&) {}, true},
        {"its own duplicate date",
         [](TRegularInvoice& duplicate) { duplicate.Header<"duplicate_date">().SetValue(46100.0); }, true},
        {"the default country a window gives a buyer without one",
         [](TRegularInvoice& duplicate) {
             // StoredOriginal sets none of these three fields, so the duplicate is sent with
             // values its original was never given. They must not count as another content.
             duplicate.GetPurchaser()->Prop<"country">().SetValue(161u);
             duplicate.GetPurchaser()->Prop<"correspondence_country">().SetValue(161u);
             duplicate.GetPurchaser()->Prop<"nip_type">().SetValue(1u);
         },
         true},
        {"other rows (777 x 1.00)",
         [](TRegularInvoice& duplicate) {
             // The copied rows go first, leaving one row of 777 x 1.00. The net total becomes
             // 777.00 instead of the original's 2 x 45.50 + 12.00 = 103.00.
             duplicate.GetRecords()->MarkAllDeletedOrRemove();
             AddRow(duplicate, "Towar", 777.0, 1.00);
         },
         false},
        {"a row more", [](TRegularInvoice& duplicate) { AddRow(duplicate, "Cukier", 1.0, 4.00); }, false},
        {"a row fewer",
         [](TRegularInvoice& duplicate) { duplicate.GetRecords()->MarkDeletedOrRemove(&Row(duplicate, 1)); },
         false},
        {"a row's quantity", [](TRegularInvoice& duplicate) { Row(duplicate, 0).SetQuantity(3.0); }, false},
        {"another buyer",
         [](TRegularInvoice& duplicate) {
             duplicate.GetPurchaser()->Prop<"name">().SetValue("Inny nabywca");
         },
         false},
        {"another buyer's NIP",
         [](TRegularInvoice& duplicate) { duplicate.GetPurchaser()->Prop<"nip">().SetValue("7010002137"); },
         false},
        {"another total",
         [](TRegularInvoice& duplicate) {
             // Only the unit price changes, from 45.50 to 1.00, so the net total falls from 103.00
             // to 2 x 1.00 + 12.00 = 14.00 while products and quantities stay equal.
             Row(duplicate, 0)
                 .GetProduct()
                 ->Prop<"net_price">()
                 .SetValue(Velmocommons::Currency::FromDouble(1.00));
         },
         false},
        {"another KSeF number",
         [](TRegularInvoice& duplicate) {
             duplicate.InvoiceData<"ksef_no">().SetValue("9999999999-20260101-ABCDEF-FF");
         },
         false, true},
    };
    for (const std::uint32_t status : {4u, 0u}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", original of KSeF status " + std::to_string(status));
            // Every case gets a new original under a new number, so a duplicate stored by an
            // earlier case cannot alter the counts below.
            const std::unique_ptr<TRegularInvoice> original = StoredOriginal(status);
            const std::string number = original->Header<"serial_no">().GetValue();
            TRegularInvoice duplicate;
            duplicate.MakeDuplicate(*original);
            // The change is applied after MakeDuplicate, so it is the one deliberate departure
            // from the original's content.
            c.change(duplicate);
            const std::vector<std::string> reply = Insert(duplicate);
            if (c.served) {
                // Stops the test on an empty reply, since reading its first line would be
                // undefined behaviour.
                ASSERT_FALSE(reply.empty());
                EXPECT_NE(reply[0], "FAIL") << ::testing::PrintToString(reply);
                EXPECT_EQ(CountOf(number), "2");
            } else if (c.receipt && status != 4) {
                // This branch must come before the general one: with status 0 the foreign KSeF
                // number is refused by code 120, while with status 4 the same change is a
                // difference of content, code 116.
                EXPECT_TRUE(IsFailure(reply, 120)) << ::testing::PrintToString(reply);
                EXPECT_EQ(CountOf(number), "1") << "a refusal stores nothing";
            } else {
                EXPECT_EQ(reply, Differs(number));
                EXPECT_EQ(CountOf(number), "1") << "a refusal stores nothing";
            }
        }
    }
}

// A whole document saved again keeps to the rule: a stored duplicate stays its original, and an
// invoice of its own is not made a duplicate of an accepted one.
TEST_F(DuplicateContent, AnUpdateKeepsADuplicateItsOriginalsContent)
{
    // A duplicate of an accepted invoice is sealed as its original (KsefSeals.h): this one's is not.
    const std::unique_ptr<TRegularInvoice> original = StoredOriginal(0);
    const std::string number = original->Header<"serial_no">().GetValue();
    TRegularInvoice made;
    made.MakeDuplicate(*original);
    ASSERT_TRUE(Store(made));
    // The update starts from a loaded copy, as a client's would, and not from the object that was
    // inserted.
    const std::unique_ptr<TRegularInvoice> duplicate = Loaded(made.GetId());
    duplicate->Header<"duplicate_date">().SetValue(46101.0);
    const std::vector<std::string> resaved = Update(*duplicate);
    ASSERT_FALSE(resaved.empty());
    EXPECT_NE(resaved[0], "FAIL") << "the duplicate as stored: " << ::testing::PrintToString(resaved);

    // Each call loads the invoice again, so it gives the price the server holds and not one
    // changed in memory. The loaded object lives until the end of the return expression, and the
    // scaled integer compares exactly.
    const auto price = [&] {
        return Row(*Loaded(made.GetId()), 0).GetProduct()->Prop<"net_price">().GetValue().Scaled();
    };
    const std::int64_t kept = price();
    // A second load keeps the refused price change apart from the date saved before it.
    const std::unique_ptr<TRegularInvoice> changed = Loaded(made.GetId());
    Row(*changed, 0).GetProduct()->Prop<"net_price">().SetValue(Velmocommons::Currency::FromDouble(1.00));
    EXPECT_EQ(Update(*changed), Differs(number)) << "a duplicate's row changed";
    EXPECT_EQ(price(), kept);

    const std::string accepted = StoredOriginal(4)->Header<"serial_no">().GetValue();
    // Status 0 leaves this invoice open to changes; a held status would have it refused as sealed
    // before its content mattered.
    const std::unique_ptr<TRegularInvoice> own = StoredOriginal(0);
    const std::string ownNumber = own->Header<"serial_no">().GetValue();
    // The duplicate mark and the accepted invoice's number together claim that original. Both
    // invoices were built with the same buyer and rows, so the new buyer name makes their content
    // differ.
    own->Header<"duplicate">().SetValue(true);
    own->Header<"serial_no">().SetValue(accepted);
    own->GetPurchaser()->Prop<"name">().SetValue("Inny nabywca");
    // The refusal names the number being claimed, not the one the invoice is stored under.
    EXPECT_EQ(Update(*own), Differs(accepted)) << "an invoice of its own made the accepted one's duplicate";
    // Had the update been stored, the accepted number would count 2 and the invoice's own number
    // 0, so both counts are checked.
    EXPECT_EQ(CountOf(accepted), "1");
    EXPECT_EQ(CountOf(ownNumber), "1");
}

} // namespace

// The checks before documents, stock items, manual stock events and users are saved, and the
// numbers of the slips saved with an invoice, over HTTP against a real database.
#include "testsupport/business/GxObjectRequests.h"

#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/Stock.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace GxObjectTest;

// Compared with the whole reply, so both the code and the sentence must match.
const std::vector<std::string> DuplicatedDocument =
    Failure(101, "Another document with the same sequential number already exists.");
const std::vector<std::string> NoSerialNumber = Failure(109, "A document must have a sequential number.");

// The number goes out exactly as given, blanks and all, so that trimming and refusing are left to
// the server. A test that passes true asks for a duplicate, which follows other rules than an
// original.
std::unique_ptr<Gxdataspace::TRegularInvoice> Invoice(const std::string& number, bool duplicate = false)
{
    auto invoice = std::make_unique<Gxdataspace::TRegularInvoice>();
    invoice->Header<"serial_no">().SetValue(number);
    invoice->Header<"duplicate">().SetValue(duplicate);
    return invoice;
}

std::unique_ptr<Gxdataspace::TOrder> Order(const std::string& number)
{
    auto order = std::make_unique<Gxdataspace::TOrder>();
    order->Header<"serial_no">().SetValue(number);
    return order;
}

class SaveChecks : public GxObjectFixture
{
protected:
    // Invoices, orders and payment slips all have their header in this table, so one count shows
    // whether a refused save of any of them left something behind.
    std::string DocumentCount() const { return Value("SELECT COUNT(*) FROM tb_basicdocumentdata"); }
    // Ids grow with each save, so the numbers come in the order of storing. Two documents give
    // "FV/1/Ż;FV/2;", and a missing, extra or altered number changes the text.
    std::string StoredNumbers() const
    {
        std::string numbers;
        for (const std::string& row : Rows("SELECT serial_no FROM tb_basicdocumentdata ORDER BY id")) {
            numbers += row + ";";
        }
        return numbers;
    }
};

TEST_F(SaveChecks, ANumberIsUniqueAcrossDocumentKindsAndLetterCase)
{
    auto first = Invoice("FV/1/Ż");
    ASSERT_TRUE(Store(*first));
    const std::string before = DocumentCount();
    // The pair Ż and ż shows that letter case is set aside beyond ASCII as well.
    EXPECT_EQ(Insert(*Invoice("fv/1/ż")), DuplicatedDocument);
    // An order's new number is compared with those of the invoices, as both kinds share one set of
    // numbers.
    EXPECT_EQ(Insert(*Order("Fv/1/Ż")), DuplicatedDocument);
    EXPECT_EQ(DocumentCount(), before) << "a refused save stores nothing";
    EXPECT_NE(Insert(*Invoice("FV/2"))[0], "FAIL");
    EXPECT_EQ(StoredNumbers(), "FV/1/Ż;FV/2;");
}

TEST_F(SaveChecks, ABlankNumberIsRefusedAndADuplicateNeedsItsOriginal)
{
    EXPECT_EQ(Insert(*Invoice("")), NoSerialNumber);
    EXPECT_EQ(Insert(*Invoice("   ")), NoSerialNumber);
    // For a duplicate the search for its original decides, so a blank number brings this refusal
    // and not the one for a missing number.
    EXPECT_TRUE(IsFailure(Insert(*Invoice("", true)), 119)) << "no document has the blank number";
    EXPECT_TRUE(IsFailure(Insert(*Invoice("FV/7", true)), 119)) << "no document has the number yet";
    EXPECT_EQ(DocumentCount(), "0");
}

TEST_F(SaveChecks, DuplicatesShareTheirOriginalsNumberAndNeverBlockIt)
{
    auto original = Invoice("FV/7");
    // The original has to be stored before the others, because a duplicate of an unknown number is
    // refused.
    ASSERT_TRUE(Store(*original));
    ASSERT_TRUE(Store(*Invoice(" FV/7 ", true))) << "trimmed as every number";
    ASSERT_TRUE(Store(*Invoice("FV/7", true)));
    EXPECT_TRUE(Store(*Invoice("fv/7", true))) << "the original is found letter case aside";
    EXPECT_NE(Update(*original)[0], "FAIL") << "stored duplicates do not block the number";
    // The second entry has lost its blanks, while the last keeps its small letters: case is
    // ignored in the comparison but not changed in what is stored.
    EXPECT_EQ(StoredNumbers(), "FV/7;FV/7;FV/7;fv/7;");
}

TEST_F(SaveChecks, AnUpdateExcludesItsOwnHeaderAndOrdersAreNeverChecked)
{
    auto first = Invoice("A/1");
    auto second = Invoice("A/2");
    auto order = Order("Z/1");
    ASSERT_TRUE(Store(*first));
    ASSERT_TRUE(Store(*second));
    ASSERT_TRUE(Store(*order));

    // The invoice's own header bears the number too, so a check that did not leave it out would
    // refuse every save of an unchanged document.
    EXPECT_NE(Update(*first)[0], "FAIL") << "an unchanged number passes";
    second->Header<"serial_no">().SetValue("a/1");
    EXPECT_EQ(Update(*second), DuplicatedDocument);
    second->Header<"serial_no">().SetValue("");
    EXPECT_EQ(Update(*second), NoSerialNumber);
    // The number belongs to the first invoice, yet the order's update is stored with it. Inserting
    // an order under a taken number is refused, as another test here shows, so the two ways of
    // saving differ.
    order->Header<"serial_no">().SetValue("A/1");
    EXPECT_NE(Update(*order)[0], "FAIL");
    EXPECT_EQ(StoredNumbers(), "A/1;A/2;A/1;");
}

// Before, " AN/001/2024", "AN/001/2024 " and "AN/\u200b001/2024" were saved beside "AN/001/2024".
TEST_F(SaveChecks, LookAlikeNumbersAreTrimmedOrRefusedBeforeTheDuplicateCheckAndNothingIsWritten)
{
    auto stored = Invoice("AN/001/2024");
    ASSERT_TRUE(Store(*stored));
    const std::vector<std::string> invisible = Failure(35, "Invalid request parameter.");
    struct Case
    {
        const char* name;
        std::string number;
        std::vector<std::string> reply;
    };
    const Case cases[] = {
        {"leading blank", " AN/001/2024", DuplicatedDocument},
        {"trailing blank", "AN/001/2024 ", DuplicatedDocument},
        {"blanks of other kinds at the ends", "\u3000AN/001/2024\u00a0", DuplicatedDocument},
        {"letter case and blanks", " an/001/2024  ", DuplicatedDocument},
        {"zero-width space", "AN/\u200b001/2024", invisible},
        {"zero-width joiner at the end", "AN/001/2024\u200d", invisible},
        {"byte order mark", "\ufeffAN/001/2024", invisible},
        {"direction override", "AN/\u202e001/2024", invisible},
        {"no-break space inside", "AN/\u00a0001/2024", invisible},
        {"a new number with a zero-width space", "AN/\u200b999/2024", invisible},
    };
    // A second stored invoice takes each number by update, so both ways of saving are held to the
    // same reply. Its object keeps the refused number, but its row must still read AN/002/2024.
    auto changed = Invoice("AN/002/2024");
    ASSERT_TRUE(Store(*changed));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Insert(*Invoice(c.number)), c.reply);
        changed->Header<"serial_no">().SetValue(c.number);
        EXPECT_EQ(Update(*changed), c.reply);
        EXPECT_EQ(StoredNumbers(), "AN/001/2024;AN/002/2024;");
    }
    // A new number is stored as trimmed.
    EXPECT_NE(Insert(*Invoice("\u00a0AN/003/2024 "))[0], "FAIL");
    EXPECT_EQ(StoredNumbers(), "AN/001/2024;AN/002/2024;AN/003/2024;");
}

// Before, 17 of 34 look-alikes of "FA/7/2024" or "FĄ/7/2024" were saved beside them.
TEST_F(SaveChecks, NumbersThatLookAlikeCompareInTheirCompatibilityFormOrAreRefused)
{
    // Two originals, as a decomposed Ą has to meet the one with Ą and the other forms the one with
    // a plain A.
    ASSERT_TRUE(Store(*Invoice("FA/7/2024")));
    ASSERT_TRUE(Store(*Invoice("FĄ/7/2024")));
    const std::vector<std::string> refused = Failure(35, "Invalid request parameter.");
    struct Case
    {
        const char* name;
        std::string number;
        std::vector<std::string> reply;
    };
    // The first five turn into a stored number in their compatibility form: a fullwidth 7 becomes
    // 7, and A followed by U+0328 becomes Ą. The others do not become equal to it that way, though
    // they look like it or show nothing extra, so they are refused instead of being stored beside
    // it.
    const Case cases[] = {
        {"fullwidth letters", "\uFF26\uFF21/7/2024", DuplicatedDocument},
        {"a fullwidth digit", "FA/\uFF17/2024", DuplicatedDocument},
        {"a fullwidth solidus", "FA\uFF0F7/2024", DuplicatedDocument},
        {"a mathematical digit", "FA/\U0001D7D5/2024", DuplicatedDocument},
        {"a decomposed Ą", "FA\u0328/7/2024", DuplicatedDocument},
        {"a Cyrillic A among Latin letters", "F\u0410/7/2024", refused},
        {"a Greek A among Latin letters", "F\u0391/7/2024", refused},
        {"a division slash", "FA\u22157/2024", refused},
        {"a fraction slash", "FA\u20447/2024", refused},
        {"a combining grapheme joiner", "FA/7\u034F/2024", refused},
        {"a Hangul filler", "FA/7\u3164/2024", refused},
        {"a halfwidth Hangul filler", "FA/7\uFFA0/2024", refused},
        {"a Braille blank", "FA/7\u2800/2024", refused},
        {"a Mongolian variation selector", "FA/7\u180B/2024", refused},
        {"a Khmer inherent vowel", "FA/7\u17B4/2024", refused},
        {"a variation selector supplement", "FA/7\U000E0100/2024", refused},
        {"a musical symbol begin beam", "FA/7\U0001D173/2024", refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Insert(*Invoice(c.number)), c.reply);
        EXPECT_EQ(StoredNumbers(), "FA/7/2024;FĄ/7/2024;");
    }
    // A number of Polish letters is stored, in its compatibility form.
    EXPECT_NE(Insert(*Invoice("ŻŁ/\uFF19/2024"))[0], "FAIL");
    EXPECT_EQ(StoredNumbers(), "FA/7/2024;FĄ/7/2024;ŻŁ/9/2024;");
}

TEST_F(SaveChecks, AnUpdateOfOtherColumnsIgnoresABlankNumberButNotACollision)
{
    auto blank = Invoice("B/0");
    auto other = Invoice("B/00");
    ASSERT_TRUE(Store(*blank));
    ASSERT_TRUE(Store(*other));
    // Two blank numbers cannot come about through the server, which refuses them, so they are
    // written directly.
    Sql("UPDATE tb_basicdocumentdata SET serial_no = ''");
    blank->Header<"serial_no">().SetValue("");
    // Only the place of issue is written: the blank number is not what the save changes.
    EXPECT_EQ(Update(*blank, "&columns=1796"), DuplicatedDocument) << "the other blank number collides";
    // Once the other invoice has a number again, the blank one no longer collides with anything,
    // and the same update goes through.
    Sql("UPDATE tb_basicdocumentdata SET serial_no = 'B/1' WHERE id = " +
        std::to_string(other->GetBasicDocumentData()->GetId()));
    EXPECT_NE(Update(*blank, "&columns=1796")[0], "FAIL");
    // With this column among those written the blank number is part of the change, so it is
    // refused.
    EXPECT_EQ(Update(*blank, "&columns=1793"), NoSerialNumber);
}

TEST_F(SaveChecks, AutomaticNumberingReplacesTheClientsNumberByTheTemplatesNext)
{
    // The template yields FV/ and a counter padded to three digits, so the first number is FV/001.
    // The suffix is set to nothing on purpose, because leaving it out brings in a default with the
    // month and year.
    Sql("UPDATE tb_settings SET global_settings = '[SERIALS]\r\nSerialNoMode=2\r\nTemplate0Prefix=FV/\r\n"
        "Template0Suffix=\r\nTemplate0LPadding=3\r\n'");
    auto first = Invoice("typed by the client");
    auto second = Invoice("");
    ASSERT_TRUE(Store(*first));
    ASSERT_TRUE(Store(*second));
    // FV/001 is the number the server gave to the first invoice, whatever its client typed. The
    // duplicate can therefore be matched with it.
    auto duplicate = Invoice("FV/001", true);
    ASSERT_TRUE(Store(*duplicate)) << "a duplicate keeps its original's number";
    EXPECT_EQ(StoredNumbers(), "FV/001;FV/002;FV/001;");
}

TEST_F(SaveChecks, ClientsSavingAtOnceGetDistinctConsecutiveNumbers)
{
    Sql("UPDATE tb_settings SET global_settings = '[SERIALS]\r\nSerialNoMode=2\r\nTemplate0Prefix=FV/\r\n"
        "Template0Suffix=\r\nTemplate0LPadding=3\r\n'");
    constexpr int Clients = 8;
    constexpr int SavesEach = 5;
    std::vector<std::string> sessions;
    // One user each: a user's new login ends its earlier session.
    for (int c = 0; c < Clients; ++c) {
        const std::string login = "saver" + std::to_string(c);
        Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active) VALUES ('" + login +
            "', '" + Velmoserver::HashPassword(login + "Pass1", 1000) + "', 'Saver', 1, 'S" +
            std::to_string(c) + "', 1)");
        sessions.push_back(LogIn(login, login + "Pass1"));
        ASSERT_FALSE(sessions.back().empty());
    }
    // Sized before the threads start, with one element for each of them. No two threads write the
    // same element and nothing resizes the vector, so no lock is needed.
    std::vector<int> failures(Clients, 0);
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c) {
        // The thread's index is captured by value, since the loop variable moves on while the
        // thread runs. The rest is captured by reference and outlives the threads, which are
        // joined below.
        clients.emplace_back([&, c] {
            for (int i = 0; i < SavesEach; ++i) {
                const auto invoice = Invoice("");
                // The request is put together here so that each thread can send its own user's
                // session.
                const std::vector<std::string> reply =
                    Request(ServerTest::ActionForm(Protocol::ActionInsertObject) +
                            "&sessionid=" + sessions[static_cast<std::size_t>(c)] + "&objecttype=" +
                            std::to_string(invoice->GetTypeId()) + "&objectxml=" + XmlField(*invoice));
                if (reply.empty() || reply.front() == "FAIL") {
                    ++failures[static_cast<std::size_t>(c)];
                }
            }
        });
    }
    // The counters and the table are read after all saves have ended.
    for (std::thread& client : clients) {
        client.join();
    }
    EXPECT_EQ(failures, std::vector<int>(Clients, 0));
    std::string expected;
    // Eight clients with five saves each must use up FV/001 to FV/040 with no gap or repeat. Two
    // prefixes are enough for the padding as long as the total stays under 100: 9 gives FV/009 and
    // 10 gives FV/010.
    for (int n = 1; n <= Clients * SavesEach; ++n) {
        expected += (n < 10 ? "FV/00" : "FV/0") + std::to_string(n) + ";";
    }
    std::string numbers;
    // Which client gets which number is left to chance, so the numbers are sorted. With equal
    // padding the order of the texts is the order of the numbers.
    for (const std::string& row : Rows("SELECT serial_no FROM tb_basicdocumentdata ORDER BY serial_no")) {
        numbers += row + ";";
    }
    EXPECT_EQ(numbers, expected);
}

// Two KP and a KW paying a new invoice, each with the number the client gave it.
void AddSlips(Gxdataspace::TRegularInvoice& invoice)
{
    // Both receipts of kind 11 get the number KP/1, so a test can tell whether the server replaced
    // the clients' numbers or kept them.
    for (const std::uint32_t kind : {11u, 11u, 12u}) {
        auto* slip = dynamic_cast<Gxdataspace::TPaymentReceipt*>(invoice.GetPaymentReceipts()->AddNew());
        ASSERT_NE(slip, nullptr);
        slip->Header<"document_type">().SetValue(kind);
        slip->Header<"serial_no">().SetValue(
            kind == Protocol::Code(Protocol::TDocumentKind::IncomingPaymentReceipt) ? "KP/1" : "KW/1");
        slip->SetInserted(true);
    }
}

TEST_F(SaveChecks, SlipsSavedWithTheirInvoiceGetConsecutiveNumbersOfTheirKind)
{
    // A kind's template has the index one below the kind: receipts of kind 11 take Template10 and
    // those of kind 12 take Template11. No padding is set, so the counters come out as plain 1, 2
    // and so on.
    Sql("UPDATE tb_settings SET global_settings = '[SERIALS]\r\nSerialNoMode=2\r\nTemplate0Prefix=FV/\r\n"
        "Template10Prefix=KP/\r\nTemplate11Prefix=KW/\r\n'");
    auto invoice = Invoice("");
    AddSlips(*invoice);
    ASSERT_TRUE(Store(*invoice));
    auto next = Invoice("");
    AddSlips(*next);
    ASSERT_TRUE(Store(*next));
    // The default suffix holds the month and the year of the day.
    const std::string suffix = invoice->Header<"serial_no">().GetValue().substr(4);
    std::string expected;
    // Each kind counts on its own, and the second invoice carries on where the first stopped: KP/1
    // and KP/2, then KP/3 and KP/4. The invoice's header is stored before those of its slips, so
    // its number leads each group.
    for (const char* counter : {"FV/1", "KP/1", "KP/2", "KW/1", "FV/2", "KP/3", "KP/4", "KW/2"}) {
        expected += counter + suffix + ";";
    }
    EXPECT_EQ(StoredNumbers(), expected);
}

TEST_F(SaveChecks, UnderManualNumberingSlipsKeepTheClientsNumbers)
{
    auto invoice = Invoice("FV/7");
    AddSlips(*invoice);
    ASSERT_TRUE(Store(*invoice));
    // KP/1 stands here twice: slips that come with their invoice are stored under the same number
    // without a refusal.
    EXPECT_EQ(StoredNumbers(), "FV/7;KP/1;KP/1;KW/1;");
}

TEST_F(SaveChecks, WithoutReadableCompanySettingsADocumentCannotBeChecked)
{
    const struct
    {
        const char* name;
        const char* sql;
    } cases[] = {
        {"a settings text that is no INI text", "UPDATE tb_settings SET global_settings = 'SerialNoMode=2'"},
        {"no settings row", "DELETE FROM tb_settings"},
    };
    // Both cases run on one database and nothing is restored between them. The second removes the
    // row that the first has spoilt.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql(c.sql);
        // Without settings the server cannot tell which way of numbering applies, and the save is
        // refused instead of falling back on the client's number.
        EXPECT_EQ(Insert(*Invoice("FV/1")), Failure(102, "Cannot retrieve settings."));
        EXPECT_EQ(DocumentCount(), "0");
    }
}

TEST_F(SaveChecks, AProductHasOneStockItemInAllStocks)
{
    Gxdataspace::TStockItem first;
    first.Prop<"product_id">().SetValue(41);
    ASSERT_TRUE(Store(first));
    Gxdataspace::TStock otherStock;
    ASSERT_TRUE(Store(otherStock));
    Gxdataspace::TStockItem second;
    second.Prop<"product_id">().SetValue(41);
    // The second item lies in another stock than the first, so the refusal shows that the product
    // is looked for in all stocks and not just in the item's own.
    second.Prop<"stock">().SetValue(otherStock.GetId());
    EXPECT_EQ(Insert(second), Failure(110, "Selected product has been already added to the inventory."));
    Gxdataspace::TStockItem other;
    other.Prop<"product_id">().SetValue(42);
    EXPECT_TRUE(Store(other));
    EXPECT_EQ(Rows("SELECT product_id FROM tb_stockitems ORDER BY id"),
              (std::vector<std::string>{"41", "42"}));
}

// A manual stock event moves its stock item in its own transaction; a refused one moves nothing.
TEST_F(SaveChecks, AManualStockEventSetsItsStockItemAndARefusedOneStoresNeither)
{
    Gxdataspace::TStockItem item;
    item.Prop<"product_id">().SetValue(41);
    item.GetQuantity()->SetFromText("10", true);
    ASSERT_TRUE(Store(item));
    // The quantity is a row of its own that the stock item links to, so it is read by a join.
    // Asking the database shows the stored value and not the one in the test's object.
    const auto stock = [this, &item] {
        return Value("SELECT q.value FROM tb_stockitems s JOIN tb_productquantities q ON q.id = s.quantity WHERE s.id = " +
                     std::to_string(item.GetId()));
    };
    const auto event = [](std::uint32_t stockItem, const char* change, std::uint32_t documentType) {
        auto made = std::make_unique<Gxdataspace::TStockItemEvent>();
        made->Prop<"stock_item">().SetValue(stockItem);
        made->Prop<"document_type">().SetValue(documentType);
        made->GetQuantityChange()->SetFromText(change, true);
        // What the client believed: the server computes its own.
        made->GetUpdatedQuantity()->SetFromText("99", true);
        return made;
    };
    // Ten in stock and a change of five give 15, both in the stock item and in the event. The 99
    // sent by the client must appear in neither.
    auto increase = event(item.GetId(), "5", 0);
    ASSERT_TRUE(Store(*increase));
    EXPECT_EQ(stock(), "15.0");
    EXPECT_EQ(Value("SELECT q.value FROM tb_stockitemevents e JOIN tb_productquantities q ON q.id = e.updated_quantity "
                    "WHERE e.id = " + std::to_string(increase->GetId())),
              "15.0");
    // An event of a document leaves the stock to the document's operation.
    ASSERT_TRUE(Store(*event(item.GetId(), "-3", 18)));
    EXPECT_EQ(stock(), "15.0");
    const std::string events = Value("SELECT COUNT(*) FROM tb_stockitemevents");
    // No stock item has this id, so the event has nothing to move. The count taken before shows
    // that the event itself was not stored either.
    EXPECT_TRUE(IsFailure(Insert(*event(item.GetId() + 100, "5", 0)), 14));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tb_stockitemevents"), events);
    EXPECT_EQ(stock(), "15.0");
}

} // namespace

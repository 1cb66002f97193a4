// A duplicate repeats its stored original on every write road of the kvserver program: an insert, a
// whole update, an update of some columns and a batch are checked against the invoice as the write
// leaves it (the stored invoice with the written columns), whether the write touches a stored
// duplicate, a stored original or nothing stored yet. A refusal leaves kv.dat as it was. A column
// update that names the invoice's own header link, which no update writes, is refused too.
#include "server/host/tests/KvServerClient.h"
#include "shared/datacore/requests/DataObjectRequests.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/numbers/Currency.h"
#include "testsupport/business/GxObjectRequests.h"
#include "testsupport/server/FirstAdministrator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// Named: the unity build joins this folder's files.
namespace DuplicateRoads {
namespace {

using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TRegInvoiceRecordBase;
using Gxdataspace::TRegularInvoice;
using GxObjectTest::ReadReply;

constexpr const char* AdministratorPassword = "adminPass1";
constexpr int Served = 0;

enum class TRoad { Insert, Whole, Columns, Batch };

// The stored invoice the write touches: none (a new duplicate), the original, a duplicate of it, or
// an invoice of its own with other rows and number.
enum class TTarget { None, Original, Duplicate, Other };

TRegInvoiceRecordBase& Row(TRegularInvoice& invoice, int index)
{
    return dynamic_cast<TRegInvoiceRecordBase&>(*invoice.GetRecords()->GetItem(index));
}

void AddRow(TRegularInvoice& invoice, const std::string& product, double quantity, double net)
{
    auto& row = dynamic_cast<TRegInvoiceRecordBase&>(*invoice.GetRecords()->AddNew());
    row.SetInserted(true);
    row.GetProduct()->Prop<"name">().SetValue(product);
    row.GetProduct()->Prop<"net_price">().SetValue(Velmocommons::Currency::FromDouble(net));
    row.GetProduct()->Prop<"tax_rate">().SetValue(23.0);
    row.SetQuantity(quantity);
}

// What a duplicate's window lets the user set for the printout alone.
void SetPrintOnlyColumns(TRegularInvoice& invoice)
{
    invoice.Header<"language">().SetValue(2u);
    invoice.Header<"language_2">().SetValue(3u);
    invoice.Header<"use_language_2">().SetValue(true);
    invoice.Header<"hide_serial_no">().SetValue(true);
    invoice.Header<"print_with_parent">().SetValue(true);
    invoice.Header<"render_currency_recalc">().SetValue(false);
    invoice.Header<"currency_recalc_visibility">().SetValue(2u);
}

template <Gxdataspace::TColumnName Name> constexpr std::uint32_t HeaderColumn()
{
    return TBasicDocumentData::ColumnId<Name>();
}

class KvServerDuplicates : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        FServer = new KvServerTest::TKvServerRunner(
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kvserver", "duplicates",
            std::string("[ADMINISTRATOR]\nInitialPassword=") + AdministratorPassword + "\n");
        if (FServer->Port() == 0) {
            return;
        }
        ServerTest::RunSql(Database(), TestSupport::PastFirstPasswordChangeSql);
        FSession = KvServerTest::SessionOf(KvServerTest::LogIn(FServer->Port(), "admin", AdministratorPassword));
    }

    static void TearDownTestSuite()
    {
        delete FServer;
        FServer = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(FServer->Port(), 0) << "kvserver did not start";
        ASSERT_FALSE(FSession.empty());
    }

    static std::filesystem::path Database() { return FServer->Folder() / "kv.dat"; }

    static std::vector<std::string> Request(const std::string& form)
    {
        return ServerTest::CheckedReply(ServerTest::BodyLines(
            KvServerTest::Ask(FServer->Port(), form + KvServerTest::ClientVersion).Body));
    }

    // The fields of a write of the invoice, each name after the prefix ("1_" in a batch).
    static std::string WriteFields(const std::string& prefix, int action, const TRegularInvoice& invoice,
                                   const std::vector<std::uint32_t>& columns)
    {
        std::string fields = prefix + "action=" + std::to_string(action) + "&" + prefix + "objecttype=" +
                             std::to_string(TRegularInvoice::TypeId) + "&" + prefix +
                             "objectxml=" + GxObjectTest::XmlField(invoice);
        if (!columns.empty()) {
            fields += "&" + prefix + "columns=" + Velmocommons::EncodeHttpPost(Datacore::JoinIds(columns));
        }
        return fields;
    }

    // loaded: the stored invoice a batch loads before the write.
    static std::vector<std::string> Write(TRoad road, const TRegularInvoice& invoice,
                                          const std::vector<std::uint32_t>& columns, std::uint32_t loaded = 0)
    {
        const std::string session = "&sessionid=" + FSession;
        switch (road) {
        case TRoad::Insert:
            return Request(WriteFields("", Protocol::ActionInsertObject, invoice, {}) + session);
        case TRoad::Whole:
            return Request(WriteFields("", Protocol::ActionUpdateObject, invoice, {}) + session);
        case TRoad::Columns:
            return Request(WriteFields("", Protocol::ActionUpdateObject, invoice, columns) + session);
        case TRoad::Batch:
            // A load first, as a client's batch carries more than the write.
            return Request("action=" + std::to_string(Protocol::ActionLoadObject) + "&objecttype=" +
                           std::to_string(TRegularInvoice::TypeId) + "&id=" + std::to_string(loaded) + "&mode=0&" +
                           WriteFields("1_", invoice.GetId() == 0 ? Protocol::ActionInsertObject
                                                                  : Protocol::ActionUpdateObject,
                                       invoice, columns) +
                           session);
        }
        return {};
    }

    static std::unique_ptr<TRegularInvoice> Loaded(std::uint32_t id)
    {
        auto loaded = std::make_unique<TRegularInvoice>();
        std::vector<std::string> lines =
            Request(TestSupport::ActionForm(Protocol::ActionLoadObject) + "&sessionid=" + FSession +
                    "&objecttype=" + std::to_string(TRegularInvoice::TypeId) + "&id=" + std::to_string(id) +
                    "&mode=0");
        EXPECT_TRUE(ReadReply(lines, *loaded));
        return loaded;
    }

    // Every table's rows but the session's bookkeeping (its last access, edit locks, the history of
    // what it opened), which every request keeps.
    static std::vector<std::string> Dump()
    {
        std::vector<std::string> rows;
        for (const std::string& table : ServerTest::QueryRows(
                 Database(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN "
                             "('tb_objects', 'tb_sessions', 'tb_objectshistory')")) {
            for (const std::string& row : ServerTest::QueryRows(Database(), "SELECT * FROM " + table)) {
                rows.push_back(table + ": " + row);
            }
        }
        std::ranges::sort(rows);
        return rows;
    }

    static std::string CountOf(const std::string& number)
    {
        return ServerTest::QueryRows(Database(),
                                     "SELECT COUNT(*) FROM tb_basicdocumentdata WHERE LOWER(serial_no) = LOWER('" + number + "')")
            .front();
    }

    // The stored invoices of one case: an original of two rows, its duplicate as the client makes one,
    // and an invoice of its own.
    struct TStored
    {
        std::string number;
        std::unique_ptr<TRegularInvoice> original;
        std::unique_ptr<TRegularInvoice> duplicate;
        std::unique_ptr<TRegularInvoice> other;
    };

    static TStored StoreCase()
    {
        TStored stored;
        const std::string count = std::to_string(++FCount);
        stored.number = "FV/DU/" + count + "/2026";
        TRegularInvoice original;
        original.Header<"serial_no">().SetValue(stored.number);
        original.Header<"document_type">().SetValue(1);
        original.GetPurchaser()->Prop<"name">().SetValue("Zakład Szklarski „Wąż”");
        original.GetPurchaser()->Prop<"nip">().SetValue("5265877635");
        AddRow(original, "Kawa ziarnista", 2.0, 45.50);
        AddRow(original, "Herbata liściasta", 1.0, 12.00);
        EXPECT_TRUE(ReadReply(Write(TRoad::Insert, original, {}), original));
        stored.original = Loaded(original.GetId());
        TRegularInvoice duplicate;
        duplicate.MakeDuplicate(*stored.original);
        EXPECT_TRUE(ReadReply(Write(TRoad::Insert, duplicate, {}), duplicate));
        stored.duplicate = Loaded(duplicate.GetId());
        TRegularInvoice other;
        other.Header<"serial_no">().SetValue("FV/X/" + count + "/2026");
        other.Header<"document_type">().SetValue(1);
        other.GetPurchaser()->Prop<"name">().SetValue("Inny nabywca");
        AddRow(other, "Towar", 777.0, 1.00);
        EXPECT_TRUE(ReadReply(Write(TRoad::Insert, other, {}), other));
        stored.other = Loaded(other.GetId());
        return stored;
    }

    static inline KvServerTest::TKvServerRunner* FServer = nullptr;
    static inline std::string FSession;
    static inline int FCount = 0;
};

TEST_F(KvServerDuplicates, EveryWriteRoadKeepsADuplicateItsOriginal)
{
    using TChange = std::function<void(TRegularInvoice&, TStored&)>;
    struct TCase
    {
        const char* name;
        TRoad road;
        TTarget target;
        TChange change;
        std::vector<std::uint32_t> columns;
        int reply;
    };
    const TChange unchanged = [](TRegularInvoice&, TStored&) {};
    const TChange otherQuantity = [](TRegularInvoice& invoice, TStored&) {
        Row(invoice, 0).SetQuantity(3.0);
        Row(invoice, 0).SetModified(true);
    };
    const TChange printOnly = [](TRegularInvoice& invoice, TStored&) { SetPrintOnlyColumns(invoice); };
    const TChange originalsNumberAndMark = [](TRegularInvoice& invoice, TStored& stored) {
        invoice.Header<"serial_no">().SetValue(stored.number);
        invoice.Header<"duplicate">().SetValue(true);
    };
    const TChange markCleared = [](TRegularInvoice& invoice, TStored&) {
        invoice.Header<"duplicate">().SetValue(false);
    };
    const TChange markClearedCarryingAnotherNumber = [](TRegularInvoice& invoice, TStored&) {
        invoice.Header<"duplicate">().SetValue(false);
        invoice.Header<"serial_no">().SetValue("FV/WOLNY/2026");
    };
    const TChange numberInOtherCase = [](TRegularInvoice& invoice, TStored& stored) {
        std::string lower = stored.number;
        std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
        invoice.Header<"serial_no">().SetValue(lower);
    };
    const TChange placeOfIssue = [](TRegularInvoice& invoice, TStored&) {
        invoice.Header<"place_of_issue">().SetValue("Gdańsk");
    };
    const std::uint32_t quantity = Gxdataspace::TProductQuantity::ColumnId<"value">();
    const std::uint32_t number = HeaderColumn<"serial_no">();
    const std::uint32_t mark = HeaderColumn<"duplicate">();
    const std::uint32_t language = HeaderColumn<"language">();
    const std::uint32_t place = HeaderColumn<"place_of_issue">();
    const TCase cases[] = {
        {"a new duplicate as made", TRoad::Insert, TTarget::None, unchanged, {}, Served},
        {"a new duplicate of another quantity", TRoad::Insert, TTarget::None, otherQuantity, {}, 116},
        {"a new duplicate of another quantity, its number in other letter case", TRoad::Insert, TTarget::None,
         [&](TRegularInvoice& invoice, TStored& stored) {
             numberInOtherCase(invoice, stored);
             otherQuantity(invoice, stored);
         },
         {}, 116},
        {"a new duplicate of another quantity, its number between blanks", TRoad::Insert, TTarget::None,
         [&](TRegularInvoice& invoice, TStored& stored) {
             invoice.Header<"serial_no">().SetValue("  " + stored.number + "  ");
             otherQuantity(invoice, stored);
         },
         {}, 116},
        {"a new duplicate, its number in other letter case", TRoad::Insert, TTarget::None, numberInOtherCase, {},
         Served},
        {"a new duplicate, its number between blanks", TRoad::Insert, TTarget::None,
         [](TRegularInvoice& invoice, TStored& stored) {
             invoice.Header<"serial_no">().SetValue("  " + stored.number + "  ");
         },
         {}, Served},
        {"a new duplicate of a number no invoice holds", TRoad::Insert, TTarget::None,
         [](TRegularInvoice& invoice, TStored&) { invoice.Header<"serial_no">().SetValue("FV/500000/12/2026"); },
         {}, 119},
        {"a new duplicate with its own printout columns", TRoad::Insert, TTarget::None, printOnly, {}, Served},
        {"a stored duplicate of another quantity", TRoad::Whole, TTarget::Duplicate, otherQuantity, {}, 116},
        {"a stored duplicate with its own printout columns", TRoad::Whole, TTarget::Duplicate, printOnly, {},
         Served},
        {"a stored duplicate unchanged after its original was edited", TRoad::Whole, TTarget::Duplicate,
         [](TRegularInvoice&, TStored& stored) {
             stored.original->Header<"remarks">().SetValue("Poprawione uwagi");
             ASSERT_NE(Write(TRoad::Whole, *stored.original, {})[0], "FAIL");
         },
         {}, Served},
        {"a stored invoice of its own made the original's duplicate", TRoad::Whole, TTarget::Other,
         originalsNumberAndMark, {}, 116},
        {"a stored duplicate's mark cleared", TRoad::Whole, TTarget::Duplicate, markCleared, {}, 101},
        {"an invoice of its own given the original's number and the mark", TRoad::Columns, TTarget::Other,
         originalsNumberAndMark, {number, mark}, 116},
        {"a duplicate's mark cleared, another number in the unwritten column", TRoad::Columns,
         TTarget::Duplicate, markClearedCarryingAnotherNumber, {mark}, 101},
        {"a stored duplicate's quantity", TRoad::Columns, TTarget::Duplicate, otherQuantity, {quantity}, 116},
        {"a stored duplicate's printout language", TRoad::Columns, TTarget::Duplicate, printOnly, {language},
         Served},
        {"a stored duplicate's place of issue", TRoad::Columns, TTarget::Duplicate, placeOfIssue, {place}, 116},
        {"a stored duplicate given another invoice's number", TRoad::Columns, TTarget::Duplicate,
         [](TRegularInvoice& invoice, TStored& stored) {
             invoice.Header<"serial_no">().SetValue(stored.other->Header<"serial_no">().GetValue());
         },
         {number}, 116},
        {"an original's place of issue", TRoad::Columns, TTarget::Original, placeOfIssue, {place}, Served},
        {"a batch giving an invoice of its own the original's number and the mark", TRoad::Batch, TTarget::Other,
         originalsNumberAndMark, {number, mark}, 116},
        {"a batch changing a stored duplicate's quantity", TRoad::Batch, TTarget::Duplicate, otherQuantity,
         {quantity}, 116},
        {"a batch inserting a duplicate as made", TRoad::Batch, TTarget::None, unchanged, {}, Served},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TStored stored = StoreCase();
        std::unique_ptr<TRegularInvoice> written;
        switch (c.target) {
        case TTarget::None:
            written = std::make_unique<TRegularInvoice>();
            written->MakeDuplicate(*stored.original);
            break;
        case TTarget::Original:
            written = Loaded(stored.original->GetId());
            break;
        case TTarget::Duplicate:
            written = Loaded(stored.duplicate->GetId());
            break;
        case TTarget::Other:
            written = Loaded(stored.other->GetId());
            break;
        }
        c.change(*written, stored);
        const std::vector<std::string> before = Dump();
        const std::string count = CountOf(stored.number);
        const std::vector<std::string> reply = Write(c.road, *written, c.columns, stored.original->GetId());
        if (c.reply == Served) {
            ASSERT_FALSE(reply.empty());
            EXPECT_NE(reply[0], "FAIL") << ::testing::PrintToString(reply);
            if (c.target == TTarget::None) {
                EXPECT_EQ(CountOf(stored.number), std::to_string(std::stoi(count) + 1))
                    << "stored under the original's number, trimmed";
            }
        } else {
            EXPECT_TRUE(GxObjectTest::IsFailure(reply, c.reply)) << ::testing::PrintToString(reply);
            std::vector<std::string> changed;
            std::ranges::set_symmetric_difference(before, Dump(), std::back_inserter(changed));
            EXPECT_EQ(changed, std::vector<std::string>{}) << "a refusal leaves kv.dat as it was";
        }
    }
}

// Every update keeps an invoice's link to its header as stored: a column update of that link alone is
// refused with a text, never answered as if it were written.
TEST_F(KvServerDuplicates, AColumnUpdateOfTheHeaderLinkIsRefused)
{
    TStored stored = StoreCase();
    const std::vector<std::string> before = Dump();
    const std::vector<std::string> reply =
        Write(TRoad::Columns, *stored.other, {Gxdataspace::TBasicDocument::ColumnId<"basic_document_data">()});
    EXPECT_EQ(reply, GxObjectTest::Failure(34, "Operation not supported."));
    std::vector<std::string> changed;
    std::ranges::set_symmetric_difference(before, Dump(), std::back_inserter(changed));
    EXPECT_EQ(changed, std::vector<std::string>{});
    EXPECT_NE(Write(TRoad::Columns, *stored.other, {HeaderColumn<"place_of_issue">()})[0], "FAIL")
        << "a column of the header itself is written";
}

} // namespace
} // namespace DuplicateRoads

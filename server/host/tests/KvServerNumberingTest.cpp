// The server's numbering through the kvserver program: a series whose highest counter cannot be
// followed refuses the next server-numbered save with its text and stores nothing, never taking a
// lower counter again; a stored duplicate moves no counter.
#include "server/host/tests/KvDatabaseRows.h"
#include "server/host/tests/KvServerClient.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "testsupport/business/GxObjectRequests.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace KvServerNumberingTest {
namespace {

using Gxdataspace::TRegularInvoice;
using GxObjectTest::ReadReply;

constexpr const char* AdministratorPassword = "adminPass1";
constexpr const char* HeaderSerialNo = "&columns=1793";

class KvServerNumbering : public testing::Test
{
protected:
    void SetUp() override
    {
        Gxdataspace::RegisterDataModel();
        FServer = std::make_unique<KvServerTest::TKvServerRunner>(
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kvserver",
            testing::UnitTest::GetInstance()->current_test_info()->name(),
            std::string("[ADMINISTRATOR]\nInitialPassword=") + AdministratorPassword + "\n");
        ASSERT_NE(FServer->Port(), 0) << "kvserver did not start";
        ServerTest::RunSql(Database(), TestSupport::PastFirstPasswordChangeSql);
        // The server numbers invoices FV/<counter>/12/2026.
        ServerTest::RunSql(Database(),
                           "UPDATE tb_settings SET global_settings = '[SERIALS]\r\nSerialNoMode=2\r\n"
                           "Template0Prefix=FV/\r\nTemplate0Suffix=/12/2026\r\n'");
        FSession =
            KvServerTest::SessionOf(KvServerTest::LogIn(FServer->Port(), "admin", AdministratorPassword));
        ASSERT_FALSE(FSession.empty());
    }

    std::filesystem::path Database() const { return FServer->Folder() / "kv.dat"; }

    std::vector<std::string> Write(int action, const TRegularInvoice& invoice,
                                   const std::string& extra = {}) const
    {
        return ServerTest::CheckedReply(ServerTest::BodyLines(
            KvServerTest::Ask(FServer->Port(), TestSupport::ActionForm(action) + "&sessionid=" + FSession +
                                                   "&objecttype=" + std::to_string(invoice.GetTypeId()) +
                                                   "&objectxml=" + GxObjectTest::XmlField(invoice) + extra +
                                                   KvServerTest::ClientVersion)
                .Body));
    }

    // A new invoice saved as the client saves it, with whatever number the client typed.
    std::unique_ptr<TRegularInvoice> Save(const std::vector<std::string>& expectedFailure = {}) const
    {
        auto invoice = std::make_unique<TRegularInvoice>();
        invoice->Header<"serial_no">().SetValue("typed by the client");
        invoice->Header<"document_type">().SetValue(1);
        // Dated in the template's month, whatever today is.
        invoice->Header<"date_of_issue">().SetValue(*Velmocommons::TryEncodeDate(2026, 12, 31));
        const std::vector<std::string> reply = Write(Protocol::ActionInsertObject, *invoice);
        if (!expectedFailure.empty()) {
            EXPECT_EQ(reply, expectedFailure);
            return nullptr;
        }
        EXPECT_TRUE(ReadReply(reply, *invoice)) << testing::PrintToString(reply);
        return invoice;
    }

    // Another number given to a stored invoice by a column update, as an editor may.
    void Renumber(TRegularInvoice& invoice, const std::string& number) const
    {
        invoice.Header<"serial_no">().SetValue(number);
        EXPECT_NE(Write(Protocol::ActionUpdateObject, invoice, HeaderSerialNo).at(0), "FAIL");
    }

    std::vector<std::string> NumbersStoredTwice() const
    {
        return ServerTest::QueryRows(Database(),
                                     "SELECT serial_no FROM tb_basicdocumentdata WHERE NOT duplicate "
                                     "GROUP BY serial_no HAVING COUNT(*) > 1");
    }

    std::unique_ptr<KvServerTest::TKvServerRunner> FServer;
    std::string FSession;
};

TEST_F(KvServerNumbering, ASeriesAtItsLastCounterRefusesTheNextSaveAndStoresNothing)
{
    const std::unique_ptr<TRegularInvoice> first = Save();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Header<"serial_no">().GetValue(), "FV/1/12/2026");
    Renumber(*first, "FV/4294967294/12/2026");
    const std::unique_ptr<TRegularInvoice> last = Save();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Header<"serial_no">().GetValue(), "FV/4294967295/12/2026");
    const std::vector<std::string> stored = KvServerTest::DatabaseRows(Database());
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        Save(GxObjectTest::Failure(117, "The numbering has no counter left after the number "
                                        "\"FV/4294967295/12/2026\", and earlier numbers are never given "
                                        "again. Change the numbering template of this document kind."));
        EXPECT_EQ(KvServerTest::DatabaseRows(Database()), stored) << "a refusal stores nothing";
    }
    EXPECT_EQ(NumbersStoredTwice(), std::vector<std::string>{});
}

// The number the server takes passes the check a typed one passes: a stored number that differs
// from it only in letter case, and so has not the template's shape, holds it.
TEST_F(KvServerNumbering, ANumberTheServerTakesMustBeFreeAsATypedOne)
{
    const std::unique_ptr<TRegularInvoice> first = Save();
    ASSERT_NE(first, nullptr);
    Renumber(*first, "fv/1/12/2026");
    const std::vector<std::string> stored = KvServerTest::DatabaseRows(Database());
    Save(GxObjectTest::Failure(101, "Another document with the same sequential number already exists."));
    EXPECT_EQ(KvServerTest::DatabaseRows(Database()), stored) << "a refusal stores nothing";
}

// A duplicate keeps the number of its original as it was when the duplicate was made; a number only a
// duplicate holds is no counter of the series.
TEST_F(KvServerNumbering, AStoredDuplicateMovesNoCounter)
{
    const std::unique_ptr<TRegularInvoice> original = Save();
    ASSERT_NE(original, nullptr);
    Renumber(*original, "FV/500000/12/2026");
    TRegularInvoice duplicate;
    duplicate.MakeDuplicate(*original);
    EXPECT_TRUE(ReadReply(Write(Protocol::ActionInsertObject, duplicate), duplicate));
    EXPECT_EQ(duplicate.Header<"serial_no">().GetValue(), "FV/500000/12/2026");
    Renumber(*original, "FV/1/12/2026");
    const std::unique_ptr<TRegularInvoice> next = Save();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Header<"serial_no">().GetValue(), "FV/2/12/2026");
}

} // namespace
} // namespace KvServerNumberingTest

// VAT invoice rows with their item options, stored and loaded through the kvserver program over
// HTTP as the client writes them: product copy, quantity and item options, in this order; and rows
// that another program changes in kv.dat while kvserver runs.
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/text/StrConv.h"
#include "testsupport/server/FirstAdministrator.h"
#include "testsupport/server/KvServerRunner.h"
#include "testsupport/server/ProtocolForm.h"
#include "testsupport/server/ServerTestSupport.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;

// The same text goes into the server's settings and into the login form, so the two can't drift
// apart. The form takes it unencoded, so it must hold no character that has a meaning in a form,
// such as & or %.
constexpr const char* InitialAdminPassword = "adminPass1";

// Resolves the running test binary through /proc/self/exe, so the result doesn't depend on the
// working directory. It only builds the path; SetUp checks that the program exists.
std::filesystem::path ProgramBesideTests()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kvserver";
}

// What the test writes into one row and reads back from it.
struct TRowValues
{
    const char* name;
    // Compared for exact equality after the round trip, so use values a double holds exactly, such
    // as 2 or 1.5.
    double quantity;
    // A bit mask, stored in the "groups" property of the row's product and not in the item
    // options.
    std::uint32_t gtu;
    std::uint32_t procedure;
    const char* lineId;
};

// Each test runs against a kvserver process and database of its own, already logged in as admin.
// Tests send objects with Insert, fetch them with Load, and turn either reply into an object with
// ReadInto; Database() gives them the same data behind the server's back.
class KvServerInvoiceRows : public testing::Test
{
protected:
    // The order matters: the server has to be up before its kv.dat is changed, and that change
    // comes before the login. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        RegisterDataModel();
        ASSERT_TRUE(std::filesystem::exists(ProgramBesideTests())) << "build the kvserver target first";
        FServer = std::make_unique<KvServerTest::TKvServerRunner>(
            ProgramBesideTests(), testing::UnitTest::GetInstance()->current_test_info()->name(),
            std::string("[ADMINISTRATOR]\nInitialPassword=") + InitialAdminPassword + "\n");
        ASSERT_NE(FServer->Port(), 0) << "kvserver did not start";
        ServerTest::RunSql(FServer->Folder() / "kv.dat", TestSupport::PastFirstPasswordChangeSql);
        // Only the text after "sessionid=" (10 characters) is kept. A refused login has no such
        // line and leaves FSession empty, which the assertion below catches.
        for (const std::string& line : Request(TestSupport::ActionForm(Protocol::ActionLogin) +
                                               "&clientver=" + Velmocommons::MyApp().VersionSign() +
                                               "&login=admin&password=" + InitialAdminPassword))
            if (line.starts_with("sessionid="))
                FSession = line.substr(10);
        ASSERT_FALSE(FSession.empty());
    }

    // The checked reply lines of a form.
    std::vector<std::string> Request(const std::string& form) const
    {
        // Every request opens its own connection, so no test depends on the state of an earlier
        // one.
        KvServerTest::TRawConnection connection(FServer->Port());
        // The language field is appended before the length is taken, so Content-Length covers it.
        // Callers must pass values that are already form-encoded.
        const std::string body = form + "&clientlang=en";
        connection.Send(
            "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: " +
            std::to_string(body.size()) + "\r\n\r\n" + body);
        return ServerTest::CheckedReply(ServerTest::BodyLines(connection.ReadReply().Body));
    }

    // The object XML of a reply, up to its meta block, read into the object.
    static bool ReadInto(const std::vector<std::string>& reply, Datacore::TBasicDataObject& object)
    {
        // The reply was split into lines, so the line ends are put back before parsing.
        std::string text;
        for (const std::string& line : reply) {
            if (line == "<meta>")
                break;
            text += line + "\r\n";
        }
        // The checks run from left to right: an empty or FAIL reply returns false before the
        // object is touched.
        return !reply.empty() && reply[0] != "FAIL" && object.UpdateFromXmlText(text, false);
    }

    // Sends the object as XML, in Base64 and then form-encoded, because Base64 may contain + and
    // =, which mean something else in a form. Reading the reply back into the same object is the
    // caller's job, and is how the tests learn the id.
    std::vector<std::string> Insert(const Datacore::TBasicDataObject& object) const
    {
        std::string xml;
        object.WriteXml(xml, true, false);
        return Request(TestSupport::ActionForm(Protocol::ActionInsertObject) + "&sessionid=" + FSession +
                       "&objecttype=" + std::to_string(object.GetTypeId()) +
                       "&objectxml=" + Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode(xml)));
    }

    std::vector<std::string> Load(std::uint16_t typeId, std::uint32_t id) const
    {
        return Request(TestSupport::ActionForm(Protocol::ActionLoadObject) + "&sessionid=" + FSession +
                       "&objecttype=" + std::to_string(typeId) + "&id=" + std::to_string(id) + "&mode=0");
    }

    std::filesystem::path Database() const { return FServer->Folder() / "kv.dat"; }

    std::unique_ptr<KvServerTest::TKvServerRunner> FServer;
    // Sent with every Insert and Load; without it those requests belong to no session.
    std::string FSession;
};

// Commits sql to the database through the sqlite3 shell, a program of its own; its exit status.
int CommitWithTheSqliteShell(const std::filesystem::path& database, const std::string& sql)
{
    // A named copy, because argv keeps a pointer into it until the spawn.
    const std::string path = database.string();
    // kvserver writes its access stamps meanwhile: the shell waits for the write lock as kvserver does.
    std::vector<char*> argv{const_cast<char*>("sqlite3"),
                            const_cast<char*>("-bail"),
                            const_cast<char*>("-cmd"),
                            const_cast<char*>(".timeout 10000"),
                            const_cast<char*>(path.c_str()),
                            const_cast<char*>(sql.c_str()),
                            nullptr};
    pid_t pid = 0;
    // The arguments go to the program directly, with no command shell between, so quotes and
    // spaces in sql need no escaping. A result other than 0 means that nothing was started, so
    // there is no child to wait for.
    if (::posix_spawnp(&pid, "sqlite3", nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    // Gives the exit status only for a normal exit; a child ended by a signal, or a failed wait,
    // gives -1. Callers can therefore test for 0 alone.
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Builds an unsaved invoice with one row per entry, in the same order, which the tests rely on
// when they compare by index. The serial number is fixed, which suffices while a test stores one
// such invoice in its own database.
std::unique_ptr<TRegularInvoice> InvoiceOf(const std::vector<TRowValues>& rows)
{
    auto invoice = std::make_unique<TRegularInvoice>();
    invoice->Header<"serial_no">().SetValue("FV/1/2026");
    for (const TRowValues& values : rows) {
        TRegInvoiceRecord& row = *invoice->GetRecords()->AddNew();
        row.SetInserted(true);
        row.GetProduct()->Prop<"name">().SetValue(values.name);
        row.GetProduct()->Prop<"groups">().SetValue(values.gtu);
        row.SetQuantity(values.quantity);
        row.GetItemOptions()->Prop<"procedure">().SetValue(values.procedure);
        row.GetItemOptions()->Prop<"uu_id">().SetValue(values.lineId);
    }
    return invoice;
}

TEST_F(KvServerInvoiceRows, RowsWithItemOptionsAreStoredAndLoadBack)
{
    // GTU_01 | GTU_12 (bits 0 and 11); procedure bit sets as the item procedures dictionary gives them.
    const std::vector<TRowValues> rows = {{"Wino", 2, 0x801, 0x4, "line-1"},
                                          {"Usługa", 1.5, 0, 0x10, "line-2"}};
    const std::unique_ptr<TRegularInvoice> invoice = InvoiceOf(rows);
    ASSERT_TRUE(ReadInto(Insert(*invoice), *invoice));
    ASSERT_NE(invoice->GetId(), 0u);
    // The join counts only rows whose link meets an existing options record: two linked rows give
    // 2, while rows left with link 0 would give 0.
    EXPECT_EQ(ServerTest::QueryRows(Database(), "SELECT COUNT(*) FROM tb_reginvoicerecords r JOIN "
                                                "tb_invoiceitemoptions o ON o.id = r.options"),
              std::vector<std::string>{"2"});

    // A fresh object, so the values compared below can come only from the load and not from what
    // the test set itself.
    TRegularInvoice loaded;
    ASSERT_TRUE(ReadInto(Load(TRegularInvoice::TypeId, invoice->GetId()), loaded));
    ASSERT_EQ(loaded.GetRecords()->GetItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].name);
        const TRegInvoiceRecord& row = *dynamic_cast<TRegInvoiceRecord*>(loaded.GetRecords()->GetItem(i));
        EXPECT_EQ(row.GetProduct()->Prop<"name">().GetValue(), rows[i].name);
        EXPECT_EQ(row.GetProduct()->Prop<"groups">().GetValue(), rows[i].gtu);
        EXPECT_EQ(row.GetQuantity(), rows[i].quantity);
        // A nonzero id shows that the options come from a stored record; default values alone
        // would not prove it.
        ASSERT_NE(row.GetItemOptions()->GetId(), 0u);
        EXPECT_EQ(row.GetItemOptions()->Prop<"procedure">().GetValue(), rows[i].procedure);
        EXPECT_EQ(row.GetItemOptions()->Prop<"uu_id">().GetValue(), rows[i].lineId);
    }
}

TEST_F(KvServerInvoiceRows, ListsBesideEmptyOnesLoadWithAllTheirMembers)
{
    // The descriptions' list stands among six empty lists of the invoice: the load asks once which
    // lists have members, and only those are read.
    const std::unique_ptr<TRegularInvoice> invoice = InvoiceOf({{"Wino", 2, 0, 0, "line-1"}});
    for (const char* key : {"Numer zamówienia", "Termin"}) {
        auto& description = *invoice->GetKsefAdditionalDescriptions()->AddNew();
        description.SetInserted(true);
        description.Prop<"key">().SetValue(key);
        description.Prop<"value">().SetValue(std::string(key) + " 1");
    }
    ASSERT_TRUE(ReadInto(Insert(*invoice), *invoice));
    ASSERT_NE(invoice->GetId(), 0u);

    TRegularInvoice loaded;
    ASSERT_TRUE(ReadInto(Load(TRegularInvoice::TypeId, invoice->GetId()), loaded));
    EXPECT_EQ(loaded.GetRecords()->GetItemCount(), 1);
    EXPECT_EQ(loaded.GetPayments()->GetItemCount(), 0);
    EXPECT_EQ(loaded.GetSettlements()->GetItemCount(), 0);
    const auto& descriptions = *loaded.GetKsefAdditionalDescriptions();
    // Fatal on a mismatch, so the loop below runs over exactly the two expected members.
    ASSERT_EQ(descriptions.GetItemCount(), 2);
    std::vector<std::string> keys;
    for (int i = 0; i < descriptions.GetItemCount(); ++i) {
        keys.push_back(descriptions.GetItem(i)->FindProperty(2643)->AsString());
    }
    // Compares the order as well as the content: the descriptions must come back as they were
    // added.
    EXPECT_EQ(keys, (std::vector<std::string>{"Numer zamówienia", "Termin"}));
}

TEST_F(KvServerInvoiceRows, ARowStoredWithoutOptionsLoadsWithDefaultOptions)
{
    // The procedure 0x4 and the id "line-1" differ from the defaults checked below (0 and empty),
    // so options surviving from the insert would fail the test.
    const std::unique_ptr<TRegularInvoice> invoice = InvoiceOf({{"Śruba", 3, 0, 0x4, "line-1"}});
    ASSERT_TRUE(ReadInto(Insert(*invoice), *invoice));
    // As rows were stored before they had options: the link is 0 and no options record exists.
    ServerTest::RunSql(Database(),
                       "DELETE FROM tb_invoiceitemoptions; UPDATE tb_reginvoicerecords SET options = 0");

    TRegularInvoice loaded;
    ASSERT_TRUE(ReadInto(Load(TRegularInvoice::TypeId, invoice->GetId()), loaded));
    ASSERT_EQ(loaded.GetRecords()->GetItemCount(), 1);
    const TRegInvoiceRecord& row = *dynamic_cast<TRegInvoiceRecord*>(loaded.GetRecords()->GetItem(0));
    EXPECT_EQ(row.GetProduct()->Prop<"name">().GetValue(), "Śruba");
    EXPECT_EQ(row.GetQuantity(), 3.0);
    // Taken from a newly constructed object, so the check on custom_procedure follows the class's
    // default instead of repeating a literal.
    const TInvoiceItemOptions defaults;
    EXPECT_EQ(row.GetItemOptions()->Prop<"procedure">().GetValue(), 0u);
    EXPECT_EQ(row.GetItemOptions()->Prop<"uu_id">().GetValue(), "");
    EXPECT_EQ(row.GetItemOptions()->Prop<"custom_procedure">().GetValue(),
              defaults.Prop<"custom_procedure">().GetValue());
}

TEST_F(KvServerInvoiceRows, ALoadAfterAnotherProgramsCommitGivesTheNewValues)
{
    const std::unique_ptr<TRegularInvoice> invoice = InvoiceOf({{"Wino", 2, 0, 0x4, "line-1"}});
    ASSERT_TRUE(ReadInto(Insert(*invoice), *invoice));
    // Each call sends a new load request and reads it into a new invoice. A failed load, or a row
    // count other than 1, yields "<not loaded>", so the comparison fails with a readable text and
    // no missing row is dereferenced.
    const auto productName = [&] {
        TRegularInvoice loaded;
        const bool read = ReadInto(Load(TRegularInvoice::TypeId, invoice->GetId()), loaded) &&
                          loaded.GetRecords()->GetItemCount() == 1;
        return read ? dynamic_cast<TRegInvoiceRecord*>(loaded.GetRecords()->GetItem(0))
                          ->GetProduct()
                          ->Prop<"name">()
                          .GetValue()
                    : std::string("<not loaded>");
    };
    // The second load may be served from what the first one read.
    ASSERT_EQ(productName(), "Wino");
    ASSERT_EQ(productName(), "Wino");
    // Status 0 says that the statement ran, not that it changed a row; the loads below prove the
    // change.
    ASSERT_EQ(CommitWithTheSqliteShell(Database(),
                                       "UPDATE tb_products SET name = 'Wino białe' WHERE name = 'Wino';"),
              0);
    // The first load must not return the "Wino" read before the commit; the second checks that the
    // new value stays once it has been read.
    EXPECT_EQ(productName(), "Wino białe");
    EXPECT_EQ(productName(), "Wino białe");
}

} // namespace

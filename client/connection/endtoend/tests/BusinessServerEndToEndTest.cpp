// In an executable of their own: the business server registers the business data model, whose type
// ids the framework tests' model uses too.
// The connection against the real business server (the one kvserver runs) on 127.0.0.1: business
// objects written and read through the object store, a document deleted with its items, and a new
// login after the session timed out; what the requests did is asserted in the database.

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/properties/ObjectProperty.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/protocol/Errors.h"
#include "testsupport/business/GxServerSupport.h"
#include "testsupport/connection/ClientAsServerConnection.h"
#include "testsupport/connection/ConnectedFixture.h"
#include "testsupport/server/ManualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ConnectionTest::TConnected;

namespace {

constexpr unsigned CustomerName = 422;

class BusinessServerEndToEnd : public TConnected<ServerTest::GxServerFixture>
{
protected:
    std::vector<std::string> Count(const std::string& table, std::uint32_t id) const
    {
        return Rows("SELECT COUNT(*) FROM " + table + " WHERE id = " + std::to_string(id));
    }

    // The server's sessions age only when the test advances this clock.
    void ConfigureServer(ServerTest::TTestGxServer& server) override { server.SetClock(sessionClock); }

    ServerTest::TManualClock sessionClock;
    ConnectionTest::TClientAsServerConnection connection{client};
    Clientcommons::TObjectStore store{connection};
};

} // namespace

TEST_F(BusinessServerEndToEnd, ACustomerIsInsertedLoadedUpdatedAndDeleted)
{
    client.Connect(Credentials("admin"));
    Gxdataspace::TCustomer customer;
    customer.FindProperty(CustomerName)->SetAsUtf8("Zakład \"Łąka\" & syn 100%");
    const std::uint32_t id = store.Insert(customer);
    ASSERT_GT(id, 0u);
    EXPECT_EQ(Rows("SELECT name FROM tb_customers WHERE id = " + std::to_string(id)),
              std::vector<std::string>{"Zakład \"Łąka\" & syn 100%"});

    Gxdataspace::TCustomer loaded;
    loaded.SetId(id);
    store.Load(loaded, Clientcommons::TLoadMode::Edit);
    EXPECT_EQ(loaded.FindProperty(CustomerName)->AsString(), customer.FindProperty(CustomerName)->AsString());

    loaded.FindProperty(CustomerName)->SetAsUtf8("Nowa nazwa + spółka");
    store.Update(loaded);
    EXPECT_EQ(Rows("SELECT name FROM tb_customers WHERE id = " + std::to_string(id)),
              std::vector<std::string>{"Nowa nazwa + spółka"});

    store.Delete(loaded);
    EXPECT_EQ(Count("tb_customers", id), std::vector<std::string>{"0"});
}

TEST_F(BusinessServerEndToEnd, AnInvoiceWithItsItemsIsStoredAndDeletedInOneRequest)
{
    client.Connect(Credentials("admin"));
    Gxdataspace::TRegularInvoice invoice;
    invoice.Header<"serial_no">().SetValue("FV 1/12/2026");
    for (int item = 0; item < 3; ++item) {
        invoice.GetRecords()->AddNew()->SetInserted(true);
    }
    store.Insert(invoice);
    ASSERT_GT(invoice.GetId(), 0u);
    const std::string itemRows = "SELECT COUNT(*) FROM tb_reginvoicerecords WHERE invoice = " +
                                 std::to_string(invoice.GetId());
    EXPECT_EQ(Rows(itemRows), std::vector<std::string>{"3"});

    Gxdataspace::TRegularInvoice loaded;
    loaded.SetId(invoice.GetId());
    store.Load(loaded, Clientcommons::TLoadMode::Read);
    EXPECT_EQ(loaded.GetRecords()->GetItemCount(), 3);

    std::size_t posted = 0;
    client.SetOnBeforeRequest([&](Network::TDatabaseClient&, const Datacore::TRequest&, bool&) { ++posted; });
    store.Delete(loaded);
    EXPECT_EQ(posted, 1u);
    EXPECT_EQ(Count("tb_regularinvoices", invoice.GetId()), std::vector<std::string>{"0"});
    EXPECT_EQ(Rows(itemRows), std::vector<std::string>{"0"});
}

TEST_F(BusinessServerEndToEnd, ATimedOutSessionLogsInAgainAndResendsTheRequest)
{
    LogIn("admin");
    const std::string first = client.SessionId();
    // A time-out of one second, and an idle client beyond it.
    Sql("UPDATE tb_settings SET session_timeout = 1");
    sessionClock.Advance(2);
    prompt.logins.push_back({"admin", "adminPass1"});
    Gxdataspace::TCustomer customer;
    customer.FindProperty(CustomerName)->SetAsUtf8("after the time-out");
    const std::uint32_t id = store.Insert(customer);
    EXPECT_EQ(client.LastErrorCode(), Protocol::ERROR_SESSION_EXPIRED);
    // The login window was shown again, and the new login took the expired session over.
    EXPECT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(client.SessionId(), first);
    EXPECT_EQ(Rows("SELECT name FROM tb_customers WHERE id = " + std::to_string(id)),
              std::vector<std::string>{"after the time-out"});
}

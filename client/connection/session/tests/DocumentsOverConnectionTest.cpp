// The data core's requests of objects with parts and batches over the connection against the real
// framework server: what they write is asserted in the database.

#include "testsupport/connection/ConnectedFixture.h"
#include "testsupport/server/ObjectServerSupport.h"

#include <gtest/gtest.h>

using ConnectionTest::TConnected;

namespace {

class DocumentsOverConnection : public TConnected<ServerTest::ObjectServerFixture>
{
};

} // namespace

// Deleting a top-level object is a batch post; the server deletes the parts with it.
TEST_F(DocumentsOverConnection, ADocumentIsLoadedAndDeletedWithItsPartsInABatch)
{
    client.Connect(Credentials("admin"));
    std::vector<std::size_t> postedBatchSizes;
    client.SetOnBeforeRequest([&](Network::TDatabaseClient& connection, const Datacore::TRequest&, bool&) {
        postedBatchSizes.push_back(connection.InBatch() ? connection.Batch().size() : 0);
    });
    ServerTest::TTestDocument document;
    document.SetId(1);
    document.LoadFromServer(0);
    EXPECT_EQ(document.name.AsString(), "Invoice & co");
    EXPECT_EQ(document.customer.AsString(), "5");

    postedBatchSizes.clear();
    document.DeleteOnServer();
    EXPECT_EQ(postedBatchSizes, std::vector<std::size_t>{1});
    EXPECT_FALSE(client.InBatch());
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_testdocuments WHERE id = 1"), std::vector<std::string>{"0"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_testdocumentdata WHERE id = 7"), std::vector<std::string>{"0"});
    EXPECT_EQ(Rows("SELECT id FROM tb_testitems ORDER BY id"), std::vector<std::string>{"9"});
    // The customer is only referred to.
    EXPECT_EQ(Rows("SELECT name FROM tb_testcustomers WHERE id = 5"), std::vector<std::string>{"Acme"});
}


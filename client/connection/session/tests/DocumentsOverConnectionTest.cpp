// The object store's requests of objects with parts over the connection against the real framework
// server: what they write is asserted in the database.

#include "testsupport/connection/ClientAsServerConnection.h"
#include "testsupport/connection/ConnectedFixture.h"
#include "testsupport/server/ObjectServerSupport.h"

#include <gtest/gtest.h>

using ConnectionTest::TConnected;

namespace {

class DocumentsOverConnection : public TConnected<ServerTest::ObjectServerFixture>
{
protected:
    ConnectionTest::TClientAsServerConnection connection{client};
    Clientcommons::TObjectStore store{connection};
};

} // namespace

// Deleting a top-level object is one request; the server deletes the parts with it.
TEST_F(DocumentsOverConnection, ADocumentIsLoadedAndDeletedWithItsPartsInOneRequest)
{
    client.Connect(Credentials("admin"));
    std::size_t posted = 0;
    client.SetOnBeforeRequest([&](Network::TDatabaseClient&, const Datacore::TRequest&, bool&) { ++posted; });
    ServerTest::TTestDocument document;
    document.SetId(1);
    store.Load(document, Clientcommons::TLoadMode::Read);
    EXPECT_EQ(document.name.AsString(), "Invoice & co");
    EXPECT_EQ(document.customer.AsString(), "5");

    posted = 0;
    store.Delete(document);
    EXPECT_EQ(posted, 1u);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_testdocuments WHERE id = 1"), std::vector<std::string>{"0"});
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_testdocumentdata WHERE id = 7"), std::vector<std::string>{"0"});
    EXPECT_EQ(Rows("SELECT id FROM tb_testitems ORDER BY id"), std::vector<std::string>{"9"});
    // The customer is only referred to.
    EXPECT_EQ(Rows("SELECT name FROM tb_testcustomers WHERE id = 5"), std::vector<std::string>{"Acme"});
}


// The object store's requests of core object types over the connection against the real framework
// server: what they write is asserted in the database.

#include "shared/datacore/objects/SystemDataObjects.h"
#include "shared/protocol/Errors.h"
#include "testsupport/connection/ClientAsServerConnection.h"
#include "testsupport/connection/ConnectedFixture.h"
#include "testsupport/server/LoginServerSupport.h"

#include <gtest/gtest.h>

using ConnectionTest::TConnected;

namespace {

class CoreObjectsOverConnection : public TConnected<ServerTest::LoginServerFixture>
{
protected:
    ConnectionTest::TClientAsServerConnection connection{client};
    Clientcommons::TObjectStore store{connection};
};

} // namespace

TEST_F(CoreObjectsOverConnection, AUserIsInsertedLoadedUpdatedAndDeleted)
{
    client.Connect(Credentials("admin"));
    const std::string name = "Zażółć ł % + & = ? <a>";
    Datacore::TSystemUserBase user;
    user.login.SetAsString("nowak");
    user.password.SetAsString("nowakPass1");
    user.name.SetAsString(name);
    user.signature.SetAsString("NW");
    const std::uint32_t id = store.Insert(user);
    ASSERT_NE(id, 0u);
    const std::string where = " FROM tb_users WHERE id = " + std::to_string(id);
    EXPECT_EQ(Rows("SELECT login, name, signature" + where), std::vector<std::string>{"nowak|" + name + "|NW"});

    Datacore::TSystemUserBase loaded;
    loaded.SetId(id);
    store.Load(loaded, Clientcommons::TLoadMode::Read);
    EXPECT_EQ(loaded.login.AsString(), "nowak");
    EXPECT_EQ(loaded.name.AsString(), name);

    const std::string renamed = "Nowak + Syn & Co 100% %0D%0A";
    loaded.name.SetAsString(renamed);
    store.Update(loaded);
    EXPECT_EQ(Rows("SELECT name" + where), std::vector<std::string>{renamed});
    EXPECT_TRUE(store.Exists(loaded.GetTypeId(), id));

    store.Delete(loaded);
    EXPECT_EQ(Rows("SELECT COUNT(*)" + where), std::vector<std::string>{"0"});
    EXPECT_FALSE(store.Exists(loaded.GetTypeId(), id));
}

TEST_F(CoreObjectsOverConnection, ARefusedRequestIsTheServersErrorAndChangesNothing)
{
    client.Connect(Credentials("guest"));
    Datacore::TSystemUserBase user;
    user.login.SetAsString("intruder");
    user.password.SetAsString("intruderPass1");
    user.signature.SetAsString("IN");
    EXPECT_THROW(store.Insert(user), Datacore::EDatabaseError);
    EXPECT_EQ(client.LastErrorCode(), Protocol::ERROR_NO_PRIVILEGES);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_users WHERE login = 'intruder'"), std::vector<std::string>{"0"});
}


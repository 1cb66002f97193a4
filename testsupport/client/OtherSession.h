#pragma once

// Another user's session on the test's kvserver, for what the edit locks of a second session do:
// the user is stored through the test's seed connection and logged in on a connection of its own.
#include "client/commons/connection/ClientConnection.h"
#include "client/commons/store/ObjectStore.h"
#include "shared/datamodel/system/SystemUser.h"
#include "testsupport/connection/SeedStore.h"

#include <cstdint>

namespace ClientTest {

class TOtherSession
{
public:
    // departments: the user's departments (Network::TDepartment bits).
    explicit TOtherSession(
        int port, std::int32_t departments = static_cast<std::int32_t>(Network::TDepartment::Invoicing))
    {
        Gxdataspace::TSystemUser clerk;
        clerk.login.SetValue("fakturzystka");
        clerk.name.SetValue("Ewa Fakturzystka");
        clerk.signature.SetValue("EF");
        clerk.password.SetValue("Faktury123");
        clerk.Prop<"departments">().SetValue(departments);
        ConnectionTest::Seed().Save(clerk);
        FConnection.Client().Settings().Host = "127.0.0.1";
        FConnection.Client().Settings().Port = port;
        Network::TConnectParams params;
        params.Login = "fakturzystka";
        params.Password = "Faktury123";
        FConnection.Client().Connect(params);
    }
    bool Ready() const { return FConnection.User().has_value(); }

    // Whether this session could lock the object of the type and id for editing; the lock is let
    // go again.
    template <typename TObject> bool Locks(std::uint32_t id)
    {
        TObject object;
        object.SetId(id);
        try {
            Store().Load(object, Clientcommons::TLoadMode::Edit);
        } catch (const Datacore::EDatabaseError&) {
            return false;
        }
        Store().Unlock(object);
        return true;
    }
    // Locks the object of the type and id for editing and keeps the lock; EDatabaseError when the
    // server refuses it.
    template <typename TObject> void Edit(std::uint32_t id)
    {
        TObject object;
        object.SetId(id);
        Store().Load(object, Clientcommons::TLoadMode::Edit);
    }

private:
    Clientcommons::TObjectStore Store() { return Clientcommons::TObjectStore(FConnection); }

    Clientcommons::TClientConnection FConnection;
};

} // namespace ClientTest

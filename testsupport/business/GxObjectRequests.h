#pragma once

// Saving, deleting and reading objects of the business server over HTTP as a client does, for the
// tests of the object hooks; the database is read back through GxServerFixture.

#include "testsupport/business/GxServerSupport.h"

#include "server/framework/sessions/PasswordHash.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/ExtendedActions.h"

#include <string>
#include <vector>

namespace GxObjectTest {

using Protocol::TExtendedAction;

// The object XML as a client sends it: Base64, then URL-encoded.
inline std::string XmlField(const Datacore::TBasicDataObject& object)
{
    std::string xml;
    object.WriteXml(xml, true, false);
    return Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode(xml));
}

// The "FAIL" reply of a code with the English text.
inline std::vector<std::string> Failure(int code, const std::string& text)
{
    return {"FAIL", std::to_string(code), text};
}

inline bool IsFailure(const std::vector<std::string>& reply, int code)
{
    return reply.size() >= 2 && reply[0] == "FAIL" && reply[1] == std::to_string(code);
}

// The object XML of a reply (up to its meta block) read into the object.
inline bool ReadReply(const std::vector<std::string>& reply, Datacore::TBasicDataObject& object)
{
    std::string text;
    for (const std::string& line : reply) {
        if (line == "<meta>") {
            break;
        }
        text += line + "\r\n";
    }
    return !reply.empty() && reply[0] != "FAIL" && object.UpdateFromXmlText(text, false);
}

class GxObjectFixture : public ServerTest::GxServerFixture
{
protected:
    // Action 4 of the administrator; extra: further form fields ("&a=b").
    std::vector<std::string> Insert(const Datacore::TBasicDataObject& object, const std::string& extra = {}) const
    {
        return Write(Protocol::ActionInsertObject, object, extra);
    }
    std::vector<std::string> Update(const Datacore::TBasicDataObject& object, const std::string& extra = {}) const
    {
        return Write(Protocol::ActionUpdateObject, object, extra);
    }
    // Inserts the object and takes the stored ids of its tree from the reply.
    bool Store(Datacore::TBasicDataObject& object, const std::string& extra = {}) const
    {
        return ReadReply(Insert(object, extra), object);
    }
    std::vector<std::string> Delete(int typeId, std::uint32_t id, const std::string& session = {}) const
    {
        return Request(ServerTest::ActionForm(Protocol::ActionDeleteObjects) + "&sessionid=" +
                       (session.empty() ? FSessionId : session) + "&objecttype=" + std::to_string(typeId) +
                       "&id=" + std::to_string(id));
    }
    // The session of a second administrator, "clerk"; empty when the login fails.
    std::string OtherSession() const
    {
        Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active) VALUES ('clerk', '" +
            Velmoserver::HashPassword("clerkPass1", 1000) + "', 'Clerk', 1, 'CLK', 1)");
        return LogIn("clerk", "clerkPass1");
    }
    // An edit lock of the session on the object, last used at the SQL time expression.
    void Lock(const std::string& session, int typeId, int id,
              const std::string& lastAccess = "strftime('%s', 'now')") const
    {
        Sql("INSERT INTO tb_objects (objtype, objid, sessionid, lastaccess) VALUES (" + std::to_string(typeId) +
            ", " + std::to_string(id) + ", '" + session + "', " + lastAccess + ")");
    }
    // The one value of a query; "<none>" without a row.
    std::string Value(const std::string& sql) const
    {
        const std::vector<std::string> rows = Rows(sql);
        return rows.empty() ? "<none>" : rows.front();
    }

private:
    std::vector<std::string> Write(int action, const Datacore::TBasicDataObject& object, const std::string& extra) const
    {
        return Request(ServerTest::ActionForm(action) + "&sessionid=" + FSessionId + "&objecttype=" +
                       std::to_string(object.GetTypeId()) + "&objectxml=" + XmlField(object) + extra);
    }
};

} // namespace GxObjectTest

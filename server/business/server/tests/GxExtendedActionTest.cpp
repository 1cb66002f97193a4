/*
 * Sends extended action requests to a test server and checks the order in which they are judged: a
 * missing number first, then the user's rights, then the extensions, and the server's own actions
 * last. The fixture with an extension builds on the plain one, so both share the clerk's login and
 * the raw request. Two further tests send no request: they check that the business error texts are
 * distinct and that the action table and the list of action names agree.
 */
#include "server/business/extended/GxExtendedActions.h"
#include "server/business/server/GxServerThread.h"
#include "server/framework/sessions/PasswordHash.h"
#include "testsupport/business/GxServerSupport.h"

#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"
#include "shared/protocol/ExtendedActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include <string>
#include <vector>

namespace {

using namespace ServerTest;

std::vector<std::string> Failure(int code, const std::string& text)
{
    return {"FAIL", std::to_string(code), text};
}

class GxExtendedAction : public GxServerFixture
{
protected:
    // A standard user without any department: no extended action is allowed.
    std::string ClerkSession()
    {
        // The row is written by SQL, past the server, so the password must already be hashed for
        // LogIn to match it. Each call inserts another row, so a test calls this once.
        Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active, departments, "
            "actions) "
            "VALUES ('clerk', '" +
            Velmoserver::HashPassword("clerkPass1", 1000) + "', 'Clerk', 2, 'CLK', 1, 0, 0)");
        return LogIn("clerk", "clerkPass1");
    }

    // The fields are appended as they stand, so each one brings its own "&", and an empty string
    // sends a request with no exaction field.
    std::vector<std::string> ExtendedRaw(const std::string& session, const std::string& fields)
    {
        return Request(ActionForm(Protocol::ActionExtended) + "&sessionid=" + session + fields);
    }
};

TEST_F(GxExtendedAction, TheNumberIsReadFromItsDigitsAndUnknownNumbersAreRefused)
{
    const std::vector<std::string> unknown = Failure(13, "Unknow action type.");
    // Digits at the start count and what follows them is dropped, so 26x is answered like 26. A
    // minus sign is not skipped to reach the digits: -26 is unknown. A missing field, an empty one
    // and one without digits get the same reply as an unknown number.
    const struct
    {
        const char* fields;
        std::vector<std::string> reply;
    } cases[] = {
        {"", unknown},
        {"&exaction=", unknown},
        {"&exaction=abc", unknown},
        {"&exaction=26", {"OK"}},
        {"&exaction=26x", {"OK"}},
        {"&exaction=5", unknown},
        {"&exaction=6", unknown},
        {"&exaction=31", unknown},
        {"&exaction=70", unknown},
        {"&exaction=-26", unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtendedRaw(FSessionId, c.fields), c.reply) << c.fields;
    }
}

TEST_F(GxExtendedAction, AUserWithoutTheRightGetsNoPrivilegesBeforeTheNumberIsLookedAt)
{
    const std::string clerk = ClerkSession();
    ASSERT_FALSE(clerk.empty());
    const std::vector<std::string> refused = Failure(9, "Insufficient privileges to perform this operation.");
    // For the administrator abc and 5 are unknown action types, code 13. The clerk gets code 9 for
    // them, which shows that the rights are checked before the number is looked up.
    for (const char* fields : {"&exaction=26", "&exaction=abc", "&exaction=5"}) {
        EXPECT_EQ(ExtendedRaw(clerk, fields), refused) << fields;
    }
    // Without the field the clerk gets code 13 too, so a missing number is reported before the
    // rights are checked.
    EXPECT_EQ(ExtendedRaw(clerk, ""), Failure(13, "Unknow action type."));
}

// The business server with the test extension in its data folder's "Ext", loaded at start-up.
class GxExtendedActionWithExtension : public GxExtendedAction
{
protected:
    void ConfigureServer(TTestGxServer&) override
    {
        const std::filesystem::path folder = FFolder / "Ext";
        std::filesystem::create_directory(folder);
        std::filesystem::copy_file(TEST_EXTENSION_PATH, folder / "extension.so");
        // The copy takes over the mode of its source, and the umask shapes that of the folder, so
        // both are set explicitly to the owner alone. The folder keeps its execute bit, without
        // which the file in it could not be opened.
        std::filesystem::permissions(folder / "extension.so", std::filesystem::perms::owner_read |
                                                                  std::filesystem::perms::owner_write);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
};

TEST_F(GxExtendedActionWithExtension, TheExtensionsAreAskedBeforeTheServersOwnActions)
{
    // Ends the test when the extension was not loaded, as the replies below would then come from
    // the server's own table alone.
    ASSERT_EQ(FServer->Extensions().GetCount(), 1);
    const struct
    {
        const char* fields;
        std::vector<std::string> reply;
    } cases[] = {
        // Both answer 26: the extension's reply goes out.
        {"&exaction=26", {"from the extension"}},
        // Only the extension knows 701, only the server's table 27 (no fiscal receipts yet).
        {"&exaction=701", {"OK"}},
        {"&exaction=27", {"0"}},
        // The extension's refusal is the reply; the server's table is not asked.
        {"&exaction=702", Failure(48, "Invalid input.")},
        {"&exaction=5", Failure(13, "Unknow action type.")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtendedRaw(FSessionId, c.fields), c.reply) << c.fields;
    }
    // The rights come first for the extension's numbers too.
    const std::string clerk = ClerkSession();
    ASSERT_FALSE(clerk.empty());
    EXPECT_EQ(ExtendedRaw(clerk, "&exaction=26"),
              Failure(9, "Insufficient privileges to perform this operation."));
}

// Publishes the error texts of the request object.
class TErrorTexts : public Gxserver::TGxServerThread
{
public:
    using TGxServerThread::GetCustomErrorText;
};

TEST_F(GxExtendedAction, BusinessErrorsHaveOneTextEachAndNoOtherCodeHasOne)
{
    TErrorTexts request;
    EXPECT_EQ(
        request.GetCustomErrorText(Protocol::Code(Protocol::TBusinessError::GXERROR_DUPLICATED_DOCUMENT), 0),
        "Istnieje już inny dokument o tym samym numerze kolejnym.");
    EXPECT_EQ(request.GetCustomErrorText(
                  Protocol::Code(Protocol::TBusinessError::GXERROR_KSEF_CONFIG_READ_ERROR), 0),
              "Błąd odczytu danych konfiguracyjnych KSeF.");
    std::set<std::string> texts;
    for (const Protocol::TBusinessErrorText& error : Protocol::BusinessErrorTexts) {
        const int code = Protocol::Code(error.Error);
        SCOPED_TRACE(code);
        EXPECT_GE(code, Protocol::FirstBusinessError);
        const std::string text = request.GetCustomErrorText(code, 0);
        EXPECT_FALSE(text.empty());
        // insert reports false for a text already in the set, so the second of two codes sharing a
        // text fails here.
        EXPECT_TRUE(texts.insert(text).second) << text;
    }
    // The refusal of a request that does not fit has no text; neither have codes that name nothing.
    for (const int code :
         {Protocol::Code(Protocol::TBusinessError::GXERROR_INVALID_REQUEST), 100, 106, 108, 199, 0, -1}) {
        EXPECT_EQ(request.GetCustomErrorText(code, 0), "") << code;
    }
}

TEST(GxExtendedActionTable, EveryExtendedActionHasExactlyOneRow)
{
    const std::span<const Gxserver::TGxExtendedAction> table = Gxserver::ExtendedActionTable();
    // Equal sizes together with one row for each name leave no room for a row whose action has no
    // name. This holds only while the names themselves are unique, which the last loop checks.
    EXPECT_EQ(table.size(), Protocol::ExtendedActionNames.size());
    for (const Protocol::TExtendedActionName& action : Protocol::ExtendedActionNames) {
        SCOPED_TRACE(action.Name);
        EXPECT_EQ(std::count_if(
                      table.begin(), table.end(),
                      [&](const Gxserver::TGxExtendedAction& row) { return row.Action == action.Action; }),
                  1);
        // The count above compares enumerators. This goes through the lookup by number, which must
        // lead back to the same action.
        const Gxserver::TGxExtendedAction* found =
            Gxserver::FindExtendedAction(Protocol::Number(action.Action));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Action, action.Action);
    }
    // The names are unique too: no enumerator repeats another's number.
    std::set<std::int32_t> numbers;
    for (const Protocol::TExtendedActionName& action : Protocol::ExtendedActionNames) {
        EXPECT_TRUE(numbers.insert(Protocol::Number(action.Action)).second) << action.Name;
    }
}

} // namespace

#include "server/business/server/GxServerThread.h"
#include "server/framework/sessions/PasswordHash.h"
#include "testsupport/business/GxServerSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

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
        Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active, departments, "
            "actions) "
            "VALUES ('clerk', '" +
            Velmoserver::HashPassword("clerkPass1", 1000) + "', 'Clerk', 2, 'CLK', 1, 0, 0)");
        return LogIn("clerk", "clerkPass1");
    }

    std::vector<std::string> ExtendedRaw(const std::string& session, const std::string& fields)
    {
        return Request(ActionForm(Protocol::ActionExtended) + "&sessionid=" + session + fields);
    }
};

TEST_F(GxExtendedAction, TheNumberIsReadFromItsDigitsAndUnknownNumbersAreRefused)
{
    const std::vector<std::string> unknown = Failure(13, "Unknow action type.");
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
        {"&exaction=69", unknown},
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
    for (const char* fields : {"&exaction=26", "&exaction=abc", "&exaction=5"}) {
        EXPECT_EQ(ExtendedRaw(clerk, fields), refused) << fields;
    }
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
        std::filesystem::permissions(folder / "extension.so", std::filesystem::perms::owner_read |
                                                                  std::filesystem::perms::owner_write);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
};

TEST_F(GxExtendedActionWithExtension, TheExtensionsAreAskedBeforeTheServersOwnActions)
{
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

TEST_F(GxExtendedAction, BusinessErrorCodesHaveTextsAndNoOtherCodeHasOne)
{
    TErrorTexts request;
    EXPECT_EQ(request.GetCustomErrorText(101, 0), "Istnieje już inny dokument o tym samym numerze kolejnym.");
    EXPECT_EQ(request.GetCustomErrorText(111, 0), "Błąd odczytu danych konfiguracyjnych KSeF.");
    for (const int code : {100, 106, 108, 112, 0, -1}) {
        EXPECT_EQ(request.GetCustomErrorText(code, 0), "") << code;
    }
}

} // namespace

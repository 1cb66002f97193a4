// What OK of the login and new-password windows makes of the typed values, by tables, without Qt.
#include "client/app/login/LoginWindowRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

// Accept trims before it checks, so a login of three spaces is refused just as an empty one is.
// The trimmed texts come back even with an error, which is why the refused rows also name what is
// kept.
TEST(LoginWindowRulesTest, OkTrimsAndRefusesAnEmptyLoginOrPassword)
{
    struct TCase
    {
        const char* login;
        const char* password;
        bool refused;
        const char* keptLogin;
        const char* keptPassword;
    };
    // The second row has letters outside ASCII and a space inside the password: only the ends may
    // be cut. In the fourth, the line break characters are trimmed like spaces.
    const TCase cases[] = {
        {"admin", "tajne", false, "admin", "tajne"},
        {"  Łucja \t", " zażółć gęślą ", false, "Łucja", "zażółć gęślą"},
        {"   ", "tajne", true, "", "tajne"},
        {"admin", " \r\n ", true, "admin", ""},
        {"", "", true, "", ""},
    };
    for (const TCase& test : cases) {
        TLoginEntry entry;
        entry.Login = test.login;
        entry.Password = test.password;
        const TLoginOutcome outcome = TLoginWindowRules::Accept(entry);
        EXPECT_EQ(!outcome.Error.empty(), test.refused) << '"' << test.login << "\" \"" << test.password << '"';
        EXPECT_EQ(outcome.Login, test.keptLogin);
        EXPECT_EQ(outcome.Password, test.keptPassword);
        if (test.refused) {
            EXPECT_EQ(outcome.Error, "Należy podać zarówno login jak i hasło.");
        }
    }
}

TEST(LoginWindowRulesTest, ThePortIsReadLenientlyAndMustBeAPort)
{
    struct TCase
    {
        const char* text;
        std::int32_t port;
    };
    // "45a01" loses its letter and reads as 4501, while "abc" has no digits left and gives 0.
    // 65535 is the last port allowed and 65536 the first refused. "-5" keeps its minus and so
    // falls below the range; the twenty nines do not fit 64 bits and give -1 through the
    // exception.
    const TCase cases[] = {
        {"4501", 4501}, {"45a01", 4501}, {" 80 ", 80}, {"abc", 0},      {"", 0},
        {"65535", 65535}, {"65536", -1}, {"-5", -1},  {"99999999999999999999", -1},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(TLoginWindowRules::PortFromText(test.text), test.port) << '"' << test.text << '"';
    }
    // 70000 is over the range, so PortFromText gives -1 and Accept turns that into the message.
    TLoginEntry entry{"admin", "tajne", "serwer", "70000"};
    EXPECT_EQ(TLoginWindowRules::Accept(entry).Error, "Port serwera musi być liczbą od 1 do 65535.");
}

TEST(LoginWindowRulesTest, TheAddressIsTrimmedAndTheTlsTickCountsWhereTheOptionIsEnabled)
{
    struct TCase
    {
        bool ticked;
        bool enabled;
        bool useSsl;
    };
    // All four pairs of tick and option: TLS comes out only when both are true.
    for (const TCase test : {TCase{true, true, true}, TCase{false, true, false}, TCase{true, false, false},
                             TCase{false, false, false}}) {
        const TLoginOutcome outcome =
            TLoginWindowRules::Accept({"admin", "tajne", "  https://serwer.firma.pl \t", "443", test.ticked, test.enabled});
        EXPECT_TRUE(outcome.Error.empty());
        EXPECT_EQ(outcome.ServerPath, "https://serwer.firma.pl");
        EXPECT_EQ(outcome.Port, 443);
        EXPECT_EQ(outcome.UseSSL, test.useSsl) << test.ticked << test.enabled;
    }
    // A blank address becomes empty, which keeps the connection's own. The port "x" reads as 0 and
    // raises no error.
    EXPECT_EQ(TLoginWindowRules::Accept({"admin", "tajne", "   ", "x"}).ServerPath, "");
}

TEST(LoginWindowRulesTest, ANewPasswordIsAcceptedWhenBothEntriesMatchOnceTrimmed)
{
    struct TCase
    {
        const char* first;
        const char* second;
        bool accepted;
    };
    // Spaces at the ends do not count but case does. Two blank entries are equal once trimmed and
    // still refused, because the result would be empty.
    const TCase cases[] = {
        {"Hasło1", "Hasło1", true},  {" Hasło1", "Hasło1 ", true}, {"Hasło1", "hasło1", false},
        {"", "", false},             {"  ", " ", false},           {"Hasło1", "", false},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(TLoginWindowRules::NewPasswordAcceptable(test.first, test.second), test.accepted)
            << '"' << test.first << "\" \"" << test.second << '"';
    }
}

// The arrows tell what a click will do, not the present state: ">>" opens the section and "<<"
// closes it.
TEST(LoginWindowRulesTest, TheNetworkButtonSaysWhichWayItGoes)
{
    EXPECT_STREQ(TLoginWindowRules::NetworkButtonCaption(false), "Sieć >>");
    EXPECT_STREQ(TLoginWindowRules::NetworkButtonCaption(true), "Sieć <<");
}

} // namespace

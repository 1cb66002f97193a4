// Extended actions 33 and 34 over HTTP: the caller's merged settings as a settings packet, and
// storing the caller's own part of a posted packet, against the business schema.
#include "testsupport/business/GxServerSupport.h"

#include "server/business/settings/tests/SettingsPacketReplies.h"
#include "server/framework/sessions/PasswordHash.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Errors.h"

using namespace ServerTest;
using namespace SettingsTest;

namespace {

// The administrator's scope keeps ssgLocalization (DefaultCountry) but not ssgDocuments.
constexpr int AdministratorScope = 3903;

// An SQL string literal of the text.
std::string Quoted(const std::string& text)
{
    // Doubles each apostrophe, as SQL wants it inside a literal: it's becomes 'it''s'.
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    }
    return quoted + "'";
}

// The helpers write the company's row and the administrator's row straight into the database, past
// the server, so that a test fixes both sides of the merge before it sends a request.
class UserSettingsPackets : public GxServerFixture
{
protected:
    // Settings with the two values the tests follow: a server key and a localization key.
    static std::string SettingsText(int sessionTimeout, int defaultCountry)
    {
        // The remaining settings keep the defaults of the record. SessionTimeout stands for what
        // stays with the company, DefaultCountry for a group that a scope can make the user's own.
        Companysettings::TMySettings settings;
        settings.SessionTimeout = sessionTimeout;
        settings.DefaultCountry = defaultCountry;
        return settings.AsString();
    }

    void StoreCompanySettings(const std::string& text) const
    {
        Sql("UPDATE tb_settings SET global_settings = " + Quoted(text) + " WHERE id = 1");
    }

    // The scope is a bit set that says which groups of the text count as the user's own; with 0
    // none do, whatever the text holds.
    void StoreOwnSettings(int scope, const std::string& text) const
    {
        Sql("UPDATE tb_users SET custom_settings_scope = " + std::to_string(scope) +
            ", custom_settings = " + Quoted(text) + " WHERE login = 'admin'");
    }

    std::string OwnSettings() const
    {
        return Rows("SELECT custom_settings FROM tb_users WHERE login = 'admin'").at(0);
    }

    // The packet is XML with line breaks and may hold characters that separate form fields, so it
    // has to be encoded to arrive as one field.
    std::vector<std::string> Post(const std::string& packet) const
    {
        return Extended(TExtendedAction::SetUserSettingsPacket,
                        "&settings=" + Velmocommons::EncodeHttpPost(packet));
    }
};

void Loaded(Companysettings::TMySettings& settings, const std::string& text)
{
    settings.LoadFromStream(text);
}

// The scope 3903 is 0xF3F: bit 0x10, the localization, is set and 0x40, the translations, is not.
// From the company's 25 and 5 and the user's 40 and 7 the merge is therefore 25 and 7.
TEST_F(UserSettingsPackets, TheCompanyPartIsOverlaidByTheUsersOwnGroups)
{
    StoreCompanySettings(SettingsText(25, 5));
    StoreOwnSettings(AdministratorScope, SettingsText(40, 7));
    Companysettings::TMySettings merged;
    Loaded(merged, ReplyPacket(Extended(TExtendedAction::GetUserSettingsPacket)).Standard);
    EXPECT_EQ(merged.SessionTimeout, 25);
    EXPECT_EQ(merged.DefaultCountry, 7);

    // The user's text stays the same and only the scope drops to 0, which brings the country back
    // to 5: the scope decides, not the presence of a value.
    StoreOwnSettings(0, SettingsText(40, 7));
    const Companysettings::TSettingsPacket company =
        ReplyPacket(Extended(TExtendedAction::GetUserSettingsPacket));
    Companysettings::TMySettings companyOnly;
    Loaded(companyOnly, company.Standard);
    EXPECT_EQ(companyOnly.SessionTimeout, 25);
    EXPECT_EQ(companyOnly.DefaultCountry, 5);
    // Without scope 0x40 the settings record's translations are sent: the three document languages.
    ASSERT_EQ(company.Translations.size(), 3u);
    EXPECT_EQ(company.Translations[0].Code, 31);
    EXPECT_EQ(company.Translations[2].Code, 33);
}

// Before his first store a user's own groups are the company's, not the defaults: the e-mail
// templates with their default among them.
TEST_F(UserSettingsPackets, BeforeTheUsersFirstStoreHisGroupsAreTheCompanys)
{
    Companysettings::TMySettings company;
    company.LoadFromStream(SettingsText(25, 5));
    company.EmailHost = "smtp.firma.example";
    company.EmailTemplates().Add("Krótki", "", "Bez tematu.");
    // The default is the second template added, so a merge that lost the mark and took the first
    // one would be noticed. The Polish letters have to survive the way through the database and
    // the XML.
    company.EmailTemplates().SetDefault(company.EmailTemplates().Add("Faktura", "Faktura od Łąki", "Dzień dobry."));
    StoreCompanySettings(company.AsString());
    // The scope already gives him the groups while his text has nothing for them yet.
    StoreOwnSettings(AdministratorScope, "");
    Companysettings::TMySettings merged;
    Loaded(merged, ReplyPacket(Extended(TExtendedAction::GetUserSettingsPacket)).Standard);
    EXPECT_EQ(merged.DefaultCountry, 5);
    EXPECT_EQ(merged.EmailHost, "smtp.firma.example");
    ASSERT_NE(merged.EmailTemplates().GetDefault(), nullptr);
    EXPECT_EQ(merged.EmailTemplates().GetDefault()->Title, "Faktura od Łąki");

    // What his text holds is his, the rest the company's.
    StoreOwnSettings(AdministratorScope, "[EMAIL]\nHost=smtp.jan.example\n");
    // A new record, so that no value left from the merge above can pass for one of this reply.
    Companysettings::TMySettings partly;
    Loaded(partly, ReplyPacket(Extended(TExtendedAction::GetUserSettingsPacket)).Standard);
    EXPECT_EQ(partly.EmailHost, "smtp.jan.example");
    // The localization is in his scope as well, but his text has no such group, so the 5 still
    // comes from the company.
    EXPECT_EQ(partly.DefaultCountry, 5);
}

// Posts one and the same packet twice, first under a scope without 0x40 and then with it, so that
// the scope alone explains the different outcome for the translations.
TEST_F(UserSettingsPackets, AUserKeepsOnlyTheOwnGroupsOfAPostedPacket)
{
    Companysettings::TSettingsPacket packet;
    packet.Standard = SettingsText(55, 9);
    packet.Translations.push_back({31, "[SHELL]\r\nName=Own\r\n"});
    EXPECT_EQ(Post(PacketText(packet)), std::vector<std::string>{"OK"});
    Companysettings::TMySettings own;
    Loaded(own, OwnSettings());
    EXPECT_EQ(own.DefaultCountry, 9);
    // Searches the stored text itself, since a loaded record would show a default for a missing
    // key and hide whether it was stored.
    EXPECT_EQ(OwnSettings().find("SessionTimeout"), std::string::npos);
    // The administrator's scope lacks 0x40: the packet's translations are not the user's.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_documenttranslations WHERE parent_type = 1"),
              std::vector<std::string>{"0"});

    Sql("UPDATE tb_users SET custom_settings_scope = " + std::to_string(AdministratorScope | 0x40) +
        " WHERE login = 'admin'");
    EXPECT_EQ(Post(PacketText(packet)), std::vector<std::string>{"OK"});
    // Code and contents are joined into one value, and the comparison with a list of one also
    // shows that no second row was written.
    EXPECT_EQ(Rows("SELECT code || ':' || contents FROM tb_documenttranslations WHERE parent_type = 1"),
              std::vector<std::string>{"31:[SHELL]\r\nName=Own\r\n"});
    const Companysettings::TSettingsPacket read =
        ReplyPacket(Extended(TExtendedAction::GetUserSettingsPacket));
    // One translation, not the company's three plus his own: with 0x40 the user's translations
    // replace the company's.
    ASSERT_EQ(read.Translations.size(), 1u);
    EXPECT_EQ(read.Translations[0].Contents, "[SHELL]\r\nName=Own\r\n");
}

TEST_F(UserSettingsPackets, APacketThatDoesNotParseIsRefusedAndNothingChanges)
{
    // Bit 0x40 is set so that the translations are at stake too; without it a store would leave
    // them alone and the last check would prove nothing.
    StoreOwnSettings(AdministratorScope | 0x40, "[LOCATION]\r\nDefaultCountry=7\r\n");
    Sql("INSERT INTO tb_documenttranslations (code, contents, parent_id, parent_type) "
        "SELECT 32, 'kept', id, 1 FROM tb_users WHERE login = 'admin'");
    const std::string invalid = std::to_string(Protocol::ERROR_INVALID_REQUEST);
    // Three different failures: text that is no XML, well-formed XML without the standard part,
    // and a document cut off in the middle.
    for (const std::string& text :
         {std::string("not xml at all"), std::string("<settings><translations/></settings>"),
          std::string("<settings><standard>")}) {
        EXPECT_EQ(FailureCode(Post(text)), invalid) << text;
    }
    // A request without the settings field gets the same error as an unreadable packet.
    EXPECT_EQ(FailureCode(Extended(TExtendedAction::SetUserSettingsPacket)), invalid);
    EXPECT_EQ(OwnSettings(), "[LOCATION]\r\nDefaultCountry=7\r\n");
    // The old row must still be there: deleting the translations before the packet has been parsed
    // would lose it.
    EXPECT_EQ(Rows("SELECT contents FROM tb_documenttranslations WHERE parent_type = 1"),
              std::vector<std::string>{"kept"});
}

// The fixture's Extended acts for the administrator, so the clerk's requests are put together by
// hand with the clerk's session.
TEST_F(UserSettingsPackets, EveryUserStoresOnlyTheOwnRow)
{
    // A clerk without any department still has the own settings (33 and 34 need no right); the
    // scope 0x10 makes the localization the clerk's own.
    Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active, departments, actions, "
        "custom_settings_scope) VALUES ('clerk', '" +
        Velmoserver::HashPassword("clerkPass1", 1000) + "', 'Clerk', 2, 'CLK', 1, 0, 0, 16)");
    const std::string clerk = LogIn("clerk", "clerkPass1");
    ASSERT_FALSE(clerk.empty());
    // Taken before the clerk's store and compared as text after it, so that any write to the
    // administrator's row shows.
    const std::string adminBefore = OwnSettings();
    Companysettings::TSettingsPacket packet;
    packet.Standard = SettingsText(55, 9);
    const std::string sessionForm = ActionForm(Protocol::ActionExtended) + "&sessionid=" + clerk;
    EXPECT_EQ(Request(sessionForm + ExactionField(TExtendedAction::SetUserSettingsPacket) +
                      "&settings=" + Velmocommons::EncodeHttpPost(PacketText(packet))),
              std::vector<std::string>{"OK"});
    Companysettings::TMySettings clerkSettings;
    Loaded(
        clerkSettings,
        ReplyPacket(Request(sessionForm + ExactionField(TExtendedAction::GetUserSettingsPacket))).Standard);
    EXPECT_EQ(clerkSettings.DefaultCountry, 9);
    EXPECT_EQ(OwnSettings(), adminBefore);
}

} // namespace

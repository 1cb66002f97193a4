// Extended actions 35 and 36 over HTTP: the company settings as a settings packet and replacing
// them with a posted one, administrators only, against the business schema.
#include "testsupport/business/GxServerSupport.h"

#include "server/business/settings/tests/SettingsPacketReplies.h"
#include "server/framework/sessions/PasswordHash.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/settings/SettingsCipher.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Errors.h"

using namespace ServerTest;
using namespace SettingsTest;

namespace {

// Requests go over HTTP, while the results are read from the tables with SQL. A save is thus
// checked without relying on the read action.
class CompanySettingsPackets : public GxServerFixture
{
protected:
    std::vector<std::string> Post(const Companysettings::TSettingsPacket& packet) const
    {
        return Post(PacketText(packet));
    }
    std::vector<std::string> Post(const std::string& text) const
    {
        // The text is encoded because XML and ini text may contain characters such as & and =,
        // which would otherwise split the form field.
        return Extended(TExtendedAction::SetSettingsPacket,
                        "&settings=" + Velmocommons::EncodeHttpPost(text));
    }

    std::vector<std::string> Stored() const
    {
        // Timeout and text are joined into one value, such as "1200|" followed by the text, so a
        // single comparison covers both columns.
        return Rows("SELECT session_timeout || '|' || global_settings FROM tb_settings WHERE id = 1");
    }
    std::vector<std::string> StoredTranslations() const
    {
        // Parent type 5 is SettingsTranslationsParent, and the order by id is the one in which
        // ReadTranslations returns the rows.
        return Rows("SELECT code || ':' || contents FROM tb_documenttranslations WHERE parent_type = 5 "
                    "AND parent_id = 1 ORDER BY id");
    }
};

TEST_F(CompanySettingsPackets, TheRecordsTimeoutAndTranslationsAreSentAndReplaced)
{
    // 1230 seconds are deliberately no whole number of minutes: the read gives 20, and posting
    // that back stores 1200. The text has no timeout of its own, so the 20 can only come from the
    // column.
    Sql("UPDATE tb_settings SET session_timeout = 1230, global_settings = "
        "'[LOCATION]\r\nDefaultCountry=5\r\n' "
        "WHERE id = 1");
    Companysettings::TSettingsPacket packet = ReplyPacket(Extended(TExtendedAction::GetSettingsPacket));
    Companysettings::TMySettings read;
    read.LoadFromStream(packet.Standard);
    EXPECT_EQ(read.SessionTimeout, 20);
    EXPECT_EQ(read.DefaultCountry, 5);
    // The test stores no translations before this point, so the three belong to the database the
    // fixture starts with.
    ASSERT_EQ(packet.Translations.size(), 3u);
    EXPECT_EQ(packet.Translations[1].Code, 32);

    // One translation is posted in place of three, which shows that the save replaces the set and
    // does not add to it.
    packet.Translations = {{33, "[SHELL]\r\nName=Company\r\n"}};
    EXPECT_EQ(Post(packet), std::vector<std::string>{"OK"});
    // The text must be stored just as it was posted, not written anew from the parsed settings.
    EXPECT_EQ(Stored(), std::vector<std::string>{"1200|" + packet.Standard});
    EXPECT_EQ(StoredTranslations(), std::vector<std::string>{"33:[SHELL]\r\nName=Company\r\n"});

    // A packet without translations is valid and clears them; it does not mean that they should be
    // kept.
    packet.Translations.clear();
    EXPECT_EQ(Post(packet), std::vector<std::string>{"OK"});
    EXPECT_EQ(StoredTranslations(), std::vector<std::string>{});
}

TEST_F(CompanySettingsPackets, SecretsUnderTheBuiltInKeyAreStoredUnderTheInstallationsKey)
{
    using namespace Velmocommons;
    const std::string installation = SettingsKeyFromHex(std::string(64, '9'));
    // Set before the post, as the save takes the installation's key at that moment. The key is set
    // on the class and not on an object, so it outlives this test unless it is taken back at the
    // end.
    TAppSettingsBase::SetInstallationKey(installation);
    Companysettings::TSettingsPacket packet = ReplyPacket(Extended(TExtendedAction::GetSettingsPacket));
    packet.Standard = "[EMAIL]\r\nPassword=" +
                      EncipherSettingsValue("hasło", SettingsKeyFromHex(DefaultSettingsKey)) + "\r\n";
    EXPECT_EQ(Post(packet), std::vector<std::string>{"OK"});
    TDBSafeMemIniFile stored;
    stored.SetText(Rows("SELECT global_settings FROM tb_settings WHERE id = 1").at(0));
    // Deciphering with the installation's key succeeds only if the save enciphered the password
    // again. Under the built-in key it was posted with, this call would throw.
    EXPECT_EQ(DecipherSettingsValue(stored.ReadString("EMAIL", "Password", ""), installation), "hasło");
    TAppSettingsBase::SetInstallationKey({});
}

TEST_F(CompanySettingsPackets, APacketThatDoesNotParseIsRefusedAndNothingChanges)
{
    const std::vector<std::string> before = Stored();
    const std::vector<std::string> translations = StoredTranslations();
    const std::string invalid = std::to_string(Protocol::ERROR_INVALID_REQUEST);
    // One text is no XML at all, the other is well-formed but lacks the standard part. Both must
    // be refused before anything is written, since an empty result would replace the stored
    // settings.
    for (const std::string& text :
         {std::string("not xml"), std::string("<settings><translations/></settings>")}) {
        EXPECT_EQ(FailureCode(Post(text)), invalid) << text;
    }
    // The third form of a bad request: the settings field is missing altogether.
    EXPECT_EQ(FailureCode(Extended(TExtendedAction::SetSettingsPacket)), invalid);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(StoredTranslations(), translations);
}

TEST_F(CompanySettingsPackets, OnlyAdministratorsReadOrReplaceTheCompanySettings)
{
    // Every user reads the own settings (33); 35 and 36 want an administrator.
    Sql("INSERT INTO tb_users (login, password, name, privileges, signature, active, departments, actions) "
        "VALUES ('seller', '" +
        Velmoserver::HashPassword("sellerPass1", 1000) + "', 'Seller', 2, 'SEL', 1, 2, 2)");
    const std::string seller = LogIn("seller", "sellerPass1");
    ASSERT_FALSE(seller.empty());
    const std::vector<std::string> before = Stored();
    const std::string sessionForm = ActionForm(Protocol::ActionExtended) + "&sessionid=" + seller;
    // The same session first reads its own settings successfully, so the refusals below come from
    // the missing privilege and not from a bad session.
    ReplyPacket(Request(sessionForm + ExactionField(TExtendedAction::GetUserSettingsPacket)));
    const std::string refused = std::to_string(Protocol::ERROR_NO_PRIVILEGES);
    // The save is sent with a settings field, because its absence would be answered as an invalid
    // request before the rights are looked at.
    for (const std::string& fields :
         {ExactionField(TExtendedAction::GetSettingsPacket),
          ExactionField(TExtendedAction::SetSettingsPacket) +
              "&settings=%3Csettings%3E%3Cstandard%3E%3C%2Fstandard%3E%3C%2Fsettings%3E"}) {
        EXPECT_EQ(FailureCode(Request(sessionForm + fields)), refused) << fields;
    }
    EXPECT_EQ(Stored(), before);
}

TEST_F(CompanySettingsPackets, WithoutTheSettingsRecordTheReadsAndTheCompanySaveAnswer102)
{
    Sql("DELETE FROM tb_settings");
    // The three actions look up the settings record before they use anything else of the request,
    // so they fail alike. The user's save is not in the list, as it works on the user's row alone.
    const std::vector<std::string> missing{"FAIL", "102", "Cannot retrieve settings."};
    Companysettings::TSettingsPacket packet;
    for (const TExtendedAction action :
         {TExtendedAction::GetUserSettingsPacket, TExtendedAction::GetSettingsPacket,
          TExtendedAction::SetSettingsPacket}) {
        // The field is sent with every action for simplicity of the loop. The reads ignore it,
        // while the save needs it to get as far as the record.
        EXPECT_EQ(Extended(action, "&settings=" + Velmocommons::EncodeHttpPost(PacketText(packet))), missing)
            << Protocol::Number(action);
    }
}

} // namespace

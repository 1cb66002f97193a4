// The authorisation the user works with, over the business server's certificates and the fake
// KSeF: the four states against the predicates, the numberings, what the settings keep (the tokens
// as secrets), the expiry warning, a refused revoke and the server's refusal of its configuration.
#include "KsefOperationsFixture.h"

#include "client/ksef/operations/KsefTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <gtest/gtest.h>

namespace KsefOperationsTest {
namespace {

using namespace Ksef2operations;

// Adds a complete stored authorisation to the common fixture; each test then changes the one value
// it is about.
class KsefAuthorisation : public KsefOperationsFixture
{
protected:
    // The defaults are the stored numbers for the demo environment and a NIP context, which are
    // each one higher than the client's own.
    void StoreComplete(int mode = 2, int contextType = 1)
    {
        // The spaces around both tokens are deliberate: the restore test expects them to be gone
        // from the client.
        settings.KsefStoredAccessToken = " stored-access ";
        settings.KsefStoredRefreshToken = " stored-refresh ";
        // Times count in days, so the access token has one day left and the refresh token seven.
        settings.KsefStoredAccessTokenValidity = now + 1;
        settings.KsefStoredRefreshTokenValidity = now + 7;
        settings.KsefStoredMode = mode;
        settings.KsefStoredContextType = contextType;
        settings.KsefStoredContextId = SellerNip;
    }
};

// Two independent facts make the four states: whether the client holds tokens and whether the
// settings do. Creating needs a client without tokens, restoring also needs stored ones, revoking
// needs an active client, and wiping needs either of the two.
TEST_F(KsefAuthorisation, TheFourStatesEnableTheirOperations)
{
    struct TCase
    {
        const char* state;
        bool authenticated;
        bool stored;
        bool create, restore, wipe, revoke;
    };
    const TCase cases[] = {
        {"none", false, false, true, false, false, false},
        {"stored only", false, true, true, true, true, false},
        {"active, not kept", true, false, false, false, true, true},
        {"active and kept", true, true, false, false, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.state);
        Client().AccessToken = c.authenticated ? "access" : "";
        Client().RefreshToken = c.authenticated ? "refresh" : "";
        StoreComplete();
        if (!c.stored) {
            // One missing token is enough to make the stored authorisation incomplete, so the
            // other values can stay.
            settings.KsefStoredRefreshToken.clear();
        }
        EXPECT_EQ(CanCreateNewKsef2Auth(context), c.create);
        EXPECT_EQ(CanRestoreKsef2Auth(context), c.restore);
        EXPECT_EQ(CanWipeKsef2Auth(context), c.wipe);
        EXPECT_EQ(CanRevokeKsef2Auth(context), c.revoke);
    }
}

// Each row spoils or varies a single value. Blank text counts as missing; stored modes 2 and 3 are
// accepted but 1 is not, and context type 3 is accepted but 4 is not.
TEST_F(KsefAuthorisation, AStoredAuthorisationIsCompleteOnlyWithEveryValue)
{
    struct TCase
    {
        const char* change;
        std::function<void(Companysettings::TMySettings&)> apply;
        bool complete;
    };
    const TCase cases[] = {
        {"nothing", [](auto&) {}, true},
        {"blank access token", [](auto& s) { s.KsefStoredAccessToken = "  "; }, false},
        {"blank refresh token", [](auto& s) { s.KsefStoredRefreshToken = ""; }, false},
        {"test mode", [](auto& s) { s.KsefStoredMode = 1; }, false},
        {"production", [](auto& s) { s.KsefStoredMode = 3; }, true},
        {"no context", [](auto& s) { s.KsefStoredContextId = " "; }, false},
        {"context type 4", [](auto& s) { s.KsefStoredContextType = 4; }, false},
        {"internal context", [](auto& s) { s.KsefStoredContextType = 3; }, true},
    };
    for (const TCase& c : cases) {
        // Every row starts again from the complete state, so that a change does not carry over
        // into the next.
        StoreComplete();
        c.apply(settings);
        EXPECT_EQ(HasCompleteStoredKsef2Auth(context), c.complete) << c.change;
    }
}

// The settings number modes and context types one higher than the client does: stored mode 3 with
// type 2 must arrive as 2 and 1.
TEST_F(KsefAuthorisation, RestoreConvertsTheStoredNumbering)
{
    struct TCase
    {
        int storedMode, storedType;
        int mode, type;
    };
    const TCase cases[] = {{2, 1, 1, 0}, {3, 2, 2, 1}, {2, 3, 1, 2}};
    for (const TCase& c : cases) {
        // Restoring replaces the client, so each row goes back to the first one; the check below
        // would otherwise compare with a client already replaced.
        context.Client = clients.front().get();
        StoreComplete(c.storedMode, c.storedType);
        prompts.confirmAnswers = {true};
        ASSERT_TRUE(RestoreKsef2Auth(context));
        EXPECT_NE(context.Client, clients.front().get()) << "the client was not reset";
        EXPECT_EQ(Client().Mode, c.mode);
        EXPECT_EQ(Client().ContextType, c.type);
        EXPECT_EQ(Client().AccessToken, "stored-access");
        EXPECT_EQ(Client().RefreshToken, "stored-refresh");
        EXPECT_EQ(Client().ContextIdentifier, SellerNip);
    }
    EXPECT_EQ(prompts.shown.back(), "Notify: Authentication information stored in program settings has been restored.");
    // A restore only copies values from the settings and must not contact KSeF.
    EXPECT_TRUE(fake.Requests().empty());
}

// The settings object holds the tokens in the clear, while its text form must show the field's
// name but neither token. Reading that text back has to return the refresh token, which proves
// that it was protected and not dropped.
TEST_F(KsefAuthorisation, CreatingWithStoringKeepsTheTokensOnlyProtected)
{
    Authenticate(true);

    EXPECT_EQ(settings.KsefStoredAccessToken, fake.AccessToken());
    EXPECT_EQ(settings.KsefStoredRefreshToken, fake.RefreshToken());
    EXPECT_EQ(settings.KsefStoredMode, 2);
    EXPECT_EQ(settings.KsefStoredContextType, 1);
    EXPECT_EQ(settings.KsefStoredContextId, SellerNip);
    EXPECT_DOUBLE_EQ(settings.KsefStoredRefreshTokenValidity, Client().RefreshTokenValidUntil);
    EXPECT_EQ(settingsSaves, 1);
    const std::string text = settings.AsString();
    EXPECT_NE(text.find("KsefStoredAccessToken"), std::string::npos);
    EXPECT_EQ(text.find(fake.AccessToken()), std::string::npos);
    EXPECT_EQ(text.find(fake.RefreshToken()), std::string::npos);
    Companysettings::TMySettings readBack;
    readBack.FromString(text);
    EXPECT_EQ(readBack.KsefStoredRefreshToken, fake.RefreshToken());
}

// The window must open with demo, NIP and no storing, and the closing message must give the
// refresh token's expiry, the longest the authorisation can last.
TEST_F(KsefAuthorisation, CreatingShowsTheWindowPresetAndTheValidity)
{
    prompts.newAuths.push_back({1, 0, SellerNip, false});
    prompts.passwords.push_back(KeyPassword);

    ASSERT_TRUE(CreateNewKsef2Auth(context));

    ASSERT_EQ(prompts.newAuthPresets.size(), 1u);
    EXPECT_EQ(prompts.newAuthPresets[0].Mode, 1);
    EXPECT_EQ(prompts.newAuthPresets[0].ContextType, 0);
    EXPECT_FALSE(prompts.newAuthPresets[0].StoreSession);
    // The kinds are compared as a whole list, which fixes both the order of the dialogs and that
    // no other one appears.
    EXPECT_EQ(prompts.Kinds(), (std::vector<std::string>{"NewAuth", "Password", "Notify"}));
    EXPECT_EQ(prompts.shown.back(), "Notify: An authentication to the KSeF demo environment has been successfully "
                                    "created with validity maximally until " +
                                        Velmocommons::DateTimeToSqlText(Client().RefreshTokenValidUntil) + " UTC.");
    EXPECT_TRUE(Client().IsAuthenticated());
    EXPECT_FALSE(CreateNewKsef2Auth(context)) << "a second one while authenticated";
}

// Starts from a stored production authorisation with an internal identifier. Creating one without
// storing must blank the tokens, validities and identifier, while mode and type take the new
// values 2 and 1, all in a single save.
TEST_F(KsefAuthorisation, CreatingWithoutStoringForgetsAnEarlierStoredOne)
{
    StoreComplete(3, 3);

    Authenticate(false);

    EXPECT_EQ(settings.KsefStoredAccessToken, "");
    EXPECT_EQ(settings.KsefStoredRefreshToken, "");
    EXPECT_EQ(settings.KsefStoredAccessTokenValidity, 0);
    EXPECT_EQ(settings.KsefStoredRefreshTokenValidity, 0);
    EXPECT_EQ(settings.KsefStoredMode, 2);
    EXPECT_EQ(settings.KsefStoredContextType, 1);
    EXPECT_EQ(settings.KsefStoredContextId, "");
    EXPECT_EQ(settingsSaves, 1);
}

// Covers the edge of the expiry check: a validity equal to now does not warn, and neither does 0.
// One second earlier, 1/86400 of a day, does, and the user's answer then decides whether the
// restore goes on.
TEST_F(KsefAuthorisation, OnlyAnExpiryBeforeNowWarns)
{
    struct TCase
    {
        double validity;
        std::deque<TKsefExpiryAnswer> answers;
        bool restored;
        std::vector<std::string> kinds;
    };
    const TCase cases[] = {
        {now, {}, true, {"Confirm", "Notify"}},
        {0, {}, true, {"Confirm", "Notify"}},
        {now - 1.0 / 86400, {TKsefExpiryAnswer::Restore}, true, {"Expired", "Confirm", "Notify"}},
        {now - 1, {TKsefExpiryAnswer::Cancel}, false, {"Expired"}},
    };
    for (const TCase& c : cases) {
        // The client, the shown dialogs and the settings are reset for every row, as the row
        // before may have restored an authorisation.
        context.Client = clients.front().get();
        prompts.shown.clear();
        StoreComplete();
        settings.KsefStoredRefreshTokenValidity = c.validity;
        prompts.expiries = c.answers;
        prompts.confirmAnswers = {true};
        EXPECT_EQ(RestoreKsef2Auth(context), c.restored) << c.validity;
        EXPECT_EQ(prompts.Kinds(), c.kinds) << c.validity;
    }
    // The list is cleared for each row, so this looks at the last one, which ended with the
    // warning.
    EXPECT_EQ(prompts.shown.front(), "Expired: 2");
}

// When KSeF answers the revoke with an error, the client stays authenticated and the stored token
// stays in place, so that the user can try again.
TEST_F(KsefAuthorisation, ARevokeKsefRefusesChangesNothing)
{
    Authenticate(true);
    const std::string stored = settings.KsefStoredAccessToken;
    // The refusal is scripted after Authenticate and before the revoke that meets it.
    fake.Script("DELETE /auth/sessions/current",
                {401, "{\"exception\":{\"exceptionDetailList\":[{\"exceptionCode\":21301,\"exceptionDescription\":"
                      "\"Brak autoryzacji.\"}]}}"});
    prompts.confirmAnswers = {true};

    EXPECT_FALSE(RevokeKsef2Auth(context));

    EXPECT_EQ(prompts.Kinds(), (std::vector<std::string>{"Confirm", "Exception"}));
    EXPECT_TRUE(Client().IsAuthenticated());
    EXPECT_EQ(settings.KsefStoredAccessToken, stored);
    // The one save comes from Authenticate; the refused revoke adds none.
    EXPECT_EQ(settingsSaves, 1);
}

// The parameter selects the operation: true revokes, false wipes.
class KsefAuthorisationForgotten : public KsefAuthorisation, public ::testing::WithParamInterface<bool>
{
};

// Both ways must leave neither an active nor a stored authorisation. They differ in the message
// and in that only revoking sends a request to KSeF.
TEST_P(KsefAuthorisationForgotten, RevokeAndWipeForgetEverything)
{
    const bool revoke = GetParam();
    Authenticate(true);
    prompts.confirmAnswers = {true};

    EXPECT_TRUE(revoke ? RevokeKsef2Auth(context) : WipeKsef2Auth(context));

    EXPECT_FALSE(Client().IsAuthenticated());
    EXPECT_FALSE(HasCompleteStoredKsef2Auth(context));
    // One save when the authorisation was created and stored, one when it was forgotten.
    EXPECT_EQ(settingsSaves, 2);
    EXPECT_EQ(fake.RequestsTo("DELETE /auth/sessions/current").size(), revoke ? 1u : 0u);
    EXPECT_EQ(prompts.shown.back(), revoke ? "Notify: The KSeF authentication has been successfully revoked."
                                           : "Notify: Information about the active KSeF authentication stored by the "
                                             "program had been deleted.");
}

INSTANTIATE_TEST_SUITE_P(RevokeOrWipe, KsefAuthorisationForgotten, ::testing::Bool());

// With a complete stored authorisation and no active one, the dialog offers both creating and
// restoring.
TEST_F(KsefAuthorisation, EnsureOffersWhatIsPossible)
{
    StoreComplete();
    prompts.connections = {TKsefConnectionChoice::RestoreAuth};
    prompts.confirmAnswers = {true};
    int refreshed = 0;
    context.KsefStateChanged = [&refreshed] { ++refreshed; };

    EXPECT_TRUE(EnsureKsef2Connection(context));
    // The client is authenticated by now, so this call succeeds with no further choice queued and
    // without another state change, which keeps the counter at 1.
    EXPECT_TRUE(EnsureKsef2Connection(context));

    EXPECT_EQ(prompts.shown.front(), "Connection: create restore");
    EXPECT_EQ(refreshed, 1);
}

// The configuration read from a reply the test gives.
class TReplyConfig : public TKsefServerConfigSource
{
public:
    explicit TReplyConfig(std::string reply) : FReply(std::move(reply)) {}
    // Runs the real parser over the given text, so that malformed and partial replies can be tried
    // without a server.
    bool Load(TServerSideKsefConfig& config) override { return ParseServerSideKsefConfig(FReply, config); }

private:
    std::string FReply;
};

// The preset follows the reply: mode 3 opens the window on 2, while mode 2 or an unreadable reply
// opens it on 1. The user then picks production, for which no row has a full pair: nothing at all,
// only a demo certificate, or a key that is blank.
TEST_F(KsefAuthorisation, TheWindowFollowsTheServersModeAndAMissingPairStopsTheCreate)
{
    struct TCase
    {
        std::string reply;
        int presetMode;
    };
    const TCase cases[] = {
        {"FAIL: no XML", 1},
        {"<ksefconfig><mode>3</mode><demoaccesscert>QQ==</demoaccesscert></ksefconfig>", 2},
        {"<ksefconfig><accesscert>QQ==</accesscert><accesskey> </accesskey><mode>2</mode></ksefconfig>", 1},
    };
    for (const TCase& c : cases) {
        prompts.shown.clear();
        prompts.newAuthPresets.clear();
        TReplyConfig config(c.reply);
        // A second context that differs in its configuration source and shares the fixture's
        // client, prompts, store and settings, so the checks below still see what happens.
        TKsefOperationContext replied{context.Client, context.ResetClient, prompts, runner, store,
                                      documents,      config,              settings, {}, {}, {}};
        // Production is chosen whatever the preset was, so the access pair without the demo prefix
        // is the one looked for.
        prompts.newAuths.push_back({2, 0, SellerNip, true});

        EXPECT_FALSE(CreateNewKsef2Auth(replied)) << c.reply;

        ASSERT_EQ(prompts.newAuthPresets.size(), 1u);
        EXPECT_EQ(prompts.newAuthPresets[0].Mode, c.presetMode) << c.reply;
        EXPECT_EQ(prompts.Kinds(), (std::vector<std::string>{"NewAuth", "Error"})) << c.reply;
        // The chosen environment must not reach the client when the create stops, so it is still
        // on demo.
        EXPECT_EQ(Client().Mode, static_cast<int>(Ksef2client::TKsef2Mode::Demo)) << "the environment changed";
    }
    EXPECT_TRUE(fake.Requests().empty());
    EXPECT_EQ(settingsSaves, 0);
}

// The same fixture over a server whose KSeF switch is off, so that it refuses to hand out a
// configuration.
class KsefAuthorisationUnconfigured : public KsefAuthorisation
{
protected:
    void AdjustServices(Gxserver::TGxServiceSettings& services) override { services.KsefConfigure = false; }
};

// The server's bare "not available" becomes the keys its administrator must set, in both languages.
TEST_F(KsefAuthorisationUnconfigured, TheServersRefusalReachesTheCallerBeforeAnyWindowNamingWhatIsMissing)
{
    for (const int shell : {10002, 10003}) {
        // The translation is started afresh and loaded for each language, so the expected text
        // below is looked up in the language under test.
        Velmocommons::InitGUITransl();
        ASSERT_TRUE(Velmocommons::GTL_LoadShellRes(shell)) << Velmocommons::GTL_LastLoadError();
        try {
            CreateNewKsef2Auth(context);
            ADD_FAILURE() << "no error";
        } catch (const Datacore::EDatabaseError& error) {
            // Getting here means that the refusal came through as it was, without being replaced
            // by the text for the user.
            ADD_FAILURE() << "the bare refusal " << error.Code();
        } catch (const Velmocommons::Exception& error) {
            const std::string text = error.what();
            EXPECT_EQ(text, KsefCommonsText("ErrorServerKsefNotConfigured"));
            // The setting names are the same in every language, so both texts have to contain them
            // literally.
            for (const char* key : {"kvserver.ini", "[KSEF]", "KsefConfigure=1", "KsefAccessCerFilePath",
                                    "KsefAccessKeyFilePath", "KsefDemoAccessCerFilePath", "KsefDemoAccessKeyFilePath"})
                EXPECT_NE(text.find(key), std::string::npos) << shell << ": " << key;
        }
    }
    // The configuration is fetched before the window opens, so a refusal must leave no dialog
    // behind.
    EXPECT_TRUE(prompts.shown.empty());
}

} // namespace
} // namespace KsefOperationsTest

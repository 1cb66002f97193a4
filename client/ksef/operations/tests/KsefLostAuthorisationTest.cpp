// An online send when KSeF has forgotten the tokens: a refused access token is refreshed and the
// call retried; a refused refresh token offers a new authorisation in place, and declining it
// sends and stores nothing.
#include "KsefOperationsFixture.h"

#include "client/ksef/operations/KsefInvoiceColumns.h"
#include "client/ksef/operations/KsefInvoiceOperations.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/KsefStatus.h"

#include <gtest/gtest.h>

namespace KsefOperationsTest {
namespace {

using Ksef2operations::SendKsef2InvoiceOnline;

// The prompt's kind and its full English text, as the scripted prompts record them. A change to
// the wording in the text resources has to be made here too.
constexpr const char* LostPrompt = "Confirm: KSeF no longer accepts the authentication and refreshing it failed. "
                                   "Create a new authentication now and repeat the operation?";

class KsefLostAuthorisation : public KsefOperationsFixture
{
protected:
    void SetUp() override
    {
        KsefOperationsFixture::SetUp();
        // A failed ASSERT in the base setup leaves only that function. Without this check the
        // setup would go on with a client that may still be null.
        if (HasFatalFailure()) {
            return;
        }
        // The session is stored as well, so the settings hold a refresh token whose fate the tests
        // can follow.
        Authenticate(true);
        document = SavedInvoice();
        // One yes for the preview and one for sending: the user agrees to both, and what happens
        // next depends on the tokens alone.
        prompts.previewAnswers = {true};
        prompts.sendAnswers = {true};
    }

    // Loads the invoice from the server again, so it shows what was really saved and not what the
    // operation left in the object in memory.
    std::uint32_t StoredStatus() { return Stored(document->GetId())->InvoiceData<"ksef_status">().GetValue(); }

    std::unique_ptr<Gxdataspace::TRegularInvoice> document;
};

TEST_F(KsefLostAuthorisation, ARefusedAccessTokenIsRefreshedAndTheInvoiceSent)
{
    // The refresh token still works, so the refresh needs no question. The one Confirm below is
    // not the lost authorisation prompt: it is answered no and the invoice is still sent.
    fake.RevokeAccessToken();
    prompts.confirmAnswers = {false};

    ASSERT_TRUE(SendKsef2InvoiceOnline(context, *document, false)) << ::testing::PrintToString(prompts.shown);

    EXPECT_EQ(prompts.Kinds(), (std::vector<std::string>{"Preview", "SendPrompt", "Confirm"}));
    EXPECT_EQ(fake.RequestsTo("POST /auth/token/refresh").size(), 1u);
    EXPECT_EQ(fake.Invoices().size(), 1u);
    // The client must hold the token that the fake accepts now; with the old one every later call
    // would need another refresh.
    EXPECT_EQ(Client().AccessToken, fake.AccessToken());
    EXPECT_EQ(StoredStatus(), Protocol::Code(Protocol::TKsefStatus::SentOnline));
    EXPECT_EQ(fake.Complaints(), std::vector<std::string>{});
}

TEST_F(KsefLostAuthorisation, ARefusedRefreshOffersANewAuthorisationAndYesSendsUnderIt)
{
    fake.RevokeAccessToken();
    fake.RevokeRefreshToken();
    // The yes accepts the new authorisation, the no answers the Confirm that closes the operation.
    prompts.confirmAnswers = {true, false};
    // The new session is not to be stored. The settings must then end up without a refresh token,
    // since the one kept from the setup is the refused one.
    prompts.newAuths.push_back({1, 0, SellerNip, false});
    prompts.passwords.push_back(KeyPassword);

    ASSERT_TRUE(SendKsef2InvoiceOnline(context, *document, false)) << ::testing::PrintToString(prompts.shown);

    EXPECT_EQ(prompts.Kinds(), (std::vector<std::string>{"Preview", "SendPrompt", "Confirm", "NewAuth", "Password",
                                                         "Notify", "Confirm"}));
    EXPECT_EQ(prompts.shown[2], LostPrompt);
    EXPECT_EQ(Client().RefreshToken, "refresh-2");
    EXPECT_TRUE(settings.KsefStoredRefreshToken.empty()) << "the refused authorisation stayed stored";
    ASSERT_EQ(fake.Invoices().size(), 1u);
    // Exactly one invoice upload, carrying the new access token: repeating the operation must not
    // send the invoice twice.
    const auto sends = fake.RequestsTo("POST /sessions/online/{referenceNumber}/invoices");
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].Header("Authorization"), "Bearer " + fake.AccessToken());
    EXPECT_EQ(StoredStatus(), Protocol::Code(Protocol::TKsefStatus::SentOnline));
    EXPECT_EQ(fake.Complaints(), std::vector<std::string>{});
}

TEST_F(KsefLostAuthorisation, DecliningTheNewAuthorisationSaysWhyAndSendsAndStoresNothing)
{
    // Copied before the call, because the operation works on these same settings and could clear
    // them.
    const std::string storedRefresh = settings.KsefStoredRefreshToken;
    fake.RevokeAccessToken();
    fake.RevokeRefreshToken();
    prompts.confirmAnswers = {false};

    EXPECT_FALSE(SendKsef2InvoiceOnline(context, *document, false));

    EXPECT_EQ(prompts.Kinds(), (std::vector<std::string>{"Preview", "SendPrompt", "Confirm", "Error"}));
    EXPECT_EQ(prompts.shown[2], LostPrompt);
    EXPECT_EQ(prompts.shown[3], "Error: The operation was not performed because KSeF no longer accepts the "
                                "authentication. Wipe the authentication data and create a new authentication.");
    EXPECT_TRUE(fake.Invoices().empty());
    // The invoice was first saved through the seed store and not through this one, so an empty
    // list means that the operation itself wrote nothing.
    EXPECT_TRUE(store.updates.empty());
    EXPECT_EQ(StoredStatus(), 0u);
    EXPECT_EQ(settings.KsefStoredRefreshToken, storedRefresh);
    // Declining keeps the tokens in the client and in the settings, though KSeF refuses them.
    // Wiping them is left to the user, as the error text says.
    EXPECT_TRUE(Client().IsAuthenticated());
}

} // namespace
} // namespace KsefOperationsTest

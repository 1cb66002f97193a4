/*
 * Checks what a caller gets when no connection can be made: a transport error, not a cancellation,
 * whose text opens with a Polish sentence naming the address. The test points the client at a port
 * it has just given up, then confirms that the fixture's fake server received nothing.
 */
#include "Ksef2Fixture.h"

#include "shared/restclient/RestErrors.h"
#include "testsupport/network/LocalHttpServer.h"

using namespace Ksef2client;

namespace {

using Ksef2TransportTest = TKsef2Fixture;

TEST_F(Ksef2TransportTest, AnUnreachableServerIsNamedInThePolishMessageWithTheTransportsDetail)
{
    int port = 0;
    {
        // The inner block ends this object's life before the call; only the port number is kept.
        const TestSupport::TSilentPort closedAfterwards;
        port = closedAfterwards.Port();
    }
    const std::string address = "https://127.0.0.1:" + std::to_string(port) + "/v2/";
    FClient.Settings.TestApiUrl = address;
    TAuthChallengeParams params;
    try {
        FClient.AuthChallenge(params);
        FAIL() << "a closed port answered";
    } catch (const Restclient::ECallAborted&) {
        // Handlers are tried in order, so standing first this one would also catch an aborted call
        // whose type derives from ETransportError.
        FAIL() << "reported as cancelled";
    } catch (const Restclient::ETransportError& failure) {
        // The transport's own (English) words only after the Polish sentence, as its details.
        const std::string sentence = "Nie można połączyć się z serwerem KSeF (" + address + ").\n\nSzczegóły: ";
        const std::string message = failure.what();
        ASSERT_EQ(message.rfind(sentence, 0), 0u) << message;
        EXPECT_GT(message.size(), sentence.size()) << "the transport's detail is lost";
    }
    EXPECT_TRUE(FFake.Requests().empty());
}

} // namespace

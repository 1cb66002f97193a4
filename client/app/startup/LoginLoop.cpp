/*
 * Repeats the login until it returns, passing each caught error's text to the prompt.
 */
#include "client/app/startup/LoginLoop.h"

#include "shared/foundation/application/Exceptions.h"

namespace Velmocommons {

void LoginLoop(Network::TDatabaseClient& client, Network::TLoginPrompt& prompt)
{
    for (;;) {
        // Only Exception is caught; any other type thrown ends the loop.
        try {
            client.Login(true);
            return;
        } catch (const Exception& error) {
            prompt.ShowError(error.what());
        }
    }
}

} // namespace Velmocommons

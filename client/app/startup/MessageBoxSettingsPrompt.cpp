/*
 * Forwards the exchange's retry question and warnings to message box helpers.
 */
#include "client/app/startup/MessageBoxSettingsPrompt.h"

#include "client/framework/forms/MessageBoxes.h"

namespace Velmocommons {

bool TMessageBoxSettingsPrompt::AskRetry(const std::string& message)
{
    // Any result but IDRETRY, Cancel included, gives false.
    return MsgBox(message, MB_RETRYCANCEL | MB_ICONERROR) == IDRETRY;
}

void TMessageBoxSettingsPrompt::Warn(const std::string& message)
{
    WarnMsg(message);
}

} // namespace Velmocommons

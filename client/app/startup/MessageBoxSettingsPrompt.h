#pragma once

#include "client/app/settingsexchange/SettingsExchangePrompt.h"

// The settings exchange's questions and warnings as the program's message boxes. GUI thread only.
namespace Velmocommons {

class TMessageBoxSettingsPrompt : public TSettingsExchangePrompt
{
public:
    // A Retry/Cancel box with the error icon.
    bool AskRetry(const std::string& message) override;
    void Warn(const std::string& message) override;
};

} // namespace Velmocommons

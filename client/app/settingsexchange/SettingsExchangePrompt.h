#pragma once

#include <string>

namespace Velmocommons {

// What the settings exchange asks and tells the user. The GUI gives its message boxes through it,
// tests script it; without one nothing is shown and a failed load is not tried again.
class TSettingsExchangePrompt
{
public:
    virtual ~TSettingsExchangePrompt() = default;

    // The settings could not be loaded (message says why): true to try again, false to give up.
    virtual bool AskRetry(const std::string& message) = 0;
    virtual void Warn(const std::string& message) = 0;
};

} // namespace Velmocommons

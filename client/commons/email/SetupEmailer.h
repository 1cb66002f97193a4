#pragma once

#include <string>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Clientcommons {

struct TEmailer;

// Fills the message's account, sender and options from the company's e-mail settings; the caller
// sets the recipient, subject, body and attachments. TLS is 1.2 or newer whatever the settings'
// security option says.
void SetupEmailer(TEmailer& emailer, const Companysettings::TMySettings& settings, const std::string& mailAgent);

} // namespace Clientcommons

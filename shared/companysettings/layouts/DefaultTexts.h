#pragma once

#include <string>

namespace Companysettings {

// The settings' default texts of printed documents (Polish; paragraphs separated by an empty line,
// that is two CR LF pairs).

// The one-line page footer: the printout was made with this program, and where to learn more.
std::string DefaultAdFooter();
// The fore text of reminders and of payment demands.
std::string DefaultReminderForeText();
std::string DefaultReminderAfterText();
std::string DefaultDemandForeText();
std::string DefaultDemandAfterText();
std::string DefaultInterestNoteForeText();

} // namespace Companysettings

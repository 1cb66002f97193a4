#pragma once

#include <string>
#include <string_view>
#include <vector>

// The recipients a recipient field names: "a@x.pl, b@y.pl", "a@x.pl; b@y.pl" or
// "Jan Kowalski <jan@x.pl>, \"Nowak, Anna\" <anna@y.pl>", as users type them.
namespace Mail {

struct TMailbox
{
    std::string Name; // the display name, unquoted; empty when none was given
    std::string Address;
};

// The entries between "," and ";" outside quotes and angle brackets, each with its display name and
// address; empty entries are left out.
std::vector<TMailbox> SplitRecipients(std::string_view field);

// An address of the form local-part@domain: neither part empty, neither starting or ending with a
// dot or holding two in a row, and no blank, control or character that cannot stand in a bare
// address. Letters beyond ASCII are taken (international addresses).
bool IsMailAddress(std::string_view address);

} // namespace Mail

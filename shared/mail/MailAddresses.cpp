/*
 * Cuts a typed recipient field into mailboxes and, as a separate step that SplitRecipients never
 * takes itself, tests whether an address is well formed.
 */
#include "shared/mail/MailAddresses.h"

#include "shared/mail/HeaderText.h"

namespace Mail {

namespace {

TMailbox MailboxOf(std::string_view entry)
{
    const std::size_t open = entry.rfind('<');
    const std::size_t close = entry.rfind('>');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
        return {{}, std::string(Trimmed(entry))};
    }
    return {Unquoted(entry.substr(0, open)), std::string(Trimmed(entry.substr(open + 1, close - open - 1)))};
}

bool IsDotAtom(std::string_view part)
{
    return !part.empty() && part.front() != '.' && part.back() != '.' && part.find("..") == std::string_view::npos;
}

} // namespace

std::vector<TMailbox> SplitRecipients(std::string_view field)
{
    std::vector<TMailbox> recipients;
    for (const std::string& piece : SplitOutsideQuotes(field, ",;")) {
        if (const std::string_view entry = Trimmed(piece); !entry.empty()) {
            recipients.push_back(MailboxOf(entry));
        }
    }
    return recipients;
}

bool IsMailAddress(std::string_view address)
{
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos) {
        return false;
    }
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        // The unsigned byte keeps UTF-8 letters, which would be negative as a signed char, from
        // counting as controls.
        if (byte <= ' ' || byte == 0x7F || std::string_view("<>()[],;:\"\\").find(c) != std::string_view::npos) {
            return false;
        }
    }
    return IsDotAtom(address.substr(0, at)) && IsDotAtom(address.substr(at + 1));
}

} // namespace Mail

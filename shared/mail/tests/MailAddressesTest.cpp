/*
 * Checks, from tables of cases, how a recipient field splits into mailboxes and which texts pass
 * as a single address.
 */
#include "shared/mail/MailAddresses.h"

#include <gtest/gtest.h>

namespace {

using namespace Mail;

// Writes a mailbox as [name|address], so a missing name shows as an empty left side and an empty
// list as an empty string.
std::string Listed(const std::vector<TMailbox>& mailboxes)
{
    std::string text;
    for (const TMailbox& mailbox : mailboxes) {
        text += "[" + mailbox.Name + "|" + mailbox.Address + "]";
    }
    return text;
}

TEST(MailAddresses, ARecipientFieldSplitsIntoItsRecipients)
{
    struct TCase
    {
        const char* field;
        const char* recipients;
    };
    const TCase cases[] = {
        {"a@x.pl", "[|a@x.pl]"},
        {"a@x.pl, b@y.pl", "[|a@x.pl][|b@y.pl]"},
        {"a@x.pl; b@y.pl", "[|a@x.pl][|b@y.pl]"},
        {" a@x.pl ;; , b@y.pl ; ", "[|a@x.pl][|b@y.pl]"},
        {"Jan Kowalski <jan@x.pl>, \"Nowak, Anna; Biuro\" <anna@y.pl>",
         "[Jan Kowalski|jan@x.pl][Nowak, Anna; Biuro|anna@y.pl]"},
        {"\"Cytat \\\"szef\\\"\" <szef@x.pl>", "[Cytat \"szef\"|szef@x.pl]"},
        {"Józef Żółć <józef@przykład.pl>", "[Józef Żółć|józef@przykład.pl]"},
        {"<a@x.pl,b@y.pl>", "[|a@x.pl,b@y.pl]"},
        {"", ""},
        {" , ; ", ""},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Listed(SplitRecipients(c.field)), c.recipients) << c.field;
    }
}

// Letters outside ASCII and a domain without a dot pass; a dot may not lead, trail or double on
// either side of the "@".
TEST(MailAddresses, OnlyAnAddressIsAnAddress)
{
    for (const char* address : {"a@x.pl", "jan.kowalski+faktury@biuro.firma.pl", "józef@przykład.pl", "a@localhost"}) {
        EXPECT_TRUE(IsMailAddress(address)) << address;
    }
    for (const char* address :
         {"", "nieadres", "a@", "@x.pl", "a@@x.pl", "a@b@x.pl", "a b@x.pl", "a@x.pl,b@y.pl", "a@x.pl;", ".a@x.pl",
          "a.@x.pl", "a..b@x.pl", "a@.x.pl", "a@x..pl", "a@x.pl.", "<a@x.pl>", "a\r\n@x.pl", "\"a\"@x.pl"}) {
        EXPECT_FALSE(IsMailAddress(address)) << address;
    }
}

} // namespace

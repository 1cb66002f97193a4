#include "shared/foundation/taxids/Nrb.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmocommons;

namespace {

struct TextCase
{
    const char* input;
    const char* expected;
};

} // namespace

TEST(Nrb, KeepAlphanumericsDropsEverythingButAsciiLettersAndDigits)
{
    EXPECT_EQ(KeepAlphanumerics("Ab-1 2.ż_Ł9!"), "Ab129");
    EXPECT_EQ(KeepAlphanumerics(""), "");
}

TEST(Nrb, NormalizeAccountNumberPrefixesOnlyBarePolishNumbers)
{
    const TextCase cases[] = {
        {"61 1090 1014 0000 0712 1981 2874", "PL61109010140000071219812874"},
        {"61-1090-1014-0000-0712-1981-2874", "PL61109010140000071219812874"},
        {"pl61 1090 1014 0000 0712 1981 2874", "PL61109010140000071219812874"},
        {"pl 12", "PL12"},
        // Foreign IBANs keep their own country code.
        {"DE89 3704 0044 0532 0130 00", "DE89370400440532013000"},
        {"gb29 nwbk 6016 1331 9268 19", "GB29NWBK60161331926819"},
        // Not 26 digits: not a Polish number, nothing to add.
        {"12345", "12345"},
        {"6110901014000007121981287", "6110901014000007121981287"},
        {"", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(NormalizeAccountNumber(c.input), c.expected);
    }
}

TEST(Nrb, FormatNrbGroupsPolishNumbersAndLeavesOthersUnspaced)
{
    const TextCase cases[] = {
        {"PL61 1090 1014 0000 0712 1981 2874", "61 1090 1014 0000 0712 1981 2874"},
        {"61-1090-1014-0000-0712-1981-2874", "61 1090 1014 0000 0712 1981 2874"},
        {"61109010140000071219812874", "61 1090 1014 0000 0712 1981 2874"},
        {"DE89 3704 0044 0532 0130 00", "DE89370400440532013000"},
        {"PL 1234", "1234"},
        {"", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(FormatNrb(c.input), c.expected);
    }
}

TEST(Nrb, IsValidBicSwiftMatchesTheWholeText)
{
    const struct
    {
        const char* bic;
        bool valid;
    } cases[] = {
        {"DEUTDEFF", true},
        {"DEUTDEFF500", true},
        {"BPKOPLPW", true},
        {"BPKOPLPWXXX", true},
        {"bpkoplpw", true},
        {"NWBKGB2L", true},
        {"", false},
        {"BPKO1234", false},     // country must be letters
        {"BPK0PLPW", false},     // bank code must be letters
        {"BPKOPLPWX", false},    // 9 characters
        {"BPKOPLPWXX", false},   // 10 characters
        {"BPKOPLPWXXXX", false}, // 12 characters
        {"BPKOPLP", false},
        {"BPKOPLPW-XX", false},
        {" BPKOPLPW", false},
        {"Bank BPKOPLPWXXX Warszawa", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bic);
        EXPECT_EQ(IsValidBicSwift(c.bic), c.valid);
    }
}

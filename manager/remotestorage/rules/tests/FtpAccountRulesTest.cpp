/*
 * Pins the checking, saving and presetting of an FTP account. The check returns a single result,
 * the first fault in the order session name, host, port. Saving is more lenient: it trims the
 * texts and switches off options whose own value makes them useless. Both run as parameterised
 * tests, so a new case is one more row in the list.
 */
#include "manager/remotestorage/rules/FtpAccountRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Remotefilestorage;

struct TCheckCase
{
    const char* Session;
    const char* Host;
    const char* Port;
    TFtpAccountCheck Check;
};

class FtpAccountCheckOrder : public testing::TestWithParam<TCheckCase>
{
};

// The three texts come from the row and the other fields stay at their defaults, which the check
// must not object to.
TEST_P(FtpAccountCheckOrder, StopsAtTheFirstFault)
{
    TFtpAccountInput input;
    input.SessionName = GetParam().Session;
    input.Host = GetParam().Host;
    input.Port = GetParam().Port;
    EXPECT_EQ(CheckFtpAccountInput(input), GetParam().Check);
}

// The first three rows leave later fields blank too, which proves the order. Digits at the start
// are enough, so "21a" reads as 21, while "abc" has none. "99999999999" does not fit 32 bits and
// must still count as out of range; 65535 is the highest port accepted.
INSTANTIATE_TEST_SUITE_P(FtpAccountChecks, FtpAccountCheckOrder,
                         testing::Values(TCheckCase{" ", "", "", TFtpAccountCheck::NoSessionName},
                                         TCheckCase{"s", " ", "", TFtpAccountCheck::NoHost},
                                         TCheckCase{"s", "h", "  ", TFtpAccountCheck::NoPort},
                                         TCheckCase{"s", "h", "21a", TFtpAccountCheck::Ok},
                                         TCheckCase{"s", "h", " 21", TFtpAccountCheck::Ok},
                                         TCheckCase{"s", "h", "25a", TFtpAccountCheck::Ok},
                                         TCheckCase{"s", "h", "abc", TFtpAccountCheck::PortOutOfRange},
                                         TCheckCase{"s", "h", "70000", TFtpAccountCheck::PortOutOfRange},
                                         TCheckCase{"s", "h", "99999999999",
                                                    TFtpAccountCheck::PortOutOfRange},
                                         TCheckCase{"s", "h", "65535", TFtpAccountCheck::Ok}));

// The first four fields are typed and the Saved ones are what the account must hold afterwards.
struct TSaveCase
{
    const char* NoopInterval;
    bool Noop;
    const char* DefaultDir;
    bool Auto;
    bool SavedNoop;
    const char* SavedDefaultDir;
    bool SavedAuto;
};

class FtpAccountSave : public testing::TestWithParam<TSaveCase>
{
};

TEST_P(FtpAccountSave, CorrectsWhatCannotWork)
{
    TFtpAccountInput input;
    // The blanks around the name and after the host must be gone once saved; all rows share these
    // values.
    input.SessionName = " Biuro ";
    input.Host = "ftp.example.pl ";
    input.Port = "2121";
    input.Noop = GetParam().Noop;
    input.NoopInterval = GetParam().NoopInterval;
    input.DefaultDir = GetParam().DefaultDir;
    input.AutoUseDefaultDir = GetParam().Auto;
    TFtpAccount account;
    SaveInputToAccount(input, account);
    EXPECT_EQ(account.SessionName, "Biuro");
    EXPECT_EQ(account.Host, "ftp.example.pl");
    EXPECT_EQ(account.Port, 2121);
    EXPECT_EQ(account.Noop, GetParam().SavedNoop);
    EXPECT_EQ(account.DefaultDir, GetParam().SavedDefaultDir);
    EXPECT_EQ(account.AutoUseDefaultDir, GetParam().SavedAuto);
}

// Noop survives only with an interval above zero, so "0", an empty text and "abc" switch it off. A
// default directory of blanks is trimmed to nothing and takes the automatic use with it, while "
// backups/daily " keeps it. The last row has a usable interval but Noop off, and saving does not
// turn it on.
INSTANTIATE_TEST_SUITE_P(FtpAccountSaves, FtpAccountSave,
                         testing::Values(TSaveCase{"0", true, "", false, false, "", false},
                                         TSaveCase{"", true, "", false, false, "", false},
                                         TSaveCase{"abc", true, "", false, false, "", false},
                                         TSaveCase{"30", true, "", false, true, "", false},
                                         TSaveCase{"30", true, "   ", true, true, "", false},
                                         TSaveCase{"30", false, " backups/daily ", true, false,
                                                   "backups/daily", true}));

TEST(FtpAccountPresets, TheImplicitModeTakesItsPortTheExplicitKeepsTheTypedOne)
{
    EXPECT_EQ(PortAfterTlsChoice(ftmImplicit, "21"), "990");
    // Choosing the explicit mode does not undo the implicit preset, so "990" stays until it is
    // changed by hand.
    EXPECT_EQ(PortAfterTlsChoice(ftmExplicit, "990"), "990");
    EXPECT_EQ(PortAfterTlsChoice(ftmExplicit, "2121"), "2121");
    TFtpAccount account;
    // The implicit mode is combined with a port other than its preset to show that loading leaves
    // the stored port alone.
    account.TLSMode = ftmImplicit;
    account.Port = 2121;
    EXPECT_EQ(InputFromAccount(account).Port, "2121") << "loading never changes the port";
    account.SessionName = "Biuro";
    account.Host = "ftp.example.pl";
    EXPECT_EQ(FtpAccountCaption(account), "Biuro <ftp.example.pl:2121>");
}

} // namespace

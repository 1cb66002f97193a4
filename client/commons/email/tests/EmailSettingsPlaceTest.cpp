// Where the send window's settings button edits the e-mail settings, by table of privileges and
// scopes: the e-mail bit makes them the user's own, else an administrator edits the company's.
#include "client/commons/email/EmailSettingsPlace.h"

#include <gtest/gtest.h>

namespace EmailSettingsPlaceTest {

using Clientcommons::TEmailSettingsPlace;

TEST(EmailSettingsPlace, TheEmailBitMakesThemPersonalElseOnlyAnAdministratorEditsTheCompanys)
{
    const struct
    {
        std::int32_t Privileges, Scope;
        TEmailSettingsPlace Place;
    } cases[] = {
        {0, 0x400, TEmailSettingsPlace::Personal},       {1, 0x400 | 0x200, TEmailSettingsPlace::Personal},
        {1, 0, TEmailSettingsPlace::Company},            {1, 0x200, TEmailSettingsPlace::Company},
        {0, 0x200, TEmailSettingsPlace::Refused},        {0, 0, TEmailSettingsPlace::Refused},
        {2, 0x1 | 0x800, TEmailSettingsPlace::Refused},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Clientcommons::EmailSettingsPlaceOf(c.Privileges, c.Scope), c.Place)
            << c.Privileges << " " << c.Scope;
    }
}

} // namespace EmailSettingsPlaceTest

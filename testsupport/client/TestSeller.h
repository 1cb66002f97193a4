#pragma once

// The company the client's tests issue their documents as.
#include "shared/companysettings/MySettings.h"

namespace ClientTest {

inline void UseTestSeller(Companysettings::TMySettings& settings)
{
    settings.SellerName = "Orvanta Handel sp. z o.o.";
    settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
    settings.SellerNIP = "1234563218";
}

} // namespace ClientTest

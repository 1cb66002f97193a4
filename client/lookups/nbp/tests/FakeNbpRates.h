#pragma once

#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "testsupport/registers/FakeHttpServer.h"

#include <cstdint>
#include <string>
#include <string_view>

// What the NBP window tests share: the forint's id in the currencies' cache and a fake NBP that
// knows one forint rate of 1 April 2024.
namespace NbpTesting {

// The forint's id once the currencies' cache is read again from the server; 0 when it holds none.
inline std::uint32_t ReloadedForintId()
{
    Gxdataspace::ReloadCurrencies();
    for (int i = 0; i < static_cast<int>(Gxdataspace::Currencies().GetItemCount()); ++i) {
        if (Gxdataspace::Currencies().GetItem(i)->Prop<"iso">().GetValue() == "HUF") {
            return Gxdataspace::Currencies().GetItem(i)->GetId();
        }
    }
    return 0;
}

// The fake NBP's answer: RATE for the forint's table A rate of 1 April 2024, NBP's own 404 for any
// other path.
inline void AnswerForintRate(const httplib::Request& request, httplib::Response& response, const std::string& rate)
{
    if (request.path == "/api/exchangerates/rates/a/huf/2024-04-01/") {
        response.set_content(rate, "application/json");
    } else {
        response.status = 404;
        response.set_content("404 NotFound - Not Found - Brak danych", "text/plain");
    }
}

} // namespace NbpTesting

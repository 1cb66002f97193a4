#pragma once

#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/vatentities/VatRegisterReport.h"

#include <cstdint>
#include <string>
#include <string_view>

// The VAT payer register search without Qt: the digits it sends, the request (extended action 67),
// the server's JSON answer and the entity the reports show. Texts are UTF-8.
namespace Clientlookups {

// 1 NIP, 2 REGON, 3 bank account.
enum TVatSearchType : std::int32_t { vstNip = 1, vstRegon = 2, vstBankAccount = 3 };

// The digits of a typed value ("PL 123-456-78-90" gives "1234567890").
std::string VatRegisterDigits(std::string_view text);
// A value of digits alone goes as it is; any other is offered to be filtered.
bool IsTidyVatRegisterValue(std::string_view text);

struct TVatRegisterRequestInput
{
    std::int32_t searchType = vstNip;
    std::string nip;
    std::string regon;
    std::string bankAccount;
    Velmocommons::TDateTime reportingDate = 0;
};
// All three values go whatever the type, as digits.
Datacore::TRequest VatRegisterRequest(const TVatRegisterRequestInput& input);

// The answer's JSON into report, which it replaces whole (the entity list too).
// Datacore::EInvalidResponse for a content that is no JSON object or has no "entities" array.
void ReadVatRegisterContent(std::string_view content, Vatentities::TVatRegisterReport& report);

// Marks exactly the entity at index (none for an index outside the list).
void SelectEntity(Vatentities::TVatRegisterReport& report, int index);

// The address the entity list shows: the working address, or the residence address when the working
// one is blank.
std::string ListedAddress(const Vatentities::TVatRegisterEntity& entity);

} // namespace Clientlookups

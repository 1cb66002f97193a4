#pragma once

// The taxpayer a JPK file names is the company's seller of the settings: the JPK_V7 file takes its
// name, NIP and e-mail as they stand, the JPK_FA window offers them, the postal address read from
// the seller's address and the territorial division from the seller's data fields for every field
// it has not stored yet (LoadJpkFaSettings). A JPK_V7
// file is made only for a valid Polish NIP and an e-mail its structure takes. Any thread; no failures.

#include "client/jpk/rules/JpkFaParameters.h"

#include <string>
#include <string_view>

namespace Companysettings {
class TMySettings;
}

namespace Clientjpk {

// What Podmiot1 of a JPK_V7 file says of the taxpayer.
struct TJpkV7Taxpayer
{
    std::string Nip, FullName, Email;

    bool operator==(const TJpkV7Taxpayer&) const = default;
};

// The ASCII letters and digits of a NIP, a leading PL (any case) dropped.
std::string TaxpayerNip(std::string_view typed);
// Ten digits with the NIP's check digit.
bool IsValidTaxpayerNip(std::string_view nip);

TJpkV7Taxpayer JpkV7TaxpayerOf(const Companysettings::TMySettings& settings);
// An e-mail as Podmiot1 takes it: a token of 3 to 255 characters with a character either side of
// an '@'.
bool IsValidTaxpayerEmail(std::string_view email);

// Why a JPK_V7 run makes no file for the seller's NIP or e-mail, in the active language (Polish
// without a shell).
std::string InvalidSellerNipText(std::string_view nip);
std::string InvalidSellerEmailText(std::string_view email);

// The seller as the JPK_FA taxpayer page holds it: name, NIP, REGON, from an address written as
// "street house[/flat], postal-code city" (on one line or two) its street, house, flat, postal
// code and city, and the voivodship, county and commune from the seller's data fields of those
// names ("Województwo", "Powiat", "Gmina", any letter case, a colon after the name or not); what
// neither shows stays empty.
TJpkTaxpayer JpkFaTaxpayerOfSeller(const Companysettings::TMySettings& settings);

} // namespace Clientjpk

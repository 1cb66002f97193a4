/*
 * Reads a taxpayer out of the company settings and checks the NIP and e-mail that a JPK_V7 file
 * needs. Free text is first cleaned and then matched: the address is cut into parts and searched
 * for a postal code, the custom fields are compared by name, and the NIP is stripped to letters
 * and digits. Whatever is not recognised leaves its field empty. The validity checks expect the
 * cleaned form, so a NIP goes through TaxpayerNip before IsValidTaxpayerNip.
 */
#include "client/jpk/rules/JpkTaxpayerOfSeller.h"

#include "client/jpk/rules/JpkTexts.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/text/Utf8.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/ShellText.h"

#include <regex>
#include <vector>

namespace Clientjpk {

namespace {

// The address's parts between line breaks and commas, trimmed, the empty ones left out.
std::vector<std::string> AddressParts(const std::string& address)
{
    std::vector<std::string> parts;
    std::string part;
    const auto keep = [&] {
        if (std::string trimmed = TrimmedText(part); !trimmed.empty())
            parts.push_back(std::move(trimmed));
        part.clear();
    };
    for (const char c : address) {
        if (c == '\n' || c == '\r' || c == ',')
            keep();
        else
            part += c;
    }
    // The last part has no separator after it and would be lost without this call. The empty part
    // between CR and LF is dropped by the same lambda.
    keep();
    return parts;
}

// The first part that starts with a postal code settles the address; the street is looked for only
// in the part just before it. "ul. Długa 5/2, 00-001 Warszawa" gives street Długa, house 5, flat
// 2. Without a postal code nothing is filled in.
void ReadAddress(const std::string& address, TJpkTaxpayer& taxpayer)
{
    static const std::regex postal(R"(^(\d{2}-\d{3})\s*(.*)$)");
    // A leading "ul." is dropped, other prefixes such as "Al." stay in the street. The house is
    // digits with at most one letter, and the flat is what follows a slash.
    static const std::regex street(R"(^(?:ul\.?\s+)?(.*\S)\s+(\d+[A-Za-z]?)(?:\s*/\s*(\S+))?$)", std::regex::icase);
    const std::vector<std::string> parts = AddressParts(address);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::smatch found;
        if (!std::regex_match(parts[i], found, postal))
            continue;
        // Copied out before the street match below reuses found.
        taxpayer.Zip = found[1];
        taxpayer.City = found[2];
        if (i > 0 && std::regex_match(parts[i - 1], found, street)) {
            taxpayer.Street = found[1];
            taxpayer.House = found[2];
            taxpayer.Flat = found[3];
        }
        return;
    }
}

// The seller's data fields that keep the company's place in the territorial division, by the
// names they are given ("Województwo:", "powiat" and the like).
void ReadDivisionFields(const Companysettings::TCustomFieldTemplates& fields, TJpkTaxpayer& taxpayer)
{
    // The keys are in capitals because the field names are upper-cased before the comparison.
    const std::pair<std::string_view, std::string TJpkTaxpayer::*> named[] = {
        {"WOJEWÓDZTWO", &TJpkTaxpayer::Voivodship},
        {"POWIAT", &TJpkTaxpayer::County},
        {"GMINA", &TJpkTaxpayer::Commune},
    };
    for (int i = 0; i < fields.GetItemCount(); ++i) {
        const Companysettings::TCustomFieldTemplate& field = *fields.GetItems(i);
        std::string name = TrimmedText(field.Name);
        // Trimmed again once the colon is gone, so "gmina :" also ends as "gmina".
        if (!name.empty() && name.back() == ':')
            name = TrimmedText(name.substr(0, name.size() - 1));
        for (const auto& [key, member] : named)
            if (Velmocommons::AnsiUpperText(name) == key && (taxpayer.*member).empty())
                taxpayer.*member = TrimmedText(field.Value);
    }
}

std::string SellerRefusalText(std::string_view key, std::string_view polish, std::string_view value)
{
    // The Polish text stands in when the shell has none under the key.
    const std::string text = Velmocommons::GTL_FindText("JPKV7GUI", key).value_or(std::string(polish));
    const std::string args[] = {std::string(value)};
    return Velmocommons::FillShellArguments(text, args);
}

} // namespace

std::string TaxpayerNip(std::string_view typed)
{
    std::string nip = LettersAndDigits(typed);
    // "PL 526-104-08-28" has become "PL5261040828" here and loses two characters. Another
    // country's prefix stays, and IsValidTaxpayerNip then rejects the number.
    if (nip.size() >= 2 && (nip[0] == 'P' || nip[0] == 'p') && (nip[1] == 'L' || nip[1] == 'l'))
        nip.erase(0, 2);
    return nip;
}

bool IsValidTaxpayerNip(std::string_view nip)
{
    // Comparing the text with its own digits rules out letters before the check digit is looked
    // at.
    return nip.size() == 10 && DigitsOnly(nip) == nip && Velmocommons::IsValidNip(nip);
}

TJpkV7Taxpayer JpkV7TaxpayerOf(const Companysettings::TMySettings& settings)
{
    return {TaxpayerNip(settings.SellerNIP), TrimmedText(settings.SellerName), TrimmedText(settings.SellerEmail)};
}

bool IsValidTaxpayerEmail(std::string_view email)
{
    // The structure reads the value as a token: blanks collapsed to one space, none at either end.
    std::string token;
    for (const char c : email) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (!blank)
            token += c;
        else if (!token.empty() && token.back() != ' ')
            token += ' ';
    }
    if (!token.empty() && token.back() == ' ')
        token.pop_back();
    const std::size_t length = Velmocommons::Utf8Length(token);
    // The search starts at the second character, so a leading '@' is not accepted as the
    // separator; the last condition refuses "ab@", which has nothing after it.
    const std::size_t at = token.find('@', 1);
    return length >= 3 && length <= 255 && at != std::string::npos && at + 1 < token.size();
}

std::string InvalidSellerNipText(std::string_view nip)
{
    return SellerRefusalText("InvalidSellerNip",
                             "NIP sprzedawcy w ustawieniach firmy (\"%s\") nie jest prawidłowym numerem NIP. Plik "
                             "JPK-V7 nie został utworzony: popraw dane sprzedawcy w ustawieniach.",
                             nip);
}

std::string InvalidSellerEmailText(std::string_view email)
{
    return SellerRefusalText("InvalidSellerEmail",
                             "Adres e-mail sprzedawcy w ustawieniach firmy (\"%s\") nie jest prawidłowym adresem "
                             "e-mail. Plik JPK-V7 nie został utworzony: popraw dane sprzedawcy w ustawieniach.",
                             email);
}

TJpkTaxpayer JpkFaTaxpayerOfSeller(const Companysettings::TMySettings& settings)
{
    TJpkTaxpayer seller;
    seller.FullName = TrimmedText(settings.SellerName);
    seller.Nip = TaxpayerNip(settings.SellerNIP);
    seller.Regon = DigitsOnly(settings.SellerREGON);
    ReadAddress(settings.SellerAddress, seller);
    ReadDivisionFields(settings.SellerCustomFields(), seller);
    return seller;
}

} // namespace Clientjpk

/*
 * Turns the values of the parameters window into the codes a selection takes and carries the
 * taxpayer to and from the settings. One table pairs each taxpayer member with its setting, and
 * cleaning, loading and saving all loop over it. The check on Next and the save both go through
 * CleanedTaxpayer, so what was checked is what gets stored. The two Choose functions keep format
 * and scope compatible, each by moving the other value.
 */
#include "client/jpk/rules/JpkFaParameters.h"

#include "client/jpk/rules/JpkTaxpayerOfSeller.h"
#include "client/jpk/rules/JpkTexts.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientjpk {

using Protocol::TDocumentKind;

namespace {

// A kind with code 3 gives 8. Codes must stay below 32, the width of the set.
std::uint32_t Bit(TDocumentKind kind) { return 1u << Protocol::Code(kind); }

// The taxpayer's fields and their settings, in the order they are stored.
struct TTaxpayerField
{
    std::string TJpkTaxpayer::*Field;
    std::string Companysettings::TMySettings::*Setting;
};

using S = Companysettings::TMySettings;
using T = TJpkTaxpayer;
// A member added to TJpkTaxpayer needs a row here, or it is neither trimmed, loaded nor saved.
constexpr TTaxpayerField TaxpayerFields[] = {
    {&T::FullName, &S::JpkFaFullName}, {&T::Nip, &S::JpkFaNIP},         {&T::Regon, &S::JpkFaREGON},
    {&T::Voivodship, &S::JpkFaVoivodship}, {&T::County, &S::JpkFaCounty}, {&T::Commune, &S::JpkFaCommune},
    {&T::Street, &S::JpkFaStreet},     {&T::House, &S::JpkFaHouse},     {&T::Flat, &S::JpkFaFlat},
    {&T::City, &S::JpkFaCity},         {&T::Zip, &S::JpkFaZip},         {&T::Post, &S::JpkFaPost},
};

} // namespace

TJpkFaParameters InitialJpkFaParameters(Velmocommons::TDateTime today)
{
    TJpkFaParameters parameters;
    parameters.BeginDate = Velmocommons::StartOfMonth(today);
    parameters.EndDate = Velmocommons::EndOfMonth(today);
    return parameters;
}

void ResetJpkFaParametersOnShow(TJpkFaParameters& parameters)
{
    // Format and scope are assigned directly, without the coupling, because index 3 allows every
    // currency.
    parameters.FormatIndex = 3;
    parameters.Scope = TCurrencyScope::AnyCurrency;
    if (parameters.CurrencyId == 0) {
        parameters.CurrencyId = JpkPlnCurrencyId;
        parameters.CurrencyCode = "PLN";
    }
}

std::uint32_t JpkFaDocumentKinds(const TJpkFaParameters& parameters)
{
    return (parameters.Vat ? Bit(TDocumentKind::Vat) : 0) | (parameters.VatMp ? Bit(TDocumentKind::VatMp) : 0) |
           (parameters.Correction ? Bit(TDocumentKind::CorrectingInvoice) : 0) |
           (parameters.Margin ? Bit(TDocumentKind::Margin) : 0);
}

// 1 becomes 2 and 2 becomes 3; 0 and any other index, such as -1 for no selection, give 1.
int JpkDateType(int dateTypeIndex) { return dateTypeIndex == 1 || dateTypeIndex == 2 ? dateTypeIndex + 1 : 1; }

int JpkFaFormat(const TJpkFaParameters& parameters)
{
    // An index outside 0 to 2, -1 included, counts as 3.
    return parameters.FormatIndex >= 0 && parameters.FormatIndex <= 2 ? parameters.FormatIndex : 3;
}

bool JpkFaPlnOnly(const TJpkFaParameters& parameters) { return parameters.Scope == TCurrencyScope::PlnOnly; }

std::uint32_t JpkFaCurrencyId(const TJpkFaParameters& parameters)
{
    switch (parameters.Scope) {
    case TCurrencyScope::PlnOnly:
        return JpkPlnCurrencyId;
    case TCurrencyScope::OneCurrency:
        // A 0 here would read as all currencies; showing the window and loading the settings both
        // replace it with PLN.
        return parameters.CurrencyId;
    case TCurrencyScope::AnyCurrency:
        break;
    }
    return 0;
}

TJpkTaxpayer CleanedTaxpayer(const TJpkTaxpayer& typed)
{
    TJpkTaxpayer cleaned;
    for (const auto& field : TaxpayerFields)
        cleaned.*field.Field = TrimmedText(typed.*field.Field);
    // These two must follow the loop, which would otherwise overwrite them with merely trimmed
    // text.
    cleaned.Nip = TaxpayerNip(typed.Nip);
    cleaned.Regon = DigitsOnly(typed.Regon);
    return cleaned;
}

std::optional<TJpkFaRefusal> CheckJpkFaNext(const TJpkFaParameters& parameters)
{
    if (JpkFaDocumentKinds(parameters) == 0)
        return TJpkFaRefusal{"ErrorNoDocumentTypes", TJpkFaPage::General, TJpkFaFocus::Vat};
    // Equal dates pass: a period of one day is allowed.
    if (parameters.BeginDate > parameters.EndDate)
        return TJpkFaRefusal{"ErrorInconsistentDates", TJpkFaPage::General, TJpkFaFocus::BeginDate};
    // Checked as cleaned, so a field of blanks counts as empty. REGON, street, flat and post may
    // stay empty.
    const TJpkTaxpayer taxpayer = CleanedTaxpayer(parameters.Taxpayer);
    for (const std::string* mandatory : {&taxpayer.FullName, &taxpayer.Nip, &taxpayer.Voivodship, &taxpayer.County,
                                         &taxpayer.Commune, &taxpayer.House, &taxpayer.City, &taxpayer.Zip})
        if (mandatory->empty())
            return TJpkFaRefusal{"ErrorCompanyFielsEmpty", TJpkFaPage::Company, TJpkFaFocus::None};
    // Comes after the check for empty fields, so an empty NIP gets that message and only a filled
    // one is called invalid.
    if (!IsValidTaxpayerNip(taxpayer.Nip))
        return TJpkFaRefusal{"ErrorInvalidNip", TJpkFaPage::Company, TJpkFaFocus::Nip};
    return std::nullopt;
}

bool AnyCurrencyAllowed(int formatIndex) { return formatIndex == 2 || formatIndex == 3; }

bool CurrencyChoiceEnabled(TCurrencyScope scope) { return scope == TCurrencyScope::OneCurrency; }

void ChooseJpkFaFormat(TJpkFaParameters& parameters, int formatIndex)
{
    parameters.FormatIndex = formatIndex;
    // With all currencies in scope, index 1 moves the scope to PLN only and index 2 leaves it. The
    // other scopes go with every format.
    if (parameters.Scope == TCurrencyScope::AnyCurrency && !AnyCurrencyAllowed(JpkFaFormat(parameters)))
        parameters.Scope = TCurrencyScope::PlnOnly;
}

void ChooseCurrencyScope(TJpkFaParameters& parameters, TCurrencyScope scope)
{
    parameters.Scope = scope;
    // Index 2 already allows all currencies and stays; only 0 and 1 move to 3.
    if (scope == TCurrencyScope::AnyCurrency && !AnyCurrencyAllowed(JpkFaFormat(parameters)))
        parameters.FormatIndex = 3;
}

void LoadJpkFaSettings(TJpkFaParameters& parameters, const Companysettings::TMySettings& settings)
{
    if (parameters.CurrencyId == 0) {
        parameters.CurrencyId = JpkPlnCurrencyId;
        parameters.CurrencyCode = "PLN";
    }
    parameters.TaxOfficeCode = settings.JpkFaTaxOffice;
    const TJpkTaxpayer seller = JpkFaTaxpayerOfSeller(settings);
    for (const auto& field : TaxpayerFields) {
        const std::string& stored = settings.*field.Setting;
        // Decided field by field, so stored and seller's values can mix; a field saved empty shows
        // the seller's again at the next load.
        parameters.Taxpayer.*field.Field = stored.empty() ? seller.*field.Field : stored;
    }
}

void SaveJpkFaSettings(const TJpkFaParameters& parameters, Companysettings::TMySettings& settings)
{
    settings.JpkFaTaxOffice = parameters.TaxOfficeCode;
    const TJpkTaxpayer cleaned = CleanedTaxpayer(parameters.Taxpayer);
    for (const auto& field : TaxpayerFields)
        settings.*field.Setting = cleaned.*field.Field;
}

} // namespace Clientjpk

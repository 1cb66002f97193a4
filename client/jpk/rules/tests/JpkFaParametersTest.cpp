// The JPK_FA parameters: the checks on Next in their order with the page and focus each leaves, the
// coupling of format and currency scope, the taxpayer's round trip through the settings, and the
// seller's data wherever the settings hold no taxpayer's yet.
#include "client/jpk/rules/JpkFaParameters.h"
#include "client/jpk/rules/JpkTaxpayerOfSeller.h"

#include "shared/companysettings/MySettings.h"

#include <gtest/gtest.h>

#include <functional>

namespace JpkFaParametersTest {

using namespace Clientjpk;

// Dereferences the result unchecked, so the arguments must form a real date.
Velmocommons::TDateTime Day(int year, int month, int day) { return *Velmocommons::TryEncodeDate(year, month, day); }

// The baseline that passes the check on Next; a case spoils or varies one thing in it.
TJpkFaParameters Complete()
{
    TJpkFaParameters parameters = InitialJpkFaParameters(Day(2026, 3, 17));
    // Filled by position: name, NIP, REGON, voivodship, county, commune, street, house, flat,
    // city, postal code. REGON, street and flat are empty and the post is left out, so the
    // baseline also shows that these are optional.
    parameters.Taxpayer = {"Sklep Łąka", "526-104-08-28", "", "mazowieckie", "Warszawa", "Warszawa", "",
                           "12",          "",              "Warszawa",       "00-950"};
    return parameters;
}

TEST(JpkFaParameters, StartsWithTheMonthOfCreation)
{
    // Half a day is added to make it noon: the time of day must not leak into the first and last
    // day of the month.
    const TJpkFaParameters parameters = InitialJpkFaParameters(Day(2026, 2, 14) + 0.5);
    EXPECT_EQ(parameters.BeginDate, Day(2026, 2, 1));
    EXPECT_EQ(parameters.EndDate, Day(2026, 2, 28));
    // Written as bare bits, so a change in the default kinds or in their positions makes this
    // fail.
    EXPECT_EQ(JpkFaDocumentKinds(parameters), (1u << 1) | (1u << 2) | (1u << 5) | (1u << 9));
}

TEST(JpkFaParameters, NextChecksInOrderLeavingItsPageAndFocus)
{
    struct TCase
    {
        const char* What;
        // Applied to a complete set of parameters just before the check.
        std::function<void(TJpkFaParameters&)> Change;
        // Empty when the window may close.
        std::optional<TJpkFaRefusal> Expected;
    };
    // Clears the four kinds together, so that a case can tick back the one it needs.
    const auto noKinds = [](TJpkFaParameters& p) { p.Vat = p.VatMp = p.Correction = p.Margin = false; };
    const TJpkFaRefusal kinds{"ErrorNoDocumentTypes", TJpkFaPage::General, TJpkFaFocus::Vat};
    const TJpkFaRefusal dates{"ErrorInconsistentDates", TJpkFaPage::General, TJpkFaFocus::BeginDate};
    // One refusal covers whichever company field is missing, so it names the page but no field to
    // focus.
    const TJpkFaRefusal company{"ErrorCompanyFielsEmpty", TJpkFaPage::Company, TJpkFaFocus::None};
    // A NIP that is present but wrong gets its own refusal and focus. For 526104082 the weighted
    // sum is 162, and 162 modulo 11 is 8, so 5261040828 passes and the same number ending in 9
    // does not.
    const TJpkFaRefusal nip{"ErrorInvalidNip", TJpkFaPage::Company, TJpkFaFocus::Nip};
    const TCase cases[] = {
        {"complete", [](TJpkFaParameters&) {}, std::nullopt},
        {"no kind, dates reversed, no name: the kinds first",
         [&](TJpkFaParameters& p) {
             // Three checks would fail here; the kinds must be the one reported.
             noKinds(p);
             std::swap(p.BeginDate, p.EndDate);
             p.Taxpayer.FullName.clear();
         },
         kinds},
        {"dates reversed and no name: the dates",
         [](TJpkFaParameters& p) {
             // With the kinds in order, the reversed dates must be reported before the empty name.
             std::swap(p.BeginDate, p.EndDate);
             p.Taxpayer.FullName.clear();
         },
         dates},
        {"one day", [](TJpkFaParameters& p) { p.EndDate = p.BeginDate; }, std::nullopt},
        {"margin only", [&](TJpkFaParameters& p) { noKinds(p); p.Margin = true; }, std::nullopt},
        {"name of blanks", [](TJpkFaParameters& p) { p.Taxpayer.FullName = " \t "; }, company},
        {"NIP of dashes", [](TJpkFaParameters& p) { p.Taxpayer.Nip = "---"; }, company},
        {"no voivodship", [](TJpkFaParameters& p) { p.Taxpayer.Voivodship.clear(); }, company},
        {"no county", [](TJpkFaParameters& p) { p.Taxpayer.County.clear(); }, company},
        {"no commune", [](TJpkFaParameters& p) { p.Taxpayer.Commune.clear(); }, company},
        {"no house", [](TJpkFaParameters& p) { p.Taxpayer.House = " "; }, company},
        {"no city", [](TJpkFaParameters& p) { p.Taxpayer.City.clear(); }, company},
        {"no zip", [](TJpkFaParameters& p) { p.Taxpayer.Zip.clear(); }, company},
        {"REGON, street, flat and post may stay empty",
         [](TJpkFaParameters& p) { p.Taxpayer.Regon = p.Taxpayer.Street = p.Taxpayer.Flat = p.Taxpayer.Post = ""; },
         std::nullopt},
        {"no tax office is not checked here", [](TJpkFaParameters& p) { p.TaxOfficeCode.clear(); }, std::nullopt},
        // The NIP's check digit: 6, 5, 7, 2, 3, 4, 5, 6, 7 times the first nine digits, modulo 11.
        {"the placeholder NIP, whose check digit would be 10", [](TJpkFaParameters& p) { p.Taxpayer.Nip = "1234567890"; },
         nip},
        {"a wrong check digit", [](TJpkFaParameters& p) { p.Taxpayer.Nip = "526-104-08-29"; }, nip},
        {"nine digits", [](TJpkFaParameters& p) { p.Taxpayer.Nip = "526104082"; }, nip},
        {"another member state's number", [](TJpkFaParameters& p) { p.Taxpayer.Nip = "DE123456789"; }, nip},
        {"a Polish prefix is no part of the NIP", [](TJpkFaParameters& p) { p.Taxpayer.Nip = "pl 5261040828"; },
         std::nullopt},
        {"a missing field before a bad NIP", [](TJpkFaParameters& p) {
             // Both company checks would fail: this NIP's weighted sum is 230, which leaves 10
             // modulo 11, and no single digit can match that. The missing postal code has to win.
             p.Taxpayer.Nip = "1234567890";
             p.Taxpayer.Zip.clear();
         },
         company},
    };
    for (const TCase& c : cases) {
        // Built anew for each case, so no change carries over into the next.
        TJpkFaParameters parameters = Complete();
        c.Change(parameters);
        EXPECT_EQ(CheckJpkFaNext(parameters), c.Expected) << c.What;
    }
}

// Each row sets a scope and a format, makes one choice and states both values afterwards, so it
// also proves what must not move.
TEST(JpkFaParameters, FormatAndCurrencyScopeStayInStep)
{
    struct TCase
    {
        TCurrencyScope Scope;
        // A zero-based index: 0 stands for the format the row comments call (1), and 3 for (4).
        int Format;
        bool ChooseFormat;
        // Holds a format index or a scope as a number, depending on ChooseFormat.
        int Chosen;
        TCurrencyScope ScopeAfter;
        int FormatAfter;
    };
    using S = TCurrencyScope;
    // In the row that starts from PlnOnly and index 2, choosing all currencies keeps the format,
    // because index 2 already allows them; from index 1 the format has to move to 3.
    const TCase cases[] = {
        // Formats (1) and (2) move all-currencies to PLN only; (3) keeps PLN only.
        {S::AnyCurrency, 3, true, 1, S::PlnOnly, 1},
        {S::AnyCurrency, 3, true, 0, S::PlnOnly, 0},
        {S::AnyCurrency, 3, true, 2, S::AnyCurrency, 2},
        {S::PlnOnly, 1, true, 2, S::PlnOnly, 2},
        {S::OneCurrency, 3, true, 1, S::OneCurrency, 1},
        // All currencies chosen under (1) or (2) moves the format to (4).
        {S::PlnOnly, 1, false, static_cast<int>(S::AnyCurrency), S::AnyCurrency, 3},
        {S::PlnOnly, 2, false, static_cast<int>(S::AnyCurrency), S::AnyCurrency, 2},
        {S::PlnOnly, 0, false, static_cast<int>(S::OneCurrency), S::OneCurrency, 0},
    };
    for (const TCase& c : cases) {
        TJpkFaParameters parameters = Complete();
        parameters.Scope = c.Scope;
        parameters.FormatIndex = c.Format;
        if (c.ChooseFormat)
            ChooseJpkFaFormat(parameters, c.Chosen);
        else
            ChooseCurrencyScope(parameters, static_cast<S>(c.Chosen));
        // The streamed format and choice identify the failing row.
        EXPECT_EQ(parameters.Scope, c.ScopeAfter) << c.Format << " " << c.Chosen;
        EXPECT_EQ(parameters.FormatIndex, c.FormatAfter) << c.Format << " " << c.Chosen;
    }
    EXPECT_FALSE(AnyCurrencyAllowed(0));
    // Indexes 1 and 2 are the two sides of the limit for all currencies.
    EXPECT_FALSE(AnyCurrencyAllowed(1));
    EXPECT_TRUE(AnyCurrencyAllowed(2));
    EXPECT_TRUE(AnyCurrencyAllowed(3));
    EXPECT_TRUE(CurrencyChoiceEnabled(S::OneCurrency));
    EXPECT_FALSE(CurrencyChoiceEnabled(S::AnyCurrency));
}

TEST(JpkFaParameters, WhatTheFlowReads)
{
    TJpkFaParameters parameters = Complete();
    // Differs from the 1 and 0 expected for the other scopes, so the OneCurrency row can pass only
    // if the chosen id is really used.
    parameters.CurrencyId = 2;
    // PLN only reports id 1 and all currencies report 0, whatever id is stored; the stored one
    // counts for a single currency alone.
    const struct
    {
        TCurrencyScope Scope;
        bool PlnOnly;
        std::uint32_t CurrencyId;
    } scopes[] = {{TCurrencyScope::PlnOnly, true, 1}, {TCurrencyScope::OneCurrency, false, 2},
                  {TCurrencyScope::AnyCurrency, false, 0}};
    for (const auto& s : scopes) {
        parameters.Scope = s.Scope;
        EXPECT_EQ(JpkFaPlnOnly(parameters), s.PlnOnly);
        EXPECT_EQ(JpkFaCurrencyId(parameters), s.CurrencyId);
    }
    // The date type is the index plus one for 0 to 2, and an index outside that range falls back
    // to 1.
    for (const auto& [index, dateType] : {std::pair{0, 1}, {1, 2}, {2, 3}, {-1, 1}, {7, 1}})
        EXPECT_EQ(JpkDateType(index), dateType) << index;
    // Indexes 0 to 3 are kept, while one outside them gives 3 and not 0, so the fallback is the
    // last format.
    for (const auto& [index, format] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}, {-1, 3}, {9, 3}}) {
        parameters.FormatIndex = index;
        EXPECT_EQ(JpkFaFormat(parameters), format) << index;
    }
}

TEST(JpkFaParameters, EveryShowingStartsFromFormat4AndAllCurrencies)
{
    TJpkFaParameters parameters = Complete();
    // Format, scope and currency all start away from the values expected after the reset, so each
    // expectation shows a real change.
    parameters.FormatIndex = 1;
    parameters.Scope = TCurrencyScope::PlnOnly;
    // Zero names no single currency, and the reset must replace it with PLN.
    parameters.CurrencyId = 0;
    ResetJpkFaParametersOnShow(parameters);
    EXPECT_EQ(parameters.FormatIndex, 3);
    EXPECT_EQ(parameters.Scope, TCurrencyScope::AnyCurrency);
    EXPECT_EQ(parameters.CurrencyId, JpkPlnCurrencyId);
    // A currency already chosen is kept by a reset, unlike the format and the scope.
    parameters.CurrencyId = 2;
    ResetJpkFaParametersOnShow(parameters);
    EXPECT_EQ(parameters.CurrencyId, 2u);
}

TEST(JpkFaParameters, TaxpayerRoundTripsThroughTheSettingsCleaned)
{
    TJpkFaParameters typed = Complete();
    typed.TaxOfficeCode = "1436";
    // The noise differs from field to field: blanks, a tab, a line break, a country prefix and
    // separators inside the numbers. Letters beyond ASCII are included to show that trimming
    // leaves them whole.
    typed.Taxpayer = {"  Sklep „Łąka” \t", "PL 526-104 08 28", "14-01 23.45", " mazowieckie ", "Warszawa\n",
                      "Śródmieście",        " Żółkiewskiego ",  "12a ",        " 3 ",          "Warszawa",
                      " 00-950 ",           " Warszawa 1 "};
    Companysettings::TMySettings settings;
    SaveJpkFaSettings(typed, settings);
    EXPECT_EQ(settings.JpkFaTaxOffice, "1436");
    EXPECT_EQ(settings.JpkFaFullName, "Sklep „Łąka”");
    // The prefix, the blanks and the dashes all go, leaving ten digits.
    EXPECT_EQ(settings.JpkFaNIP, "5261040828");
    // The dash, the blank and the dot are dropped: "14-01 23.45" becomes eight digits.
    EXPECT_EQ(settings.JpkFaREGON, "14012345");
    EXPECT_EQ(settings.JpkFaVoivodship, "mazowieckie");
    EXPECT_EQ(settings.JpkFaCounty, "Warszawa");
    EXPECT_EQ(settings.JpkFaStreet, "Żółkiewskiego");
    EXPECT_EQ(settings.JpkFaHouse, "12a");
    EXPECT_EQ(settings.JpkFaFlat, "3");
    EXPECT_EQ(settings.JpkFaZip, "00-950");
    EXPECT_EQ(settings.JpkFaPost, "Warszawa 1");

    TJpkFaParameters shown;
    LoadJpkFaSettings(shown, settings);
    EXPECT_EQ(shown.TaxOfficeCode, "1436");
    // What is read back must equal the typed taxpayer after cleaning, not the raw text.
    EXPECT_EQ(shown.Taxpayer, CleanedTaxpayer(typed.Taxpayer));
    EXPECT_EQ(shown.CurrencyId, JpkPlnCurrencyId);
}

TEST(JpkFaParameters, FieldsNotStoredYetShowTheSellersData)
{
    struct TCase
    {
        const char* What;
        const char* Address;
        // Members left out of the braces are empty, so a short list also demands that nothing was
        // put into the remaining fields.
        TJpkTaxpayer Expected;
    };
    // The first row loses its "ul." while the second keeps "Al.", since only the former is a
    // prefix the address reader drops. In the last row the street and number are present, but
    // without a postal code none of the address is taken; name, NIP and REGON still are.
    const TCase cases[] = {
        {"street, house and flat, then postal code and city", "ul. Żółkiewskiego 12/3, 00-950 Warszawa",
         {"Sklep „Łąka” sp. z o.o.", "5261040828", "140123450", "", "", "", "Żółkiewskiego", "12", "3", "Warszawa",
          "00-950"}},
        {"on two lines, a house with a letter", "Al. Jana Pawła II 27B\r\n90-001 Łódź",
         {"Sklep „Łąka” sp. z o.o.", "5261040828", "140123450", "", "", "", "Al. Jana Pawła II", "27B", "", "Łódź",
          "90-001"}},
        {"no postal code: no address at all", "ul. Długa 1 Warszawa",
         {"Sklep „Łąka” sp. z o.o.", "5261040828", "140123450"}},
    };
    for (const TCase& c : cases) {
        // New settings for each case keep an earlier address from showing through.
        Companysettings::TMySettings settings;
        settings.SellerName = " Sklep „Łąka” sp. z o.o. ";
        settings.SellerNIP = "PL 526-104-08-28";
        settings.SellerREGON = "140-123-450";
        settings.SellerAddress = c.Address;
        TJpkFaParameters shown;
        LoadJpkFaSettings(shown, settings);
        EXPECT_EQ(shown.Taxpayer, c.Expected) << c.What;
    }

    // What the settings hold wins over the seller's, field by field.
    Companysettings::TMySettings settings;
    // The seller's name and city differ from the stored ones below, so each expectation reveals
    // which source was used.
    settings.SellerName = "Sklep Łąka";
    settings.SellerNIP = "5261040828";
    settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
    settings.JpkFaFullName = "Sklep „Łąka” spółka z ograniczoną odpowiedzialnością";
    // Only the city of the address is stored; street and postal code must still come from the
    // seller's address.
    settings.JpkFaCity = "Warszawa-Wola";
    TJpkFaParameters shown;
    LoadJpkFaSettings(shown, settings);
    EXPECT_EQ(shown.Taxpayer.FullName, settings.JpkFaFullName);
    EXPECT_EQ(shown.Taxpayer.Nip, "5261040828");
    EXPECT_EQ(shown.Taxpayer.Street, "Długa");
    EXPECT_EQ(shown.Taxpayer.City, "Warszawa-Wola");
    EXPECT_EQ(shown.Taxpayer.Zip, "00-001");
}

// The voivodship, county and commune a first JPK_FA asks come from the seller's data fields that
// keep them, whatever their letter case and colon; a stored value wins, an unknown field is left.
TEST(JpkFaParameters, TheTerritorialDivisionComesFromTheSellersDataFields)
{
    Companysettings::TMySettings settings;
    settings.SellerName = "Sklep „Łąka” sp. z o.o.";
    settings.SellerNIP = "5261040828";
    settings.SellerAddress = "ul. Żółkiewskiego 12, 00-950 Warszawa";
    // The names vary in case, colon and surrounding blanks, and the last one matches none of the
    // three keys.
    const std::pair<const char*, const char*> fields[] = {
        {"Województwo:", " mazowieckie "}, {"POWIAT", "Warszawa"}, {" gmina : ", "Warszawa-Wola"}, {"Sołectwo", "Łąka"}};
    for (const auto& [name, value] : fields) {
        // The item is filled through the reference after it was added, so the settings' own entry
        // is changed.
        Companysettings::TCustomFieldTemplate& field = *settings.SellerCustomFields().AddItem();
        field.Name = name;
        field.Value = value;
    }
    TJpkFaParameters shown;
    LoadJpkFaSettings(shown, settings);
    EXPECT_EQ(shown.Taxpayer.Voivodship, "mazowieckie");
    EXPECT_EQ(shown.Taxpayer.County, "Warszawa");
    EXPECT_EQ(shown.Taxpayer.Commune, "Warszawa-Wola");
    // Name, NIP, house, city and postal code come from the seller and the division from the data
    // fields, which together satisfy every company check.
    EXPECT_FALSE(CheckJpkFaNext(shown).has_value()) << "nothing left to type on the taxpayer's page";

    // The same parameters are loaded a second time, so the stored commune must replace the
    // "Warszawa-Wola" already shown.
    settings.JpkFaCommune = "Warszawa";
    LoadJpkFaSettings(shown, settings);
    EXPECT_EQ(shown.Taxpayer.Commune, "Warszawa");
}

TEST(JpkTaxpayerOfSeller, TheJpkV7TaxpayerIsTheSellerAsTheSettingsHoldIt)
{
    Companysettings::TMySettings settings;
    settings.SellerName = " Sklep „Łąka” sp. z o.o.\t";
    settings.SellerNIP = "PL 526-104-08-28";
    settings.SellerEmail = " biuro@laka.pl ";
    // Name and e-mail lose their outer blanks, and the NIP its prefix and dashes.
    EXPECT_EQ(JpkV7TaxpayerOf(settings), (TJpkV7Taxpayer{"5261040828", "Sklep „Łąka” sp. z o.o.", "biuro@laka.pl"}));
    EXPECT_TRUE(IsValidTaxpayerNip(JpkV7TaxpayerOf(settings).Nip));
    // In turn: empty, no possible check digit, wrong check digit, eleven digits, a foreign prefix
    // that stays, and ten characters of which the last is a letter. Each goes through TaxpayerNip
    // first, as a real seller's NIP does.
    for (const char* nip : {"", "1234567890", "5261040829", "52610408281", "DE5261040828", "526104082a"})
        EXPECT_FALSE(IsValidTaxpayerNip(TaxpayerNip(nip))) << nip;
}

} // namespace JpkFaParametersTest

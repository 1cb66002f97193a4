// The JPK_FA parameters: the checks on Next in their order with the page and focus each leaves, the
// coupling of format and currency scope, and the taxpayer's round trip through the settings.
#include "client/jpk/rules/JpkFaParameters.h"

#include "shared/companysettings/MySettings.h"

#include <gtest/gtest.h>

#include <functional>

namespace JpkFaParametersTest {

using namespace Clientjpk;

Velmocommons::TDateTime Day(int year, int month, int day) { return *Velmocommons::TryEncodeDate(year, month, day); }

TJpkFaParameters Complete()
{
    TJpkFaParameters parameters = InitialJpkFaParameters(Day(2026, 3, 17));
    parameters.Taxpayer = {"Sklep Łąka", "526-104-08-28", "", "mazowieckie", "Warszawa", "Warszawa", "",
                           "12",          "",              "Warszawa",       "00-950"};
    return parameters;
}

TEST(JpkFaParameters, StartsWithTheMonthOfCreation)
{
    const TJpkFaParameters parameters = InitialJpkFaParameters(Day(2026, 2, 14) + 0.5);
    EXPECT_EQ(parameters.BeginDate, Day(2026, 2, 1));
    EXPECT_EQ(parameters.EndDate, Day(2026, 2, 28));
    EXPECT_EQ(JpkFaDocumentKinds(parameters), (1u << 1) | (1u << 2) | (1u << 5) | (1u << 9));
}

TEST(JpkFaParameters, NextChecksInOrderLeavingItsPageAndFocus)
{
    struct TCase
    {
        const char* What;
        std::function<void(TJpkFaParameters&)> Change;
        std::optional<TJpkFaRefusal> Expected;
    };
    const auto noKinds = [](TJpkFaParameters& p) { p.Vat = p.VatMp = p.Correction = p.Margin = false; };
    const TJpkFaRefusal kinds{"ErrorNoDocumentTypes", TJpkFaPage::General, TJpkFaFocus::Vat};
    const TJpkFaRefusal dates{"ErrorInconsistentDates", TJpkFaPage::General, TJpkFaFocus::BeginDate};
    const TJpkFaRefusal company{"ErrorCompanyFielsEmpty", TJpkFaPage::Company, TJpkFaFocus::None};
    const TCase cases[] = {
        {"complete", [](TJpkFaParameters&) {}, std::nullopt},
        {"no kind, dates reversed, no name: the kinds first",
         [&](TJpkFaParameters& p) {
             noKinds(p);
             std::swap(p.BeginDate, p.EndDate);
             p.Taxpayer.FullName.clear();
         },
         kinds},
        {"dates reversed and no name: the dates",
         [](TJpkFaParameters& p) {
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
    };
    for (const TCase& c : cases) {
        TJpkFaParameters parameters = Complete();
        c.Change(parameters);
        EXPECT_EQ(CheckJpkFaNext(parameters), c.Expected) << c.What;
    }
}

TEST(JpkFaParameters, FormatAndCurrencyScopeStayInStep)
{
    struct TCase
    {
        TCurrencyScope Scope;
        int Format;
        bool ChooseFormat;
        int Chosen;
        TCurrencyScope ScopeAfter;
        int FormatAfter;
    };
    using S = TCurrencyScope;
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
        EXPECT_EQ(parameters.Scope, c.ScopeAfter) << c.Format << " " << c.Chosen;
        EXPECT_EQ(parameters.FormatIndex, c.FormatAfter) << c.Format << " " << c.Chosen;
    }
    EXPECT_FALSE(AnyCurrencyAllowed(0));
    EXPECT_FALSE(AnyCurrencyAllowed(1));
    EXPECT_TRUE(AnyCurrencyAllowed(2));
    EXPECT_TRUE(AnyCurrencyAllowed(3));
    EXPECT_TRUE(CurrencyChoiceEnabled(S::OneCurrency));
    EXPECT_FALSE(CurrencyChoiceEnabled(S::AnyCurrency));
}

TEST(JpkFaParameters, WhatTheFlowReads)
{
    TJpkFaParameters parameters = Complete();
    parameters.CurrencyId = 2;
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
    for (const auto& [index, dateType] : {std::pair{0, 1}, {1, 2}, {2, 3}, {-1, 1}, {7, 1}})
        EXPECT_EQ(JpkDateType(index), dateType) << index;
    for (const auto& [index, format] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 3}, {-1, 3}, {9, 3}}) {
        parameters.FormatIndex = index;
        EXPECT_EQ(JpkFaFormat(parameters), format) << index;
    }
}

TEST(JpkFaParameters, EveryShowingStartsFromFormat4AndAllCurrencies)
{
    TJpkFaParameters parameters = Complete();
    parameters.FormatIndex = 1;
    parameters.Scope = TCurrencyScope::PlnOnly;
    parameters.CurrencyId = 0;
    ResetJpkFaParametersOnShow(parameters);
    EXPECT_EQ(parameters.FormatIndex, 3);
    EXPECT_EQ(parameters.Scope, TCurrencyScope::AnyCurrency);
    EXPECT_EQ(parameters.CurrencyId, JpkPlnCurrencyId);
    parameters.CurrencyId = 2;
    ResetJpkFaParametersOnShow(parameters);
    EXPECT_EQ(parameters.CurrencyId, 2u);
}

TEST(JpkFaParameters, TaxpayerRoundTripsThroughTheSettingsCleaned)
{
    TJpkFaParameters typed = Complete();
    typed.TaxOfficeCode = "1436";
    typed.Taxpayer = {"  Sklep „Łąka” \t", "PL 526-104 08 28", "14-01 23.45", " mazowieckie ", "Warszawa\n",
                      "Śródmieście",        " Żółkiewskiego ",  "12a ",        " 3 ",          "Warszawa",
                      " 00-950 ",           " Warszawa 1 "};
    Clientsettings::TMySettings settings;
    SaveJpkFaSettings(typed, settings);
    EXPECT_EQ(settings.JpkFaTaxOffice, "1436");
    EXPECT_EQ(settings.JpkFaFullName, "Sklep „Łąka”");
    EXPECT_EQ(settings.JpkFaNIP, "PL5261040828");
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
    EXPECT_EQ(shown.Taxpayer, CleanedTaxpayer(typed.Taxpayer));
    EXPECT_EQ(shown.CurrencyId, JpkPlnCurrencyId);
}

} // namespace JpkFaParametersTest

#pragma once

// The register of a JPK_V7 file as plain records, gathered from the documents before any XML row is
// made: one sales and one purchase record per document at most, numbered in the order made, and
// the two tax totals of the control elements. Amounts are exact Currency sums; dates whole days
// (0: none). Value types; any thread.

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace JpkBuilders {

// The party, its number split from a two-letter country prefix; empty texts are written "BRAK".
struct TRegisterParty
{
    std::string CountryCode;
    std::string Number;
    std::string Name;
};

// How a row names its KSeF state: the number, or one of the three marks.
struct TRegisterKsef
{
    std::string NrKSeF;
    bool OFF = false;
    bool BFK = false;
    bool DI = false;
};

// Amounts by the number of their K_ element.
using TRegisterAmounts = std::array<Velmocommons::Currency, 48>;

struct TRegisterSale
{
    std::uint32_t LpSprzedazy = 0;
    TRegisterParty Party;
    std::string DowodSprzedazy;
    Velmocommons::TDateTime DataWystawienia = 0;
    Velmocommons::TDateTime DataSprzedazy = 0;
    std::string TypDokumentu;
    // The document's own bit sets (GTU groups; procedures with the split payment as bit 13).
    std::uint32_t ProductGroups = 0;
    std::uint32_t Procedures = 0;
    TRegisterKsef Ksef;
    TRegisterAmounts K{};
    Velmocommons::Currency SprzedazVAT_Marza;
};

struct TRegisterPurchase
{
    std::uint32_t LpZakupu = 0;
    TRegisterParty Party;
    std::string DowodZakupu;
    Velmocommons::TDateTime DataZakupu = 0;
    std::string DokumentZakupu;
    TRegisterKsef Ksef;
    TRegisterAmounts K{};
};

struct TJpkV7Register
{
    std::vector<TRegisterSale> Sales;
    std::vector<TRegisterPurchase> Purchases;
    // Without the sales of documents marked FP.
    Velmocommons::Currency PodatekNalezny;
    Velmocommons::Currency PodatekNaliczony;
};

} // namespace JpkBuilders

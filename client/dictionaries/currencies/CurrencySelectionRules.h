#pragma once

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Gxdataspace {
class TBasicDocument;
} // namespace Gxdataspace

// What the currency block of a document decides without Qt: which controls it offers for the
// document's kind and currencies, which currency's rate the dictionary gives, and whether the typed
// rate may be stored. A rate is needed only while the document is recalculated between PLN and one
// foreign currency; a needed rate must be a number above 0 and its denominator a whole number of at
// least 1, since documents divide by them.
namespace Clientdictionaries {

inline constexpr std::uint32_t CorrectionNoteKind = Protocol::Code(Protocol::TDocumentKind::CorrectingNote);
inline constexpr std::uint32_t DailyReportKind = Protocol::Code(Protocol::TDocumentKind::DailyReport);

struct TCurrencyChoice
{
    std::uint32_t documentType = 0;
    std::uint32_t baseCurrency = 0;
    std::uint32_t recalcCurrency = 0;
    bool recalc = false;
};

// The choice a document stores.
TCurrencyChoice CurrencyChoiceOf(const Gxdataspace::TBasicDocument& document);

bool IsRecalcActive(const TCurrencyChoice& choice);
// Recalculation between two currencies neither of which is PLN: the windows refuse to save it.
bool IsRecalcWithoutHomeCurrency(const TCurrencyChoice& choice);
// The foreign currency of the pair: the document's, or the second one when the document's is none or
// PLN; 0 when that is none or PLN.
std::uint32_t ForeignCurrencyId(const TCurrencyChoice& choice);

struct TCurrencyControls
{
    bool baseCurrencyEnabled;
    bool recalcEnabled;
    bool recalcCurrencyEnabled;
    bool revertEnabled;
    bool rateVisible;
};
TCurrencyControls CurrencyControlsFor(const TCurrencyChoice& choice);

struct TTypedRate
{
    double rate;
    std::int32_t denominator;
};

// The typed rate and denominator when they may be stored: nothing for a text that is no number, and
// for a needed rate not above 0 or a denominator below 1. A rate that is not needed is stored as
// typed when it reads, else kept out of the check (unset fields keep 1).
std::optional<TTypedRate> ReadTypedRate(const TCurrencyChoice& choice, std::string_view rateText,
                                        std::string_view denominatorText);

// The rate a document starts from: the latest the dictionary stored for the currency, none while it
// keeps only its default of 1 with no date, which is no rate of any currency.
std::optional<double> StartingRate(double dictionaryRate, Velmocommons::TDateTime dictionaryRateDate);
// A recalculation between PLN and a foreign currency at exactly 1: to be asked before it is stored.
bool IsParityRate(const TCurrencyChoice& choice, double rate);

} // namespace Clientdictionaries

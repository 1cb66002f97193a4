/*
 * Turns KSeF states, codes, modes and context types into translated texts for display. Each
 * function passes its own table of value and translation key to TextOf, which returns the text of
 * the first match. A value missing from its table gives an empty string, so a new one stays blank
 * until it is listed here.
 */
#include "client/ksef/operations/KsefStateTexts.h"

#include "shared/foundation/translation/GuiTransl.h"

#include <initializer_list>
#include <utility>

namespace Ksef2operations {

namespace {

template <typename TValue> using TKeys = std::initializer_list<std::pair<TValue, const char*>>;

template <typename TValue> std::string TextOf(TValue value, TKeys<TValue> keys)
{
    // The translation is looked up after a match, so an unlisted value never reaches the
    // translator.
    for (const auto& [known, key] : keys) {
        if (known == value) {
            return Velmocommons::GTL_LngStrW("KSEF2DBALIASES", key);
        }
    }
    return {};
}

} // namespace

std::string KsefStatusToText(Protocol::TKsefStatus status)
{
    using enum Protocol::TKsefStatus;
    return TextOf(status, {{SentOnline, "KSEFSTATUS_SENT_ONLINE"},
                           {Offline, "KSEFSTATUS_OFFLINE"},
                           {SentOffline, "KSEFSTATUS_SENT_OFFLINE"},
                           {Accepted, "KSEFSTATUS_ACCEPTED"},
                           {Rejected, "KSEFSTATUS_REJECTED"}});
}

std::string KsefStatusCodeToText(int code)
{
    // Code 200 gives the text under KSEFSTATUS_CODE_200, while 201 has no row and gives an empty
    // string.
    return TextOf<int>(code, {{100, "KSEFSTATUS_CODE_100"},
                              {150, "KSEFSTATUS_CODE_150"},
                              {200, "KSEFSTATUS_CODE_200"},
                              {405, "KSEFSTATUS_CODE_405"},
                              {410, "KSEFSTATUS_CODE_410"},
                              {415, "KSEFSTATUS_CODE_415"},
                              {430, "KSEFSTATUS_CODE_430"},
                              {435, "KSEFSTATUS_CODE_435"},
                              {440, "KSEFSTATUS_CODE_440"},
                              {450, "KSEFSTATUS_CODE_450"},
                              {500, "KSEFSTATUS_CODE_500"},
                              {550, "KSEFSTATUS_CODE_550"}});
}

std::string KsefModeToText(Protocol::TKsefMode mode)
{
    using enum Protocol::TKsefMode;
    // None has no row, so an invoice without a KSeF environment shows nothing. Production's key
    // ends in DEPLOYED, unlike its enumerator.
    return TextOf(mode,
                  {{Test, "KSEFMODE_TEST"}, {Demo, "KSEFMODE_DEMO"}, {Production, "KSEFMODE_DEPLOYED"}});
}

std::string KsefContextTypeToText(int contextType)
{
    // Counted from 1 here, while the choice windows count the same three from 0: NIP is 0 there
    // and 1 here. A choice passed on unchanged would show the wrong type, or nothing for 0.
    return TextOf<int>(
        contextType,
        {{1, "KSEFCONTEXTTYPE_NIP"}, {2, "KSEFCONTEXTTYPE_NIPVATUE"}, {3, "KSEFCONTEXTTYPE_INTERNAL"}});
}

} // namespace Ksef2operations

#include "client/ksef/operations/KsefStateTexts.h"

#include "shared/foundation/translation/GuiTransl.h"

#include <initializer_list>
#include <utility>

namespace Ksef2operations {

namespace {

using TKeys = std::initializer_list<std::pair<int, const char*>>;

std::string TextOf(int value, TKeys keys)
{
    for (const auto& [known, key] : keys) {
        if (known == value) {
            return Velmocommons::GTL_LngStrW("KSEF2DBALIASES", key);
        }
    }
    return {};
}

} // namespace

std::string KsefStatusToText(int status)
{
    return TextOf(status, {{1, "KSEFSTATUS_SENT_ONLINE"},
                           {2, "KSEFSTATUS_OFFLINE"},
                           {3, "KSEFSTATUS_SENT_OFFLINE"},
                           {4, "KSEFSTATUS_ACCEPTED"},
                           {5, "KSEFSTATUS_REJECTED"}});
}

std::string KsefStatusCodeToText(int code)
{
    return TextOf(code, {{100, "KSEFSTATUS_CODE_100"},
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

std::string KsefModeToText(int mode)
{
    return TextOf(mode, {{1, "KSEFMODE_TEST"}, {2, "KSEFMODE_DEMO"}, {3, "KSEFMODE_DEPLOYED"}});
}

std::string KsefContextTypeToText(int contextType)
{
    return TextOf(contextType,
                  {{1, "KSEFCONTEXTTYPE_NIP"}, {2, "KSEFCONTEXTTYPE_NIPVATUE"}, {3, "KSEFCONTEXTTYPE_INTERNAL"}});
}

} // namespace Ksef2operations

#include "server/business/server/GxExtendedActions.h"

#include "server/business/currencies/CurrencyRestore.h"
#include "server/business/currencies/NbpRates.h"
#include "server/business/designerimages/DesignerImages.h"
#include "server/business/lookups/KsefConfig.h"
#include "server/business/lookups/RegonSearch.h"
#include "server/business/lookups/VatRegisterLookup.h"
#include "server/business/server/GxServerThread.h"

#include <array>

namespace Gxserver {

namespace {

// Replies "OK" and does nothing else; clients use it to keep their session alive.
void AcknowledgeOnly(TGxServerThread& request, int)
{
    request.ReplyOk();
}

// One row per number; a handler that serves two numbers appears twice with its scope.
constexpr std::array ExtendedActions{
    TGxExtendedAction{3, &RestoreCurrencies, 0},
    TGxExtendedAction{4, &UpdateCurrencyRatesFromNbp, 0},
    TGxExtendedAction{26, &AcknowledgeOnly, 0},
    TGxExtendedAction{45, &SaveDesignerImage, 0},
    TGxExtendedAction{46, &SaveDesignerImage, 1},
    TGxExtendedAction{47, &LoadDesignerImage, 0},
    TGxExtendedAction{48, &LoadDesignerImage, 1},
    TGxExtendedAction{49, &ListDesignerImages, 0},
    TGxExtendedAction{50, &ListDesignerImages, 1},
    TGxExtendedAction{51, &DeleteDesignerImage, 0},
    TGxExtendedAction{52, &DeleteDesignerImage, 1},
    TGxExtendedAction{63, &SearchRegon, 0},
    TGxExtendedAction{66, &GetNbpExchangeRate, 0},
    TGxExtendedAction{67, &GetVatRegisterEntries, 0},
    TGxExtendedAction{68, &GetKsefConfig, 0},
};

} // namespace

const TGxExtendedAction* FindExtendedAction(std::int32_t number)
{
    for (const TGxExtendedAction& entry : ExtendedActions) {
        if (entry.Number == number) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace Gxserver

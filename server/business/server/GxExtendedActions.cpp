#include "server/business/server/GxExtendedActions.h"

#include "server/business/links/DocumentLinks.h"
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
    TGxExtendedAction{11, &GetDocumentLinks, 0},
    TGxExtendedAction{12, &DetachPaymentDocuments, 0},
    TGxExtendedAction{25, &IsInventoryDocumentInvoiced, 0},
    TGxExtendedAction{26, &AcknowledgeOnly, 0},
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

/*
 * Keeps one hook for derived and one for prepared documents, each replaced by its setter and
 * called synchronously by its notifier.
 */
#include "shared/datamodel/documents/DocumentHooks.h"

#include <utility>

namespace Gxdataspace {

namespace {

struct THooks
{
    TDocumentHook derived;
    TDocumentHook prepared;
};

THooks& Hooks()
{
    // Built on first use, so a setter works even during static initialisation.
    static THooks hooks;
    return hooks;
}

} // namespace

void SetDerivedDocumentHook(TDocumentHook hook)
{
    Hooks().derived = std::move(hook);
}

void SetPreparedDocumentHook(TDocumentHook hook)
{
    Hooks().prepared = std::move(hook);
}

void NotifyDerivedDocument(const TBasicDocument& source, TBasicDocument& derived)
{
    if (Hooks().derived)
        Hooks().derived(source, derived);
}

void NotifyPreparedDocument(TBasicDocument& prepared, const TBasicDocument& source)
{
    // Swaps the arguments into the hook's order.
    if (Hooks().prepared)
        Hooks().prepared(source, prepared);
}

} // namespace Gxdataspace

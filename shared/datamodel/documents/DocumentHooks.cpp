#include "datamodel/documents/DocumentHooks.h"

#include <utility>

namespace Gxdataspace {

namespace {

TDocumentHook& DerivedHook()
{
    static TDocumentHook hook;
    return hook;
}

TDocumentHook& PreparedHook()
{
    static TDocumentHook hook;
    return hook;
}

} // namespace

void SetDerivedDocumentHook(TDocumentHook hook)
{
    DerivedHook() = std::move(hook);
}

void SetPreparedDocumentHook(TDocumentHook hook)
{
    PreparedHook() = std::move(hook);
}

void NotifyDerivedDocument(const TBasicDocument& source, TBasicDocument& derived)
{
    if (DerivedHook())
        DerivedHook()(source, derived);
}

void NotifyPreparedDocument(TBasicDocument& prepared, const TBasicDocument& source)
{
    if (PreparedHook())
        PreparedHook()(source, prepared);
}

} // namespace Gxdataspace

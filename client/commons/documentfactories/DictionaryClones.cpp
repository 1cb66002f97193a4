/*
 * Opens an edit window on an unsaved copy of a stock-taking, price list or invoice cycle. The
 * functions that take an id load the source through CloneSaved and pass it to their object
 * counterpart, which resets the fields a copy must not keep and returns the result of
 * EditObjectModal. The copy is a local object, so it lives only until the window call ends.
 */
#include "client/commons/documentfactories/DictionaryClones.h"

#include "client/commons/documentfactories/DocumentSteps.h"

namespace Clientcommons {

using namespace Gxdataspace;

std::uint32_t CloneStockTakingObject(const TStockTaking& source, const TFactoryContext& context)
{
    std::unique_ptr<TStockTaking> copy = CopyAsNew(source);
    ClearNumberIssueToday(*copy);
    copy->GetStockTakingData()->Prop<"accepted">().SetValue(false);
    // Flag and time are reset together, or the copy would be unaccepted yet carry the source's
    // acceptance time.
    copy->GetStockTakingData()->Prop<"acceptation_time">().SetValue(0.0);
    return EditObjectModal(context.editor, *copy);
}

std::uint32_t CloneStockTaking(std::uint32_t id, const TFactoryContext& context)
{
    // The source is a local of CloneSaved and lives until the lambda returns, so it outlasts the
    // edit window.
    return CloneSaved<TStockTaking>(
        context, id, [&](const TStockTaking& source) { return CloneStockTakingObject(source, context); });
}

std::uint32_t ClonePriceListObject(const TPriceList& source, const TFactoryContext& context)
{
    std::unique_ptr<TPriceList> copy = CopyAsNew(source);
    copy->Prop<"name">().SetValue(std::string());
    return EditObjectModal(context.editor, *copy);
}

std::uint32_t ClonePriceList(std::uint32_t id, const TFactoryContext& context)
{
    return CloneSaved<TPriceList>(
        context, id, [&](const TPriceList& source) { return ClonePriceListObject(source, context); });
}

std::uint32_t CloneInvoiceCycleObject(const TInvoiceCycle& source, const TFactoryContext& context)
{
    TInvoiceCycle copy;
    // Does not go through CopyAsNew as the two clones above do, so a change made there does not
    // reach cycles.
    copy.AssignValuesDeep(source, false);
    copy.Prop<"description">().SetValue(std::string());
    return EditObjectModal(context.editor, copy);
}

std::uint32_t CloneInvoiceCycle(std::uint32_t id, const TFactoryContext& context)
{
    return CloneSaved<TInvoiceCycle>(
        context, id, [&](const TInvoiceCycle& source) { return CloneInvoiceCycleObject(source, context); });
}

} // namespace Clientcommons

// The invoice cycle the factory makes: its templates are the three document classes, and the kind
// picks the template of its class.

#include "shared/datamodel/cycles/InvoiceCycleOfDocuments.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Gxdataspace;

// Goes through the factory, not the constructor, so it also proves that type 69 is registered to
// TInvoiceCycle.
TEST(InvoiceCycleOfDocuments, TemplatesOfTheDocumentClasses)
{
    RegisterDataModel();
    const std::unique_ptr<Datacore::TBasicDataObject> created = DataObjectFactory().CreateObject(69, false);
    auto* cycle = dynamic_cast<TInvoiceCycle*>(created.get());
    ASSERT_NE(cycle, nullptr);
    // Kind 9 has to stay last: it remains set after the loop, and the closing check reads the
    // margin template through it.
    const std::pair<std::uint32_t, std::uint16_t> kinds[] = {{1, TRegularInvoice::TypeId},
                                                             {2, TRegularInvoice::TypeId},
                                                             {6, TRegularInvoice::TypeId},
                                                             {7, TReceipt::TypeId},
                                                             {9, TMarginInvoice::TypeId}};
    // Setting the kind is all it takes to switch templates; GetTemplate picks anew at each call.
    for (const auto& [kind, typeId] : kinds) {
        cycle->Prop<"document_type">().SetValue(kind);
        ASSERT_NE(cycle->GetTemplate(), nullptr) << kind;
        EXPECT_EQ(cycle->GetTemplate()->GetTypeId(), typeId) << kind;
    }
    // Sub-objects count in the order they were built: regular 0, margin 1, receipt 2. Index 1 must
    // therefore be the margin template on 1424.
    EXPECT_NE(dynamic_cast<TMarginInvoice*>(cycle->GetSubObject(1)), nullptr);
    EXPECT_EQ(cycle->GetSubObject(1)->GetLinkColumn(), 1424);
    EXPECT_NE(dynamic_cast<TReceipt*>(cycle->GetSubObject(2)), nullptr);
    EXPECT_EQ(cycle->GetSubObject(2)->GetLinkColumn(), 1425);
    // Each template keeps its own kind.
    EXPECT_EQ(cycle->GetTemplate()->Header<"document_type">().GetValue(), 9u);
}

} // namespace

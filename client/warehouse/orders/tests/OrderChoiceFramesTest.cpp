// The order's choice lists by table: a value of the list selects its entry and reads back, one the
// list lacks (16, "sent", in the order status list) selects nothing and reads back as 0.
#include "client/warehouse/orders/OrderChoiceFrames.h"

#include "testsupport/client/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace OrderChoiceFramesTest {
namespace {

using namespace Clientwarehouse;

TEST(OrderChoiceFrames, AValueOutsideTheListSelectsNothing)
{
    GuiTest::UseClientLanguages(0);
    const struct
    {
        const char* list;
        std::function<std::unique_ptr<Clientdocuments::TAliasChoiceFrame>()> make;
        std::int32_t value;
        std::int32_t selected;
    } cases[] = {
        {"order status", [] { return std::make_unique<TOrderStatusFrame>(); }, 8, 8},
        {"order status", [] { return std::make_unique<TOrderStatusFrame>(); }, 256, 256},
        {"order status", [] { return std::make_unique<TOrderStatusFrame>(); }, 16, 0},
        {"order type", [] { return std::make_unique<TOrderTypeFrame>(); }, 4, 4},
        {"order type", [] { return std::make_unique<TOrderTypeFrame>(); }, 8, 0},
        {"item status", [] { return std::make_unique<TOrderItemStatusFrame>(); }, 16, 16},
        {"item status", [] { return std::make_unique<TOrderItemStatusFrame>(); }, 256, 0},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<Clientdocuments::TAliasChoiceFrame> frame = c.make();
        frame->SelectValue(1);
        frame->SelectValue(c.value);
        EXPECT_EQ(frame->GetSelectedValue(), c.selected) << c.list << " " << c.value;
    }
}

} // namespace
} // namespace OrderChoiceFramesTest

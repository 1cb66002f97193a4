// A saved order loaded from a real business server on 127.0.0.1 and cloned as a new one.
#include "client/commons/documentfactories/OrderFactories.h"
#include "testsupport/business/GxClientFixture.h"
#include "testsupport/business/GxDocumentFixture.h"
#include "testsupport/client/RecordingEditor.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <gtest/gtest.h>

namespace {

using namespace Gxdataspace;

// The data model is registered once for the suite, before the first test loads or copies a
// document.
class CloneOverKvserverTest : public ServerTest::GxClientFixture
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }
};

TEST_F(CloneOverKvserverTest, ASavedOrderIsClonedWithItsItemsWithoutItsNumber)
{
    for (const std::string& sql : ServerTest::GxDocumentFixtureSql(3)) {
        Sql(sql);
    }
    // The orders of the fixture have their own block of ids.
    const std::string id = std::to_string(ServerTest::KindBase(60) + 2);
    const std::vector<std::string> number = Rows(
        "SELECT d.serial_no FROM tb_orders o JOIN tb_basicdocumentdata d ON d.id = o.basic_document_data WHERE o.id = " + id);
    ASSERT_EQ(number.size(), 1u);
    // The source must have a number, otherwise the empty number expected of the copy would prove
    // nothing.
    ASSERT_FALSE(number[0].empty());
    Clientsettings::TMySettings settings;
    CommonsTest::TRecordingEditor editor;
    // These starting values differ from the expected ones, so the checks at the end fail if the
    // editor is not called.
    int items = -1;
    std::string serialNo = "(not edited)";
    std::uint32_t assistant = 0;
    // The copy is looked at while the editor holds it, because CloneOrder hands back just an id.
    editor.inspect = [&](Datacore::TBasicDataObject& object) {
        auto& copy = dynamic_cast<TOrder&>(object);
        items = copy.GetItems()->CountNotDeleted();
        serialNo = copy.Header<"serial_no">().GetValue();
        assistant = copy.GetOrderData()->Prop<"customer_assistant">().GetValue();
        EXPECT_EQ(copy.GetId(), 0u);
        EXPECT_TRUE(copy.GetItems()->GetItem(0)->IsInserted());
    };
    // No saved id was given to the editor, so the clone returns 0 as for a cancelled window. The
    // trailing 5 in the context is the logged-in user and must come back as the copy's customer
    // assistant.
    EXPECT_EQ(Clientcommons::CloneOrder(static_cast<std::uint32_t>(std::stoul(id)), {settings, editor, {}, nullptr, 5}), 0u);
    EXPECT_EQ(serialNo, "");
    EXPECT_EQ(items, 3);
    EXPECT_EQ(assistant, 5u);
}

} // namespace

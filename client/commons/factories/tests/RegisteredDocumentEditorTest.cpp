// The application's editor: each object type opens the window registered for it.
#include "client/commons/factories/InvoiceFactory.h"
#include "client/commons/factories/RegisteredDocumentEditor.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/application/Exceptions.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;
using namespace Gxdataspace;

// Connects NewInvoice to the application's editor, with small lambdas in place of real windows.
// The factory makes the document, the editor looks up the window by the object's type id, and the
// lambda's result and the id it sets decide what NewInvoice returns. Each test starts with an
// editor that has no windows registered.
class RegisteredDocumentEditorTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }

    // The country rule is left empty, as these tests look at windows and not at parties.
    TFactoryContext Context() { return {settings, editor, store, {}, nullptr, 0}; }

    Companysettings::TMySettings settings;
    TRegisteredDocumentEditor editor;
    // The store keeps using this connection, so it has to be declared first.
    ClientTest::TRecordingServerConnection connection;
    TObjectStore store{connection};
};

TEST_F(RegisteredDocumentEditorTest, ANewInvoiceOpensTheWindowOfItsClass)
{
    std::vector<TEditMode> regularModes;
    editor.RegisterWindow(TRegularInvoice::TypeId, [&](Datacore::TBasicDataObject& object, TEditMode mode) {
        regularModes.push_back(mode);
        // The lambda acts as a saved window: it sets the id and returns true, so NewInvoice must
        // return 61.
        object.SetId(61);
        return true;
    });
    TDocumentType kind = 6;
    EXPECT_EQ(NewInvoice(kind, false, nullptr, nullptr, Context()), 61u);
    EXPECT_EQ(regularModes, std::vector<TEditMode>{TEditMode::EditNew});
    EXPECT_TRUE(editor.HasWindow(TRegularInvoice::TypeId));
    EXPECT_FALSE(editor.HasWindow(TReceipt::TypeId));
}

TEST_F(RegisteredDocumentEditorTest, AKindWithoutItsWindowYetIsRefusedClearly)
{
    // Neither a window nor the corrected type question is registered, so kinds 7 and 5 must both
    // throw instead of returning 0 like a cancelled window.
    TDocumentType kind = 7;
    EXPECT_THROW(NewInvoice(kind, false, nullptr, nullptr, Context()), Velmocommons::Exception);
    kind = 5;
    EXPECT_THROW(NewInvoice(kind, false, nullptr, nullptr, Context()), Velmocommons::Exception);
}

TEST_F(RegisteredDocumentEditorTest, ALaterRegistrationReplacesTheWindow)
{
    int first = 0;
    int second = 0;
    // The comma expression counts the call and then returns false, which is a cancelled window and
    // gives id 0.
    editor.RegisterWindow(TReceipt::TypeId, [&](Datacore::TBasicDataObject&, TEditMode) { return ++first, false; });
    editor.RegisterWindow(TReceipt::TypeId, [&](Datacore::TBasicDataObject&, TEditMode) { return ++second, false; });
    editor.SetCorrectedTypeQuestion([] { return std::optional<std::uint32_t>(); });
    TDocumentType kind = 7;
    EXPECT_EQ(NewInvoice(kind, false, nullptr, nullptr, Context()), 0u);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The registered question's empty answer must come through the editor unchanged.
    EXPECT_EQ(editor.ChooseCorrectedInvoiceType(), std::nullopt);
}

} // namespace

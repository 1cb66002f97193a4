#pragma once

// A goods note window as the factories open it, for the window tests: the handed-in note in its
// mode, shown; the test's drive step works the window and the host reports whether it closed with OK.
#include "client/commons/factories/DocumentEditor.h"
#include "client/framework/editwindows/ObjectBaseWnd.h"
#include "testsupport/client/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace WarehouseDocumentsTest {

class TNoteWindowHost : public Clientcommons::TDocumentEditor
{
public:
    explicit TNoteWindowHost(Velmocommons::TObjectBaseWnd& window) : FWindow(window) {}
    bool EditModal(Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode) override
    {
        FWindow.FExternalObject = &object;
        FWindow.FObjectId = object.GetId();
        FWindow.SetEditMode(static_cast<int>(mode));
        FWindow.show();
        EXPECT_TRUE(GuiTest::ActivateWindow(FWindow));
        drive();
        FWindow.FExternalObject = nullptr;
        return FWindow.result() == QDialog::Accepted;
    }
    std::optional<std::uint32_t> ChooseCorrectedInvoiceType() override { return std::nullopt; }

    std::function<void()> drive;

private:
    Velmocommons::TObjectBaseWnd& FWindow;
};

} // namespace WarehouseDocumentsTest

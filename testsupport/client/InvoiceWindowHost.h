#pragma once

// An invoice window of any kind as the factories open it, for the window tests: the
// handed-in document in its mode, shown; the test's drive step works the window and the host
// reports whether it closed with OK.
#include "client/commons/factories/DocumentEditor.h"
#include "client/sales/editor/InvoiceBaseWnd.h"
#include "testsupport/client/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace SalesEditorTest {

class TWindowHostEditor : public Clientcommons::TDocumentEditor
{
public:
    explicit TWindowHostEditor(Clientsales::TInvoiceBaseWnd& window) : FWindow(window) {}
    bool EditModal(Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode) override
    {
        FWindow.FExternalObject = &object;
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
    Clientsales::TInvoiceBaseWnd& FWindow;
};

} // namespace SalesEditorTest

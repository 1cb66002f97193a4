#pragma once

// An edit window as the document factories open it, for the window tests: the handed-in object in
// its mode, shown and active; the test's drive step works the window, and the host reports whether
// it closed with OK. GUI thread only.
#include "client/commons/factories/DocumentEditor.h"
#include "client/objectwindows/editwindows/ObjectBaseWnd.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace GuiTest {

class TObjectWindowHost : public Clientcommons::TDocumentEditor
{
public:
    explicit TObjectWindowHost(Velmocommons::TObjectBaseWnd& window) : FWindow(window) {}
    bool EditModal(Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode) override
    {
        FWindow.FExternalObject = &object;
        FWindow.FObjectId = object.GetId();
        FWindow.SetEditMode(static_cast<int>(mode));
        FWindow.show();
        EXPECT_TRUE(ActivateWindow(FWindow));
        // The showing ends in the event loop, which takes the input a later Cancel compares with.
        QCoreApplication::processEvents();
        if (drive)
            drive();
        FWindow.FExternalObject = nullptr;
        return FWindow.result() == QDialog::Accepted;
    }
    std::optional<std::uint32_t> ChooseCorrectedInvoiceType() override { return std::nullopt; }

    std::function<void()> drive;

private:
    Velmocommons::TObjectBaseWnd& FWindow;
};

} // namespace GuiTest

#pragma once

#include "client/commons/factories/DocumentEditor.h"
#include "client/framework/editwindows/ObjectBaseWnd.h"

#include <cstdint>
#include <optional>

// The document factories' editor over a kept edit window: the factory's document is shown as a
// new object to save, modally over the caller (else the window's parent, else the window itself).
// GUI thread only.
namespace Velmocommons {

class TExternalDocumentEditor : public Clientcommons::TDocumentEditor
{
public:
    TExternalDocumentEditor(TObjectBaseWnd& window, QWidget* caller) : FWindow(window), FCaller(caller) {}
    bool EditModal(Datacore::TBasicDataObject& object, Clientcommons::TEditMode /*mode*/) override
    {
        std::int64_t id = 0;
        QWidget* owner = FCaller != nullptr                   ? FCaller
                         : FWindow.parentWidget() != nullptr ? FWindow.parentWidget()
                                                              : &FWindow;
        return FWindow.AddExternalObject(*owner, object, id);
    }
    std::optional<std::uint32_t> ChooseCorrectedInvoiceType() override { return std::nullopt; }

private:
    TObjectBaseWnd& FWindow;
    QWidget* FCaller;
};

} // namespace Velmocommons

#pragma once

#include "client/commons/factories/DocumentEditor.h"

class QWidget;

// The factories' editor over one edit window: the made object is shown in the window as a new
// object to save, modally over the caller (else the window's parent, else itself); no corrected
// kind is ever asked. The window and the caller outlive the editor. GUI thread only.
namespace Velmocommons {

class TObjectBaseWnd;

class TWindowDocumentEditor : public Clientcommons::TDocumentEditor
{
public:
    TWindowDocumentEditor(TObjectBaseWnd& window, QWidget* caller) : FWindow(window), FCaller(caller) {}

    bool EditModal(Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode) override;
    std::optional<std::uint32_t> ChooseCorrectedInvoiceType() override { return std::nullopt; }

private:
    TObjectBaseWnd& FWindow;
    QWidget* FCaller;
};

} // namespace Velmocommons

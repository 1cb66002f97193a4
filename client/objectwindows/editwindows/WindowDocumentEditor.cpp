/*
 * Passes the object on to the window's AddExternalObject and returns its answer, ignoring the edit
 * mode.
 */
#include "client/objectwindows/editwindows/WindowDocumentEditor.h"

#include "client/objectwindows/editwindows/ObjectBaseWnd.h"

namespace Velmocommons {

bool TWindowDocumentEditor::EditModal(Datacore::TBasicDataObject& object, Clientcommons::TEditMode /*mode*/)
{
    // Required by the call; its value is not passed on to the editor's caller.
    std::int64_t id = 0;
    QWidget* owner = FCaller != nullptr                   ? FCaller
                     : FWindow.parentWidget() != nullptr ? FWindow.parentWidget()
                                                          : &FWindow;
    return FWindow.AddExternalObject(*owner, object, id);
}

} // namespace Velmocommons

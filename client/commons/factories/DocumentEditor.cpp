/*
 * Opens an object for saving as new, with its id zeroed first.
 */
#include "client/commons/factories/DocumentEditor.h"

namespace Clientcommons {

std::uint32_t EditObjectModal(TDocumentEditor& editor, Datacore::TBasicDataObject& object)
{
    object.SetId(0);
    return editor.EditModal(object, TEditMode::SaveAsNew) ? object.GetId() : 0;
}

} // namespace Clientcommons

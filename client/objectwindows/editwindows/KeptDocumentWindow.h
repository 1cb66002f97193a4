#pragma once

#include "client/objectwindows/editwindows/ObjectBaseWnd.h"
#include "client/objectwindows/editwindows/WindowDocumentEditor.h"
#include "client/objectwindows/lists/WindowRegistry.h"

#include <string>

// The entry of the application's document windows that edits a new document in the registry's
// kept edit window of that name, modally over the window that asked. GUI thread only.
namespace Velmocommons {

inline TDocumentWindows::TEdit EditInKeptWindow(TWindowRegistry& windows, std::string name)
{
    return [&windows, name = std::move(name)](Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode,
                                              QWidget& caller) {
        TWindowDocumentEditor editor(windows.Kept<TObjectBaseWnd>(name), &caller);
        return editor.EditModal(object, mode);
    };
}

} // namespace Velmocommons

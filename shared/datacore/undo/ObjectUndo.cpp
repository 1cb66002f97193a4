// The undo hooks of TBasicDataObject: recording its values through the project and restoring them.

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/undo/Undo.h"

namespace Datacore {

void TBasicDataObject::ApplyUndoAction(TUndoAction& action)
{
    // Other kinds do nothing here.
    if (action.kind == TUndoAction::KindValues)
        RestoreUndoValues(action);
}

void TBasicDataObject::StoreUndoCopy(TUndoAction& action)
{
    if (action.object != nullptr)
        action.object->AssignValues(*this, false, true);
}

void TBasicDataObject::RestoreUndoValues(TUndoAction& action)
{
    if (action.object != nullptr)
        AssignValues(*action.object, false, true);
}

// Records nothing, without an error, when there is no project or the project gives no action.
void TBasicDataObject::RecordUndoState()
{
    TVelmoProject* project = GetProject();
    TUndoAction* action = project != nullptr ? project->CreateUndoAction() : nullptr;
    if (action == nullptr)
        return;
    action->kind = TUndoAction::KindValues;
    action->target = this;
    // The action takes over the copy; its destructor deletes it because the kind has been set to
    // KindValues.
    action->object = CreateDataObject(m_typeId, true).release();
    StoreUndoCopy(*action);
}

bool TBasicDataObject::RecordUndoStateInGroup(std::int32_t groupArgument)
{
    TVelmoProject* project = GetProject();
    if (project == nullptr)
        return false;
    // The group must be open before recording, so that the new action belongs to it.
    project->OpenUndoGroup(groupArgument);
    RecordUndoState();
    return project->CloseUndoGroup();
}

TVelmoProject* TBasicDataObject::GetProject() const
{
    // The walk starts at the owner, so an object never finds itself, and the nearest project up
    // the chain wins.
    for (TBasicDataObject* owner = m_owner; owner != nullptr; owner = owner->m_owner)
        if (auto* project = dynamic_cast<TVelmoProject*>(owner))
            return project;
    return nullptr;
}

} // namespace Datacore

/*
 * Manages recorded changes: who deletes what, the order of undoing and the group for redo. A group
 * only walks its actions; each target does the restoring itself.
 */
#include "shared/datacore/undo/Undo.h"

#include "shared/datacore/objects/BasicDataObject.h"

namespace Datacore {

TUndoAction::~TUndoAction()
{
    if (kind == KindValues)
        delete object;
}

void TUndoAction::Assign(const TUndoAction& other)
{
    // Without this check the delete below would destroy the copy that is about to be used as the
    // source.
    if (&other == this)
        return;
    // This has to look at the old kind, before it is overwritten, because only a values action
    // owns its object.
    if (kind == KindValues)
        delete object;
    kind = other.kind;
    target = other.target;
    index = other.index;
    object = kind == KindValues && other.object != nullptr ? other.object->CreateSameType().release()
                                                           : other.object;
}

void TUndoAction::Release()
{
    if (kind != KindRemovedItem || object == nullptr)
        return;
    // The item is still one of its list's sub-objects, which must not keep a freed pointer.
    object->SetOwner(nullptr);
    delete object;
    // A second Release then stops at the null check above.
    object = nullptr;
}

std::unique_ptr<TUndoAction> TUndoGroup::CreateAction()
{
    return std::make_unique<TUndoAction>();
}

int TUndoGroup::ReleaseAll()
{
    for (int i = 0; i < GetActionCount(); ++i)
        GetAction(i)->Release();
    return GetActionCount();
}

TUndoAction* TUndoGroup::AddAction()
{
    TUndoAction* action = CreateAction().release();
    m_actions.Add(action);
    return action;
}

void TUndoGroup::Undo()
{
    // Newest first: if a value went from 1 to 2 to 3, the actions hold 1 and 2, and going
    // backwards ends at 1, while going forwards would end at 2.
    for (int i = GetActionCount() - 1; i >= 0; --i) {
        TUndoAction& action = *GetAction(i);
        if (action.target != nullptr)
            action.target->ApplyUndoAction(action);
    }
}

std::unique_ptr<TUndoGroup> TUndoGroup::CreateInverse() const
{
    auto inverse = std::make_unique<TUndoGroup>(m_groupArgument);
    // Undo walks backwards as well, so the two reversals cancel out: A, B is stored as B, A and
    // replayed as A, B.
    for (int i = GetActionCount() - 1; i >= 0; --i) {
        TUndoAction& action = *inverse->AddAction();
        action.Assign(*GetAction(i));
        switch (action.kind) {
        case TUndoAction::KindValues:
            if (action.target == nullptr)
                break;
            if (action.object == nullptr)
                action.object = action.target->CreateSameType().release();
            // The values now in the target replace whatever the copy held.
            if (action.object != nullptr)
                action.target->StoreUndoCopy(action);
            break;
        case TUndoAction::KindRemovedItem:
            action.kind = TUndoAction::KindAddedItem;
            break;
        case TUndoAction::KindAddedItem:
            action.kind = TUndoAction::KindRemovedItem;
            break;
        default:
            break;
        }
    }
    return inverse;
}

} // namespace Datacore

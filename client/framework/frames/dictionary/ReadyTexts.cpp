/*
 * Keeps the stored remark texts in one object list and shows only those of the current kind. Added
 * and deleted texts are marked in that list until SaveChanges sends them and loads the list anew.
 * MakeBackup and RestoreBackup copy whole lists, so objects handed out by Texts or Add last only
 * until the list is replaced by a load or a restore.
 */
#include "client/framework/frames/dictionary/ReadyTexts.h"

#include "client/commons/store/ObjectStore.h"
#include "shared/datacore/dictionaries/MemoDictItem.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"

namespace Velmocommons {

namespace {

using Datacore::TBasicObjectList;
using Datacore::TMemoDictItem;

// The server's list of the stored remark texts.
constexpr std::uint32_t ReadyTextsQuery = Protocol::Code(Protocol::TPredefinedQuery::ReadyTexts);

std::unique_ptr<TBasicObjectList> EmptyList()
{
    auto list = std::make_unique<TBasicObjectList>(TMemoDictItem::TypeId);
    list->GetQuery().SetQueryId(ReadyTextsQuery);
    return list;
}

} // namespace

TReadyTexts::TReadyTexts() : FTexts(EmptyList()) {}

TReadyTexts::~TReadyTexts() = default;

void TReadyTexts::Load(Clientcommons::TObjectStore& store)
{
    // Loading into a separate list leaves the present texts and backup untouched when LoadList
    // throws.
    std::unique_ptr<TBasicObjectList> loaded = EmptyList();
    store.LoadList(*loaded, Clientcommons::TLoadMode::Read);
    FTexts = std::move(loaded);
    // The backup belongs to the replaced list; without it RestoreBackup does nothing until the
    // next MakeBackup.
    FBackup.reset();
    FLoaded = true;
}

std::vector<TMemoDictItem*> TReadyTexts::Texts() const
{
    std::vector<TMemoDictItem*> texts;
    for (int index = 0; index < FTexts->GetItemCount(); ++index) {
        auto* text = dynamic_cast<TMemoDictItem*>(FTexts->GetItem(index));
        // The query is not given the kind, so the choice is made here, and a changed kind takes
        // effect without a new load.
        if (text != nullptr && !text->IsDeleted() && text->dictId.GetValue() == FKind)
            texts.push_back(text);
    }
    return texts;
}

bool TReadyTexts::Contains(std::string_view text) const
{
    // Goes through Texts, so a text marked deleted or of another kind does not count and can be
    // added again.
    for (const TMemoDictItem* item : Texts())
        if (item->value.GetValue() == text)
            return true;
    return false;
}

TMemoDictItem* TReadyTexts::Add(const std::string& text)
{
    if (Contains(text))
        return nullptr;
    auto made = std::make_unique<TMemoDictItem>();
    made->dictId.SetValue(FKind);
    made->value.SetValue(text);
    // The mark is what HasChanges looks for; without it the new text would not be sent.
    made->SetInserted(true);
    if (!FTexts->AddItem(made.get()))
        return nullptr;
    // Given up only once the list has accepted the object; on refusal the unique_ptr still frees
    // it.
    return made.release();
}

void TReadyTexts::Remove(TMemoDictItem* text)
{
    if (text != nullptr && FTexts->IndexOfItem(text) >= 0)
        FTexts->MarkDeletedOrRemove(text);
}

bool TReadyTexts::HasChanges() const
{
    // Walks the whole list because Texts hides the deleted objects. Changes made under another
    // kind count too.
    for (int index = 0; index < FTexts->GetItemCount(); ++index) {
        const Datacore::TBasicDataObject* item = FTexts->GetItem(index);
        if (item->IsInserted() || item->IsDeleted())
            return true;
    }
    return false;
}

void TReadyTexts::SaveChanges(Clientcommons::TObjectStore& store)
{
    if (!HasChanges())
        return;
    store.UpdateList(*FTexts, true);
    // The server gave the added texts their ids: the next load shows them as stored texts.
    Load(store);
}

void TReadyTexts::MakeBackup()
{
    FBackup = EmptyList();
    FBackup->Assign(*FTexts, false);
}

void TReadyTexts::RestoreBackup()
{
    if (FBackup == nullptr)
        return;
    // Restoring from a copy keeps FBackup itself, so it can be used again.
    std::unique_ptr<TBasicObjectList> restored = EmptyList();
    restored->Assign(*FBackup, false);
    FTexts = std::move(restored);
}

} // namespace Velmocommons

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Clientcommons {
class TObjectStore;
} // namespace Clientcommons

namespace Datacore {
class TBasicObjectList;
class TMemoDictItem;
} // namespace Datacore

// The ready-made texts of one kind that a remarks field offers (the stored remark texts, object
// type 11, which the server lists with query 1): loaded from the server, added and deleted here,
// and sent back only when something was added or deleted. A backup taken when a dialog opens puts
// the texts back as they were when the dialog is cancelled. Texts compare exactly (letter case and
// blanks count). Server errors of Load and SaveChanges propagate. GUI thread like the data objects.
namespace Velmocommons {

class TReadyTexts
{
public:
    TReadyTexts();
    ~TReadyTexts();
    TReadyTexts(const TReadyTexts&) = delete;
    TReadyTexts& operator=(const TReadyTexts&) = delete;

    // The kind of texts loaded and added; set before Load.
    void SetKind(std::uint32_t kind) { FKind = kind; }
    std::uint32_t Kind() const { return FKind; }
    // Replaces the texts by the server's texts of the kind.
    void Load(Clientcommons::TObjectStore& store);
    bool Loaded() const { return FLoaded; }

    // The texts of the kind not deleted, in load order, then the added ones.
    std::vector<Datacore::TMemoDictItem*> Texts() const;
    bool Contains(std::string_view text) const;
    // The new text, or null when it is already there.
    Datacore::TMemoDictItem* Add(const std::string& text);
    // A text added since the load goes at once; a loaded one is deleted on the server by SaveChanges.
    void Remove(Datacore::TMemoDictItem* text);
    bool HasChanges() const;
    // Nothing when nothing was added or deleted.
    void SaveChanges(Clientcommons::TObjectStore& store);

    // Pointers from Texts are invalid after RestoreBackup.
    void MakeBackup();
    void RestoreBackup();

private:
    std::uint32_t FKind = 0;
    bool FLoaded = false;
    std::unique_ptr<Datacore::TBasicObjectList> FTexts;
    std::unique_ptr<Datacore::TBasicObjectList> FBackup;
};

} // namespace Velmocommons

#pragma once

#include "client/commons/store/ObjectStore.h"
#include "shared/datacore/dictionaries/Dictionary.h"
#include "shared/datacore/objects/BasicObjectList.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// What the dictionary combo holds and does, without Qt Widgets: the rows (an optional empty row, then
// one per dictionary entry), the chosen row, the entries' data objects and their way to the server.
// The entries come from a server query (id and text columns), from a list of data objects of one
// type loaded by a query, from the owner's list (copied or borrowed) or from a dictionary. Added,
// renamed and deleted entries change the list's objects, which reach the server with SaveChanges.
// Every request goes through the store of the calling window.
// While a list is borrowed the fillings other than LoadFromList and SetList, SelectByText, AddItem,
// DeleteById, SaveChanges and ReleaseList do nothing. Texts are UTF-8. Server requests run on the
// calling (GUI) thread; their errors propagate. Refuses a query fill without a query id
// (Velmocommons::Exception) rather than asking the server for query 0.
namespace Velmocommons {

class TDictionaryRows
{
public:
    struct TRow
    {
        std::string text;
        // Null for the empty row.
        Datacore::TDictionaryItem* item = nullptr;
    };

    TDictionaryRows() = default;
    TDictionaryRows(const TDictionaryRows&) = delete;
    TDictionaryRows& operator=(const TDictionaryRows&) = delete;
    ~TDictionaryRows();

    std::int32_t IdColumn = 0;
    std::int32_t TextColumn = 0;
    std::uint32_t QueryId = 0;
    bool ShowEmpty = false;
    // A list loaded by type is loaded for editing (the server locks its objects).
    bool Editable = false;
    // Entries in the order of their texts (the empty row stays first); otherwise in load order.
    bool Sorted = false;

    // From the server: with a type, a list of that type that QueryId lists; with 0, the rows of
    // QueryId's id and text columns. The old entries are gone before the request is sent, so a
    // failed load leaves an empty frame, never entries of a freed list.
    void LoadItems(Clientcommons::TObjectStore& store, std::uint16_t typeId);
    // Empty rows, an empty dictionary and (for a type) an empty list of the type.
    void SetTypeId(std::uint16_t typeId);
    void AssignDictionary(const Datacore::TDictionary& dictionary);
    // Copies of the list's ids and texts; the list is not kept.
    void LoadFromList(const Datacore::TBasicObjectList& list);
    // Keeps the owner's list (borrowed) and shows its objects.
    bool SetList(Datacore::TBasicObjectList& list);
    void DetachList();

    void SelectById(std::uint32_t id);
    // Exact text; an unknown text is shown on its own (no row) or, with the empty row, clears.
    void SelectByText(const std::string& text);
    void SelectFirst();
    // The user's pick: -1 or a row.
    void Select(int row);
    void SetEmptyText(std::string text);

    int Count() const { return static_cast<int>(FRows.size()); }
    const TRow& Row(int row) const { return FRows.at(static_cast<std::size_t>(row)); }
    int Selected() const { return FSelected; }
    // 0 and empty for the empty row or no choice.
    std::uint32_t SelectedId() const;
    std::string SelectedText() const;
    // What the field shows: the chosen row's text, or the text SelectByText could not find.
    const std::string& ShownText() const { return FShownText; }

    // Add, rename and delete work on the list's objects: without a list only delete does anything.
    bool HasList() const { return FList != nullptr; }
    // A new entry and object after the user typed its text; the object, or null, nothing added,
    // without a list or when no object of the list's type can be made. The new row is not chosen.
    Datacore::TBasicDataObject* AddEntry(const std::string& text);
    // The chosen entry gets the text, and its object (when it has one) the text as property 0.
    bool RenameSelected(const std::string& text);
    // An entry the dictionary lacks (none when the id is present); row 0 is chosen afterwards.
    Datacore::TDictionaryItem* AddItem(std::uint32_t id, const std::string& text);
    void DeleteById(std::uint32_t id);
    void DeleteItem(Datacore::TDictionaryItem* item);
    void DeleteSelected();
    // The list's changes saved and its locks released; nothing without an owned list.
    void SaveChanges(Clientcommons::TObjectStore& store);
    // The list's locks released without saving.
    void ReleaseList(Clientcommons::TObjectStore& store);

    Datacore::TBasicObjectList* List() const { return FList; }
    Datacore::TDictionary* Dictionary() const { return FDictionary.get(); }
    bool Borrowed() const { return FBorrowed; }
    // The data object behind an entry; null for entries filled from a query or a copy.
    Datacore::TBasicDataObject* SourceOf(const Datacore::TDictionaryItem* item) const;

private:
    template <typename Fill> void Rebuild(std::uint16_t typeId, Fill fill);
    void StartRows();
    void ClearEntries();
    void DropOwnedList();
    void Show(int row);
    // Appends the row, or with Sorted inserts it before the first row of a greater text.
    void PlaceRow(TRow row);
    Datacore::TDictionaryItem* NewItem(std::uint32_t id, const std::string& text);
    void AddObjectItems(const Datacore::TBasicObjectList& list, bool withSource);

    std::vector<TRow> FRows;
    int FSelected = -1;
    std::string FShownText;
    std::string FEmptyText;
    std::unique_ptr<Datacore::TDictionary> FDictionary;
    Datacore::TBasicObjectList* FList = nullptr;
    bool FBorrowed = false;
    std::unordered_map<const Datacore::TDictionaryItem*, Datacore::TBasicDataObject*> FSources;
};

} // namespace Velmocommons

#pragma once

#include "client/objectwindows/editwindows/ColumnLayoutOwner.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPushButton;
class QToolButton;

namespace Clientcommons {
class TObjectStore;
} // namespace Clientcommons

namespace Datacore {
class TBasicDataObject;
class TBasicObjectList;
} // namespace Datacore

namespace Listcontrols {
class TSmartListItem;
class TSmartListView;
} // namespace Listcontrols

// The sub-objects of an edited object (a list it owns) as rows of a smart list, with Add, Pick (a
// list window in pick mode whose records become new objects), deleting, moving and the column
// layout. A row's Data is its object; objects flagged deleted or not included get no row. Objects
// added here are flagged inserted; deleted ones leave the list when inserted, else are flagged
// deleted. Subclasses make the columns and copy between rows and objects; owners set the switches
// and closures (each optional: a question without one is allowed), then SetObjectList and
// RefreshItems. Server errors of a pick propagate after the pick window was closed. Texts from
// section [OBJECTSFRAME]. GUI thread only.
namespace Velmocommons {

class TObjectListWindow;
class TObjectsChangeStripFrame;
class TObjectsCheckSearchPanel;

class TObjectsFrame : public QWidget, public TColumnLayoutOwner
{
    Q_OBJECT

public:
    using TObject = Datacore::TBasicDataObject;
    using TItem = Listcontrols::TSmartListItem;

    explicit TObjectsFrame(QWidget* parent = nullptr);
    ~TObjectsFrame() override;

    QPushButton* BAdd = nullptr;
    QToolButton* SBPick = nullptr;

    std::function<void(TObjectsFrame&, bool& allow)> OnCanAdd;
    std::function<void(TObjectsFrame&, bool& allow)> OnCanPick;
    std::function<void(TObjectsFrame&, TObject&, bool& allow)> OnObjectCreated;
    std::function<void(TObjectsFrame&, TObject&, bool& allow)> OnCanAddPicked;
    std::function<void(TObjectsFrame&, TObject&)> OnPickedObjectCreated;
    std::function<void(TObjectsFrame&, TObject&, bool& duplicate)> OnCheckDuplicate;
    std::function<void(TObjectsFrame&, TObject&, bool& allow)> OnCanDelete;
    std::function<void(TObjectsFrame&, TObject&)> OnCheckedDeleted;
    std::function<void(TObjectsFrame&, TObject&)> OnObjectAdded;
    std::function<void(TObjectsFrame&, TObject&, int column)> OnObjectChanged;
    std::function<void(TObjectsFrame&)> OnObjectsDeleted;
    std::function<void(TObjectsFrame&, TObject&, TObject&, bool& allow)> OnCanMove;
    std::function<void(TObjectsFrame&, TObject&, TObject&)> OnItemMoved;

    // How picked records become objects: 0 a copy of the picked object of the list's type, 1 one
    // new item filled by AssignPickedObject, 2 any number through AddPickedObject.
    int FPickMode = 0;
    bool FMultiPick = false;
    bool FLiveUpdate = false;
    // All picked objects load in one list request.
    bool FBulkPickLoad = false;
    bool FConfirmDeleteChecked = false;
    bool FConfirmDeleteSelected = false;
    std::string FDeleteCheckedPrompt;
    std::string FDeleteSelectedPrompt;
    // Not owned; may be null.
    TObjectsChangeStripFrame* FChangeStrip = nullptr;
    // Set by the search panel made over this frame; reset on every change of the rows.
    TObjectsCheckSearchPanel* FSearchPanel = nullptr;

    Listcontrols::TSmartListView& ListView() const { return *FListView; }
    Datacore::TBasicObjectList* Objects() const { return FObjects; }
    // True while the frame itself writes rows; subclasses read it.
    bool Updating() const { return FUpdating; }
    bool InCellChange() const { return FInCellChange; }

    virtual void ObjectToItem(TItem& item) = 0;
    // False when the row is invalid.
    virtual bool ItemToObject(TItem& item, bool validate) = 0;
    virtual void SetupColumns() = 0;
    virtual void SetColumnLayout(const std::vector<double>& layout);
    virtual void SetColumnAlignments(const std::vector<Qt::Alignment>& alignments);
    // Not owned.
    virtual void SetObjectList(Datacore::TBasicObjectList* list) { FObjects = list; }
    // Not owned; null: picking does nothing.
    virtual void SetPickWindow(TObjectListWindow* window) { FPickWnd = window; }
    TObjectListWindow* PickWindow() const { return FPickWnd; }
    virtual bool IncludeObject(TObject& object);

    int GetItemCount() const;
    int GetCheckedCount() const;
    // The object of the index-th checked row; null when none.
    TObject* GetObjectAt(int index) const;
    bool IsObjectChecked(const TObject& object) const;
    bool IsFirstChecked() const;
    bool IsLastChecked() const;

    virtual void RefreshItems();
    void ReloadItems();
    void UpdateAllItems();
    // False at the first row that fails; true without an object list.
    bool ValidateItems(bool validate);
    void ClearObjects();
    void Rearrange();
    TObject* AddNewObject();
    void AddObject(TObject& object);
    // The last object added, or null.
    TObject* PickObjects();
    bool DeleteChecked();
    bool DeleteSelected();
    bool MoveItemUp(TItem& item) { return MoveItem(item, -1, true); }
    bool MoveItemDown(TItem& item) { return MoveItem(item, 1, true); }
    void SwapItems(TItem& first, TItem& second);
    bool MoveCheckedUp();
    bool MoveCheckedDown();
    bool MoveSelectedUp();
    bool MoveSelectedDown();
    void ReapplyColumnLayout() override;
    // The row's check set as the frame's own write: no change reaches the object or the owner.
    void SetCheckedQuietly(TItem& item, bool checked);

protected:
    virtual TItem* AddItemForObject(TObject& object);
    virtual void UpdateItems();
    // The list asks before a row goes; a subclass whose rows are not its list's items decides.
    virtual void ItemDeleting(TItem& item, bool& allow);
    // The user changed a cell's value.
    virtual void CellChanged(TItem& item, int column);
    void FocusItem(TItem& item);
    // An object was added, changed in a cell or deleted; by default the owner's closures.
    virtual void ObjectAdded(TObject& object);
    virtual void ObjectChanged(TObject& object, int column);
    virtual void ObjectsDeleted();
    // The row shown again from its object while the frame writes rows (no cell change comes back).
    void ShowItem(TItem& item);
    virtual void AssignPickedObject(TObject& picked, TObject& newItem);
    virtual void AddPickedObject(TObject& picked, std::vector<TObject*>& newObjects);
    virtual void DoObjectCreated(TObject& object, bool& allow);
    virtual bool CanAddObject(TObject& picked);
    virtual bool ConfirmDeleteChecked();
    virtual bool ConfirmDeleteSelected();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class TUpdating;
    bool MoveItem(TItem& item, int direction, bool follow);
    void ExchangeRows(TItem& first, TItem& second);
    void UpdateStrip();
    void ResetSearch();
    void PickRecords(TItem*& lastRow, TObject*& lastObject);
    std::unique_ptr<TObject> LoadPicked(Clientcommons::TObjectStore& store, std::uint32_t id,
                                        unsigned typeId);
    void AddPicked(std::vector<TObject*>& made, TItem*& lastRow, TObject*& lastObject);

    Listcontrols::TSmartListView* FListView = nullptr;
    Datacore::TBasicObjectList* FObjects = nullptr;
    TObjectListWindow* FPickWnd = nullptr;
    bool FUpdating = false;
    bool FInCellChange = false;
    std::vector<double> FColumnLayout;
};

} // namespace Velmocommons

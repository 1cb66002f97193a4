#pragma once

#include "client/commons/commands/ItemsFrameSpec.h"
#include "client/objectwindows/objectsframe/ObjectsFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"

#include <string_view>
#include <utility>
#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QVBoxLayout;

namespace Gxdataspace {
class TBasicDocument;
} // namespace Gxdataspace

// The items frame that builds itself from its declaration (TItemsFrameSpec): the columns of its
// table with their titles, editors and shares of the width, every cell shown from its row and
// every typed value handed to its row through the table, the buttons below the list in their
// order (add, pick, moves, delete, sort, remarks and the frame's own) with their enabling, the
// rows' colours and the section's texts. A frame of a kind keeps only what truly differs: its
// pick, its own buttons and labels, and a computed state (ShownColumnCount, CellsEditable,
// RowsChangeable). Its buttons are its own, named as declared; tests find them by name. GUI thread
// only; server errors propagate to the window's handler.
namespace Velmocommons {

class TRemarksWnd;

class TDeclaredItemsFrame : public TObjectsFrame
{
    Q_OBJECT

public:
    // spec: constant data that outlives the frame.
    explicit TDeclaredItemsFrame(const Clientcommons::TItemsFrameSpec& spec, QWidget* parent = nullptr);
    ~TDeclaredItemsFrame() override;

    const Clientcommons::TItemsFrameSpec& Spec() const { return FSpec; }

    // A list of other rows than the declared ones leaves the frame without a list.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    void SetupColumns() override;
    void ObjectToItem(TItem& item) override;
    // The row takes its typed cells; strictly, a refused value with a message stops at its cell.
    bool ItemToObject(TItem& item, bool validate) override;
    void RefreshItems() override;

    // The section's texts: the columns' titles and the frame's named buttons, labels and actions.
    virtual void ApplyTexts();
    // The buttons as the rows allow, the rows' colours, then the frame's own controls.
    void UpdateButtons();
    // Sort: the question when declared, then SortRows.
    void SortByName();
    // The rows in ascending order of the sort column's text, by the user's collation.
    void SortRows();
    // Whether the list or its cell editor has the focus (the window keeps Esc for it).
    bool IsListFocused() const;

protected:
    // How many of the table's first columns show; all by default.
    virtual int ShownColumnCount() const;
    // Whether the typed columns take input now; a closed document's do not.
    virtual bool CellsEditable() const { return true; }
    // Whether rows may be added, picked and deleted now (a list is shown besides).
    virtual bool RowsChangeable() const { return true; }
    // The Pick button; by default the base frame's pick window.
    virtual void PickRows();
    // The document whose remarks the Remarks button edits and names; null: none.
    virtual Gxdataspace::TBasicDocument* RemarksDocument() const { return nullptr; }
    // The remarks window with the document's ready texts, made at the first edit.
    virtual TRemarksWnd* MakeRemarksWnd() { return nullptr; }
    // The Remarks button: the document's remarks in the remarks window; OK keeps them.
    virtual void EditRemarks();
    // An edited cell was taken into its row, before the row is shown again.
    virtual void CellTaken(TItem& /*item*/, int /*column*/) {}
    // The frame's own controls, after the declared buttons.
    virtual void UpdateOwnControls() {}
    // The rows' values changed: a typed value, a row added, deleted, moved or sorted, a pick.
    virtual void RowsChanged() {}

    void DoObjectCreated(TObject& object, bool& allow) override;
    // The buttons and the owner follow every added, changed or deleted row.
    void ObjectAdded(TObject& object) override;
    void ObjectChanged(TObject& object, int column) override;
    void ObjectsDeleted() override;
    // The declared button of that name (the base frame's by "BAdd" and "SBPick"); null for none.
    QAbstractButton* Button(std::string_view name) const;
    // The button row below the list, for a frame's own widgets, and the frame's column of rows.
    QHBoxLayout& ButtonRow() const { return *FButtonRow; }
    QVBoxLayout& FrameLayout() const;
    // A text of the frame's section.
    QString Text(std::string_view key) const;
    template <typename TList> TList* ListAs() const { return dynamic_cast<TList*>(Objects()); }
    template <typename TRow> static TRow* RowAs(const TItem& item) { return static_cast<TRow*>(item.Data); }

private:
    void BuildButtons();
    QAbstractButton* MakeButton(const Clientcommons::TItemButton& button);
    void RunButton(Clientcommons::TItemButtonKind kind);
    void MoveRows(int direction);
    void DeleteRows();
    enum class TTaken { All, SomeKeptBack, Stopped };
    // The row's typed cells go into it (as declared, only those it does not show); strictly, a
    // refused value with a message stops at its cell.
    // onlyColumn >= 0: that cell alone.
    TTaken TakeRow(TItem& item, bool validate, int onlyColumn = -1);
    void EditEnded(TItem& item, int column);
    void ShowCaptions();
    void ShadeRows();
    void Changed();

    const Clientcommons::TItemsFrameSpec& FSpec;
    QHBoxLayout* FButtonRow = nullptr;
    // The declared buttons in their order, with their kinds.
    std::vector<std::pair<Clientcommons::TItemButtonKind, QAbstractButton*>> FButtons;
    // Made at the first edit of the remarks.
    TRemarksWnd* FRemarksWnd = nullptr;
};

} // namespace Velmocommons

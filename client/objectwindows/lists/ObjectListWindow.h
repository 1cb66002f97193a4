#pragma once

#include "client/framework/windows/ListWindow.h"

#include "shared/datacore/requests/SelectQuery.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

// The base of every list and pick window: the result of one predefined query in a result frame,
// opening and adding objects through an edit window, deleting the selected objects on the server,
// running the query again and, as a pick window, closing its dialog with OK on the chosen rows.
// A subclass sets the query, the frame's key column, the edit window, the type id and the action
// pointers it has, then calls AssignActionHandlers. Server errors propagate to the caller (the
// action's handler shows them). GUI thread only; requests run on it.
namespace Velmocommons {

class TObjectEditor;
class TSelectResultFrame;

class TObjectListWindow : public TListWindow
{
    Q_OBJECT

public:
    TObjectListWindow(std::string section, Clientcommons::TServerConnection& connection,
                      QWidget* parent = nullptr);
    ~TObjectListWindow() override;

    // The window's actions, null unless the subclass has them; not owned.
    QAction* ActionOpen = nullptr;
    QAction* ActionAdd = nullptr;
    QAction* ActionAddExternal = nullptr;
    QAction* ActionDelete = nullptr;
    QAction* ActionRefresh = nullptr;
    QAction* ActionPick = nullptr;
    QAction* ActionShowFilters = nullptr;
    QAction* ActionShowSearch = nullptr;
    QAction* ActionSelectAll = nullptr;

    Datacore::TSelectQuery Query;
    // The edit window of the listed objects; null in windows that open nothing. Not owned.
    TObjectEditor* EditWnd = nullptr;
    std::uint32_t ObjectTypeId = 0;
    // Panels the subclass placed; not owned. The filters panel shows in the simple view, the side
    // panel too; the advanced view filters in the column headers.
    QWidget* FilterPanel = nullptr;
    QWidget* SearchFrame = nullptr;
    QWidget* SidePanel = nullptr;
    // A pick window: Enter and double click choose the selected rows and close its dialog with OK.
    bool PickMode = false;
    // Whether the column headers carry filters (the advanced view).
    bool HeaderFiltersEnabled() const { return FHeaderFilters; }

    TSelectResultFrame& Frame() const { return *FFrame; }
    void FocusRows() override;

    void ApplyXDIMode(int mode) override;
    // Runs the query.
    void PrepareQuery() override;
    // Shows the query's result.
    void RunQuery() override;
    // Runs the query again and selects the row that was selected.
    virtual void RefreshList();
    void Refresh() { RefreshList(); }

    // Binds each action the subclass set to its handler.
    void AssignActionHandlers();
    virtual void UpdateActions();
    virtual void DefaultAction();
    virtual void OpenSelected();
    virtual void AddNew();
    // Adds the object GetExternalObject supplies through the edit window, as a new one; nothing
    // when it supplies none.
    virtual void AddExternal();
    // An object made outside the list (copied, imported) for AddExternal; none in the base.
    virtual std::unique_ptr<Datacore::TBasicDataObject> GetExternalObject();
    virtual void DeleteSelected();
    // What one delete sends for objects of a type: their ids and the request that deletes them.
    struct TDeleteGroup
    {
        std::uint32_t typeId = 0;
        std::vector<std::uint32_t> ids;
        Datacore::TRequest request;
    };
    // One user's delete of several groups: each group the extensions do not take over goes in one
    // batch post, in their order; the extensions hear of each group deleted and the list is shown
    // again, also when the server refuses one (its error propagates: the groups before it are
    // deleted, it and those after it are not).
    void DeleteGroups(const std::vector<TDeleteGroup>& groups);
    // Accepts the window's dialog when a row is selected; answers the number of selected rows.
    virtual int PickSelected();
    // Asks the extensions, then the user.
    virtual bool CanDelete();
    virtual bool ConfirmDelete();

    void SetWindowCaption(const QString& caption);
    // The caption, naming the filters (their descriptions) while they hide loaded rows.
    void SetCaptionNamingFilters(const QString& caption, const std::vector<QString>& filters);
    void OnShellLoaded() override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The window's own view of the data changed (after a delete, add or edit).
    void ObjectsChanged();

protected:
    Clientcommons::TServerConnection& Connection() const { return FConnection; }
    // The section of the base texts.
    static constexpr const char* BaseSection = "BASEOBJECTLISTWND";
    void showEvent(QShowEvent* event) override;
    // A closed window writes its filter state, kept under its object name (TListStateStore); a busy
    // one (Busy) refuses to close.
    void closeEvent(QCloseEvent* event) override;
    // The state of the window's filters as text, "" when it keeps none; read back after the first
    // load, when the filters know the result's values.
    virtual std::string WriteListState() const { return {}; }
    virtual void ReadListState(std::string_view) {}
    // The one delete request of the ids of the type.
    void SendDeleteRequest(std::uint32_t objectType, const std::vector<std::uint32_t>& ids);

private:
    void RefreshAfterChange(std::int64_t newId);

    Clientcommons::TServerConnection& FConnection;
    TSelectResultFrame* FFrame = nullptr;
    bool FHeaderFilters = false;
    bool FColumnWidthsPending = true;
    bool FListStatePending = true;
};

} // namespace Velmocommons

#pragma once

#include "client/objectwindows/lists/ListWindowSpec.h"
#include "client/objectwindows/lists/ObjectListWindowEx.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QMenu;

namespace Listcontrols {
class TFrameFilters;
class TListAutoSearchFilterWnd;
class TListFilterWnd;
class TListSearchFrame;
} // namespace Listcontrols

// The list window base that builds a list or pick window from its declaration (TListWindowSpec):
// the query, key, hidden columns and widths of its view, the filters, the panels above and below
// the list with their buttons, the side panel's strip where declared, the pop-up menu (the list's
// and its menu buttons'), the window's own actions, the report submenu, the tab order and the
// keys; the texts come from the window's section at every shell load. A window keeps only its cell
// painter, its rules and the few widgets it makes itself (MakeOwnPart). Its widgets are reached by
// object name. GUI thread only.
namespace Velmocommons {

class TListSidePanel;

class TDeclaredListWindow : public TObjectListWindowEx
{
    Q_OBJECT

public:
    // spec: constant data that outlives the window; editor: the edit window of the listed
    // objects, kept by the caller, or null.
    TDeclaredListWindow(const TListWindowSpec& spec, Clientcommons::TServerConnection& connection,
                        TObjectEditor* editor, QWidget* parent = nullptr);
    ~TDeclaredListWindow() override;

    const TListWindowSpec& Spec() const { return FSpec; }
    // The text filter, or the window's own part, of that name; null for none.
    Listcontrols::TListAutoSearchFilterWnd* TextFilter(std::string_view name) const;
    // The value filter of that name; null for none.
    Listcontrols::TListFilterWnd* ValueFilter(std::string_view name) const;
    QWidget* Part(std::string_view name) const;
    QMenu* PopupMenu() const { return FPopupMenu; }
    // The declared menu of that name; null for none.
    QMenu* MenuNamed(std::string_view name) const;
    Listcontrols::TFrameFilters& Filters() const { return *FFilters; }
    // A text of the window's section.
    QString Text(std::string_view key) const;

    void ApplyXDIMode(int mode) override;
    void OnShellLoaded() override;
    void UpdateCaption();

protected:
    // Builds the panels, menus and tab order; the subclass calls it once its own parts can be made.
    void Build();
    // The widget of an Own filter row, made over panel; the base places it.
    virtual QWidget* MakeOwnPart(std::string_view name, QWidget& panel);
    // After every run of the query only the columns of the view that view() gives show (and the
    // key), whatever else a query of several kinds returns.
    void ShowOnlyViewColumns(std::function<const Protocol::TListView&()> view);

private:
    void BuildMenu(const Clientcommons::TCommand& menu);
    // The report actions in a submenu of the pop-up menu (one is made when none is declared).
    void AddReportMenu();
    // Insert, Delete and Enter in the list, Enter on the buttons (TListWindowKeys).
    void BindKeys();
    // Whether a row of the declaration names the action.
    bool Declares(std::string_view action) const;
    QWidget* BuildPanel(const Clientcommons::TCommand& panel);
    QWidget* PlaceFilter(const TListFilter& filter, QWidget& panel);
    QAction* ActionNamed(std::string_view name) const;

    const TListWindowSpec& FSpec;
    std::unique_ptr<Listcontrols::TFrameFilters> FFilters;
    QMenu* FPopupMenu = nullptr;
    std::map<std::string, QMenu*, std::less<>> FMenus;
    // The menus placed into another menu, titled by their keys.
    std::vector<std::string> FSubMenus;
    std::map<std::string, QWidget*, std::less<>> FParts;
    std::map<std::string, Listcontrols::TListAutoSearchFilterWnd*, std::less<>> FTextFilters;
    std::map<std::string, Listcontrols::TListFilterWnd*, std::less<>> FValueFilters;
    // The panels left of the list, beside it under the splitter.
    std::vector<QWidget*> FLeftPanels;
    TListSidePanel* FSidePanel = nullptr;
};

} // namespace Velmocommons

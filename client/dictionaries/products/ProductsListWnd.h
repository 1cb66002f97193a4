#pragma once

#include "client/framework/lists/ObjectListWindowEx.h"

#include <memory>

class QMenu;
class QPushButton;
class QTabBar;

namespace Listcontrols {
class TFrameFilters;
class TListAutoSearchFilterWnd;
} // namespace Listcontrols

// The products dictionary (query 17): the stock scope tabs, the supplier filter, prices and stock
// shown as texts with quantities below their minimum in red, and opening, adding and deleting
// through the product editor. Stock-managed products are never deleted from here. Server errors
// propagate to the action's handler. GUI thread only.
namespace Clientdictionaries {

class TProductsListWnd : public Velmocommons::TObjectListWindowEx
{
    Q_OBJECT

public:
    // editor: the product editor, kept by the caller for the program's run.
    TProductsListWnd(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor& editor,
                     QWidget* parent = nullptr);
    ~TProductsListWnd() override;

    QSize sizeHint() const override;

    QTabBar* TabControl = nullptr;
    Listcontrols::TListAutoSearchFilterWnd* SuppliersFilter = nullptr;
    QPushButton* BAdd = nullptr;
    QPushButton* BMenu = nullptr;
    QPushButton* BRefresh = nullptr;
    QMenu* PopupMenu = nullptr;

    // 1 all products, 2 stock-managed only, 3 not stock-managed; no query runs.
    void SetScope(int scope);
    int Scope() const;
    void DeleteSelected() override;
    void OnShellLoaded() override;

private:
    void BeforeQueryExecute();

    std::vector<std::string> FParameters;
    std::unique_ptr<Listcontrols::TFrameFilters> FFilters;
    bool FSettingScope = false;
};

} // namespace Clientdictionaries

#pragma once

#include "client/dictionaries/products/ProductsPickRules.h"
#include "client/framework/lists/ObjectListWindowEx.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace Listcontrols {
class TFrameFilters;
class TListAutoSearchFilterWnd;
} // namespace Listcontrols

// The window from which item lists take products of the dictionary (query 24, or 40 for
// receipts): the name and EAN search, the stock scope, the supplier filter and adding a product
// through the product editor. A caller gives its whole request with Configure before each opening,
// so nothing of an earlier caller remains; Pick closes the dialog with OK on the selected rows,
// whose ids SelectedKeys gives. Server errors propagate to the action's handler. GUI thread only.
namespace Clientdictionaries {

class TProductsPickWnd : public Velmocommons::TObjectListWindowEx
{
    Q_OBJECT

public:
    // editor: the product editor, kept by the caller for the program's run.
    TProductsPickWnd(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor& editor,
                     QWidget* parent = nullptr);
    ~TProductsPickWnd() override;

    QLabel* LRange = nullptr;
    Listcontrols::TListAutoSearchFilterWnd* NameFilter = nullptr;
    QComboBox* ProductsRangeFrame = nullptr;
    Listcontrols::TListAutoSearchFilterWnd* SuppliersFilter = nullptr;
    QPushButton* BCancel = nullptr;
    QPushButton* BPick = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // Every value of the request replaces the previous caller's.
    void Configure(const TProductsPickRequest& request);
    const TProductsPickRequest& Request() const { return FRequest; }
    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BeforeQueryExecute();
    void HideOtherColumns();
    void RangeChanged(int index);

    TProductsPickRequest FRequest;
    std::vector<std::string> FParameters;
    std::vector<std::uint32_t> FVisibleColumns;
    std::unique_ptr<Listcontrols::TFrameFilters> FFilters;
};

} // namespace Clientdictionaries

#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/jpk/flows/JpkRunWindows.h"
#include "shared/datacore/requests/SelectQuery.h"

#include <memory>

class QSortFilterProxyModel;

namespace Clientcommons {
class TServerConnection;
}

namespace Ui {
class TJpkSelectWnd;
}

// The documents of a JPK run to tick (JpkSelectWnd.ui): the rows of query 109 (JPK_FA) or 116
// (JPK_V7), run under the progress window, all ticked when shown, sorted by a header click in the
// client; "Dalej >>" hands over the ticked rows in the order shown (asking first when none is),
// Cancel, Esc or the title bar's close hand over nothing. Sections [JPKFASELECTWND],
// [JPKV7SELECTWND]. GUI thread.
namespace Clientjpk {

class TJpkSelectionModel;

class TJpkSelectWnd : public Velmocommons::TBaseForm, public TJpkSelectionWindow
{
    Q_OBJECT

public:
    TJpkSelectWnd(Clientcommons::TServerConnection& connection, TJpkSelectionKind kind, QWidget* parent = nullptr);
    ~TJpkSelectWnd() override;

    std::optional<TJpkChosenDocuments> Choose(TJpkSelectionKind kind, const TJpkSelectionRequest& request) override;

    // The query's rows in the list; then the ticked ones in the order shown.
    void RunQuery(const TJpkSelectionRequest& request);
    TJpkChosenDocuments FillInvoicesList() const;

    // The no-selection question; a test replaces it.
    std::function<bool()> ConfirmEmptySelection;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Next();
    void SizeColumns();

    Clientcommons::TServerConnection& FConnection;
    TJpkSelectionKind FKind;
    const char* FSection;
    std::unique_ptr<Ui::TJpkSelectWnd> FUi;
    Datacore::TSelectQuery FQuery;
    TJpkSelectionModel* FModel;
    QSortFilterProxyModel* FProxy;
};

} // namespace Clientjpk

#pragma once

#include "client/objectwindows/lists/PeriodListWindow.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/listcontrols/filters/windows/ListMonthFilterWnd.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QPushButton;

// The window from which a caller (the corrected-invoice frame of the correction windows) picks one
// saved sales document of the kinds it names: the all-documents query of the invoices list for one
// period of issue, without payment columns, with a number filter; the fiscal receipt column shows
// as check images. One instance serves the program: the kinds and the period stay between uses,
// the query runs anew on each. Server errors propagate to the caller. GUI thread only.
namespace Clientinvoicelists {

struct TPickedInvoice
{
    std::uint32_t id = 0;
    std::uint32_t kind = 0;
};

class TInvoicesPickWnd : public Velmocommons::TPeriodListWindow
{
    Q_OBJECT

public:
    explicit TInvoicesPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    // The document kinds listed (1-25); empty lists every kind. Set by the caller before each use.
    std::set<std::uint32_t> DocumentKinds;

    // Shows the window in a dialog over the caller; the chosen document, none when cancelled.
    std::optional<TPickedInvoice> PickInvoice(QWidget& caller);

protected:
    void PrepareView() override;
    std::vector<std::string> QueryParameters(std::string from, std::string to) const override;
};

} // namespace Clientinvoicelists

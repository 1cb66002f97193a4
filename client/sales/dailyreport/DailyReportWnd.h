#pragma once

#include "client/sales/editor/InvoiceBaseWnd.h"

#include <memory>

namespace Ui {
class TDailyReportWnd;
} // namespace Ui

namespace Gxdataspace {
class TDailyReport;
class TProduct;
} // namespace Gxdataspace

// The editor of daily reports, one day's sales summed up without a buyer (a TDailyReport, kind 10),
// laid out by DailyReportWnd.ui, whose object names are the section's keys: number, issue, sale and
// duplicate dates, the report type (a detailed list or the summary only), the seller, which its own
// button edits in the seller window, and the items grid. A typed issue date numbers the report again; a duplicate's number search picks the stored
// report it copies; a picked product's groups join a report that keeps its own. Save checks the
// number, the seller's and the rows' blanks in order, through the rules of DailyReportRules.
// Section DAILYREPORTWND. Made once and kept; GUI thread only, server requests on it.
namespace Clientsales {

class TDailyReportWnd : public Clientsales::TInvoiceBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window.
    TDailyReportWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                    Clientdictionaries::TProductsPickWnd& productsPick, QWidget* parent = nullptr);
    ~TDailyReportWnd() override;

    void OnShellLoaded() override;

protected:
    void DocumentOpened() override;
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override;
    void UpdateControls() override;
    // Esc in the items grid closes the window too, once no cell is being edited.
    bool EscapeStaysInWindow() const override;

private:
    void BuildControls(Clientdictionaries::TProductsPickWnd& productsPick);
    void ConnectControls();
    void SaleDateChanged();
    void ProductPicked(const Gxdataspace::TProduct& product);

    Clientcommons::TServerConnection& FConnection;
    std::unique_ptr<Ui::TDailyReportWnd> FUi;
    Clientnumbering::TSerialNoFrame* FSerialNoFrame = nullptr;
    Clientdocuments::TProductsGridFrame* FProductsGrid = nullptr;
    Gxdataspace::TDailyReport* FDocument = nullptr;
};

} // namespace Clientsales

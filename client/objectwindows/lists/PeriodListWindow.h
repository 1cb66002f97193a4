#pragma once

#include "client/commons/numbering/ListBoundsRequests.h"
#include "client/objectwindows/lists/DeclaredListWindow.h"
#include "client/listcontrols/filters/windows/ListMonthFilterWnd.h"
#include "client/listcontrols/filters/windows/PanelPeriodFilterWnd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The base of the document lists whose query takes a period of issue: the own parts PeriodFilter
// (the bar's period) and, where declared, AdvancedPeriodFilter (the advanced view's period tree in
// a "Left" panel, which then takes the bar's place); before every run the view's columns, the
// query's parameters of the chosen period and both filters' years from the first and last saved
// document; a change of period asks the server again; the caption of a list (not of a pick window)
// counts the saved documents and the shown rows. GUI thread only; the server's errors propagate to
// the command that ran.
namespace Velmocommons {

struct TQueryPeriod
{
    // The documents the server dates and counts; none where the window dates its rows itself
    // (DocumentsDateRange) and keeps its own caption.
    std::optional<Clientcommons::TDocumentsList> documents;
    std::uint32_t dateColumn;
    // The key of the bar period's description.
    std::string_view descriptionKey = "PeriodFilter";
    // The bar's period offers today and all documents besides the months or quarters.
    bool todayAndAll = true;
    // The view, the period's range and the parameters are set again before every run, a refresh
    // too; when the range moved, the periods offered follow it and, with none chosen, the current
    // one is chosen (so the first document saved gives an empty list its first period).
    bool everyRun = false;
};

class TPeriodListWindow : public TDeclaredListWindow
{
    Q_OBJECT

public:
    // spec and period: constant data that outlive the window.
    TPeriodListWindow(const TListWindowSpec& spec, const TQueryPeriod& period,
                      Clientcommons::TServerConnection& connection, TObjectEditor* editor, QWidget* parent = nullptr);
    ~TPeriodListWindow() override;

    Listcontrols::TListPeriodFilterExWnd& PeriodFilter() const { return *FPeriodFrame->GetFilterWnd(); }
    // Of a list that declares it.
    Listcontrols::TPanelPeriodFilterWnd& AdvancedPeriodFilter() const { return *FAdvancedPeriodFrame->GetFilterWnd(); }
    // Of the last run.
    const std::vector<std::string>& Parameters() const { return FParameters; }

    void ApplyXDIMode(int mode) override;
    void PrepareQuery() override;
    void RunQuery() override;
    void RefreshList() override;
    void OnShellLoaded() override;

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;
    // A result loaded before the window showed is counted once it shows.
    void showEvent(QShowEvent* event) override;
    // The query and the column layout of the view as it stands, before every run; nothing for a
    // fixed view.
    virtual void PrepareView() {}
    // The choices that go back to their defaults each time the window opens, before its first run.
    virtual void ResetChoices() {}
    // The query's parameters around the period's first and last day; those two alone by default.
    virtual std::vector<std::string> QueryParameters(std::string from, std::string to) const;
    virtual std::string_view CaptionKey() const { return "Caption"; }
    // The period type the bar's filter starts with; its own by default.
    virtual std::optional<Listcontrols::TPeriodType> StartPeriodType() const { return std::nullopt; }
    // The first and last day the period filters offer; none leaves them as they are.
    virtual std::optional<Clientcommons::TDateRange> DocumentsDateRange();
    // Asks the server again with the view and the period as they stand, under a wait cursor.
    void Requery();
    // The caption with the saved documents' and the shown rows' numbers; nothing before the window
    // is built and shown.
    void ShowCaption();
    // A choice of the user's (the period, the subclass's own) asks the server again; not while a
    // load moves the choices.
    void ChoiceChanged();

private:
    void SetQueryParameters();
    void SetDocumentsDateRange();

    const TQueryPeriod& FPeriod;
    Listcontrols::TListPeriodFilterExFrame* FPeriodFrame = nullptr;
    Listcontrols::TPanelPeriodFilterFrame* FAdvancedPeriodFrame = nullptr;
    bool FAdvancedView = false;
    std::vector<std::string> FParameters;
    bool FLoading = false;
};

} // namespace Velmocommons

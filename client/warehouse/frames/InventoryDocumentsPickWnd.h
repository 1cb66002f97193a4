#pragma once

#include "client/framework/lists/DeclaredListWindow.h"
#include "client/listcontrols/filters/windows/ListMonthFilterWnd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The window from which a correction's window picks the saved note it corrects: the notes of one
// kind issued in a period, with a number filter; the accepted column shows check pictures. One
// instance serves both note windows: the period stays between uses, the kind is set and the query
// runs anew on each. Server errors propagate to the caller. GUI thread only.
namespace Clientwarehouse {

class TInventoryDocumentsPickWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    explicit TInventoryDocumentsPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    Listcontrols::TListPeriodFilterExWnd& PeriodFilter() const { return *FPeriodFrame->GetFilterWnd(); }

    void PrepareQuery() override;
    void OnShellLoaded() override;
    // Shows the notes of the kind (18-21) in a dialog over caller; the chosen note's id, none when
    // cancelled.
    std::optional<std::uint32_t> PickNote(QWidget& caller, std::uint32_t kind);

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;

private:
    void SetQueryParameters();
    void PeriodChanged();

    Listcontrols::TListPeriodFilterExFrame* FPeriodFrame = nullptr;
    std::uint32_t FKind = 0;
    std::vector<std::string> FParameters;
    bool FLoading = false;
};

} // namespace Clientwarehouse

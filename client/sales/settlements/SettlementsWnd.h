#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>
#include <vector>

namespace Gxdataspace {
class TSettlementsList;
} // namespace Gxdataspace

namespace Ui {
class TSettlementsWnd;
} // namespace Ui

// The charges and deductions of one invoice, edited in the invoice's own list: BeginEdit keeps a
// copy of it and shows its rows, OK takes the rows strictly and stays open while one is refused,
// CancelEdit puts the copy back, the reasons' translations with it. Cancel with typed rows asks
// before they are discarded. Pops up over the invoice window that opens it. The form is SettlementsWnd.ui; section SETTLEMENTSWND.
// Made once and kept; GUI thread only.
namespace Clientsales {

class TSettlementsFrame;

class TSettlementsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TSettlementsWnd(QWidget* parent = nullptr);
    ~TSettlementsWnd() override;

    // Not owned; the invoice's list.
    void SetList(Gxdataspace::TSettlementsList* list) { FList = list; }
    void BeginEdit();
    void AcceptEdit();
    void CancelEdit();
    // The caller's whole protocol over host: true when OK applied the rows, else the list is back
    // as it was.
    bool Edit(Gxdataspace::TSettlementsList& list, QWidget& host);

    TSettlementsFrame& Frame() const;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BackUpList();
    void FreeBackup();
    void RestoreList();

    std::unique_ptr<Ui::TSettlementsWnd> FUi;
    Gxdataspace::TSettlementsList* FList = nullptr;
    std::unique_ptr<Gxdataspace::TSettlementsList> FBackup;
    std::vector<std::string> FShownInput;
};

} // namespace Clientsales

#pragma once

#include "client/framework/editwindows/ObjectBaseWndEx.h"
#include "client/framework/editwindows/ObjectBindings.h"

#include <memory>

class QKeyEvent;

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Companysettingspages {
class TSerialNoFrame;
} // namespace Companysettingspages

namespace Gxdataspace {
class TStockTaking;
class TStockTakingData;
} // namespace Gxdataspace

namespace Ui {
class TStockTakingWnd;
} // namespace Ui

// The editor of one stocktaking: its number, date of making out, description and remarks, and the
// counted stock items (TStockTakingItemsFrame). Opening takes out the rows whose stock item has
// gone (and says how many) unless the stocktaking is finalised. Save refuses a stocktaking without
// a number, inserts a new one or updates a stored one, and shows what the server stored. Finalize
// saves a new stocktaking first (after a question), asks once more and sends it to the server,
// which sets every differing stock to its count and records the events; the window then shows the
// finalised time, locks the counts, and answers OK even when closed with Cancel. Esc does not close
// it. The width is fixed, the height grows. The form is StockTakingWnd.ui; section STOCKTAKINGWND.
// One instance serves the program; GUI thread only, server failures shown by the guarded handlers
// with the stocktaking as it was.
namespace Clientwarehouse {

class TStockItemsPickWnd;
class TStockTakingItemsFrame;

class TStockTakingWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    TStockTakingWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                    TStockItemsPickWnd& pickWindow, QWidget* parent = nullptr);
    ~TStockTakingWnd() override;

    TStockTakingItemsFrame& ItemsFrame() const { return *FItemsFrame; }

    bool SaveObject(bool closing) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    void OnShellLoaded() override;
    void done(int result) override;

    void Finalise();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BindFields();
    void UpdateAcceptButton();

    std::unique_ptr<Ui::TStockTakingWnd> FUi;
    Companysettingspages::TSerialNoFrame* FSerialNoFrame = nullptr;
    TStockTakingItemsFrame* FItemsFrame = nullptr;
    Velmocommons::TObjectBindings<Gxdataspace::TStockTakingData> FBindings;
    Gxdataspace::TStockTaking* FStockTaking = nullptr;
    // Finalised during this opening: the caller must refresh even after Cancel.
    bool FFinalised = false;
};

} // namespace Clientwarehouse

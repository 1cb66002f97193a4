#pragma once

#include "client/commons/csv/CsvExchangeRules.h"
#include "client/commons/store/ObjectStore.h"
#include "client/connection/aliases/DBAliases.h"
#include "client/framework/forms/BaseForm.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QGridLayout;
class QListWidgetItem;

namespace Datacore {
class TCsvExchangeItem;
class TCsvExchangeUtility;
} // namespace Datacore

namespace Ui {
class TCsvWnd;
}

// The dialog "Data exchange (CSV)" (CsvWnd.ui): the user picks an exchangeable part of the
// database, export or import, ticks and orders its columns, sets the CSV conventions and a file,
// and presses Execute, as often as he likes; Close ends it. An export writes the file's bytes as
// the catalogue made them in the chosen character set; an import reads the file's bytes and the
// catalogue converts them from that set as it sends them. Every request goes through the window's
// connection; an import refreshes the manager's list windows. Its texts come from section CSVWND.
// GUI thread only.
namespace Velmocommons {

class TXDI;

class TCsvWnd : public TBaseForm
{
    Q_OBJECT

public:
    // The catalogue and the manager are the application's and outlive the window.
    TCsvWnd(Clientcommons::TServerConnection& connection, Datacore::TCsvExchangeUtility& exchange, TXDI& windows,
            QWidget* parent = nullptr, std::string section = "CsvWnd");
    ~TCsvWnd() override;

    // Opens a saved file for the user to see ("show file contents after it is saved").
    std::function<bool(const QUrl& file)> OpenFile;

protected:
    void showEvent(QShowEvent* event) override;

    // The item of the chosen part; null when none is chosen.
    Datacore::TCsvExchangeItem* ChosenItem() const;
    bool ExportChosen() const;
    // The operation group's grid: label column and control column, for the forms that add a row.
    QGridLayout& OperationLayout() const;

    virtual void UpdateControls();
    // Just before an export: the item's query parameters. Nothing here.
    virtual void PrepareExport(Datacore::TCsvExchangeItem& item);
    virtual bool ConfirmImport();

private:
    void FormShow();
    void FillDatabases();
    void DatabaseChosen();
    void FillColumns();
    void UpdateArrows();
    void SwapColumns(int row, int otherRow);
    void MoveColumn(int step);
    void ChooseFile();
    void Execute();
    void StoreSettings(Datacore::TCsvExchangeItem& item);
    void Export(Datacore::TCsvExchangeItem& item);
    void Import(Datacore::TCsvExchangeItem& item);
    // False, having asked and ticked the missing ones, when the import lacks an obligatory column.
    bool HasObligatoryColumns(const Datacore::TCsvExchangeItem& item);
    void TickColumns(const std::vector<std::uint32_t>& columns);
    std::string ColumnCaption(std::uint32_t column) const;
    Clientcommons::TCsvSeparatorButton SeparatorButton() const;
    std::string FileName() const;
    std::string Text(std::string_view key) const;

    std::unique_ptr<Ui::TCsvWnd> FUi;
    Clientcommons::TServerConnection& FConnection;
    Clientcommons::TObjectStore FStore;
    Datacore::TCsvExchangeUtility& FExchange;
    TXDI& FWindows;
    Network::TDBAliases FAliases;
};

} // namespace Velmocommons

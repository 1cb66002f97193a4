/*
 * Extends the exchange window with two date fields that become parameters of the export query. The
 * constructor moves them from a designer form into the base window's grid, UpdateControls enables
 * them to suit the chosen item and operation, and PrepareExport writes their dates into the item.
 */
#include "client/dictionaries/csv/CsvWndEx.h"

#include "client/dictionaries/rules/CsvDateRangeRules.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "shared/datacore/csv/CsvExchangeItem.h"
#include "shared/foundation/dates/DateUtils.h"
#include "ui_CsvWndEx.h" // made by uic from CsvWndEx.ui

#include <QGridLayout>

namespace Clientdictionaries {

TCsvWndEx::TCsvWndEx(Clientcommons::TServerConnection& connection, Datacore::TCsvExchangeUtility& exchange,
                     Velmocommons::TXDI& windows, QWidget* parent)
    : TCsvWnd(connection, exchange, windows, parent, "CsvWndEx"), FUi(std::make_unique<Ui::TCsvWndEx>())
{
    // The form's label and dates join the operation group's columns; its own widget goes.
    QWidget row;
    FUi->setupUi(&row);
    QGridLayout& grid = OperationLayout();
    // The row count is the first free row, so the existing rows stay in place.
    const int last = grid.rowCount();
    // Adding to the grid changes the parent, so the widgets outlive the temporary row.
    grid.addWidget(FUi->LIssueDateRange, last, 0);
    grid.addWidget(FUi->DateRange, last, 1);
    // Read once, so both dates start equal even around midnight.
    const Velmocommons::TDateTime now = Velmocommons::Now();
    for (Velmocommons::TTDateFrame* date : {FUi->StartDateFrame, FUi->EndDateFrame}) {
        date->SetEditable(true);
        date->SetDate(now);
    }
    setTabOrder(findChild<QWidget*>(QStringLiteral("CBImportMode")), FUi->StartDateFrame);
    setTabOrder(FUi->StartDateFrame, FUi->EndDateFrame);
    setTabOrder(FUi->EndDateFrame, findChild<QWidget*>(QStringLiteral("ColumnsList")));
    Velmocommons::GTL_UpdateMe(*this);
    // Called again here because a virtual call from the base constructor cannot reach this
    // override.
    UpdateControls();
}

// Defined here, where the form's class is complete, as unique_ptr needs for deleting it.
TCsvWndEx::~TCsvWndEx() = default;

void TCsvWndEx::UpdateControls()
{
    TCsvWnd::UpdateControls();
    const Datacore::TCsvExchangeItem* item = ChosenItem();
    const bool enabled = DateRangeEnabled(item != nullptr, ExportChosen(), item != nullptr ? item->ObjectType : 0);
    FUi->LIssueDateRange->setEnabled(enabled);
    FUi->StartDateFrame->setEnabled(enabled);
    FUi->EndDateFrame->setEnabled(enabled);
}

void TCsvWndEx::PrepareExport(Datacore::TCsvExchangeItem& item)
{
    item.SetQueryParameters(DateRangeExportParameters(FUi->StartDateFrame->GetDate(), FUi->EndDateFrame->GetDate(),
                                                      item.SelectedColumns, item.QueryId));
}

} // namespace Clientdictionaries

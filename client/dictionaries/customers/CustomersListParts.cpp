#include "client/dictionaries/customers/CustomersListParts.h"

#include "client/dictionaries/customers/CustomerCells.h"
#include "client/dictionaries/customers/CustomersQueryRules.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/rules/ListFilter.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"

#include <QBoxLayout>
#include <QTableView>

namespace Clientdictionaries {

void ShowCustomerRows(Velmocommons::TSelectResultFrame& frame)
{
    frame.KeyColumn = CustomerIdColumn;
    frame.ClientSort = true;
    frame.AlignByType = true;
    frame.SetOnDrawCell([](QPainter& painter, const QStyleOptionViewItem& cell,
                           const Datacore::TSelectRecord& record, std::uint32_t column,
                           const QString&) { return DrawCustomerCell(painter, cell, record, column); });
    QPalette palette = frame.List().palette();
    palette.setColor(QPalette::Text, Qt::darkBlue);
    frame.List().setPalette(palette);
}

Listcontrols::TListAutoSearchFilterWnd* AddCustomerFilter(Listcontrols::TFrameFilters& filters,
                                                          QWidget& panel, QBoxLayout& row, const char* name,
                                                          std::uint32_t column)
{
    auto* filterFrame = new Listcontrols::TListAutoSearchFilterFrame(&panel);
    filterFrame->setObjectName(QString::fromLatin1(name));
    row.addWidget(filterFrame, 2);
    Listcontrols::TListAutoSearchFilterWnd* window = filterFrame->GetFilterWnd();
    filters.Filters().AddColumnFilter(column, Listcontrols::fvtText, *window, 0);
    if (column == CustomerVatNumberColumn || column == CustomerPeselColumn) {
        window->OnAdjustValue = [column](Listcontrols::TListFilterBase&, QString& value) {
            value = Velmocommons::ToQString(CustomerSearchPhrase(column, Velmocommons::ToStdString(value)));
        };
    }
    return window;
}

} // namespace Clientdictionaries

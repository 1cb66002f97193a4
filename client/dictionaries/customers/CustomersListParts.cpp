/*
 * Makes the filters of a customers window rewrite what the user typed into the form the customers'
 * search compares, by hooks set once on the window's parts. The parts must exist by then, so the
 * call belongs after Build().
 */
#include "client/dictionaries/customers/CustomersListParts.h"

#include "client/dictionaries/customers/CustomersQueryRules.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/DeclaredListWindow.h"
#include "client/listcontrols/filters/rules/ListFilter.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/listcontrols/filters/windows/ListSearchFrame.h"

namespace Clientdictionaries {

void AdjustCustomerFilters(Velmocommons::TDeclaredListWindow& window)
{
    for (const Velmocommons::TListFilter& filter : window.Spec().Filters) {
        if (filter.Column == CustomerVatNumberColumn || filter.Column == CustomerPeselColumn) {
            // The column is copied into the hook, which runs long after this loop has ended.
            window.TextFilter(filter.Name)->OnAdjustValue = [column = filter.Column](Listcontrols::TListFilterBase&,
                                                                                      QString& value) {
                value = Velmocommons::ToQString(CustomerSearchPhrase(column, Velmocommons::ToStdString(value)));
            };
        }
        if (filter.Kind == Velmocommons::TListFilterKind::Search) {
            // The panel is asked for its column each time a phrase is adjusted, since its entry in
            // the filter table names no fixed one.
            static_cast<Listcontrols::TListSearchFrame*>(window.Part(filter.Name))->OnAdjustPhrase =
                [](Listcontrols::TListSearchFrame& sender, QString& phrase) {
                    phrase = Velmocommons::ToQString(
                        CustomerSearchPhrase(sender.GetColumn(), Velmocommons::ToStdString(phrase)));
                };
        }
    }
}

} // namespace Clientdictionaries

/*
 * Hooks the stripping of VAT numbers into a list's own filter and its search, by changing the
 * typed value in place through their adjust callbacks.
 */
#include "client/objectwindows/lists/VatNumberFilters.h"

#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/DeclaredListWindow.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/listcontrols/filters/windows/ListSearchFrame.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"

namespace Velmocommons {

namespace {

QString StripVatNumber(const QString& text)
{
    return ToQString(StripNonAlphanumericCopy(ToStdString(text)));
}

} // namespace

void StripTypedVatNumbers(TDeclaredListWindow& list, std::uint32_t vatNumberColumn)
{
    // The list must already have this filter when the function is called, whereas a list without
    // the search panel is simply passed over.
    list.TextFilter("VatNumberFilter")->OnAdjustValue = [](Listcontrols::TListFilterBase&, QString& value) {
        value = StripVatNumber(value);
    };
    if (auto* search = dynamic_cast<Listcontrols::TListSearchFrame*>(list.Part("SearchPanel"))) {
        search->OnAdjustPhrase = [vatNumberColumn](Listcontrols::TListSearchFrame& panel, QString& phrase) {
            // The column is asked for at each adjustment, so a phrase for another column stays as
            // typed even after the user switches columns.
            if (panel.GetColumn() == vatNumberColumn)
                phrase = StripVatNumber(phrase);
        };
    }
}

} // namespace Velmocommons

#pragma once

#include "client/listcontrols/filters/windows/FilterFrame.h"
#include "client/listcontrols/filters/windows/ListFilterWnd.h"

#include <QStringList>

// The value filter of a column whose cells hold several names, one a line (the products of a
// document, the suppliers of a product): every line is a choice of its own, the choices sorted
// without regard to letter case and names that differ only in it offered once. The frame places it
// on a filter panel. GUI thread only.
namespace Clientdictionaries {

class TProductsFilterWnd : public Listcontrols::TListFilterWnd
{
    Q_OBJECT

public:
    explicit TProductsFilterWnd(QWidget* parent = nullptr);

    void SetValues(const QStringList& values) override;

    // The choices the cells' texts give: each line one entry (an empty text one empty entry),
    // sorted case-insensitively, of a run equal in lower case the first kept.
    static QStringList LineChoices(const QStringList& texts);
};

using TProductsFilterFrame = Listcontrols::TFilterFrame<TProductsFilterWnd>;

} // namespace Clientdictionaries

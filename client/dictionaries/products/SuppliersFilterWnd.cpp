#include "client/dictionaries/products/SuppliersFilterWnd.h"

#include <utility>

namespace Clientdictionaries {

namespace {

// How a value meets a cell (the filters' match modes): contained, or one line equal.
constexpr std::int32_t Contained = 0;
constexpr std::int32_t LineEquals = 3;

} // namespace

TSuppliersFilterWnd::TSuppliersFilterWnd(QWidget* parent) : TProductsFilterWnd(parent)
{
    setObjectName(QStringLiteral("SuppliersFilterWnd"));
}

void TSuppliersFilterWnd::SetFreeText(bool on)
{
    SetTextEntry(on);
    // Both modes look into the cell: a product has a line per supplier.
    MatchText = true;
    MatchMode = on ? Contained : LineEquals;
}

void TSuppliersFilterWnd::ShowSupplier(const QString& name)
{
    if (name.isEmpty()) {
        SetActive(false);
        return;
    }
    if (IsActive() && GetValue(0) == name) {
        return;
    }
    const TNotify notify = std::exchange(OnChange, nullptr);
    SelectValue(name);
    SetActive(true);
    OnChange = notify;
}

TSuppliersFilterFrame::TSuppliersFilterFrame(QWidget* parent) : TFilterFrame<TSuppliersFilterWnd>(parent)
{
    GetFilterWnd()->SetFreeText(false);
}

} // namespace Clientdictionaries

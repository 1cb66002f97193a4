/*
 * Pairs a combo box of scopes with a date entry that is hidden while it does not count. The
 * constructor adds the entries with their scope as item data but without texts; Rebuild adds the
 * texts for FKind, so a kind set later shows after the next Rebuild. Scope and SelectScope work
 * through the item data, and changes of entry or permission end in UpdateDateVisibility.
 */
#include "client/warehouse/moves/StocksAvailabilityFrame.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/frames/DateFrame.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace Clientwarehouse {

namespace {

struct TScopeItem
{
    TAvailabilityScope scope;
    const char* ordered;
    const char* supplies;
};

// The combo box is filled from this table in this order, and Rebuild finds the row by combo index.
// Entries must therefore not be added, removed or sorted elsewhere.
constexpr TScopeItem ScopeItems[] = {
    {TAvailabilityScope::All, "STOCKSAVAILABILITY_ORDERED_ALL", "STOCKSAVAILABILITY_SUPPLIES_ALL"},
    {TAvailabilityScope::ToCompletion, "STOCKSAVAILABILITY_ORDERED_TO_COMPLETION",
     "STOCKSAVAILABILITY_SUPPLIES_TO_COMPLETION"},
    {TAvailabilityScope::ToDate, "STOCKSAVAILABILITY_ORDERED_TO_DATE", "STOCKSAVAILABILITY_SUPPLIES_TO_DATE"},
};

} // namespace

TStocksAvailabilityFrame::TStocksAvailabilityFrame(QWidget* parent)
    : QWidget(parent), FCombo(new QComboBox(this)), FDate(new Velmocommons::TTDateFrame(this))
{
    FCombo->setObjectName(QStringLiteral("CBScope"));
    FDate->setObjectName(QStringLiteral("DateFrame"));
    FDate->SetEditable(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FCombo);
    layout->addWidget(FDate);
    layout->addStretch(1);
    setFocusProxy(FCombo);
    for (const TScopeItem& item : ScopeItems)
        FCombo->addItem(QString(), static_cast<int>(item.scope));
    connect(FCombo, &QComboBox::currentIndexChanged, this, [this] { UpdateDateVisibility(); });
    // The first entry became current before the signal was connected, so the date entry needs this
    // first update.
    UpdateDateVisibility();
}

TAvailabilityScope TStocksAvailabilityFrame::Scope() const
{
    return static_cast<TAvailabilityScope>(FCombo->currentData().toInt());
}

void TStocksAvailabilityFrame::SelectScope(TAvailabilityScope scope)
{
    FCombo->setCurrentIndex(FCombo->findData(static_cast<int>(scope)));
    // Selecting the entry that is already current gives no signal, hence the direct call.
    UpdateDateVisibility();
}

// Returns the entry's date even while it is hidden; whether it counts depends on Scope.
Velmocommons::TDateTime TStocksAvailabilityFrame::Date() const
{
    return FDate->GetDate();
}

void TStocksAvailabilityFrame::SetDate(Velmocommons::TDateTime date)
{
    FDate->SetDate(date);
}

void TStocksAvailabilityFrame::Rebuild()
{
    const char* section = FKind == TKind::Ordered ? "STOCKSAVAILABILITYORDEREDFRAME" : "STOCKSAVAILABILITYSUPPLIESFRAME";
    for (int index = 0; index < FCombo->count(); ++index) {
        const TScopeItem& item = ScopeItems[index];
        FCombo->setItemText(index, Velmocommons::ToQString(Velmocommons::GTL_LngStr(
                                       section, FKind == TKind::Ordered ? item.ordered : item.supplies)));
    }
    // Happens on each call, so a new set of texts also discards a chosen date.
    FDate->SetDate(Velmocommons::Now());
}

void TStocksAvailabilityFrame::SetDateAllowed(bool allowed)
{
    FDateAllowed = allowed;
    UpdateDateVisibility();
}

void TStocksAvailabilityFrame::UpdateDateVisibility()
{
    FDate->setVisible(FDateAllowed && Scope() == TAvailabilityScope::ToDate);
}

} // namespace Clientwarehouse

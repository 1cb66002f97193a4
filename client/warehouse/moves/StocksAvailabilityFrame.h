#pragma once

#include "client/warehouse/rules/PlannedStocksRules.h"

#include <QWidget>

#include <string>

class QComboBox;

namespace Velmocommons {
class TTDateFrame;
} // namespace Velmocommons

// How far ahead the planned stocks count other orders or supplies: all, up to the order's
// completion date, or up to a date chosen in the date entry at the right, which shows for that
// choice only. The two kinds differ only in their texts' section (STOCKSAVAILABILITYORDEREDFRAME,
// STOCKSAVAILABILITYSUPPLIESFRAME). GUI thread only.
namespace Clientwarehouse {

class TStocksAvailabilityFrame : public QWidget
{
    Q_OBJECT

public:
    enum class TKind { Ordered, Supplies };

    explicit TStocksAvailabilityFrame(QWidget* parent = nullptr);

    // Before the first texts.
    void SetKind(TKind kind) { FKind = kind; }
    // The date entry may show (the default); the settings keep no date, so their page allows none.
    void SetDateAllowed(bool allowed);
    TAvailabilityScope Scope() const;
    void SelectScope(TAvailabilityScope scope);
    Velmocommons::TDateTime Date() const;
    void SetDate(Velmocommons::TDateTime date);
    // The items' texts in the current language; the date becomes now.
    void Rebuild();

    QComboBox* Combo() const { return FCombo; }
    Velmocommons::TTDateFrame* DateFrame() const { return FDate; }

private:
    void UpdateDateVisibility();

    TKind FKind = TKind::Ordered;
    bool FDateAllowed = true;
    QComboBox* FCombo = nullptr;
    Velmocommons::TTDateFrame* FDate = nullptr;
};

} // namespace Clientwarehouse

/*
 * Offers the three conversion modes in a combo box and translates between its entries, counted
 * from 0, and the modes, counted from 1.
 */
#include "client/dictionaries/currencies/CurrencyRecalcModeFrame.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace Clientdictionaries {

namespace {

// Must equal the number of entries added in the constructor, as both conversions check their range
// against it.
constexpr std::uint32_t ModeCount = 3;

} // namespace

TCurrencyRecalcModeFrame::TCurrencyRecalcModeFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CurrencyRecalcModeFrame"));
    CBCurrencyRecalcMode = new QComboBox(this);
    CBCurrencyRecalcMode->setObjectName(QStringLiteral("CBCurrencyRecalcMode"));
    CBCurrencyRecalcMode->addItems(
        {QStringLiteral("każda osobno"), QStringLiteral("od netto"), QStringLiteral("od brutto")});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBCurrencyRecalcMode);
    setFocusProxy(CBCurrencyRecalcMode);
}

// Entry 2 gives mode 3; the index -1 of a combo without a choice gives 0.
std::uint32_t TCurrencyRecalcModeFrame::GetMode() const
{
    const int index = CBCurrencyRecalcMode->currentIndex();
    return index >= 0 && index < static_cast<int>(ModeCount) ? static_cast<std::uint32_t>(index) + 1 : 0;
}

void TCurrencyRecalcModeFrame::SetMode(std::uint32_t mode)
{
    // The check also keeps 0 from becoming index -1, which would clear the choice.
    if (mode >= 1 && mode <= ModeCount) {
        CBCurrencyRecalcMode->setCurrentIndex(static_cast<int>(mode) - 1);
    }
}

} // namespace Clientdictionaries

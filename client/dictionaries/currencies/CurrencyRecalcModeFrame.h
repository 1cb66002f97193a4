#pragma once

#include <QWidget>

#include <cstdint>

class QComboBox;

// How a recalculated document converts its amounts: 1 each one separately, 2 from net, 3 from gross
// (entries 0-2, texts from the host's section key CBCurrencyRecalcMode, a ';' list). Disabling the
// frame disables its combo. GUI thread only.
namespace Clientdictionaries {

class TCurrencyRecalcModeFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCurrencyRecalcModeFrame(QWidget* parent = nullptr);

    QComboBox* CBCurrencyRecalcMode = nullptr;

    // 0 when nothing is chosen.
    std::uint32_t GetMode() const;
    // A mode other than 1, 2 and 3 keeps the choice.
    void SetMode(std::uint32_t mode);
};

} // namespace Clientdictionaries

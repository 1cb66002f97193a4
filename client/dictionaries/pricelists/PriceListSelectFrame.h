#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>

namespace Ui {
class TPriceListSelectFrame;
} // namespace Ui

// The choice of a price list where a customer, the sales settings or a document name one: a drop-
// down of the cached price lists' names with an empty entry (none) and a clear button. The pick
// button shows once an owner gives the frame a pick window, which then lists the price lists of
// FTypeFilter (0 all, 1 general, 2 for selected purchasers); the one picked is chosen. The cache's
// and the pick's server errors propagate. Its choice and buttons (PriceListSelectFrame.ui) are its
// own; tests find them by name (DictionaryFrame, SBPick, SBClear). GUI thread only.
namespace Clientdictionaries {

class TPriceListsPickWnd;

class TPriceListSelectFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TPriceListSelectFrame(QWidget* parent = nullptr);
    ~TPriceListSelectFrame() override;

    std::uint32_t FTypeFilter = 0;

    // The entries from the cached dictionary of price lists, keeping the chosen one.
    void SetDictionary();
    void SelectById(std::uint32_t id);
    // 0 when none.
    std::uint32_t GetSelectedId() const;
    // Not owned; null hides the pick button.
    void SetPickWindow(TPriceListsPickWnd* window);
    void ShowDictionary();
    // The choice: a step of the owner's tab order.
    QWidget& Field() const;

private:
    std::unique_ptr<Ui::TPriceListSelectFrame> FUi;
    TPriceListsPickWnd* FPickWnd = nullptr;
};

} // namespace Clientdictionaries

#pragma once

#include <QWidget>

#include <cstdint>

class QToolButton;

namespace Velmocommons {
class TDictionaryComboFrm;
} // namespace Velmocommons

// The choice of a price list where a customer, the sales settings or a document name one: a drop-
// down of the cached price lists' names with an empty entry (none) and a clear button. The pick
// button shows once an owner gives the frame a pick window, which then lists the price lists of
// FTypeFilter (0 all, 1 general, 2 for selected purchasers); the one picked is chosen. The cache's
// and the pick's server errors propagate. GUI thread only.
namespace Clientdictionaries {

class TPriceListsPickWnd;

class TPriceListSelectFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TPriceListSelectFrame(QWidget* parent = nullptr);

    Velmocommons::TDictionaryComboFrm* DictionaryFrame = nullptr;
    QToolButton* SBPick = nullptr;
    QToolButton* SBClear = nullptr;

    std::uint32_t FTypeFilter = 0;

    // The entries from the cached dictionary of price lists, keeping the chosen one.
    void SetDictionary();
    void SelectById(std::uint32_t id);
    // 0 when none.
    std::uint32_t GetSelectedId() const;
    // Not owned; null hides the pick button.
    void SetPickWindow(TPriceListsPickWnd* window);
    void ShowDictionary();

private:
    TPriceListsPickWnd* FPickWnd = nullptr;
};

} // namespace Clientdictionaries

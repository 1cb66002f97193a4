#pragma once

#include <QWidget>

#include <cstdint>

class QToolButton;

namespace Velmocommons {
class TDictionaryComboFrm;
} // namespace Velmocommons

// The choice of a price list where a customer, the sales settings or a document name one: a drop-
// down of the cached price lists' names with an empty entry (none) and a clear button. The pick
// button stays hidden until the price lists' pick window exists. FTypeFilter (0 all, 1 general, 2
// for selected purchasers) is what the pick window will list. The cache's server errors propagate.
// GUI thread only.
namespace Clientdictionaries {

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
};

} // namespace Clientdictionaries

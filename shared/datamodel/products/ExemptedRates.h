#pragma once

// The VAT rates that exempting a document replaced on its rows' product copies, so that clearing
// the exemption gives them back: each product copy's rate, price basis and prices as they were, and
// the calculation mode the exemption left. Kept in memory while one document object is edited; a
// product copy is only compared by its address until Restore is handed it as a live row's. Not
// thread-safe, like every data object.

#include "shared/foundation/numbers/Currency.h"

#include <map>
#include <optional>

namespace Gxdataspace {

class TProduct;

class TExemptedRates
{
public:
    // Before the product's rate becomes exempt.
    void Remember(const TProduct& product);
    // The calculation mode the exemption changed.
    void RememberMode(unsigned mode) { m_mode = mode; }
    // A remembered product still exempt gets its former rate back. With its price basis, the former
    // basis and prices too while its gross price is the one it had; otherwise (or without it) its
    // price basis stays and the other price is worked out at the former rate. Whether it got it.
    bool Restore(TProduct& product, bool withPriceBasis) const;
    std::optional<unsigned> FormerMode() const { return m_mode; }
    void Clear();

private:
    struct TFormer
    {
        double rate;
        unsigned calcBy;
        Velmocommons::Currency net, gross;
    };
    std::map<const TProduct*, TFormer> m_formers;
    std::optional<unsigned> m_mode;
};

} // namespace Gxdataspace

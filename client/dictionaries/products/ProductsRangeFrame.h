#pragma once

#include "client/dictionaries/rules/ProductsPickRules.h"

#include <QFrame>

#include <functional>

class QComboBox;

// The choice of the products scope (all, stock-managed, not stock-managed) in a drop-down list,
// section PRODUCTSRANGEFRAME. Only the user's choice is announced; setting it from code is not.
// GUI thread only.
namespace Clientdictionaries {

class TProductsRangeFrame : public QFrame
{
public:
    explicit TProductsRangeFrame(QWidget* parent = nullptr);

    std::function<void(TProductsRangeFrame&)> OnRangeChange;

    // The chosen scope; 0 for none.
    int GetRange() const;
    // A code other than 1-3 leaves the choice as it is.
    void SetRange(int scope);
    void ApplyTexts();

    QComboBox* CBRange = nullptr;
};

} // namespace Clientdictionaries

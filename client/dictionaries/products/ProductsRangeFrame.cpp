/*
 * Maps between the positions of a drop-down list and the scope codes, where the first item stands
 * for the first scope. Reading, setting and retranslating all rely on the translated texts coming
 * in the order of those codes.
 */
#include "client/dictionaries/products/ProductsRangeFrame.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

constexpr int FirstScope = static_cast<int>(TProductScope::All);
constexpr int LastScope = static_cast<int>(TProductScope::NotStockManaged);

} // namespace

TProductsRangeFrame::TProductsRangeFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ProductsRangeFrame"));
    CBRange = new QComboBox(this);
    CBRange->setObjectName(QStringLiteral("CBRange"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBRange);
    setFocusProxy(CBRange);
    ApplyTexts();
    // ApplyTexts has just restored the empty box's index of -1, so the first scope is selected
    // here.
    CBRange->setCurrentIndex(0);
    // Qt emits activated only for a choice by the user, so SetRange and ApplyTexts call no
    // handler.
    connect(CBRange, &QComboBox::activated, this, [this] {
        if (OnRangeChange)
            OnRangeChange(*this);
    });
}

int TProductsRangeFrame::GetRange() const
{
    const int index = CBRange->currentIndex();
    // Index 1 gives code 2; no selection (-1) or an item past the last scope gives 0.
    return index >= 0 && index <= LastScope - FirstScope ? index + FirstScope : 0;
}

void TProductsRangeFrame::SetRange(int scope)
{
    if (scope >= FirstScope && scope <= LastScope)
        CBRange->setCurrentIndex(scope - FirstScope);
}

void TProductsRangeFrame::ApplyTexts()
{
    // Clearing the box loses the selection, so the index is saved and put back after the new texts
    // are in.
    const int index = CBRange->currentIndex();
    CBRange->clear();
    CBRange->addItems(Velmocommons::ToQString(Velmocommons::GTL_LngStr("PRODUCTSRANGEFRAME", "CBRange"))
                          .split(QLatin1Char(';'), Qt::SkipEmptyParts));
    CBRange->setCurrentIndex(index);
}

} // namespace Clientdictionaries

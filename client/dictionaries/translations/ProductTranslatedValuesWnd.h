#pragma once

#include "client/dictionaries/translations/TranslatedValuesBaseWnd.h"

namespace Gxdataspace {
class TProduct;
} // namespace Gxdataspace

// A product's name, description and unit per document language, edited in the product's own list,
// so that they reach the server with the product's next save. Section
// [PRODUCTTRANSLATEDVALUESWND]. Made once by the product window and kept; GUI thread only.
namespace Clientdictionaries {

class TProductTranslatedValuesWnd : public TTranslatedValuesBaseWnd
{
    Q_OBJECT

public:
    explicit TProductTranslatedValuesWnd(QWidget* parent = nullptr);

    // Not owned; set before every showing.
    void SetProduct(Gxdataspace::TProduct* product) { FProduct = product; }
    Gxdataspace::TTranslatedValuesList* GetValuesList() override;

private:
    Gxdataspace::TProduct* FProduct = nullptr;
};

} // namespace Clientdictionaries

#pragma once

#include "client/documents/dialogs/RegularTranslatedValuesWnd.h"

// A receipt item's name and unit per document language, edited in the translated values of the
// item's product copy like an invoice item's texts; the symbol, which receipts do not print, is
// not offered. Opened straight from the items grid's name cell. Section
// [RECEIPTTRANSLATEDVALUESWND]. Made once by the items grid and kept; GUI thread only.
namespace Clientdocuments {

class TReceiptTranslatedValuesWnd : public TRegularTranslatedValuesWnd
{
    Q_OBJECT

public:
    explicit TReceiptTranslatedValuesWnd(QWidget* parent = nullptr);
};

} // namespace Clientdocuments

#pragma once

#include "client/documents/dialogs/ItemTranslatedValuesWnd.h"

// An invoice item's name, description and unit per document language, edited in the translated
// values of the item's product copy, so that they go with the document and its printouts in those
// languages. Section [REGULARTRANSLATEDVALUESWND]. Made once by the items grid and kept; GUI
// thread only.
namespace Clientdocuments {

class TRegularTranslatedValuesWnd : public TItemTranslatedValuesWnd
{
    Q_OBJECT

public:
    explicit TRegularTranslatedValuesWnd(QWidget* parent = nullptr);

    Gxdataspace::TTranslatedValuesList* GetValuesList() override;

protected:
    TRegularTranslatedValuesWnd(std::string section, QWidget* parent);
};

} // namespace Clientdocuments

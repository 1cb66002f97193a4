#pragma once

#include "client/documents/dialogs/ItemTranslatedValuesWnd.h"

// A correction row's product name, reason and units before and after per document language, edited
// in the row's own list: the before and after lines of a row open the same translations, which go
// with the correction and its printouts in those languages. Columns follow CrtTranslatedColumnLook.
// Section [CRTTRANSLATEDVALUESWND]. Made once by the items grid of a correction and kept; GUI
// thread only.
namespace Clientdocuments {

class TCrtTranslatedValuesWnd : public TItemTranslatedValuesWnd
{
    Q_OBJECT

public:
    explicit TCrtTranslatedValuesWnd(QWidget* parent = nullptr);

    // The list of the row that owns the current line; null without one.
    Gxdataspace::TTranslatedValuesList* GetValuesList() override;
    void GetColumnCaption(std::uint32_t columnId, std::string& caption) override;
    void GetColumnWeights(std::uint32_t columnId, int& weight, int& base) override;
    void GetColumnAlignment(std::uint32_t columnId, Clientdictionaries::TTranslatedAlignment& alignment) override;
};

} // namespace Clientdocuments

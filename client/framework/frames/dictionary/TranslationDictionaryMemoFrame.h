#pragma once

#include "client/framework/frames/dictionary/DictionaryMemoFrame.h"

// The dictionary memo with the document-language tags button after its own buttons: the tags wrap
// the memo's selection. Tests find the button by name (SBTranslationTags). GUI thread only.
namespace Velmocommons {

class TTranslationDictionaryMemoFrame : public TDictionaryMemoFrame
{
    Q_OBJECT

public:
    explicit TTranslationDictionaryMemoFrame(QWidget* parent = nullptr);
};

} // namespace Velmocommons

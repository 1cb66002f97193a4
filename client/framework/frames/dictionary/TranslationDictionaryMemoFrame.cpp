#include "client/framework/frames/dictionary/TranslationDictionaryMemoFrame.h"

#include "client/framework/languages/TranslationTagsButtonFrame.h"

namespace Velmocommons {

TTranslationDictionaryMemoFrame::TTranslationDictionaryMemoFrame(QWidget* parent)
    : TDictionaryMemoFrame(parent)
    , TranslationTagsButtonFrame(new TTranslationTagsButtonFrame(this))
{
    TranslationTagsButtonFrame->FMemo = &MemoEdit();
    AddButton(TranslationTagsButtonFrame);
}

} // namespace Velmocommons

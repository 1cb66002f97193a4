/*
 * The base constructor runs first, so its edit and button row can be used here; the tags get their
 * memo before joining the row.
 */
#include "client/framework/frames/dictionary/TranslationDictionaryMemoFrame.h"

#include "client/framework/languages/TranslationTagsButtonFrame.h"

namespace Velmocommons {

TTranslationDictionaryMemoFrame::TTranslationDictionaryMemoFrame(QWidget* parent) : TDictionaryMemoFrame(parent)
{
    auto* tags = new TTranslationTagsButtonFrame(this);
    tags->SetMemo(MemoEdit());
    AddButton(tags);
}

} // namespace Velmocommons

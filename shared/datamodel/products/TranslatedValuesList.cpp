/*
 * Keeps an owner's texts as one item per column and language, next to a separate register of the
 * translatable columns. AddColumn fills the register, and CompleteValues crosses it with the
 * language list to create the missing items, so columns must be registered first.
 * RemoveEmptyValues later drops those left blank. Lookups skip items marked deleted, though such
 * items stay in the list.
 */
#include "shared/datamodel/products/TranslatedValuesList.h"

#include "shared/foundation/numbers/VatRateTexts.h"

namespace Gxdataspace {

namespace {

constexpr std::uint32_t DocumentLanguageCodes[] = {0, 1, 2, 5, 31, 32, 33};

} // namespace

void TTranslatedValuesList::GetLanguages(std::vector<std::uint32_t>& languages) const
{
    languages.assign(std::begin(DocumentLanguageCodes), std::end(DocumentLanguageCodes));
}

std::uint32_t TTranslatedValuesList::GetColumnId(int index) const
{
    return m_columns[static_cast<std::size_t>(index)].columnId;
}

int TTranslatedValuesList::GetColumnCount() const
{
    return static_cast<int>(m_columns.size());
}

std::uint32_t TTranslatedValuesList::GetLanguage(int index) const
{
    // Asks the virtual GetLanguages rather than the constant array, so an override changes the
    // index and the count together.
    std::vector<std::uint32_t> languages;
    GetLanguages(languages);
    return languages[static_cast<std::size_t>(index)];
}

int TTranslatedValuesList::GetLanguageCount() const
{
    std::vector<std::uint32_t> languages;
    GetLanguages(languages);
    return static_cast<int>(languages.size());
}

void TTranslatedValuesList::AddColumn(std::uint32_t columnId, bool textMode, std::uint32_t maxLength)
{
    for (const TColumn& column : m_columns)
        if (column.columnId == columnId)
            return;
    // A product's list takes three columns: room for them at once spares the growth.
    if (m_columns.empty())
        m_columns.reserve(4);
    m_columns.push_back({columnId, textMode, maxLength});
}

TTranslatedValue* TTranslatedValuesList::AddValue(std::uint32_t columnId, bool textMode,
                                                  std::uint32_t maxLength, std::uint32_t language)
{
    TTranslatedValue* value = AddNew();
    if (value != nullptr) {
        value->Prop<"column">().SetValue(columnId);
        // Mode and limit must be in place before the caller stores a text, since SetValue reads
        // both.
        value->Prop<"text_mode">().SetValue(textMode);
        value->Prop<"max_length">().SetValue(maxLength);
        value->Prop<"language">().SetValue(language);
        // This flag later lets DropValues take the item out instead of marking it deleted.
        value->SetInserted(true);
    }
    return value;
}

void TTranslatedValuesList::CompleteValues()
{
    std::vector<std::uint32_t> languages;
    GetLanguages(languages);
    // Three registered columns and seven languages give up to 21 items. A pair whose only item is
    // marked deleted counts as missing and gets a new one.
    for (const TColumn& column : m_columns)
        for (const std::uint32_t language : languages)
            if (FindValue(column.columnId, language) == nullptr)
                AddValue(column.columnId, column.textMode, column.maxLength, language);
}

// The index moves on only when the item stays. After RemoveItem the next item takes position i, so
// advancing there would skip it.
template <typename Test> void TTranslatedValuesList::DropValues(Test test)
{
    for (int i = 0; i < GetItemCount();) {
        TTranslatedValue* value = GetItem(i);
        if (value == nullptr || !test(*value)) {
            ++i;
        } else if (value->IsInserted()) {
            RemoveItem(value);
        } else {
            value->SetDeleted(true);
            ++i;
        }
    }
}

void TTranslatedValuesList::RemoveEmptyValues()
{
    // Items already marked deleted are left alone; text made only of blanks counts as empty.
    DropValues([](const TTranslatedValue& value) {
        return value.IsNotDeleted() && Velmocommons::AnsiTrimText(value.GetValue()).empty();
    });
}

TTranslatedValue* TTranslatedValuesList::FindValue(std::uint32_t columnId, std::uint32_t language) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        TTranslatedValue* value = GetItem(i);
        if (value != nullptr && value->IsNotDeleted() && value->Prop<"column">().GetValue() == columnId &&
            value->Prop<"language">().GetValue() == language)
            return value;
    }
    return nullptr;
}

void TTranslatedValuesList::SortByLanguage()
{
    // Positions are looked up again at each comparison because ExchangeItems changes what they
    // hold. Items of equal language may swap their relative order: 2a, 2b, 0 ends as 0, 2b, 2a.
    const auto language = [this](int i) { return GetItem(i)->Prop<"language">().GetValue(); };
    for (int i = 0; i < GetItemCount(); ++i)
        for (int j = i + 1; j < GetItemCount(); ++j)
            if (language(i) > language(j))
                ExchangeItems(i, j);
}

void TTranslatedValuesList::CopyColumnValues(const TTranslatedValuesList& source,
                                             std::uint32_t sourceColumnId, std::uint32_t targetColumnId)
{
    // The old target texts go first, so that the copies are not dropped with them.
    DropValues([targetColumnId](const TTranslatedValue& value) {
        return value.Prop<"column">().GetValue() == targetColumnId;
    });
    for (int i = 0; i < source.GetItemCount(); ++i) {
        const TTranslatedValue* from = source.GetItem(i);
        if (from == nullptr || !from->IsNotDeleted() || from->Prop<"column">().GetValue() != sourceColumnId)
            continue;
        // Mode and limit come from the source item, not from this list's registered columns.
        if (TTranslatedValue* copy =
                AddValue(targetColumnId, from->Prop<"text_mode">().GetValue(),
                         from->Prop<"max_length">().GetValue(), from->Prop<"language">().GetValue()))
            copy->SetValue(from->GetValue());
    }
}

} // namespace Gxdataspace

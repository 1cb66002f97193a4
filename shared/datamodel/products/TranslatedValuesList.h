#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/products/TranslatedValue.h"

#include <cstdint>
#include <vector>

namespace Gxdataspace {

// An owner's translated texts (query 118) and the owner's translatable columns, for the editing
// grid of columns by document languages.
class TTranslatedValuesList : public Datacore::TItemsListBase<TTranslatedValue, 114, 118>
{
public:
    // One translatable column of the owner.
    struct TColumn
    {
        std::uint32_t columnId;
        bool textMode;
        std::uint32_t maxLength;
    };

    using TItemsListBase::TItemsListBase;

    // The document languages, in order: 0, 1, 2, 5, 31, 32, 33.
    virtual void GetLanguages(std::vector<std::uint32_t>& languages) const;
    // Unchecked: the index must be below the count.
    virtual std::uint32_t GetColumnId(int index) const;
    virtual int GetColumnCount() const;
    virtual std::uint32_t GetLanguage(int index) const;
    virtual int GetLanguageCount() const;
    // The first registration of a column wins.
    virtual void AddColumn(std::uint32_t columnId, bool textMode, std::uint32_t maxLength);
    // Adds an empty inserted value for every column and language that has none.
    virtual void CompleteValues();
    // Drops the values that are blank: removed when never saved, else marked deleted.
    virtual void RemoveEmptyValues();
    // The first value not marked deleted of the column and language; null when none.
    virtual TTranslatedValue* FindValue(std::uint32_t columnId, std::uint32_t language) const;
    // Ascending by language.
    virtual void SortByLanguage();
    // Drops the target column's values, then copies the source list's values of the source column
    // into the target column, inserted.
    virtual void CopyColumnValues(const TTranslatedValuesList& source, std::uint32_t sourceColumnId,
                                  std::uint32_t targetColumnId);

private:
    TTranslatedValue* AddValue(std::uint32_t columnId, bool textMode, std::uint32_t maxLength,
                               std::uint32_t language);
    // Removes (never saved) or marks deleted every value that passes the test.
    template <typename Test> void DropValues(Test test);

    std::vector<TColumn> m_columns;
};

} // namespace Gxdataspace

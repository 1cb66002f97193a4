#pragma once

#include "client/dictionaries/rules/TranslatedValuesRules.h"
#include "client/objectwindows/objectsframe/ObjectsFrame.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Gxdataspace {
class TTranslatedValuesList;
} // namespace Gxdataspace

// The grid of a translated values dialog: one row per document language (the entries of the
// list's first translatable column, so the list must hold every language first), a language
// column and one editable column per shown translatable column. Rows are neither added nor removed.
// A cell's text reaches its entry, trimmed and cut to the entry's length, only through
// ItemToObject. The owner gives captions, weights and alignments through the three events and may
// hide columns through OnIncludeColumn. GUI thread only.
namespace Clientdictionaries {

class TTranslatedValuesFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    explicit TTranslatedValuesFrame(QWidget* parent = nullptr);

    std::function<void(std::uint32_t columnId, std::string& caption)> OnGetColumnCaption;
    std::function<void(std::uint32_t columnId, int& weight, int& base)> OnGetColumnWeights;
    std::function<void(std::uint32_t columnId, TTranslatedAlignment& alignment)> OnGetColumnAlignment;
    std::function<void(std::uint32_t columnId, bool& include)> OnIncludeColumn;

    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    // Only a translated values list is taken; another list leaves the frame without one.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    bool IncludeObject(TObject& object) override;

    bool IsColumnIncluded(std::uint32_t columnId) const;
    int GetIncludedColumnCount() const;
    Gxdataspace::TTranslatedValuesList* Values() const { return FValues; }

private:
    Gxdataspace::TTranslatedValuesList* FValues = nullptr;
};

} // namespace Clientdictionaries

/*
 * Turns a flat list of texts, one entry per column and language, into a grid with languages down
 * and columns across. SetObjectList takes the list, IncludeObject picks the entries that stand for
 * rows, and SetupColumns builds the columns and tags each with its id. ObjectToItem and
 * ItemToObject then find a cell's entry by that tag and the row's language, one to show the text
 * and the other to write it back.
 */
#include "client/dictionaries/translations/TranslatedValuesFrame.h"

#include "client/framework/forms/QtText.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/foundation/translation/DocumentLanguages.h"

#include <QPushButton>
#include <QToolButton>

namespace Clientdictionaries {

namespace {

// The cast is unchecked. It relies on IncludeObject letting nothing but translated values become
// rows.
Gxdataspace::TTranslatedValue* ValueOf(const Listcontrols::TSmartListItem& item)
{
    return static_cast<Gxdataspace::TTranslatedValue*>(item.Data);
}

Qt::Alignment QtAlignment(TTranslatedAlignment alignment)
{
    switch (alignment) {
    case TTranslatedAlignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TTranslatedAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TTranslatedAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

TTranslatedValuesFrame::TTranslatedValuesFrame(QWidget* parent) : TObjectsFrame(parent)
{
    setObjectName(QStringLiteral("TranslatedValuesFrame"));
    BAdd->hide();
    SBPick->hide();
    ListView().SetNavigationMode(Listcontrols::nmGrid);
}

// A column is shown unless the event says otherwise; without a handler all of them are.
bool TTranslatedValuesFrame::IsColumnIncluded(std::uint32_t columnId) const
{
    bool include = true;
    if (OnIncludeColumn)
        OnIncludeColumn(columnId, include);
    return include;
}

int TTranslatedValuesFrame::GetIncludedColumnCount() const
{
    int count = 0;
    for (int i = 0; FValues != nullptr && i < FValues->GetColumnCount(); ++i)
        count += IsColumnIncluded(FValues->GetColumnId(i)) ? 1 : 0;
    return count;
}

void TTranslatedValuesFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    // Any other kind of list becomes null here, and the base is given the cast result, so the
    // frame and its base never hold different lists.
    FValues = dynamic_cast<Gxdataspace::TTranslatedValuesList*>(list);
    TObjectsFrame::SetObjectList(FValues);
}

bool TTranslatedValuesFrame::IncludeObject(TObject& object)
{
    const auto* value = dynamic_cast<const Gxdataspace::TTranslatedValue*>(&object);
    // Only the first column's entries make rows; the others are reached through FindValue. With
    // three columns and seven languages, 21 entries give 7 rows. The first column serves this
    // purpose even when OnIncludeColumn hides it.
    return value != nullptr && FValues != nullptr && FValues->GetColumnCount() > 0 &&
           value->Prop<"column">().GetValue() == FValues->GetColumnId(0);
}

void TTranslatedValuesFrame::SetupColumns()
{
    Listcontrols::TSmartListView& view = ListView();
    view.SetShowColumnHeaders(false);
    Listcontrols::TSmartListColumns& columns = view.Columns();
    columns.Clear();
    view.SetShowColumnHeaders(true);
    // Column 0 holds the language code and can't be edited. The loops over cells therefore start
    // at column 1.
    Listcontrols::TSmartListColumn& language = columns.Add();
    language.Editable = false;
    language.SetAlignment(Qt::AlignCenter);
    std::vector<TColumnWeight> weights;
    for (int i = 0; FValues != nullptr && i < FValues->GetColumnCount(); ++i) {
        const std::uint32_t id = FValues->GetColumnId(i);
        if (!IsColumnIncluded(id))
            continue;
        Listcontrols::TSmartListColumn& column = columns.Add();
        column.Editable = true;
        // The id travels with the column because hidden columns shift positions: with the second
        // of three hidden, the third sits at grid column 2, and its position no longer tells its
        // index in the list.
        column.Tag = static_cast<int>(id);
        std::string caption;
        if (OnGetColumnCaption)
            OnGetColumnCaption(id, caption);
        column.SetCaption(Velmocommons::ToQString(caption));
        // The handler may leave these defaults untouched, so each shown column adds exactly one
        // weight and the weights stay in the order of the grid columns.
        TColumnWeight weight;
        if (OnGetColumnWeights)
            OnGetColumnWeights(id, weight.weight, weight.base);
        weights.push_back(weight);
        TTranslatedAlignment alignment = TTranslatedAlignment::Left;
        if (OnGetColumnAlignment)
            OnGetColumnAlignment(id, alignment);
        column.SetAlignment(QtAlignment(alignment));
    }
    const int shown = static_cast<int>(weights.size());
    const int translatable = FValues != nullptr ? FValues->GetColumnCount() : 0;
    // Without a weights handler no weights are passed at all, which differs from passing a list of
    // default ones. The shares depend on both the shown and the total number of columns.
    SetColumnLayout(TranslatedColumnShares(OnGetColumnWeights ? std::optional(weights) : std::nullopt, shown,
                                           translatable));
}

void TTranslatedValuesFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TTranslatedValue* row = ValueOf(item);
    if (row == nullptr || FValues == nullptr)
        return;
    // The row's entry supplies just the language; every text, the first column's too, is looked up
    // by id and language.
    const std::uint32_t language = row->Prop<"language">().GetValue();
    item.SetValues(0, Velmocommons::ToQString(Velmocommons::LanguageCodeToStringEx(static_cast<int>(language))));
    const Listcontrols::TSmartListColumns& columns = ListView().Columns();
    for (int column = 1; column < columns.Count(); ++column) {
        const auto id = static_cast<std::uint32_t>(columns.GetColumns(column).Tag);
        const Gxdataspace::TTranslatedValue* value = FValues->FindValue(id, language);
        item.SetValues(column, value != nullptr ? Velmocommons::ToQString(value->GetValue()) : QString());
    }
}

// Never refuses a row, since any text is acceptable, and so has no use for the validate flag. A
// cleared cell writes an empty text into its entry, and the dialog removes such entries when it
// closes.
bool TTranslatedValuesFrame::ItemToObject(TItem& item, bool /*validate*/)
{
    const Gxdataspace::TTranslatedValue* row = ValueOf(item);
    if (row == nullptr || FValues == nullptr)
        return true;
    const std::uint32_t language = row->Prop<"language">().GetValue();
    const Listcontrols::TSmartListColumns& columns = ListView().Columns();
    for (int column = 1; column < columns.Count(); ++column) {
        const auto id = static_cast<std::uint32_t>(columns.GetColumns(column).Tag);
        // A cell without an entry is skipped, not created, which is why the list must be completed
        // before it is shown.
        if (Gxdataspace::TTranslatedValue* value = FValues->FindValue(id, language))
            value->SetValue(Velmocommons::ToStdString(item.GetValues(column).toString().trimmed()));
    }
    return true;
}

} // namespace Clientdictionaries

/*
 * Shows an order's materials of one kind as an editable grid and writes the typed cells back into
 * the objects. IncludeObject picks the rows, ObjectToItem fills one and ItemToObject takes it
 * back, each reaching its material through the item's Data pointer. FKind decides which rows
 * appear, which columns exist and what a new row is, so it must be set before columns are built or
 * a list arrives. The remainder is derived from the two quantity objects and is not stored.
 * Sorting moves contents between materials while rows and objects keep their places.
 */
#include "client/warehouse/orders/MaterialsFrame.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/objectsframe/ObjectsChangeStripFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/warehouse/rules/OrderControls.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/orders/Material.h"
#include "shared/datamodel/products/Product.h"

#include "ui_MaterialsFrame.h"

#include <QPushButton>
#include <QToolButton>

#include <vector>

namespace Clientwarehouse {

namespace {

constexpr std::string_view MaterialsSection = "MATERIALSFRAME";
// Written to the owner property of a material created in this frame.
constexpr std::uint32_t HandedOverByCustomer = 2;

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

// The cast is unchecked and relies on IncludeObject admitting only materials. An item without an
// object gives null, which callers that may meet such rows test for.
Gxdataspace::TMaterial* MaterialOf(const Listcontrols::TSmartListItem& item)
{
    return static_cast<Gxdataspace::TMaterial*>(item.Data);
}

// A material without this quantity object shows an empty cell, not a zero.
QString QuantityText(const Gxdataspace::TProductQuantity* quantity)
{
    return quantity == nullptr ? QString() : ToQString(quantity->FormatQuantityPropertyText());
}

// Typed text is trimmed before it is read; without a quantity object there is nothing to write to.
void TakeQuantity(Gxdataspace::TProductQuantity* quantity, const QVariant& text)
{
    if (quantity != nullptr)
        quantity->SetFromText(ToStdString(text.toString().trimmed()), true);
}

} // namespace

TMaterialsFrame::TMaterialsFrame(QWidget* parent)
    : TObjectsFrame(parent), FUi(std::make_unique<Ui::TMaterialsFrame>())
{
    setObjectName(QStringLiteral("MaterialsFrame"));
    // Under the list, in place of the base frame's row, whose buttons stay hidden.
    auto* commands = new QWidget(this);
    // The form is set up on a child widget because the frame itself already has the base's layout,
    // to which that widget is then added.
    FUi->setupUi(commands);
    layout()->addWidget(commands);
    FUi->ChangeStripFrame->SetConfirmChange(true);
    FChangeStrip = FUi->ChangeStripFrame;
    BAdd->setVisible(false);
    SBPick->setVisible(false);
    ListView().SetNavigationMode(Listcontrols::nmGrid);
    ListView().AllowControlsInGrid = true;
    FLiveUpdate = true;
    // Qt does not support exceptions leaving a slot, so the click handlers here all do their work
    // inside RunGuarded.
    connect(FUi->BAddMaterial, &QPushButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] {
            Velmocommons::TWaitCursor wait;
            AddNewObject();
        });
    });
    connect(FUi->BSort, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { SortByName(); }); });
    connect(FUi->BUp, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { MoveSelectedUp(); }); });
    connect(FUi->BDown, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { MoveSelectedDown(); }); });
    connect(FUi->BDelete, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { DeleteSelected(); }); });
    ApplyTexts();
}

// Defined here because the unique_ptr needs the complete Ui::TMaterialsFrame to delete it, and the
// header only declares that type.
TMaterialsFrame::~TMaterialsFrame() = default;

void TMaterialsFrame::ApplyTexts()
{
    Clientdocuments::ApplyFrameTexts(*this, MaterialsSection);
}

// The add calls must follow the order of NameCol to RemainingCol, since cells are addressed by
// those indexes. Clearing first lets the setup run again without doubling the columns.
void TMaterialsFrame::SetupColumns()
{
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    const auto add = [&](const char* key) -> Listcontrols::TSmartListColumn& {
        Listcontrols::TSmartListColumn& column = columns.Add();
        column.SetCaption(Clientdocuments::FrameText(MaterialsSection, key));
        column.Editable = true;
        return column;
    };
    add("NameCol");
    add("UnitCol");
    add("QtyCol").SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Listcontrols::TSmartListColumn& status = add("StatusCol");
    // The cell holds the status number and the dictionary supplies its text, which is why
    // ObjectToItem writes an int and ItemToObject reads one back.
    status.SetDataType(Listcontrols::dtInt);
    status.EditMode = Listcontrols::emComboList;
    for (const TOrderChoice& choice : MaterialStatuses(FKind))
        status.Dictionary.Add(choice.value, ToStdString(Clientdocuments::FrameText("DBALIASES", choice.key)));
    // One share per column: four here, six for raw materials. The first four shares are the same
    // in both layouts.
    if (FKind != RawMaterial) {
        SetColumnLayout({0.45, 0.1, 0.1, 0.15});
        return;
    }
    add("ProcessedCol").SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Listcontrols::TSmartListColumn& remaining = add("RemainingCol");
    // Calculated by ShowRemaining and not read by ItemToObject, so typing here would have no
    // effect.
    remaining.Editable = false;
    remaining.SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetColumnLayout({0.45, 0.1, 0.1, 0.15, 0.1, 0.1});
}

void TMaterialsFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TMaterial* material = MaterialOf(item);
    // The cell being edited keeps its text; only the remainder follows it.
    if (material == nullptr || InCellChange())
        return;
    item.SetValues(NameCol, ToQString(material->GetProduct()->Prop<"name">().GetValue()));
    item.SetValues(UnitCol, ToQString(material->GetProduct()->Prop<"unit_type">().GetValue()));
    item.SetValues(QtyCol, QuantityText(material->GetQuantityObject()));
    item.SetValues(StatusCol, static_cast<int>(material->Prop<"status">().GetValue()));
    if (FKind == RawMaterial) {
        item.SetValues(ProcessedCol, QuantityText(material->GetProcessed()));
        ShowRemaining(item);
    }
}

// Takes the whole row, not just the edited cell, and accepts it whatever was typed: the result is
// true on every path.
bool TMaterialsFrame::ItemToObject(TItem& item, bool /*validate*/)
{
    Gxdataspace::TMaterial* material = MaterialOf(item);
    if (material == nullptr)
        return true;
    material->GetProduct()->Prop<"name">().SetValue(ToStdString(item.GetValues(NameCol).toString().trimmed()));
    material->GetProduct()->Prop<"unit_type">().SetValue(ToStdString(item.GetValues(UnitCol).toString().trimmed()));
    TakeQuantity(material->GetQuantityObject(), item.GetValues(QtyCol));
    material->Prop<"status">().SetValue(static_cast<std::uint32_t>(item.GetValues(StatusCol).toInt()));
    if (FKind == RawMaterial) {
        TakeQuantity(material->GetProcessed(), item.GetValues(ProcessedCol));
        // Must follow both TakeQuantity calls, because the remainder is worked out from the
        // objects, not from the cells.
        ShowRemaining(item);
    }
    return true;
}

// The item must have a material; both callers check that first. Each amount goes in with its own
// resolution, so the two need not share one. If either quantity object is null, the cell keeps its
// former text.
void TMaterialsFrame::ShowRemaining(TItem& item)
{
    const Gxdataspace::TMaterial* material = MaterialOf(item);
    const Gxdataspace::TProductQuantity* quantity = material->GetQuantityObject();
    const Gxdataspace::TProductQuantity* processed = material->GetProcessed();
    if (quantity == nullptr || processed == nullptr)
        return;
    item.SetValues(RemainingCol, ToQString(RemainingMaterialText(
                                     quantity->Prop<"value">().GetValue(), quantity->Prop<"resolution">().GetValue(),
                                     processed->Prop<"value">().GetValue(), processed->Prop<"resolution">().GetValue())));
}

// Null passes on to the base, while a list of another type is ignored and the current list stays.
void TMaterialsFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    if (list == nullptr || dynamic_cast<Gxdataspace::TMaterialsList*>(list) != nullptr)
        TObjectsFrame::SetObjectList(list);
}

// Both tabs are given the same list and this test divides it: a material of type 2 appears where
// FKind is 2 and is left out where it is 4.
bool TMaterialsFrame::IncludeObject(TObject& object)
{
    const auto* material = dynamic_cast<const Gxdataspace::TMaterial*>(&object);
    return material != nullptr && material->Prop<"type">().GetValue() == FKind;
}

void TMaterialsFrame::DoObjectCreated(TObject& object, bool& allow)
{
    if (auto* material = dynamic_cast<Gxdataspace::TMaterial*>(&object)) {
        // Set before the base handles the object, since a material of another type would fail
        // IncludeObject and not belong to this tab.
        material->Prop<"type">().SetValue(FKind);
        material->Prop<"owner">().SetValue(HandedOverByCustomer);
    }
    TObjectsFrame::DoObjectCreated(object, allow);
}

void TMaterialsFrame::RefreshItems()
{
    TObjectsFrame::RefreshItems();
    Velmocommons::TObjectsChangeStripFrame& strip = *FUi->ChangeStripFrame;
    // The strip is rebuilt on each refresh; without clearing, every refresh would add another
    // status editor.
    strip.ClearChangeFrames();
    strip.ListView = &ListView();
    strip.AddChangeFrame(StatusCol);
    strip.BuildEditors();
}

// An exchange sort: each row is compared with those after it, and contents are swapped when out of
// order. C, A, B becomes A, C, B after the first swap and A, B, C after the second.
void TMaterialsFrame::SortByName()
{
    if (Objects() == nullptr)
        return;
    Velmocommons::TWaitCursor wait;
    // Typed input has to be in the materials before their contents are compared, because the rows
    // are refilled from them at the end.
    ValidateItems(false);
    const Listcontrols::TSmartListCellPos selected = ListView().Items().SelectedCell();
    std::vector<Listcontrols::TSmartListItem*> rows;
    for (int row = 0; row < GetItemCount(); ++row) {
        Listcontrols::TSmartListItem& item = ListView().Items().GetItems(row);
        if (MaterialOf(item) != nullptr && !MaterialOf(item)->IsDeleted())
            rows.push_back(&item);
    }
    // Tracks the row that holds the selected material's contents. If C is selected in C, A, B, it
    // moves from the first row to the second and then to the third.
    Listcontrols::TSmartListItem* followed = ListView().Items().Selected();
    const auto name = [](const Listcontrols::TSmartListItem* row) {
        return ToQString(MaterialOf(*row)->GetProduct()->Prop<"name">().GetValue());
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            // Equal names are left alone. The names are read afresh for each comparison because
            // earlier swaps may have changed what the row holds.
            if (QString::localeAwareCompare(name(rows[i]), name(rows[j])) <= 0)
                continue;
            Gxdataspace::TMaterial& first = *MaterialOf(*rows[i]);
            Gxdataspace::TMaterial& second = *MaterialOf(*rows[j]);
            // Swaps contents through a temporary, so the objects stay where they are in the list
            // and the items' Data pointers remain valid.
            Gxdataspace::TMaterial temporary;
            temporary.Assign(first, false);
            first.Assign(second, false);
            second.Assign(temporary, false);
            if (followed == rows[i])
                followed = rows[j];
            else if (followed == rows[j])
                followed = rows[i];
        }
    }
    // The swaps changed the objects behind the cells, so the sorted rows are filled again before
    // the selection is set.
    for (Listcontrols::TSmartListItem* row : rows)
        ObjectToItem(*row);
    if (followed != nullptr)
        ListView().Items().Select(*followed, selected.column);
}

} // namespace Clientwarehouse

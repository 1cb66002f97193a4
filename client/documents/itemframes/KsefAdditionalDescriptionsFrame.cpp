/*
 * Shows KSeF descriptions as grid rows and takes edits back into the objects, with FMode deciding
 * what can be seen and changed. SetupColumns, ObjectToItem and ItemToObject must agree on the
 * mode: templates hold a real flag and type code in their cells, the other modes only display
 * text. The constructor moves the base frame's Add button into this frame's own row and joins it
 * with a search panel. Buttons call the inherited list commands through RunGuarded, while the
 * dictionary and search events are passed to the owner's callbacks.
 */
#include "client/documents/itemframes/KsefAdditionalDescriptionsFrame.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/objectsframe/ObjectsCheckSearchPanel.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/documents/options/KsefTextRules.h"
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_KsefAdditionalDescriptionsFrame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

namespace Clientdocuments {

namespace {

constexpr std::string_view DescriptionsSection = "KSEFADDITIONALDESCRIPTIONSFRAME";
// The error messages are in the window's section, the column captions in the frame's.
constexpr std::string_view DescriptionsWindowSection = "KSEFADDITIONALDESCRIPTIONSWND";

// The position is the stored ksef_invoice_type code, so 3 gives KSEFINVOICETYPE_ZAL. Reordering
// the keys would change the meaning of stored codes.
constexpr const char* InvoiceTypeKeys[] = {
    "KSEFINVOICETYPE_ANY", "KSEFINVOICETYPE_VAT",     "KSEFINVOICETYPE_KOR",     "KSEFINVOICETYPE_ZAL",
    "KSEFINVOICETYPE_ROZ", "KSEFINVOICETYPE_KOR_ZAL", "KSEFINVOICETYPE_KOR_ROZ", "KSEFINVOICETYPE_UPR",
};

Gxdataspace::TKsefAdditionalDescription* DescriptionOf(const Listcontrols::TSmartListItem& item)
{
    return static_cast<Gxdataspace::TKsefAdditionalDescription*>(item.Data);
}

QString InvoiceTypeText(std::uint32_t type)
{
    // A code of 8 or more gives an empty text instead of reading past the table.
    return type < std::size(InvoiceTypeKeys) ? Clientdocuments::FrameText("DBALIASES", InvoiceTypeKeys[type]) : QString();
}

// The field's caption without the footnote marks.
std::string FieldName(const char* key)
{
    std::string caption = Velmocommons::GTL_LngStr(DescriptionsSection, key);
    // Only marks at the end go: "Key**" becomes "Key", while "A*B" stays as it is.
    while (!caption.empty() && caption.back() == '*')
        caption.pop_back();
    return caption;
}

} // namespace

TKsefAdditionalDescriptionsFrame::TKsefAdditionalDescriptionsFrame(QWidget* parent)
    : TObjectsFrame(parent)
    , FUi(std::make_unique<Ui::TKsefAdditionalDescriptionsFrame>())
{
    setObjectName(QStringLiteral("KsefAdditionalDescriptionsFrame"));
    // In a dialog an auto-default button can be pressed by Enter, which would add a row while the
    // user is typing.
    BAdd->setAutoDefault(false);
    // The form's row stands in for the base frame's, which keeps only its hidden pick: it takes the
    // base's Add, and the search, which needs this frame to be made.
    auto* commands = new QWidget(this);
    FUi->setupUi(commands);
    FSearchPanel = new Velmocommons::TObjectsCheckSearchPanel(*this, this);
    // Relies on the second item of the base layout being the row that holds BAdd.
    layout()->itemAt(1)->layout()->removeWidget(BAdd);
    FUi->ButtonsRow->insertWidget(1, BAdd);
    // Index 5 counts BAdd as already inserted, so the two inserts must keep this order. The
    // stretch of 1 gives the search the spare width.
    FUi->ButtonsRow->insertWidget(5, FSearchPanel, 1);
    layout()->addWidget(commands);
    // BAdd comes from another row, so its place in the tab chain is set by hand: Dictionary, Add,
    // Up.
    QWidget::setTabOrder(FUi->BDictionary, BAdd);
    QWidget::setTabOrder(BAdd, FUi->BUp);
    // The column number serves as the search field's id and comes back as field in OnMatchItem.
    FSearchPanel->AddSearchField(KeyColumn, FieldName("KEY_COL"));
    FSearchPanel->AddSearchField(ValueColumn, FieldName("VALUE_COL"));
    FSearchPanel->OnMatchItem = [](Velmocommons::TObjectsFrame&, TObject& object, bool& match, const std::string& phrase,
                                   std::int32_t field) {
        const auto& description = static_cast<const Gxdataspace::TKsefAdditionalDescription&>(object);
        match = Velmocommons::PhraseFoundIn(
            field == KeyColumn ? description.Prop<"key">().GetValue() : description.Prop<"value">().GetValue(), phrase);
    };
    FSearchPanel->OnChecksChanged = [this](Velmocommons::TObjectsFrame&) {
        // Looked up at the time of the event, so the owner may set the callback after
        // construction.
        if (OnSearchChecks)
            OnSearchChecks(*this);
    };
    FSearchPanel->SetSearchVisible(true);
    ListView().SetNavigationMode(Listcontrols::nmGrid);
    ListView().AllowControlsInGrid = true;
    connect(FUi->BUp, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { MoveCheckedUp(); }); });
    connect(FUi->BDown, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { MoveCheckedDown(); }); });
    connect(FUi->BDelete, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { DeleteChecked(); }); });
    connect(FUi->BDictionary, &QPushButton::clicked, this, [this] {
        if (OnDictionary)
            Velmocommons::RunGuarded([this] { OnDictionary(*this); });
    });
    ApplyTexts();
    UpdateButtons();
}

TKsefAdditionalDescriptionsFrame::~TKsefAdditionalDescriptionsFrame() = default;

// Only the buttons follow at once. Columns and cells take the new mode when SetupColumns and
// ObjectToItem next run.
void TKsefAdditionalDescriptionsFrame::SetMode(TKsefDescriptionsMode mode)
{
    FMode = mode;
    UpdateButtons();
}

Gxdataspace::TKsefAdditionalDescriptionsList* TKsefAdditionalDescriptionsFrame::Descriptions() const
{
    // The static cast relies on SetObjectList, which passes the base a list of this type or null.
    return static_cast<Gxdataspace::TKsefAdditionalDescriptionsList*>(Objects());
}

void TKsefAdditionalDescriptionsFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TKsefAdditionalDescription* description = DescriptionOf(item);
    if (description == nullptr)
        return;
    item.SetValues(KeyColumn, Velmocommons::ToQString(description->Prop<"key">().GetValue()));
    item.SetValues(ValueColumn, Velmocommons::ToQString(description->Prop<"value">().GetValue()));
    const bool byDefault = description->Prop<"default">().GetValue();
    const std::uint32_t type = description->Prop<"ksef_invoice_type">().GetValue();
    // The raw flag and code fit the dtBool and dtInt columns made for this mode, where the combo's
    // dictionary supplies the type's text.
    if (FMode == TKsefDescriptionsMode::Templates) {
        item.SetValues(DefaultColumn, byDefault);
        item.SetValues(TypeColumn, static_cast<int>(type));
    } else {
        // Shown, not edited: as texts, which the grid draws as they are.
        item.SetValues(DefaultColumn, byDefault ? QStringLiteral("✓") : QString());
        item.SetValues(TypeColumn, InvoiceTypeText(type));
    }
}

// Fails only when validate is set and a fault is found. The object then keeps its old values,
// though the cells already hold the tidied texts. A row without a description passes.
bool TKsefAdditionalDescriptionsFrame::ItemToObject(TItem& item, bool validate)
{
    Gxdataspace::TKsefAdditionalDescription* description = DescriptionOf(item);
    if (description == nullptr)
        return true;
    const std::string key = CleanKsefDescriptionText(Velmocommons::ToStdString(item.GetValues(KeyColumn).toString()));
    const std::string value = CleanKsefDescriptionText(Velmocommons::ToStdString(item.GetValues(ValueColumn).toString()));
    item.SetValues(KeyColumn, Velmocommons::ToQString(key));
    item.SetValues(ValueColumn, Velmocommons::ToQString(value));
    const TKsefDescriptionFault fault = CheckKsefDescription(key, value);
    if (validate && fault != TKsefDescriptionFault::None) {
        item.ScrollIntoView();
        if (fault == TKsefDescriptionFault::Empty) {
            Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(DescriptionsWindowSection, "ErrorEmptyFields"));
        } else {
            const char* field = fault == TKsefDescriptionFault::KeyTooLong ? "KEY_COL" : "VALUE_COL";
            Velmocommons::ErrorMsg(
                Velmocommons::GTL_LngStr(DescriptionsWindowSection, "ErrorFieldTooLong", FieldName(field)));
        }
        return false;
    }
    // Without the check a text too long is left as it stands, so the check still sees it later.
    if (fault != TKsefDescriptionFault::KeyTooLong)
        description->Prop<"key">().SetValue(key);
    // Only excess length holds a text back here: without the check an empty key or value is still
    // stored.
    if (fault != TKsefDescriptionFault::ValueTooLong)
        description->Prop<"value">().SetValue(value);
    // In the other modes these cells hold display text. Read back, a type's caption that is not a
    // number would convert to 0 and overwrite the stored code.
    if (FMode == TKsefDescriptionsMode::Templates) {
        description->Prop<"default">().SetValue(item.GetValues(DefaultColumn).toBool());
        description->Prop<"ksef_invoice_type">().SetValue(static_cast<std::uint32_t>(item.GetValues(TypeColumn).toInt()));
    }
    return true;
}

// The order of the Add calls must match KeyColumn to TypeColumn (1 to 4); the tick column takes
// index 0. Clearing first lets the columns be built again after a change of mode.
void TKsefAdditionalDescriptionsFrame::SetupColumns()
{
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    const bool texts = FMode != TKsefDescriptionsMode::Pickup;
    const bool templates = FMode == TKsefDescriptionsMode::Templates;
    Listcontrols::TSmartListColumn& check = columns.Add();
    check.SetDataType(Listcontrols::dtCheck);
    check.EditMode = Listcontrols::emCheckBox;
    Listcontrols::TSmartListColumn& key = columns.Add();
    key.SetCaption(Clientdocuments::FrameText(DescriptionsSection, "KEY_COL"));
    key.Editable = texts;
    Listcontrols::TSmartListColumn& value = columns.Add();
    value.SetCaption(Clientdocuments::FrameText(DescriptionsSection, "VALUE_COL"));
    value.Editable = texts;
    Listcontrols::TSmartListColumn& byDefault = columns.Add();
    byDefault.SetAlignment(Qt::AlignCenter);
    byDefault.SetCaption(Clientdocuments::FrameText(DescriptionsSection, "DEFAULT_COL"));
    byDefault.Editable = templates;
    Listcontrols::TSmartListColumn& type = columns.Add();
    type.SetCaption(Clientdocuments::FrameText(DescriptionsSection, "KSEF_INVOICE_TYPE_COL"));
    type.Editable = templates;
    if (templates) {
        byDefault.SetDataType(Listcontrols::dtBool);
        byDefault.EditMode = Listcontrols::emCheckBox;
        type.SetDataType(Listcontrols::dtInt);
        type.EditMode = Listcontrols::emComboList;
        type.DropDownCount = 8;
        // The table index becomes the cell's value, so choosing the entry at index 2 stores type
        // 2.
        for (int code = 0; code < static_cast<int>(std::size(InvoiceTypeKeys)); ++code)
            type.Dictionary.Add(code, Velmocommons::ToStdString(InvoiceTypeText(static_cast<std::uint32_t>(code))));
    }
    // One share of the width for each of the five columns, adding up to 1.
    SetColumnLayout({0.10, 0.20, 0.40, 0.15, 0.15});
}

void TKsefAdditionalDescriptionsFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    TObjectsFrame::SetObjectList(dynamic_cast<Gxdataspace::TKsefAdditionalDescriptionsList*>(list));
}

bool TKsefAdditionalDescriptionsFrame::IncludeObject(TObject& object)
{
    // The type filter counts only when picking; an invoice's own rows and the company's templates
    // are shown whatever their type.
    if (FMode != TKsefDescriptionsMode::Pickup)
        return true;
    const auto* description = dynamic_cast<const Gxdataspace::TKsefAdditionalDescription*>(&object);
    // With filter 1, templates of type 1 and type 0 are shown and one of type 2 is hidden. An
    // object of another class is left out.
    return description != nullptr && KsefDescriptionMatches(description->Prop<"ksef_invoice_type">().GetValue(), FFilter);
}

void TKsefAdditionalDescriptionsFrame::UpdateButtons()
{
    // Pickup shows none of these buttons, Templates shows Add, Up, Down and Delete, and Invoice
    // shows Dictionary as well.
    const bool editing = FMode != TKsefDescriptionsMode::Pickup;
    SBPick->setVisible(false);
    FUi->BDictionary->setVisible(FMode == TKsefDescriptionsMode::Invoice);
    BAdd->setVisible(editing);
    FUi->BUp->setVisible(editing);
    FUi->BDown->setVisible(editing);
    FUi->BDelete->setVisible(editing);
}

void TKsefAdditionalDescriptionsFrame::ApplyTexts()
{
    Clientdocuments::ApplyFrameTexts(*this, DescriptionsSection);
}

} // namespace Clientdocuments

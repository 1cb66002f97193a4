/*
 * Presents custom fields as rows of an editable grid. The constructor builds the extra buttons and
 * the search panel and then lays out the columns; after that the work is done in the overrides of
 * the base frame. IncludeObject filters the shared list by FCategory, ObjectToItem copies a field
 * into its row and ItemToObject copies the row back. A row carries a pointer to its field, so both
 * directions work on that same object. TFieldColumn ties these methods and the search together: a
 * column has the same index in each of them.
 */
#include "client/dictionaries/parties/CustomFieldsFrame.h"

#include "client/framework/forms/QtText.h"
#include "client/objectwindows/objectsframe/ObjectsCheckSearchPanel.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/parties/CustomField.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_CustomFieldsFrame.h" // made by uic from CustomFieldsFrame.ui

#include <QBoxLayout>
#include <QPushButton>
#include <QToolButton>

namespace Clientdictionaries {

namespace {

constexpr const char* CustomFieldsSection = "CUSTOMFIELDSFRAME";

// One entry of a combo column: the id is the value kept in the field and in the cell, while
// section and key name the translated text shown for it.
struct TColumnChoice
{
    std::int32_t id;
    const char* section;
    const char* key;
};

// Kinds 3, 11, 12, 13, 22 and 25 carry no custom fields.
constexpr TColumnChoice DocumentChoices[] = {
    {0, "DBALIASES", "DOCUMENT_ANY"},           {1, "DBALIASES", "DOCUMENT_VAT"},
    {2, "DBALIASES", "DOCUMENT_VAT_MP"},        {4, "DBALIASES", "DOCUMENT_NOTE"},
    {5, "DBALIASES", "DOCUMENT_CRT"},           {6, "DBALIASES", "DOCUMENT_PROFORMA"},
    {7, "DBALIASES", "DOCUMENT_RECEIPT"},       {8, "DBALIASES", "DOCUMENT_INTERNAL"},
    {9, "DBALIASES", "DOCUMENT_MARGIN"},        {10, "DBALIASES", "DOCUMENT_DAILY"},
    {14, "DBALIASES", "DOCUMENT_REMINDER"},     {15, "DBALIASES", "DOCUMENT_DEMAND"},
    {16, "DBALIASES", "DOCUMENT_INTERESTNOTE"}, {17, "DBALIASES", "DOCUMENT_ACCOUNTINGNOTE"},
    {18, "DBALIASES", "DOCUMENT_GDN"},          {19, "DBALIASES", "DOCUMENT_GDN_CRT"},
    {20, "DBALIASES", "DOCUMENT_GRN"},          {21, "DBALIASES", "DOCUMENT_GRN_CRT"},
    {23, "DBALIASES", "DOCUMENT_ORDER"},        {24, "DBALIASES", "DOCUMENT_SUPPLY"},
};
// Any language is 65535 here, not 0 as for any document, because 0 already stands for LANG_PL.
constexpr TColumnChoice LanguageChoices[] = {
    {65535, "LANGUAGESEX", "LANG_ANY"}, {0, "LANGUAGESEX", "LANG_PL"},     {1, "LANGUAGESEX", "LANG_EN"},
    {2, "LANGUAGESEX", "LANG_DE"},      {5, "LANGUAGESEX", "LANG_NL"},     {31, "LANGUAGESEX", "LANG_USER1"},
    {32, "LANGUAGESEX", "LANG_USER2"},  {33, "LANGUAGESEX", "LANG_USER3"},
};
constexpr TColumnChoice PositionChoices[] = {
    {1, "DBALIASES", "CUSTOMFIELDPOSITION_BEFORE"},
    {2, "DBALIASES", "CUSTOMFIELDPOSITION_AFTER"},
};

// The values follow the order in which SetupColumns adds the columns, from CheckColumn 0 to
// PositionColumn 5. Moving an entry needs the same move there and in the widths given to
// SetColumnLayout.
enum TFieldColumn : int {
    CheckColumn,
    NameColumn,
    ValueColumn,
    DocumentColumn,
    LanguageColumn,
    PositionColumn
};

// The cast is unchecked, so it relies on IncludeObject letting in no other type of object.
Gxdataspace::TCustomField& FieldOf(const Listcontrols::TSmartListItem& item)
{
    return *static_cast<Gxdataspace::TCustomField*>(item.Data);
}

} // namespace

TCustomFieldsFrame::TCustomFieldsFrame(QWidget* parent)
    : TObjectsFrame(parent), FUi(std::make_unique<Ui::TCustomFieldsFrame>())
{
    setObjectName(QStringLiteral("CustomFieldsFrame"));
    SBPick->hide();
    // Push buttons in a QDialog are auto-default, so without this Enter could add a row instead of
    // pressing the dialog's default button.
    BAdd->setAutoDefault(false);
    auto* commands = new QWidget(this);
    FUi->setupUi(commands);
    connect(FUi->BDelete, &QPushButton::clicked, this, [this] { DeleteChecked(); });
    connect(FUi->SBUp, &QToolButton::clicked, this, [this] { MoveCheckedUp(); });
    connect(FUi->SBDown, &QToolButton::clicked, this, [this] { MoveCheckedDown(); });
    // The panel needs the frame, so code makes it and puts it between the delete and move buttons;
    // made after the buttons, it comes after them in the tab order.
    auto* search = new Velmocommons::TObjectsCheckSearchPanel(*this, commands);
    search->AddSearchField(NameColumn, Velmocommons::GTL_LngStrW(CustomFieldsSection, "NAME_COL"));
    search->AddSearchField(ValueColumn, Velmocommons::GTL_LngStrW(CustomFieldsSection, "VALUE_COL"));
    // Compares the values stored in the object, not the text of the cells, so an edit counts once
    // ItemToObject has written it back. The field is one of the two columns registered above;
    // whatever is not NameColumn is read as the value.
    search->OnMatchItem = [](Velmocommons::TObjectsFrame&, TObject& object, bool& match, const std::string& phrase,
                             std::int32_t field) {
        const auto& custom = static_cast<const Gxdataspace::TCustomField&>(object);
        const std::string& text = field == NameColumn ? custom.Prop<"name">().GetValue() : custom.Prop<"value">().GetValue();
        match = Velmocommons::PhraseFoundIn(text, phrase);
    };
    search->SetSearchVisible(true);
    FUi->CommandsLayout->insertWidget(1, search, 1);
    // The base frame's button row, below its grid: Add, then these over the rest of the width.
    if (auto* buttons = qobject_cast<QBoxLayout*>(layout()->itemAt(1)->layout())) {
        FUi->CommandsLayout->setSpacing(buttons->spacing());
        buttons->addWidget(commands, 1);
    }
    // Called here because virtual calls made while the base class is being constructed cannot
    // reach this override.
    SetupColumns();
}

TCustomFieldsFrame::~TCustomFieldsFrame() = default;

// Starts from an empty set of columns, so a second call does not double them. Captions and choice
// texts are looked up at the time of the call.
void TCustomFieldsFrame::SetupColumns()
{
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    Listcontrols::TSmartListColumn& check = columns.Add();
    check.SetDataType(Listcontrols::dtCheck);
    check.EditMode = Listcontrols::emCheckBox;
    const auto text = [](const char* section, const char* key) {
        return Velmocommons::GTL_LngStrW(section, key);
    };
    for (const char* key : {"NAME_COL", "VALUE_COL"}) {
        Listcontrols::TSmartListColumn& column = columns.Add();
        column.SetCaption(Velmocommons::ToQString(text(CustomFieldsSection, key)));
        column.SetDataType(Listcontrols::dtStr);
        column.EditMode = Listcontrols::emEdit;
    }
    // The cells of such a column hold the integer id and the dictionary supplies the text: a
    // document cell holding 4 shows the text of DOCUMENT_NOTE. The drop-down length is the number
    // of choices, 20 for the documents.
    const auto addChoices = [&](const char* key, std::span<const TColumnChoice> choices) {
        Listcontrols::TSmartListColumn& column = columns.Add();
        column.SetCaption(Velmocommons::ToQString(text(CustomFieldsSection, key)));
        column.SetDataType(Listcontrols::dtInt);
        column.EditMode = Listcontrols::emComboList;
        column.DropDownCount = static_cast<int>(choices.size());
        for (const TColumnChoice& choice : choices) {
            column.Dictionary.Add(choice.id, text(choice.section, choice.key));
        }
    };
    addChoices("DOCUMENT_COL", DocumentChoices);
    addChoices("LANGUAGE_COL", LanguageChoices);
    addChoices("POSITION_COL", PositionChoices);
    // Shares of the width in TFieldColumn order; together they make 1.
    SetColumnLayout({0.04, 0.18, 0.34, 0.17, 0.17, 0.1});
}

// Leaves CheckColumn alone: the check mark belongs to the row and has no counterpart in the field.
void TCustomFieldsFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TCustomField& field = FieldOf(item);
    item.SetValues(NameColumn, Velmocommons::ToQString(field.Prop<"name">().GetValue()));
    item.SetValues(ValueColumn, Velmocommons::ToQString(field.Prop<"value">().GetValue()));
    item.SetValues(DocumentColumn, static_cast<int>(field.Prop<"document_type">().GetValue()));
    item.SetValues(LanguageColumn, static_cast<int>(field.Prop<"language">().GetValue()));
    item.SetValues(PositionColumn, static_cast<int>(field.Prop<"position">().GetValue()));
}

// Accepts whatever the row holds, an empty name included, hence the constant result. For the three
// combo columns toUInt gives 0 when a cell holds no number.
bool TCustomFieldsFrame::ItemToObject(TItem& item, bool /*validate*/)
{
    Gxdataspace::TCustomField& field = FieldOf(item);
    field.Prop<"name">().SetValue(Velmocommons::ToStdString(item.GetValues(NameColumn).toString()));
    field.Prop<"value">().SetValue(Velmocommons::ToStdString(item.GetValues(ValueColumn).toString()));
    field.Prop<"document_type">().SetValue(item.GetValues(DocumentColumn).toUInt());
    field.Prop<"language">().SetValue(item.GetValues(LanguageColumn).toUInt());
    field.Prop<"position">().SetValue(item.GetValues(PositionColumn).toUInt());
    return true;
}

// An object of another type gives a null cast and is left out. With FCategory 2, a field of
// category 1 gets no row but stays in the shared list.
bool TCustomFieldsFrame::IncludeObject(TObject& object)
{
    const auto* field = dynamic_cast<const Gxdataspace::TCustomField*>(&object);
    return field != nullptr && field->Prop<"category">().GetValue() == FCategory;
}

// The category is set before the base handler runs, so that handler already sees the finished
// field. Without it IncludeObject would reject the new row unless the field's initial category
// happened to match.
void TCustomFieldsFrame::DoObjectCreated(TObject& object, bool& allow)
{
    if (auto* field = dynamic_cast<Gxdataspace::TCustomField*>(&object)) {
        field->Prop<"category">().SetValue(FCategory);
    }
    TObjectsFrame::DoObjectCreated(object, allow);
}

} // namespace Clientdictionaries

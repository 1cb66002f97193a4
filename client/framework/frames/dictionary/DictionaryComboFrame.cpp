/*
 * Shows the rows of a TDictionaryRows in a combo box or a read-only line and passes the user's
 * actions back to it. FRows holds the entries and the choice; the widgets are a picture of it. The
 * filling and selecting methods change FRows first and then call ShowRows, which redraws
 * everything. A pick by the user runs the other way, from the combo into FRows and on to OnChange.
 * The buttons ask ValuePrompt for a text before they change FRows, and only SaveChanges sends
 * anything to the server.
 */
#include "client/framework/frames/dictionary/DictionaryComboFrame.h"

#include "client/framework/forms/ShownColours.h"
#include "client/framework/frames/FrameGlyphs.h"
#include "client/framework/frames/dictionary/LanguageTexts.h"
#include "client/framework/frames/dictionary/ValueWndPrompt.h"
#include "shared/datacore/objects/DataObjectFactory.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include <memory>
#include <vector>

namespace Velmocommons {

TDictionaryComboFrm::TDictionaryComboFrm(QWidget* parent)
    : QWidget(parent), ValuePrompt(&TValueWndPrompt::Application()), FCombo(new QComboBox(this)),
      FValue(new QLineEdit(this)), FAdd(MakeGlyphButton(this, "SBAdd", TFrameGlyph::Add, QColor(0, 128, 0))),
      FEdit(MakeGlyphButton(this, "SBEdit", TFrameGlyph::Edit, QColor(0, 0, 128))),
      FDelete(MakeGlyphButton(this, "SBDelete", TFrameGlyph::Delete, QColor(176, 0, 0)))
{
    setObjectName(QStringLiteral("DictionaryComboFrm"));
    setFocusPolicy(Qt::TabFocus);
    FCombo->setObjectName(QStringLiteral("CBDictionary"));
    FValue->setObjectName(QStringLiteral("EValue"));
    FValue->setReadOnly(true);
    QPalette navy = FCombo->palette();
    SetShownColour(navy, QPalette::Text, Qt::darkBlue);
    SetShownColour(navy, QPalette::ButtonText, Qt::darkBlue);
    FCombo->setPalette(navy);
    // The combo already has its copy of the palette, so the button-coloured background reaches
    // only the read-only line.
    SetShownColour(navy, QPalette::Base, palette().color(QPalette::Button));
    FValue->setPalette(navy);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // Combo and line have the same stretch and share one place: UpdateControls keeps just one of
    // them visible.
    layout->addWidget(FCombo, 1);
    layout->addWidget(FValue, 1);
    layout->addWidget(FAdd);
    layout->addWidget(FEdit);
    layout->addWidget(FDelete);
    resize(206, 24);

    // activated comes only from the user, not from setCurrentIndex, so choices made by code never
    // reach OnChange. FRows is updated first, so the handler already reads the new id.
    connect(FCombo, &QComboBox::activated, this, [this](int row) {
        FRows.Select(row);
        FValue->setText(QString::fromStdString(FRows.ShownText()));
        UpdateControls();
        if (OnChange)
            OnChange(*this);
    });
    connect(FAdd, &QToolButton::clicked, this, &TDictionaryComboFrm::AddClicked);
    connect(FEdit, &QToolButton::clicked, this, &TDictionaryComboFrm::EditClicked);
    connect(FDelete, &QToolButton::clicked, this, &TDictionaryComboFrm::DeleteClicked);
    SetEditable(false);
}

// The destructor of show also runs while an exception passes through. Without it the combo would
// go on listing entries that FRows has already dropped.
void TDictionaryComboFrm::LoadItems(Clientcommons::TObjectStore& store, std::uint16_t typeId)
{
    // Shown also after a failed load, which leaves the frame empty.
    struct TShow
    {
        TDictionaryComboFrm& frame;
        ~TShow() { frame.ShowRows(); }
    } show{*this};
    FRows.LoadItems(store, typeId);
}

void TDictionaryComboFrm::SetTypeId(std::uint16_t typeId)
{
    FRows.SetTypeId(typeId);
    ShowRows();
}

void TDictionaryComboFrm::AssignDictionary(const Datacore::TDictionary& dictionary)
{
    FRows.AssignDictionary(dictionary);
    ShowRows();
}

void TDictionaryComboFrm::LoadFromList(const Datacore::TBasicObjectList& list)
{
    FRows.LoadFromList(list);
    ShowRows();
}

bool TDictionaryComboFrm::SetList(Datacore::TBasicObjectList& list)
{
    const bool set = FRows.SetList(list);
    ShowRows();
    return set;
}

void TDictionaryComboFrm::DetachList()
{
    FRows.DetachList();
    ShowRows();
}

void TDictionaryComboFrm::SelectById(std::uint32_t id)
{
    FRows.SelectById(id);
    ShowRows();
}

void TDictionaryComboFrm::SelectByText(const std::string& text)
{
    FRows.SelectByText(text);
    ShowRows();
}

void TDictionaryComboFrm::SetEmptyText(const std::string& text)
{
    FRows.SetEmptyText(text);
    ShowRows();
}

// Returns null when FRows refuses the entry, for example for an id already present. After a
// successful add the first row is chosen, not the new one.
Datacore::TDictionaryItem* TDictionaryComboFrm::AddItem(std::uint32_t id, const std::string& text)
{
    Datacore::TDictionaryItem* item = FRows.AddItem(id, text);
    ShowRows();
    return item;
}

void TDictionaryComboFrm::DeleteById(std::uint32_t id)
{
    FRows.DeleteById(id);
    ShowRows();
}

void TDictionaryComboFrm::DeleteSelected()
{
    FRows.DeleteSelected();
    ShowRows();
}

// Call it before LoadItems: the flag also decides whether the list is loaded for editing or for
// reading.
void TDictionaryComboFrm::SetEditable(bool editable)
{
    FRows.Editable = editable;
    for (QToolButton* button : {FAdd, FEdit, FDelete})
        button->setVisible(editable);
    UpdateControls();
}

void TDictionaryComboFrm::SetDropDownCount(int count)
{
    FCombo->setMaxVisibleItems(count);
}

// A row has the same index in the combo and in FRows; the activated handler and the buttons rely
// on that. The signals are blocked because clear and setCurrentIndex would otherwise announce
// changes of the current index that nobody made.
void TDictionaryComboFrm::ShowRows()
{
    const QSignalBlocker blocker(FCombo);
    FCombo->clear();
    for (int row = 0; row < FRows.Count(); ++row)
        FCombo->addItem(QString::fromStdString(FRows.Row(row).text));
    FCombo->setCurrentIndex(FRows.Selected());
    const QString shown = QString::fromStdString(FRows.ShownText());
    // A text no entry has shows in the closed list as its placeholder.
    FCombo->setPlaceholderText(FRows.Selected() < 0 ? shown : QString());
    FValue->setText(shown);
    UpdateControls();
}

void TDictionaryComboFrm::UpdateControls()
{
    FCombo->setEnabled(isEnabled());
    FCombo->setVisible(!FReadOnly);
    FValue->setVisible(FReadOnly);
    // Focus given to the frame must land on the visible one of the two fields.
    setFocusProxy(FReadOnly ? static_cast<QWidget*>(FValue) : FCombo);
    if (FRows.Editable) {
        const bool chosen = FRows.Selected() >= 0 && isEnabled();
        FEdit->setEnabled(chosen);
        FDelete->setEnabled(chosen);
        FAdd->setEnabled(isEnabled());
    }
}

bool TDictionaryComboFrm::IsMultiLingual() const
{
    return FRows.HasList() && IsMultiLingualType(FRows.List()->GetTypeId());
}

void TDictionaryComboFrm::AddClicked()
{
    if (!FRows.HasList() || !ValuePrompt)
        return;
    if (IsMultiLingual()) {
        // The texts are typed into an entry of its own, which joins the list only when accepted.
        const std::unique_ptr<Datacore::TBasicDataObject> typed =
            Datacore::CreateDataObject(FRows.List()->GetTypeId(), false);
        if (!typed || !ValuePrompt->AskLanguageValues(*this, *typed))
            return;
        const std::vector<TLanguageText> texts = LanguageTextsOf(*typed);
        // AddEntry stores just the first text, the one the row shows; ApplyLanguageTexts then
        // writes the whole set into the new object.
        if (Datacore::TBasicDataObject* added = FRows.AddEntry(texts.front().text)) {
            ApplyLanguageTexts(texts, *added);
            ShowRows();
        }
        return;
    }
    std::string text;
    if (ValuePrompt->AskValue(*this, text) && FRows.AddEntry(text))
        ShowRows();
}

void TDictionaryComboFrm::EditClicked()
{
    // The empty row can be selected but has no item, so there is nothing to rename.
    if (FRows.Selected() < 0 || !FRows.Row(FRows.Selected()).item || !ValuePrompt)
        return;
    Datacore::TBasicDataObject* source = FRows.SourceOf(FRows.Row(FRows.Selected()).item);
    // Rows from a query or a copied list have no source object and take the plain text prompt
    // below, even in a multilingual dictionary.
    if (IsMultiLingual() && source != nullptr) {
        // The prompt works on the list's own object; RenameSelected then brings the row and its
        // item into line with the first text.
        if (ValuePrompt->AskLanguageValues(*this, *source) && FRows.RenameSelected(LanguageTextsOf(*source).front().text))
            ShowRows();
        return;
    }
    std::string text = FRows.SelectedText();
    if (ValuePrompt->AskValue(*this, text) && FRows.RenameSelected(text))
        ShowRows();
}

void TDictionaryComboFrm::DeleteClicked()
{
    DeleteSelected();
}

void TDictionaryComboFrm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt does not re-enable a child that was disabled explicitly when its parent is enabled again.
    // UpdateControls disables the combo that way, so it has to run on each change of the enabled
    // state.
    if (event->type() == QEvent::EnabledChange)
        UpdateControls();
}

} // namespace Velmocommons

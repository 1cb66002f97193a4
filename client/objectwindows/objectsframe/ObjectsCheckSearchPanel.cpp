/*
 * Steps through a frame's rows by phrase and field, asking the owner's callback about each row's
 * object and showing the hit through the row's check box. Search clears the checks and starts at
 * the top; SearchNext goes on from the row that holds the remembered object. That object is the
 * whole search state: it enables the Next button, and changing the phrase or picking another field
 * forgets it. Both searches end in ChecksChanged, which refreshes the buttons before the owner is
 * told.
 */
#include "client/objectwindows/objectsframe/ObjectsCheckSearchPanel.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/objectsframe/ObjectsFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace Velmocommons {

namespace {

constexpr const char* SearchSection = "OBJECTSCHECKFRAME";

} // namespace

TObjectsCheckSearchPanel::TObjectsCheckSearchPanel(TObjectsFrame& frame, QWidget* parent)
    : QWidget(parent)
    , FFrame(frame)
{
    setObjectName(QStringLiteral("SearchPanel"));
    LSearchField = new QLabel(ToQString(GTL_LngStr(SearchSection, "LSearchField")), this);
    LSearchField->setObjectName(QStringLiteral("LSearchField"));
    CBSearchField = new QComboBox(this);
    CBSearchField->setObjectName(QStringLiteral("CBSearchField"));
    // The combo's width comes from the fixed length of 14 characters, so long captions added later
    // do not stretch the panel.
    CBSearchField->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CBSearchField->setMinimumContentsLength(14);
    LSearchField->setBuddy(CBSearchField);
    ESearchPhrase = new QLineEdit(this);
    ESearchPhrase->setObjectName(QStringLiteral("ESearchPhrase"));
    ESearchPhrase->setMinimumWidth(ESearchPhrase->fontMetrics().averageCharWidth() * 20);
    QPalette navy = ESearchPhrase->palette();
    navy.setColor(QPalette::Text, Qt::darkBlue);
    ESearchPhrase->setPalette(navy);
    SBSearchItem = new QToolButton(this);
    SBSearchItem->setObjectName(QStringLiteral("SBSearchItem"));
    SBSearchItem->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    SBSearchNextItem = new QToolButton(this);
    SBSearchNextItem->setObjectName(QStringLiteral("SBSearchNextItem"));
    SBSearchNextItem->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    for (QToolButton* button : {SBSearchItem, SBSearchNextItem}) {
        button->setFocusPolicy(Qt::StrongFocus);
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LSearchField);
    layout->addWidget(CBSearchField);
    layout->addWidget(ESearchPhrase, 1);
    layout->addWidget(SBSearchItem);
    layout->addWidget(SBSearchNextItem);
    // QComboBox::activated comes from the user's choice alone, so FillSearchFields and
    // SelectSearchField do not reset a search, whereas textChanged also fires when code sets the
    // phrase.
    connect(CBSearchField, &QComboBox::activated, this, &TObjectsCheckSearchPanel::ResetSearch);
    connect(ESearchPhrase, &QLineEdit::textChanged, this, &TObjectsCheckSearchPanel::ResetSearch);
    connect(SBSearchItem, &QToolButton::clicked, this, [this] { RunGuarded([this] { Search(); }); });
    connect(SBSearchNextItem, &QToolButton::clicked, this, [this] { RunGuarded([this] { SearchNext(); }); });
    // The frame reaches its panel through this pointer; the destructor takes it back.
    FFrame.FSearchPanel = this;
    UpdateSearchState();
}

TObjectsCheckSearchPanel::~TObjectsCheckSearchPanel()
{
    // Another panel may have registered with the frame since; its pointer must stay.
    if (FFrame.FSearchPanel == this) {
        FFrame.FSearchPanel = nullptr;
    }
}

// The combo shows the field only after FillSearchFields. An id of 0 would read as "none chosen"
// and match nothing, so ids must differ from 0.
void TObjectsCheckSearchPanel::AddSearchField(std::int32_t id, const std::string& caption)
{
    FSearchFields.push_back({id, caption});
}

void TObjectsCheckSearchPanel::ClearSearchFields()
{
    FSearchFields.clear();
}

void TObjectsCheckSearchPanel::FillSearchFields()
{
    // Read before clear(), which drops the selection. With field 5 chosen and fields 3 and 5
    // refilled, 5 is selected again; if 5 is gone, SelectSearchField finds no index and the first
    // field stays.
    const std::int32_t chosen = GetSearchFieldId();
    CBSearchField->clear();
    for (const TSearchField& field : FSearchFields) {
        CBSearchField->addItem(ToQString(field.Caption), field.Id);
    }
    if (CBSearchField->count() > 0) {
        CBSearchField->setCurrentIndex(0);
    }
    if (chosen != 0) {
        SelectSearchField(chosen);
    }
}

std::int32_t TObjectsCheckSearchPanel::GetSearchFieldId() const
{
    return CBSearchField->currentIndex() < 0 ? 0 : CBSearchField->currentData().toInt();
}

void TObjectsCheckSearchPanel::SelectSearchField(std::int32_t id)
{
    const int index = CBSearchField->findData(id);
    if (index >= 0) {
        CBSearchField->setCurrentIndex(index);
    }
}

void TObjectsCheckSearchPanel::SetSearchVisible(bool value)
{
    FSearchVisible = value;
    UpdateSearchState();
}

void TObjectsCheckSearchPanel::ResetSearch()
{
    // Without a remembered object the Next button goes grey; the checks in the rows are left as
    // they are.
    FFoundObject = nullptr;
    UpdateSearchState();
}

void TObjectsCheckSearchPanel::UpdateSearchState()
{
    setVisible(FSearchVisible);
    SBSearchNextItem->setEnabled(FFoundObject != nullptr);
    SBSearchItem->setEnabled(!ESearchPhrase->text().isEmpty());
}

bool TObjectsCheckSearchPanel::MatchItem(Listcontrols::TSmartListItem& item) const
{
    auto* object = static_cast<Datacore::TBasicDataObject*>(item.Data);
    const std::int32_t field = GetSearchFieldId();
    // The callback answers through this reference, so an owner that leaves it untouched means no
    // match. The same answer stands without a callback, an object or a chosen field.
    bool match = false;
    if (OnMatchItem && object != nullptr && field != 0) {
        OnMatchItem(FFrame, *object, match, ToStdString(ESearchPhrase->text()), field);
    }
    return match;
}

Listcontrols::TSmartListItem* TObjectsCheckSearchPanel::NextMatch(int from) const
{
    // From -1 the scan starts at row 0; from the last row, say 4 of 5, it starts at 5 and ends at
    // once with null.
    for (int row = from + 1; row < FFrame.GetItemCount(); ++row) {
        Listcontrols::TSmartListItem& item = FFrame.ListView().Items().GetItems(row);
        if (MatchItem(item)) {
            return &item;
        }
    }
    return nullptr;
}

void TObjectsCheckSearchPanel::Search()
{
    if (ESearchPhrase->text().isEmpty()) {
        return;
    }
    // The owner matches objects: they take what their rows show first.
    FFrame.ValidateItems(false);
    // Checks the user made go too, so the hit ends up as the one checked row, and after a search
    // without a hit no row is checked.
    for (int row = 0; row < FFrame.GetItemCount(); ++row) {
        FFrame.SetCheckedQuietly(FFrame.ListView().Items().GetItems(row), false);
    }
    FFoundObject = nullptr;
    if (Listcontrols::TSmartListItem* hit = NextMatch(-1)) {
        FFrame.SetCheckedQuietly(*hit, true);
        hit->ScrollIntoView();
        FFoundObject = static_cast<const Datacore::TBasicDataObject*>(hit->Data);
    } else {
        WarnMsg(GTL_LngStr(SearchSection, "ErrorNoRecordsFound"));
    }
    ChecksChanged();
}

void TObjectsCheckSearchPanel::SearchNext()
{
    Listcontrols::TSmartListItem* previous = nullptr;
    // The remembered pointer is only compared, not followed, so it does no harm if its object has
    // been deleted. The loop does not run when nothing is remembered.
    for (int row = 0; FFoundObject != nullptr && row < FFrame.GetItemCount(); ++row) {
        Listcontrols::TSmartListItem& item = FFrame.ListView().Items().GetItems(row);
        if (item.Data == FFoundObject) {
            previous = &item;
        }
    }
    // The last hit has no row any more, so there is no place to go on from: the search is reset
    // without a warning.
    if (previous == nullptr) {
        ResetSearch();
        return;
    }
    FFrame.ValidateItems(false);
    if (Listcontrols::TSmartListItem* hit = NextMatch(previous->Index())) {
        // Only the previous hit loses its check here; other rows checked since then keep theirs,
        // unlike in Search.
        FFrame.SetCheckedQuietly(*previous, false);
        FFrame.SetCheckedQuietly(*hit, true);
        hit->ScrollIntoView();
        FFoundObject = static_cast<const Datacore::TBasicDataObject*>(hit->Data);
    } else {
        WarnMsg(GTL_LngStr(SearchSection, "ErrorNoMoreRecords"));
        // Forgetting the hit disables Next through ChecksChanged, so going on takes a new Search.
        FFoundObject = nullptr;
    }
    ChecksChanged();
}

void TObjectsCheckSearchPanel::ChecksChanged()
{
    UpdateSearchState();
    if (OnChecksChanged) {
        OnChecksChanged(FFrame);
    }
}

bool PhraseFoundIn(const std::string& text, const std::string& phrase)
{
    // Compared as QString, so case is ignored for letters beyond ASCII too: "jan" is found in
    // "Janina". An empty phrase is found in every text; Search returns before asking with one.
    return ToQString(text).contains(ToQString(phrase), Qt::CaseInsensitive);
}

} // namespace Velmocommons

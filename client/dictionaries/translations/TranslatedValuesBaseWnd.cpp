/*
 * Runs a modal editor over a list that belongs to someone else. Each showing fetches the list from
 * the subclass, fills its gaps, hands it to the grid and records the input as it then stands.
 * Closing goes through done(), which either lets the grid validate and write its cells or compares
 * the input with that record, then tidies the list and detaches the grid. The optional backup is a
 * separate copy that showing and closing never touch; the caller makes, restores and frees it.
 */
#include "client/dictionaries/translations/TranslatedValuesBaseWnd.h"

#include "client/dictionaries/translations/TranslatedValuesFrame.h"
#include "client/objectwindows/editwindows/InputSnapshot.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_TranslatedValuesBaseWnd.h" // made by uic from TranslatedValuesBaseWnd.ui

#include <QPushButton>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

constexpr const char* BaseSection = "TRANSLATEDVALUESBASEWND";

} // namespace

TTranslatedValuesBaseWnd::TTranslatedValuesBaseWnd(std::string section, QWidget* parent)
    : TSmartListEditDialog(parent), TTranslatedWindow(std::move(section)),
      FUi(std::make_unique<Ui::TTranslatedValuesBaseWnd>())
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    resize(720, 340);
    TTranslatedValuesFrame& frame = Frame();
    // The frame knows nothing of captions or weights; these lambdas forward its events to the
    // virtual methods, so a subclass override takes effect without touching the frame.
    frame.OnGetColumnCaption = [this](std::uint32_t id, std::string& caption) { GetColumnCaption(id, caption); };
    frame.OnGetColumnWeights = [this](std::uint32_t id, int& weight, int& base) { GetColumnWeights(id, weight, base); };
    frame.OnGetColumnAlignment = [this](std::uint32_t id, TTranslatedAlignment& alignment) {
        GetColumnAlignment(id, alignment);
    };
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here because the header only forward-declares the form and list classes, and unique_ptr
// needs the complete types to delete them.
TTranslatedValuesBaseWnd::~TTranslatedValuesBaseWnd() = default;

TTranslatedValuesFrame& TTranslatedValuesBaseWnd::Frame() const
{
    return *FUi->TranslatedValuesFrame;
}

void TTranslatedValuesBaseWnd::GetColumnCaption(std::uint32_t columnId, std::string& caption)
{
    // A column without a look leaves the caller's value as it was, here and in the two methods
    // below, so the frame's own defaults stand.
    if (const std::optional<TTranslatedColumnLook> look = BaseTranslatedColumnLook(columnId))
        caption = Velmocommons::GTL_LngStr(ShellSection(), look->captionKey);
}

void TTranslatedValuesBaseWnd::GetColumnWeights(std::uint32_t columnId, int& weight, int& base)
{
    if (const std::optional<TTranslatedColumnLook> look = BaseTranslatedColumnLook(columnId)) {
        weight = look->weight.weight;
        base = look->weight.base;
    }
}

void TTranslatedValuesBaseWnd::GetColumnAlignment(std::uint32_t columnId, TTranslatedAlignment& alignment)
{
    if (const std::optional<TTranslatedColumnLook> look = BaseTranslatedColumnLook(columnId))
        alignment = look->alignment;
}

void TTranslatedValuesBaseWnd::MakeBackup()
{
    // Dropping the old copy first means that a null list leaves no backup at all, rather than one
    // of an earlier list.
    FreeBackup();
    Gxdataspace::TTranslatedValuesList* list = GetValuesList();
    if (list == nullptr)
        return;
    FBackup = std::make_unique<Gxdataspace::TTranslatedValuesList>();
    FBackup->Assign(*list, false);
    FBackedUp = list;
}

void TTranslatedValuesBaseWnd::FreeBackup()
{
    FBackup.reset();
    FBackedUp = nullptr;
}

void TTranslatedValuesBaseWnd::RestoreBackup()
{
    // The copy is kept after restoring, so it can be restored again. FBackedUp is a plain pointer,
    // so the list must live until FreeBackup or the next MakeBackup.
    if (FBackup != nullptr && FBackedUp != nullptr)
        FBackedUp->Assign(*FBackup, false);
}

void TTranslatedValuesBaseWnd::OnShellLoaded()
{
    setWindowTitle(Velmocommons::ToQString(Velmocommons::GTL_LngStr(BaseSection, "Caption")));
}

void TTranslatedValuesBaseWnd::showEvent(QShowEvent* event)
{
    TSmartListEditDialog::showEvent(event);
    // Remembered so that done() tidies the very list that was completed here, even if
    // GetValuesList would by then return another.
    FShown = GetValuesList();
    if (FShown != nullptr) {
        FShown->CompleteValues();
        FShown->SortByLanguage();
    }
    Frame().SetObjectList(FShown);
    Frame().RefreshItems();
    Frame().Rearrange();
    Frame().setFocus(Qt::OtherFocusReason);
    // Taken last, once the grid is filled, so that only what the user changes afterwards counts as
    // typed input.
    FShownInput = Velmocommons::InputSnapshot(*this);
}

void TTranslatedValuesBaseWnd::done(int result)
{
    // Any open cell editor is ended before the cells are validated or compared.
    Frame().ListView().EndEditing();
    if (result == Accepted) {
        // Returning without calling the base's done() keeps the dialog open, here and when the
        // discard question is not answered with Yes.
        if (!Frame().ValidateItems(true))
            return;
    } else if (Velmocommons::InputSnapshot(*this) != FShownInput &&
               Velmocommons::AskOrOpen(Velmocommons::GTL_LngStr("OBJECTBASEWND", "DiscardInputQuery"), "") !=
                   Velmocommons::TAskOrOpenAnswer::Yes) {
        return;
    }
    // Both outcomes reach this point, because showing added empty entries whichever way the dialog
    // is closed.
    if (FShown != nullptr)
        FShown->RemoveEmptyValues();
    // The rows point at entries that may have gone.
    Frame().SetObjectList(nullptr);
    Frame().RefreshItems();
    TSmartListEditDialog::done(result);
}

} // namespace Clientdictionaries

/*
 * Lets the user choose one price list by id, from a drop-down or through a pick window. The
 * drop-down is filled only by SetDictionary, so an owner calls it before SelectById. A pick ends
 * in the same two calls, which leaves the drop-down as the single holder of the choice.
 */
#include "client/dictionaries/pricelists/PriceListSelectFrame.h"

#include "client/dictionaries/pricelists/PriceListsPickWnd.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/frames/dictionary/DictionaryComboFrame.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/fieldnames/FieldIds.h"
#include "ui_PriceListSelectFrame.h" // made by uic from PriceListSelectFrame.ui

#include <QComboBox>
#include <QToolButton>

namespace Clientdictionaries {

namespace {

constexpr std::int32_t PriceListIdColumn = Fieldnames::ColumnId<Gxdataspace::TPriceList, "id">();
constexpr std::int32_t PriceListNameColumn = Fieldnames::ColumnId<Gxdataspace::TPriceList, "name">();

} // namespace

TPriceListSelectFrame::TPriceListSelectFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TPriceListSelectFrame>())
{
    FUi->setupUi(this);
    Velmocommons::TDictionaryComboFrm& choice = *FUi->DictionaryFrame;
    // The columns tell the drop-down which fields serve as id and text when SetDictionary fills
    // it; the empty entry stands for id 0.
    choice.Rows().IdColumn = PriceListIdColumn;
    choice.Rows().TextColumn = PriceListNameColumn;
    choice.Rows().ShowEmpty = true;
    choice.SetEditable(false);
    setFocusProxy(&choice.CBDictionary());
    connect(FUi->SBClear, &QToolButton::clicked, this, [this] { SelectById(0); });
    connect(FUi->SBPick, &QToolButton::clicked, this, Velmocommons::Guarded(this, &TPriceListSelectFrame::ShowDictionary));
}

// Defined here, where the generated form class is complete, as unique_ptr needs to delete it.
TPriceListSelectFrame::~TPriceListSelectFrame() = default;

QWidget& TPriceListSelectFrame::Field() const
{
    return *FUi->DictionaryFrame;
}

void TPriceListSelectFrame::SetDictionary()
{
    // Read before the entries are replaced, so that a refresh does not lose the choice.
    const std::uint32_t chosen = GetSelectedId();
    FUi->DictionaryFrame->AssignDictionary(*Gxdataspace::PriceListsDictionary());
    SelectById(chosen);
}

void TPriceListSelectFrame::SelectById(std::uint32_t id)
{
    FUi->DictionaryFrame->SelectById(id);
}

std::uint32_t TPriceListSelectFrame::GetSelectedId() const
{
    return FUi->DictionaryFrame->GetSelectedId();
}

void TPriceListSelectFrame::SetPickWindow(TPriceListsPickWnd* window)
{
    FPickWnd = window;
    FUi->SBPick->setVisible(window != nullptr);
}

void TPriceListSelectFrame::ShowDictionary()
{
    if (FPickWnd == nullptr)
        return;
    // Handed over at each showing, so a changed filter counts from the next pick.
    FPickWnd->FTypeFilter = FTypeFilter;
    const std::optional<std::uint32_t> picked = FPickWnd->PickOne(*this);
    // Closing the pick window without a choice leaves the former one in place.
    if (!picked)
        return;
    // The picked price list may be newer than the entries shown, so they are refilled before it is
    // chosen.
    SetDictionary();
    SelectById(*picked);
}

} // namespace Clientdictionaries

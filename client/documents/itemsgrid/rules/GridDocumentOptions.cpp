/*
 * Holds the grid's decisions on price lists, recipients, row tax and translations as functions of
 * their arguments alone. A price-list relation selects both the list that prices the rows and the
 * reaction to a new recipient. For translations, NameOpensItemOptions divides the cases: where it
 * is true the item options may offer them, elsewhere the name cell may, so the two never offer
 * them for the same mode and kind.
 */
#include "client/documents/itemsgrid/rules/GridDocumentOptions.h"

#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientdocuments {

namespace {

constexpr std::uint32_t DailyReportKind = Protocol::Code(Protocol::TDocumentKind::DailyReport);
constexpr std::uint32_t FiscalReceiptKind = Protocol::Code(Protocol::TDocumentKind::FiscalReceipt);
constexpr std::uint32_t ChosenPriceList = 1;
constexpr std::uint32_t RecipientsPriceList = 2;
constexpr unsigned RecipientDiscount = 1;

} // namespace

// The result is a bit set: 2 when only a chosen list is allowed, 2 + 4 = 6 when the recipient's
// list is allowed too.
std::uint8_t PriceListFlagsOfKind(std::uint32_t kind, bool cyclicTemplate)
{
    std::uint8_t flags = PriceListAllowsChosen;
    if (kind != DailyReportKind && kind != FiscalReceiptKind && !cyclicTemplate)
        flags |= PriceListAllowsRecipients;
    return flags;
}

std::uint32_t EffectivePriceListId(std::uint32_t relation, std::uint32_t documentPriceList,
                                   std::optional<std::uint32_t> recipientPriceList)
{
    // A missing recipient gives 0, the same as a recipient without a list. The document's own list
    // is not used as a fallback here.
    if (relation == RecipientsPriceList)
        return recipientPriceList.value_or(0);
    if (relation == ChosenPriceList)
        return documentPriceList;
    return 0;
}

TRecipientChangeAction RecipientChangeActionOf(const TRecipientChange& change)
{
    // Tested first, so new prices win when the discount condition below holds as well. Without
    // real rows there is nothing to price again.
    if (change.relation == RecipientsPriceList && change.recipientPriceList.value_or(0) != 0 && change.hasRealRows)
        return TRecipientChangeAction::UpdatePrices;
    if (change.discountType == RecipientDiscount && change.discountColumnShown)
        return TRecipientChangeAction::ReshowRows;
    return TRecipientChangeAction::Nothing;
}

TRowTaxAction RowTaxActionOf(const TRowTaxContext& context)
{
    // The dictionary wins over a document rate for such a row. If any of the four conditions
    // fails, documentRate alone decides.
    if (context.productFiscal && !context.reverseCharge && !context.exempted && context.territoriality == 0)
        return TRowTaxAction::RefreshFromDictionary;
    return context.documentRate ? TRowTaxAction::TakeDocumentRate : TRowTaxAction::Nothing;
}

bool ModeTakesDocumentTaxRate(TProductsGridMode mode)
{
    return mode != TProductsGridMode::Receipt && mode != TProductsGridMode::Margin;
}

bool NameOpensItemOptions(TProductsGridMode mode, std::uint32_t kind)
{
    return mode == TProductsGridMode::Correction || Gxdataspace::DocumentTypeItemsHaveProductGroups(kind);
}

TItemTranslations ItemOptionsTranslations(TProductsGridMode mode, std::uint32_t kind)
{
    if (mode == TProductsGridMode::Correction)
        return TItemTranslations::CorrectionRow;
    return NameOpensItemOptions(mode, kind) && Gxdataspace::IsSaleInternalOrDispatchDocumentType(kind)
               ? TItemTranslations::ItemTexts
               : TItemTranslations::None;
}

TItemTranslations NameCellTranslations(TProductsGridMode mode, std::uint32_t kind)
{
    // The first test keeps these translations out of the name cell wherever its button already
    // opens the item options, which includes every correction.
    if (NameOpensItemOptions(mode, kind) || !Gxdataspace::IsSaleInternalOrDispatchDocumentType(kind))
        return TItemTranslations::None;
    return mode == TProductsGridMode::Receipt ? TItemTranslations::ReceiptTexts : TItemTranslations::ItemTexts;
}

bool NameCellPicksProduct(TProductsGridMode mode)
{
    return mode != TProductsGridMode::Correction;
}

} // namespace Clientdocuments

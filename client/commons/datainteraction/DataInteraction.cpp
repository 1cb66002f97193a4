/*
 * Answers the data model when one document is made from another. Both hook bodies begin with the
 * default remarks, and the derived one goes on to the purchase-price switch. The installer binds
 * one settings object into both hooks by reference, so a setting changed later counts for the next
 * document without installing again.
 */
#include "client/commons/datainteraction/DataInteraction.h"

#include "client/commons/factories/DocumentDefaults.h"
#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/protocol/ExtendedActions.h"

#include <string>

namespace Clientcommons {

using Protocol::Code;
using Protocol::TDocumentKind;

using namespace Gxdataspace;

void DocumentDerived(const TBasicDocument& source, TBasicDocument& target, Companysettings::TMySettings& settings)
{
    ApplyDefaultRemarks(target, settings);
    // A source without basic data counts as kind 0, which is neither excluded kind, so a goods
    // received note made from it still takes the switch.
    const TDocumentType sourceKind =
        source.GetBasicDocumentData() != nullptr ? source.Header<"document_type">().GetValue() : 0;
    auto* note = dynamic_cast<TGoodsReceivedNote*>(&target);
    // The cast gives null for a target of another class, which then leaves with only its remarks
    // done.
    if (note != nullptr && note->GetNoteData() != nullptr && sourceKind != Code(TDocumentKind::Supply) &&
        sourceKind != Code(TDocumentKind::VatRr)) {
        note->GetNoteData()->Prop<"include_purchase_prices">().SetValue(settings.GRNIncludePurchasePrices);
    }
}

void DocumentPrepared(const TBasicDocument&, TBasicDocument& target, Companysettings::TMySettings& settings)
{
    ApplyDefaultRemarks(target, settings);
}

std::int32_t ExchangeRateExAction()
{
    return Protocol::Number(Protocol::TExtendedAction::GetNbpExchangeRate);
}

void InstallDataInteractionHooks(Companysettings::TMySettings& settings)
{
    SetDerivedDocumentHook(
        [&settings](const TBasicDocument& source, TBasicDocument& target) { DocumentDerived(source, target, settings); });
    SetPreparedDocumentHook(
        [&settings](const TBasicDocument& source, TBasicDocument& target) { DocumentPrepared(source, target, settings); });
}

} // namespace Clientcommons

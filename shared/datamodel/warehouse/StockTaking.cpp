#include "shared/datamodel/warehouse/StockTaking.h"

#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/ExtendedActions.h"
#include "shared/protocol/RequestFields.h"

namespace Gxdataspace {

TStockTaking::TStockTaking(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light, bool referential)
    : TTableDataObject(owner, linkColumn, light, referential)
{
    m_typeId = TypeId;
    if (light)
        return;
    m_data = new TStockTakingData(this, ColumnId<"stock_taking_data">());
    Header<"document_type">().SetValue(Kind);
    Header<"document_type">().onChanging =
        Datacore::TChangeHandler<std::uint32_t>::Bind<&TStockTaking::KeepDocumentType>(*this);
}

TStockTakingItemsList* TStockTaking::GetItems() const
{
    return m_data == nullptr ? nullptr : m_data->GetItems();
}

void TStockTaking::KeepDocumentType(std::uint32_t& kind)
{
    if (kind != Kind)
        kind = Header<"document_type">().GetValue();
}

void SendStocktaking(TStockTaking& stockTaking)
{
    std::string xml;
    stockTaking.WriteXml(xml, true, false);
    Datacore::TRequest& request = Datacore::DbClient().Request();
    request.Clear();
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
    request.AddValue(Protocol::RequestFields::ExtendedAction,
                     std::to_string(Protocol::Number(Protocol::TExtendedAction::AcceptStockTaking)));
    request.AddValue(Protocol::RequestFields::ObjectXml, Velmocommons::StrConv_Base64Encode(xml));
    const std::string reply = Datacore::DbClient().ExecuteText();
    // Tried on a fresh object first, so that a reply that cannot be applied changes nothing.
    TStockTaking trial;
    if (!trial.UpdateFromXmlText(reply, false) || !stockTaking.UpdateFromXmlText(reply, false))
        throw Datacore::EInvalidResponse("The stocktaking in the reply cannot be read");
}

} // namespace Gxdataspace

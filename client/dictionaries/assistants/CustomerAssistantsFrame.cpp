/*
 * Builds an id-and-name combo on a dictionary shared by the whole process. The constructor sets
 * the columns and the empty row, LoadAssistants then assigns the dictionary, and SelectById
 * consults it before leaving the choice to the base class.
 */
#include "client/dictionaries/assistants/CustomerAssistantsFrame.h"

#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/fieldnames/FieldIds.h"

namespace Clientdictionaries {

namespace {

constexpr std::int32_t AssistantIdColumn = Fieldnames::ColumnId<Gxdataspace::TCustomerAssistant, "id">();
constexpr std::int32_t AssistantNameColumn =
    Fieldnames::ColumnId<Gxdataspace::TCustomerAssistant, "full_name">();

} // namespace

TCustomerAssistantsFrame::TCustomerAssistantsFrame(QWidget* parent) : TDictionaryComboFrm(parent)
{
    setObjectName(QStringLiteral("CustomerAssistantsFrame"));
    Rows().IdColumn = AssistantIdColumn;
    Rows().TextColumn = AssistantNameColumn;
    Rows().ShowEmpty = true;
    SetSorted(true);
    SetEditable(false);
}

void TCustomerAssistantsFrame::LoadAssistants()
{
    AssignDictionary(*Gxdataspace::CustomerAssistantsDictionary());
}

void TCustomerAssistantsFrame::SelectById(std::uint32_t id)
{
    const Datacore::TDictionary* entries = Rows().Dictionary();
    // Id 0 stands for the empty choice and is never looked up. A null dictionary, as when nothing
    // is assigned, counts as lacking the id.
    if (FAddMissing && id != 0 && (entries == nullptr || !entries->Contains(id))) {
        const Gxdataspace::TCustomerAssistant* person = Gxdataspace::CustomerAssistantsList()->FindById(id);
        // An id unknown to the full list adds no row, and the base class still receives it.
        if (person != nullptr)
            AddItem(id, person->Prop<"full_name">().GetValue());
    }
    TDictionaryComboFrm::SelectById(id);
}

} // namespace Clientdictionaries

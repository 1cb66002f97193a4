#include "shared/datacore/requests/DataObjectRequests.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/properties/PropertyValues.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/protocol/ReplyWords.h"
#include "shared/protocol/RequestFields.h"

#include <algorithm>
#include <cctype>

namespace Datacore {

namespace Fields = Protocol::RequestFields;

namespace {

bool SameLetters(std::string_view text, std::string_view word)
{
    return std::ranges::equal(text, word, [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

// Blanks and control characters at both ends go.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    return Velmocommons::JoinTextsWith(lines, "\r\n");
}

// A column list restricts the request only when the include range names columns (AllColumns
// asks for all of them) or the skip range is in use.
bool RangesRestrict(const TSmartColsRange& include, const TSmartColsRange& skip)
{
    return (!include.IsEmpty() && !include.Contains(AllColumns)) || !skip.IsEmpty();
}

void AddColumns(TRequest& request, const std::vector<unsigned>& columns)
{
    request.AddValue(Fields::Columns, JoinIds(std::vector<std::uint32_t>(columns.begin(), columns.end())));
}

// Object XML starts "<?xml" in any letter case.
bool IsXmlReply(std::string_view firstLine)
{
    return firstLine.size() >= 5 && SameLetters(firstLine.substr(0, 5), "<?xml");
}

// Applies an XML reply to the object's tree. EInvalidResponse when it cannot be applied; the tree
// then gets its former state back from a copy taken before (when its type can be created).
void ApplyXmlReply(TBasicDataObject& object, std::string_view text, bool inPlace)
{
    const std::unique_ptr<TBasicDataObject> before = object.CreateSameType();
    if (object.UpdateFromXmlText(text, inPlace))
        return;
    if (before)
        object.Assign(*before, false);
    RaiseInvalidResponse("The reply does not fit the object of type " + std::to_string(object.GetTypeId()) +
                         ".");
}

// The request of an object by id: "action", "objecttype", "id".
TRequest& NewIdRequest(Protocol::TAction action, const TBasicDataObject& object)
{
    TRequest& request = NewObjectRequest(action, object.GetTypeId());
    AddNumberValue(request, Fields::Id, object.GetId());
    return request;
}

} // namespace

TRequest& NewObjectRequest(Protocol::TAction action, unsigned typeId)
{
    TRequest& request = DbClient().Request();
    request.Clear();
    AddNumberValue(request, Fields::Action, action);
    AddNumberValue(request, Fields::ObjectType, typeId);
    return request;
}

void AddNumberValue(TRequest& request, std::string_view name, std::uint64_t number)
{
    request.AddValue(name, std::to_string(number));
}

void AddDictionaryParam(TRequest& request, std::optional<std::uint32_t> dictionaryParam)
{
    if (!dictionaryParam)
        return;
    request.AddValue(Fields::SaveToDictionary, "");
    AddNumberValue(request, Fields::DictSaveParam, *dictionaryParam);
}

std::string JoinIds(const std::vector<std::uint32_t>& ids)
{
    return Velmocommons::JoinNumbers(ids, U';');
}

std::string ObjectXmlValue(const TBasicDataObject& object, bool withWrapper)
{
    std::string text;
    object.WriteXml(text, withWrapper, false);
    if (text.ends_with("\r\n"))
        text.resize(text.size() - 2);
    return Velmocommons::StrConv_Base64Encode(text);
}

bool ExecuteLockTest()
{
    std::vector<std::string> lines;
    DbClient().ExecuteLines(lines);
    return !SameLetters(Trimmed(JoinLines(lines)), Protocol::ReplyWords::No);
}

void SendObjectIdsRequest(unsigned typeId, std::span<const std::uint32_t> ids)
{
    TRequest& request = NewObjectRequest(Protocol::ActionDeleteObjects, typeId);
    request.AddValue(Fields::Id, JoinIds(std::vector<std::uint32_t>(ids.begin(), ids.end())));
    DbClient().ExecuteText();
}

bool QueryObjectStatus(unsigned typeId, std::uint32_t id)
{
    TRequest& request = NewObjectRequest(Protocol::ActionObjectExists, typeId);
    AddNumberValue(request, Fields::Id, id);
    return SameLetters(DbClient().ExecuteText(), Protocol::ReplyWords::Yes);
}

bool TBasicDataObject::IsBatchingAllowed() const
{
    return DbClient().GetBatchMode();
}

void TBasicDataObject::AddInsertRequest(std::optional<TDuplicationParams> duplicationParams,
                                        std::optional<std::uint32_t> dictionaryParam) const
{
    TRequest& request = NewObjectRequest(Protocol::ActionInsertObject, m_typeId);
    if (duplicationParams) {
        AddNumberValue(request, Fields::Duplicates, duplicationParams->duplicates);
        AddNumberValue(request, Fields::DuplicationParam, duplicationParams->param);
        std::vector<std::uint32_t> columns;
        for (int i = 0; i < GetPropertyCount(); ++i) {
            const unsigned column = GetProperty(i)->GetColumnId();
            if (m_saveColumns.Contains(AllColumns) || m_saveColumns.Contains(column))
                columns.push_back(column);
        }
        request.AddValue(Fields::DuplicationColumns, JoinIds(columns));
    }
    AddDictionaryParam(request, dictionaryParam);
    request.AddValue(Fields::ObjectXml, ObjectXmlValue(*this, true));
}

void TBasicDataObject::AddDuplicationParams(bool dismiss,
                                            std::optional<TDuplicationParams> duplicationParams) const
{
    TRequest& request = DbClient().Request();
    if (duplicationParams) {
        AddNumberValue(request, Fields::Duplicates, duplicationParams->duplicates);
        AddNumberValue(request, Fields::DuplicationParam, duplicationParams->param);
    }
    if (dismiss)
        request.AddValue(Fields::Dismiss, "");
}

std::uint32_t TBasicDataObject::SaveToServer(std::optional<TDuplicationParams> duplicationParams,
                                             std::optional<std::uint32_t> dictionaryParam)
{
    AddInsertRequest(duplicationParams, dictionaryParam);
    std::vector<std::string> lines;
    DbClient().ExecuteLines(lines);
    const std::string first = lines.empty() ? std::string() : lines.front();
    if (IsXmlReply(first)) {
        ApplyXmlReply(*this, JoinLines(lines), true);
    } else {
        const std::size_t equals = first.find('=');
        const std::string_view value =
            equals == std::string::npos ? std::string_view() : std::string_view(first).substr(equals + 1);
        m_id = LowBits<std::uint32_t>(Velmocommons::TextToInt64(value, WireFormatSettings()));
    }
    return m_id;
}

void TBasicDataObject::UpdateOnServer(bool dismiss, std::optional<TDuplicationParams> duplicationParams)
{
    if (m_referential)
        return;
    TRequest& request = NewIdRequest(Protocol::ActionUpdateObject, *this);
    AddDuplicationParams(dismiss, duplicationParams);
    request.AddValue(Fields::ObjectXml, ObjectXmlValue(*this, true));
    if (RangesRestrict(m_saveColumns, m_skipSaveColumns)) {
        std::vector<unsigned> columns;
        std::vector<unsigned> seenTypes;
        CollectSaveColumns(columns, seenTypes);
        AddColumns(request, columns);
    }
    std::vector<std::string> lines;
    DbClient().ExecuteLines(lines);
    if (!lines.empty() && IsXmlReply(lines.front()))
        ApplyXmlReply(*this, JoinLines(lines), true);
}

void TBasicDataObject::LoadFromServer(std::uint32_t mode)
{
    TRequest& request = NewObjectRequest(Protocol::ActionLoadObject, m_typeId);
    AddNumberValue(request, Fields::Mode, mode);
    AddNumberValue(request, Fields::Id, m_id);
    if (RangesRestrict(m_retrieveColumns, m_skipRetrieveColumns)) {
        std::vector<unsigned> columns;
        std::vector<unsigned> seenTypes;
        CollectRetrieveColumns(columns, seenTypes);
        AddColumns(request, columns);
    }
    std::string reply;
    DbClient().Execute(reply);
    ApplyXmlReply(*this, reply, false);
}

void TBasicDataObject::UnlockOnServer()
{
    NewIdRequest(Protocol::ActionUnlockObjects, *this);
    DbClient().ExecuteText();
}

void TBasicDataObject::DeleteOnServer()
{
    if (m_referential)
        return;
    TDatabaseClient& client = DbClient();
    const bool batching = IsBatchingAllowed();
    // A top-level object opens the batch that its sub-objects' deletions join and always closes it,
    // also when the post fails.
    struct TBatchScope
    {
        TDatabaseClient* client;
        explicit TBatchScope(TDatabaseClient* batchClient) : client(batchClient)
        {
            if (client)
                client->BeginBatch();
        }
        ~TBatchScope()
        {
            if (client)
                client->CancelBatch();
        }
        TBatchScope(const TBatchScope&) = delete;
        TBatchScope& operator=(const TBatchScope&) = delete;
    } scope(batching && m_owner == nullptr ? &client : nullptr);

    NewIdRequest(Protocol::ActionDeleteObjects, *this);
    // An owned object queues into its top object's open batch; without one open it must not be
    // dropped, so it goes alone.
    if (batching && client.InBatch()) {
        client.QueueRequest();
        if (m_owner == nullptr)
            client.ExecuteText();
    } else {
        client.ExecuteText();
    }
}

bool TBasicDataObject::RequestAction10()
{
    if (m_referential)
        return false;
    NewIdRequest(Protocol::ActionIsObjectLocked, *this);
    return ExecuteLockTest();
}

bool TBasicDataObject::ExistsOnServer()
{
    return QueryObjectStatus(m_typeId, m_id);
}

} // namespace Datacore

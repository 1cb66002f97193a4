#include "server/framework/extensions/VelmoServerExtension.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "server/framework/db/SqliteConnection.h"
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/FieldsArray.h"
#include "server/framework/schema/ObjectsArray.h"
#include "server/framework/schema/SchemaCatalogs.h"
#include "server/framework/schema/TablesArray.h"
#include "server/framework/sessions/AccessRightsRecord.h"

#include <dlfcn.h>

#include <climits>
#include <cstring>
#include <string_view>

namespace Velmoserver {

namespace {

// Texts handed to a procedure: the strings live here, the pointer array refers to them.
class TTextArray
{
public:
    explicit TTextArray(std::vector<std::string> texts) : FTexts(std::move(texts))
    {
        FPointers.reserve(FTexts.size());
        for (const std::string& text : FTexts) {
            FPointers.push_back(text.c_str());
        }
    }

    const char* const* Data() const { return FPointers.data(); }
    std::int32_t Count() const { return static_cast<std::int32_t>(FPointers.size()); }

private:
    std::vector<std::string> FTexts;
    std::vector<const char*> FPointers;
};

// The request's context record with the texts it points to.
class TRequestContext
{
public:
    explicit TRequestContext(const TVelmoServerThread& request)
        : FVariables(request.SessionVariableLines()), FContext{FVariables.Data(), FVariables.Count(),
                                                               static_cast<std::int32_t>(request.Language())}
    {
    }

    const TVelmoExtContext* Get() const { return &FContext; }

private:
    TTextArray FVariables;
    TVelmoExtContext FContext;
};

// A zero-terminated text field of a fixed-size record, never read past its end.
std::string_view FieldText(const char* field, std::size_t size)
{
    return {field, strnlen(field, size)};
}

// The flags of a set, member n at index n - 1, and back.
template <typename TSet, std::size_t N> void SetToFlags(const TSet& set, TExtBool (&flags)[N])
{
    static_assert(TSet::Size == N);
    for (std::size_t i = 0; i < N; ++i) {
        flags[i] = set.Contains(static_cast<unsigned>(i + 1)) ? 1 : 0;
    }
}

template <typename TSet, std::size_t N> void FlagsToSet(const TExtBool (&flags)[N], TSet& set)
{
    static_assert(TSet::Size == N);
    set.Clear();
    for (std::size_t i = 0; i < N; ++i) {
        if (flags[i] != 0) {
            set.Include(static_cast<unsigned>(i + 1));
        }
    }
}

// Each set of the record with its field of the library's record.
template <typename TVisit>
void ForEachRightsSet(TAccessRightsRecord& record, TVelmoExtAccessRights& flags, TVisit visit)
{
    visit(record.AccessibleTypes, flags.AccessibleTypes);
    visit(record.TypesNotToLoad, flags.TypesNotToLoad);
    visit(record.TypesNotToInsert, flags.TypesNotToInsert);
    visit(record.TypesNotToUpdate, flags.TypesNotToUpdate);
    visit(record.TypesNotToDelete, flags.TypesNotToDelete);
    visit(record.AllowedActions, flags.AllowedActions);
    visit(record.AllowedExtendedActions, flags.AllowedExActions);
    visit(record.AllowedQueries, flags.AllowedQueries);
}

template <typename T> T Lookup(void* module, const char* name)
{
    return reinterpret_cast<T>(dlsym(module, name));
}

} // namespace

TVelmoServerExtension::TVelmoServerExtension(TVelmoServer& server)
    : FServer(server), FEntries(std::make_unique<TEntryPoints>())
{
}

TVelmoServerExtension::~TVelmoServerExtension() = default;

bool TVelmoServerExtension::Load(std::string& error)
{
    if (IsLoaded()) {
        return true;
    }
    // Symbols stay local, so two extensions never resolve each other's procedures.
    void* module = dlopen(FFilePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* message = dlerror();
        error = message != nullptr ? message : "the library cannot be loaded";
        return false;
    }
    TEntryPoints entries;
    entries.InitializeAccessRights =
        Lookup<TVelmoExtInitializeAccessRights>(module, "InitializeAccessRights");
    entries.MakeQuery = Lookup<TVelmoExtMakeQuery>(module, "MakeQuery");
    entries.ExAction = Lookup<TVelmoExtExAction>(module, "ExAction");
    entries.FreeMem = Lookup<TVelmoExtFreeMem>(module, "FreeMem");
    entries.InitializeTables = Lookup<TVelmoExtInitializeTables>(module, "InitializeTables");
    entries.InitializeObjects = Lookup<TVelmoExtInitializeObjects>(module, "InitializeObjects");
    entries.InitializeFields = Lookup<TVelmoExtInitializeFields>(module, "InitializeFields");
    entries.InitializeDatabase = Lookup<TVelmoExtInitializeDatabase>(module, "InitializeDatabase");
    entries.CreateCustomDataObject =
        Lookup<TVelmoExtCreateCustomDataObject>(module, "CreateCustomDataObject");
    entries.SkipTableFromBackup = Lookup<TVelmoExtSkipTableFromBackup>(module, "SkipTableFromBackup");
    const std::pair<const void*, const char*> required[] = {
        {reinterpret_cast<const void*>(entries.InitializeAccessRights), "InitializeAccessRights"},
        {reinterpret_cast<const void*>(entries.MakeQuery), "MakeQuery"},
        {reinterpret_cast<const void*>(entries.ExAction), "ExAction"},
        {reinterpret_cast<const void*>(entries.FreeMem), "FreeMem"},
        {reinterpret_cast<const void*>(entries.InitializeTables), "InitializeTables"},
        {reinterpret_cast<const void*>(entries.InitializeObjects), "InitializeObjects"},
        {reinterpret_cast<const void*>(entries.InitializeFields), "InitializeFields"},
        {reinterpret_cast<const void*>(entries.InitializeDatabase), "InitializeDatabase"},
        {reinterpret_cast<const void*>(entries.CreateCustomDataObject), "CreateCustomDataObject"},
        {reinterpret_cast<const void*>(entries.SkipTableFromBackup), "SkipTableFromBackup"},
    };
    for (const auto& [address, name] : required) {
        if (address == nullptr) {
            dlclose(module);
            error = std::string("the library does not export ") + name;
            return false;
        }
    }
    FModule = module;
    *FEntries = entries;
    ExtendSchemaCatalogs([this](TTablesArray& tables, TFieldsArray& fields, TObjectsArray& objects) {
        InitializeTables(tables);
        InitializeObjects(objects);
        InitializeFields(fields);
    });
    return true;
}

bool TVelmoServerExtension::Unload()
{
    if (IsLoaded() && dlclose(FModule) == 0) {
        FModule = nullptr;
        *FEntries = {};
    }
    return !IsLoaded();
}

void TVelmoServerExtension::InitializeTables(TTablesArray& tables)
{
    if (!IsLoaded()) {
        return;
    }
    const TVelmoExtTableRecord* records = nullptr;
    std::int32_t count = 0;
    FEntries->InitializeTables(nullptr, &records, &count);
    for (std::int32_t i = 0; records != nullptr && i < count; ++i) {
        const TVelmoExtTableRecord& record = records[i];
        if (record.Id >= 0) {
            tables.AddTable(static_cast<std::uint32_t>(record.Id), FieldText(record.Name, sizeof record.Name),
                            record.Core != 0);
        }
    }
    FreeRecords(records);
}

void TVelmoServerExtension::InitializeObjects(TObjectsArray& objects)
{
    if (!IsLoaded()) {
        return;
    }
    const TVelmoExtObjectRecord* records = nullptr;
    std::int32_t count = 0;
    FEntries->InitializeObjects(nullptr, &records, &count);
    for (std::int32_t i = 0; records != nullptr && i < count; ++i) {
        const TVelmoExtObjectRecord& record = records[i];
        if (record.Id >= 0 && record.MainTable >= 0 && record.DirItemsTable >= 0) {
            objects.AddObject(static_cast<std::uint32_t>(record.Id),
                              static_cast<std::uint32_t>(record.MainTable),
                              static_cast<std::uint32_t>(record.DirItemsTable), TDBFieldSet(),
                              record.FirstChangeFlag != 0, record.SecondChangeFlag != 0);
        }
    }
    FreeRecords(records);
}

void TVelmoServerExtension::InitializeFields(TFieldsArray& fields)
{
    if (!IsLoaded()) {
        return;
    }
    const TVelmoExtFieldRecord* records = nullptr;
    std::int32_t count = 0;
    FEntries->InitializeFields(nullptr, &records, &count);
    for (std::int32_t i = 0; records != nullptr && i < count; ++i) {
        const TVelmoExtFieldRecord& record = records[i];
        if (record.Id >= 0) {
            fields.SetField(static_cast<std::uint32_t>(record.Id),
                            FieldText(record.Name, sizeof record.Name));
        }
    }
    FreeRecords(records);
}

bool TVelmoServerExtension::InitializeAccessRights(const Datacore::TBasicDataObject& user,
                                                   TAccessRightsRecord& rights)
{
    if (!IsLoaded()) {
        return false;
    }
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(user.GetPropertyCount()) + 1);
    values.push_back("1=" + std::to_string(user.GetId()));
    for (int i = 0; i < user.GetPropertyCount(); ++i) {
        const Datacore::TObjectProperty& property = *user.GetProperty(i);
        values.push_back(std::to_string(property.GetColumnId()) + "=" + property.AsUtf8());
    }
    const TTextArray texts(std::move(values));
    // About 14 kB: on the heap rather than a request thread's stack.
    const auto flags = std::make_unique<TVelmoExtAccessRights>();
    flags->Administrator = rights.Administrator ? 1 : 0;
    ForEachRightsSet(rights, *flags, [](const auto& set, auto& field) { SetToFlags(set, field); });
    const bool granted = FEntries->InitializeAccessRights(texts.Data(), texts.Count(), flags.get()) != 0;
    rights.Administrator = flags->Administrator != 0;
    ForEachRightsSet(rights, *flags, [](auto& set, const auto& field) { FlagsToSet(field, set); });
    return granted;
}

std::string TVelmoServerExtension::MakeQuery(std::int32_t queryId, const std::vector<std::string>& params,
                                             bool& handled, const TVelmoServerThread& request)
{
    handled = false;
    if (!IsLoaded()) {
        return {};
    }
    const TTextArray texts(params);
    const TRequestContext context(request);
    char* text = nullptr;
    std::int32_t length = 0;
    handled = FEntries->MakeQuery(queryId, texts.Data(), texts.Count(), &text, &length, context.Get()) != 0;
    return AcceptText(text, length);
}

bool TVelmoServerExtension::ExAction(std::int32_t action, const TVelmoServerThread& request,
                                     std::string& reply, std::int32_t& errorCode)
{
    if (!IsLoaded()) {
        return false;
    }
    const TPostArray& fields = request.Fields();
    std::vector<std::string> lines;
    lines.reserve(fields.GetCount());
    for (std::size_t i = 0; i < fields.GetCount(); ++i) {
        lines.push_back(fields.GetNameAt(i) + "=" + fields.GetRawAt(i));
    }
    const TTextArray texts(std::move(lines));
    const TRequestContext context(request);
    char* text = nullptr;
    std::int32_t length = 0;
    errorCode = 0;
    const bool handled = FEntries->ExAction(action, texts.Data(), texts.Count(), context.Get(), &text,
                                            &length, &errorCode) != 0;
    std::string accepted = AcceptText(text, length);
    if (handled) {
        reply = std::move(accepted);
    }
    return handled;
}

bool TVelmoServerExtension::InitializeDatabase()
{
    if (!IsLoaded()) {
        return false;
    }
    const std::string& path = FServer.DatabasePath();
    const TVelmoExtDatabaseRecord database{path.empty() ? nullptr : path.c_str(), 0,
                                           TSqliteConnection::BusyTimeout, 0};
    return FEntries->InitializeDatabase(&database) != 0;
}

std::unique_ptr<Datacore::TBasicDataObject> TVelmoServerExtension::CreateCustomDataObject(std::int32_t typeId,
                                                                                          bool flag)
{
    if (!IsLoaded() || typeId < 0 || typeId > UINT16_MAX) {
        return nullptr;
    }
    char* text = nullptr;
    std::int32_t length = 0;
    FEntries->CreateCustomDataObject(typeId, flag ? 1 : 0, &text, &length);
    const std::string xml = AcceptText(text, length);
    if (xml.empty()) {
        return nullptr;
    }
    auto object = std::make_unique<Datacore::TBasicDataObject>(static_cast<std::uint16_t>(typeId));
    if (!object->ReadFromXmlText(xml) || object->GetTypeId() != typeId) {
        return nullptr;
    }
    return object;
}

bool TVelmoServerExtension::SkipTableFromBackup(std::int32_t tableId)
{
    return IsLoaded() && FEntries->SkipTableFromBackup(tableId) != 0;
}

std::string TVelmoServerExtension::AcceptText(char* text, std::int32_t length) const
{
    if (text == nullptr) {
        return {};
    }
    std::string accepted;
    if (length > 0 && text[length - 1] == '\0') {
        accepted = text;
    }
    FEntries->FreeMem(text);
    return accepted;
}

void TVelmoServerExtension::FreeRecords(const void* records) const
{
    if (records != nullptr) {
        FEntries->FreeMem(const_cast<void*>(records));
    }
}

} // namespace Velmoserver

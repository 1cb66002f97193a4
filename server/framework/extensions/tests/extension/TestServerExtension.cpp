// A server extension for the tests. The same library answers as a first or a second extension,
// by the name of its own file ("second" in it), so that two copies show the order of claims.
// Built without TEST_EXTENSION_COMPLETE it lacks "SkipTableFromBackup" and is no extension.
#include "server/framework/extensions/VelmoServerExtensionApi.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr std::int32_t NoteTable = 300;
constexpr std::int32_t NoteType = 300;

// A block of the library's own, as the server hands it back to FreeMem.
void Give(const std::string& text, char** block, std::int32_t* length)
{
    *block = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(*block, text.c_str(), text.size() + 1);
    *length = static_cast<std::int32_t>(text.size() + 1);
}

bool IsSecond()
{
    Dl_info info{};
    return dladdr(reinterpret_cast<void*>(&IsSecond), &info) != 0 && info.dli_fname != nullptr &&
           std::strstr(info.dli_fname, "second") != nullptr;
}

template <typename T> T* NewRecords(std::size_t count)
{
    return static_cast<T*>(std::calloc(count, sizeof(T)));
}

} // namespace

extern "C" {

TExtBool InitializeAccessRights(const char* const* values, std::int32_t count, TVelmoExtAccessRights* rights)
{
    for (std::int32_t i = 0; i < count; ++i) {
        // Column 2 is the user's login.
        if (std::strcmp(values[i], "2=denied") == 0) {
            return 0;
        }
    }
    rights->AllowedQueries[7 - 1] = 1;
    return 1;
}

TExtBool MakeQuery(std::int32_t queryId, const char* const* params, std::int32_t count, char** text,
                   std::int32_t* length, const TVelmoExtContext* context)
{
    switch (queryId) {
    case 5: // claimed without SQL
        return 1;
    case 6: // the first claims it, the second does not
        if (IsSecond()) {
            return 0;
        }
        Give("SELECT 'first' AS '0#who#6'", text, length);
        return 1;
    case 7: // both claim it: the second one's SQL runs
        Give(IsSecond() ? "SELECT 'second' AS '0#who#6', ?1 AS '3002#Notatka#10'"
                        : "SELECT 'first' AS '0#who#6', ?1 AS '3002#Notatka#10'",
             text, length);
        return 1;
    case 8: { // a block whose last byte is no zero
        Give("SELECT 1", text, length);
        (*text)[*length - 1] = 'x';
        return 1;
    }
    case 9: // what the server tells of the request
        Give("SELECT " + std::to_string(count) + " AS '0#params#2', " +
                 std::to_string(context->ClientLanguage) + " AS '0#language#2', " +
                 std::to_string(context->SessionVariableCount) + " AS '0#variables#2'" +
                 (count > 0 && params[0][0] == '\0' ? ", 'empty first' AS '0#first#6'" : ""),
             text, length);
        return 1;
    default:
        return 0;
    }
}

TExtBool ExAction(std::int32_t action, const char* const* fields, std::int32_t count, const TVelmoExtContext*,
                  char** text, std::int32_t* length, std::int32_t* errorCode)
{
    switch (action) {
    case 700: {
        std::string reply = "fields";
        for (std::int32_t i = 0; i < count; ++i) {
            reply += ' ';
            reply += fields[i];
        }
        Give(reply, text, length);
        return 1;
    }
    case 26: // a number that a server's own table of actions also answers
        Give("from the extension", text, length);
        return 1;
    case 701:
        return 1;
    case 702:
        *errorCode = 48;
        return 0;
    default:
        return 0;
    }
}

void FreeMem(void* block)
{
    std::free(block);
}

void InitializeTables(void*, const TVelmoExtTableRecord** records, std::int32_t* count)
{
    auto* tables = NewRecords<TVelmoExtTableRecord>(1);
    tables[0].Id = NoteTable;
    std::strcpy(tables[0].Name, "tb_extnotes");
    *records = tables;
    *count = 1;
}

void InitializeObjects(void*, const TVelmoExtObjectRecord** records, std::int32_t* count)
{
    auto* objects = NewRecords<TVelmoExtObjectRecord>(1);
    objects[0] = {NoteType, NoteTable, 0, 0, 1};
    *records = objects;
    *count = 1;
}

void InitializeFields(void*, const TVelmoExtFieldRecord** records, std::int32_t* count)
{
    auto* fields = NewRecords<TVelmoExtFieldRecord>(2);
    fields[0].Id = 3001;
    std::strcpy(fields[0].Name, "tb_extnotes.id");
    fields[1].Id = 3002;
    std::strcpy(fields[1].Name, "tb_extnotes.note");
    *records = fields;
    *count = 2;
}

TExtBool InitializeDatabase(const TVelmoExtDatabaseRecord* database)
{
    // The second copy fails, for the warning.
    return database->DatabasePath != nullptr && database->BusyTimeout == 10000 && !IsSecond();
}

void CreateCustomDataObject(std::int32_t typeId, TExtBool, char** text, std::int32_t* length)
{
    if (typeId == NoteType) {
        Give(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<object type=\"300\" id=\"0\">\r\n"
            "<record accessmode=\"1\" type=\"300\" id=\"0\" inserted=\"0\" deleted=\"0\" selected=\"0\" >\r\n"
            "<fld column=\"3002\" value=\"z rozszerzenia\" type=\"6\" />\r\n</record>\r\n</object>\r\n",
            text, length);
    }
}

#ifdef TEST_EXTENSION_COMPLETE
TExtBool SkipTableFromBackup(std::int32_t tableId)
{
    return tableId == NoteTable ? 1 : 0;
}
#endif

} // extern "C"

#pragma once

// The binary interface between the server and its extensions: shared libraries ("*.so") in the
// server's "Ext" folder that export the ten procedures below with C linkage. Everything here is
// plain C layout, so an extension needs no other header of the server.
//
// Texts are zero-terminated UTF-8; a Boolean is one byte (0 false, anything else true). Arrays of
// texts are built for one call and freed after it; a missing text is an empty string, never null.
// A text an extension returns is a block it allocates: its length counts the bytes including the
// terminating zero, and the server hands every returned block (and every record array) back to
// FreeMem.

#include <cstdint>

extern "C" {

using TExtBool = std::uint8_t;

// What the server knows of the request on whose behalf it calls.
struct TVelmoExtContext
{
    const char* const* SessionVariables; // "name=value", in the session's order
    std::int32_t SessionVariableCount;
    std::int32_t ClientLanguage; // index of the language shell of the request's texts
};

// The access-rights record of one request, one flag byte per possible member (index = number - 1):
// the server fills it with the rights found so far and takes back what the extension changed.
struct TVelmoExtAccessRights
{
    TExtBool Administrator;
    TExtBool AccessibleTypes[512];
    TExtBool TypesNotToLoad[512];
    TExtBool TypesNotToInsert[512];
    TExtBool TypesNotToUpdate[512];
    TExtBool TypesNotToDelete[512];
    TExtBool AllowedActions[4096];
    TExtBool AllowedExActions[4096];
    TExtBool AllowedQueries[512];
};

struct TVelmoExtTableRecord
{
    std::int32_t Id;
    char Name[128];
    TExtBool Core;
    char Reserved[35];
};
static_assert(sizeof(TVelmoExtTableRecord) == 168);

struct TVelmoExtObjectRecord
{
    std::int32_t Id;
    std::int32_t MainTable;
    std::int32_t DirItemsTable;
    TExtBool FirstChangeFlag;
    TExtBool SecondChangeFlag;
};
static_assert(sizeof(TVelmoExtObjectRecord) == 16);

struct TVelmoExtFieldRecord
{
    std::int32_t Id;
    char Name[10240]; // "table.column"
};
static_assert(sizeof(TVelmoExtFieldRecord) == 10244);

struct TVelmoExtDatabaseRecord
{
    const char* DatabasePath; // null when the server has no database path
    std::int32_t Reserved;
    std::int32_t BusyTimeout; // milliseconds
    std::int32_t Flags;       // always 0
};

// The catalog argument of the three initialize procedures is reserved and always null.
using TVelmoExtInitializeAccessRights = TExtBool (*)(const char* const* values, std::int32_t count,
                                                     TVelmoExtAccessRights* rights);
// True claims the query; the SQL may refer to the query's parameters as ?1, ?2 ..., which the
// server binds.
using TVelmoExtMakeQuery = TExtBool (*)(std::int32_t queryId, const char* const* params, std::int32_t count,
                                        char** text, std::int32_t* length, const TVelmoExtContext* context);
using TVelmoExtExAction = TExtBool (*)(std::int32_t action, const char* const* fields, std::int32_t count,
                                       const TVelmoExtContext* context, char** text, std::int32_t* length,
                                       std::int32_t* errorCode);
using TVelmoExtFreeMem = void (*)(void* block);
using TVelmoExtInitializeTables = void (*)(void* catalog, const TVelmoExtTableRecord** records,
                                           std::int32_t* count);
using TVelmoExtInitializeObjects = void (*)(void* catalog, const TVelmoExtObjectRecord** records,
                                            std::int32_t* count);
using TVelmoExtInitializeFields = void (*)(void* catalog, const TVelmoExtFieldRecord** records,
                                           std::int32_t* count);
using TVelmoExtInitializeDatabase = TExtBool (*)(const TVelmoExtDatabaseRecord* database);
// The text is full-form object XML of one object of the type.
using TVelmoExtCreateCustomDataObject = void (*)(std::int32_t typeId, TExtBool flag, char** text,
                                                 std::int32_t* length);
using TVelmoExtSkipTableFromBackup = TExtBool (*)(std::int32_t tableId);

} // extern "C"

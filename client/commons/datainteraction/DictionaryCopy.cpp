/*
 * Copies an object into a new one of the same type, optionally narrows the columns to save, and
 * inserts the copy through the store. The refusal of duplicates requested with the insert and the
 * catch around it belong together: the refusal arrives as an exception and ends the call normally.
 */
#include "client/commons/datainteraction/DictionaryCopy.h"

#include "client/commons/store/ObjectStore.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/protocol/Errors.h"

#include <memory>

namespace Clientcommons {

namespace {

// Refused when the dictionary holds a duplicate; parameter 1 asks for the dictionary's check.
constexpr Datacore::TDuplicationParams RefuseDuplicates{.duplicates = 1, .param = 1};
constexpr std::uint32_t NewDictionaryEntry = 0;

} // namespace

void SaveDictionaryCopy(TObjectStore& store, const Datacore::TBasicDataObject& object,
                        std::span<const unsigned> columns)
{
    const std::unique_ptr<Datacore::TBasicDataObject> copy = Datacore::CreateDataObject(object.GetTypeId(), false);
    if (!copy || !copy->AssignAsNew(object, false))
        return;
    // With no columns given the copy's own save columns stay untouched.
    if (!columns.empty()) {
        Datacore::TColsRange saved;
        for (const unsigned column : columns)
            saved.Include(column);
        copy->SetSaveColumns(Datacore::TSmartColsRange(saved));
    }
    try {
        store.Insert(*copy, {.duplication = RefuseDuplicates, .dictionaryParam = NewDictionaryEntry});
    } catch (const Datacore::EDatabaseError& error) {
        // The bare throw passes the same exception object on, with its code intact.
        if (error.Code() != Protocol::ERROR_DUPLICATED_OBJECT)
            throw;
    }
}

} // namespace Clientcommons

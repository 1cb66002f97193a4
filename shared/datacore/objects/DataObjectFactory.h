#pragma once


#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

namespace Datacore {

class TBasicDataObject;

// Creates data objects from their type id. The business data model supplies its classes and the
// order of its data-version tags through a factory that it sets as the program's at start-up.
class TDataObjectFactory
{
public:
    TDataObjectFactory() = default;
    TDataObjectFactory(const TDataObjectFactory&) = delete;
    TDataObjectFactory& operator=(const TDataObjectFactory&) = delete;
    virtual ~TDataObjectFactory() = default;

    // Null for a type id the factory does not know.
    virtual std::unique_ptr<TBasicDataObject> CreateObject(unsigned typeId, bool referential) = 0;
    // The data core's own types (no owner, link column 0, not referential); null for any other id.
    virtual std::unique_ptr<TBasicDataObject> CreateCoreDataObject(unsigned typeId, bool referential);
    // False when required is "TMP"; true when available is empty; otherwise whether available ranks
    // at or after required in the model's order of tags.
    virtual bool IsDataVersionAtLeast(std::string_view requiredVersion,
                                      std::string_view availableVersion) = 0;
    virtual bool IsKnownDataVersion(std::string_view version) = 0;
};

// One row of a factory's table of classes.
struct TDataObjectType
{
    unsigned typeId;
    std::unique_ptr<TBasicDataObject> (*create)(bool referential);
};

// The creator of a table row: a T with no owner and link column 0.
template <typename T> std::unique_ptr<TBasicDataObject> CreateDataObjectOf(bool referential)
{
    return std::make_unique<T>(nullptr, 0, referential);
}

// What a factory makes of T for a list's new item: no owner, link column 0, whole (neither light
// nor referential).
template <typename T> std::unique_ptr<TBasicDataObject> NewObjectOf()
{
    if constexpr (std::is_constructible_v<T, TBasicDataObject*, std::uint16_t, bool>)
        return std::make_unique<T>(nullptr, 0, false);
    else
        return std::make_unique<T>();
}

// The object of the table's row for the type id; null when the table has none.
std::unique_ptr<TBasicDataObject> CreateFromTable(std::span<const TDataObjectType> table, unsigned typeId,
                                                  bool referential);

// The rule of IsDataVersionAtLeast over an ordered list of tags (oldest first), in which a tag the
// list does not hold ranks before every listed one.
bool IsDataVersionAtLeastIn(std::span<const std::string_view> orderedVersions,
                            std::string_view requiredVersion, std::string_view availableVersion);

// A host's last resort for type ids that no factory knows: (default factory, type id, referential).
using TFallbackCreator =
    std::function<std::unique_ptr<TBasicDataObject>(TDataObjectFactory&, unsigned, bool)>;

// Lists the factory; the first one listed is the program's, which creates objects while no
// TDataObjectFactoryScope holds another. kvserver, kvclient and kvmanager register the business
// data model's at start-up (Gxdataspace::RegisterDataModel), the manager's in-process server once
// more. False, changing nothing, for a factory listed already. Registered before other threads
// create objects, which then only read it; not owned, it outlives its use.
bool RegisterDataObjectFactory(TDataObjectFactory& factory);

// Another factory creates objects while this lives (a test's own, held by its fixture); the one
// before creates them again after it. Scopes nest and end in the reverse order, on the thread that
// sets the program's factory.
class TDataObjectFactoryScope
{
public:
    explicit TDataObjectFactoryScope(TDataObjectFactory& factory);
    ~TDataObjectFactoryScope();
    TDataObjectFactoryScope(const TDataObjectFactoryScope&) = delete;
    TDataObjectFactoryScope& operator=(const TDataObjectFactoryScope&) = delete;

private:
    TDataObjectFactory* FPrevious;
};

void SetFallbackCreator(TFallbackCreator creator);
// The factory in use (the innermost scope's, else the program's): its core types first, then its
// own types, then the fallback creator; null when no factory is set or nobody knows the type id.
std::unique_ptr<TBasicDataObject> CreateDataObject(unsigned typeId, bool referential);
// The answers of the factory in use. Before any factory is set only the rules that need no order
// of tags apply ("TMP" never, an empty available tag and equal tags always); EConvertError when an
// order would be needed. IsKnownDataVersion is then false.
bool IsDataVersionAtLeast(std::string_view requiredVersion, std::string_view availableVersion);
bool IsKnownDataVersion(std::string_view version);

} // namespace Datacore

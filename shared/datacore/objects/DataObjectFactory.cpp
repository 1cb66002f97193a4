/*
 * Keeps one registry of factories and routes object creation and data-version questions to the
 * factory in use, where a scope's factory hides the program's. The registry takes no lock and
 * holds bare pointers. Registration, scope changes and setting the fallback must therefore not
 * overlap with creation on other threads.
 */
#include "shared/datacore/objects/DataObjectFactory.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/CoreObjectTypes.h"
#include "shared/foundation/application/Exceptions.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Datacore {

namespace {

constexpr std::string_view TemporaryVersion = "TMP";

struct TFactoryRegistry
{
    std::vector<TDataObjectFactory*> registered;
    // The first one registered.
    TDataObjectFactory* program = nullptr;
    // The innermost scope's factory; null outside every scope.
    TDataObjectFactory* scoped = nullptr;
    TFallbackCreator fallback;

    TDataObjectFactory* InUse() const { return scoped != nullptr ? scoped : program; }
};

TFactoryRegistry& Registry()
{
    // Built on first use, so a call made during another source file's static initialisation still
    // finds a constructed registry.
    static TFactoryRegistry registry;
    return registry;
}

} // namespace

std::unique_ptr<TBasicDataObject> TDataObjectFactory::CreateCoreDataObject(unsigned typeId, bool)
{
    return CreateCoreObjectType(typeId);
}

std::unique_ptr<TBasicDataObject> CreateFromTable(std::span<const TDataObjectType> table, unsigned typeId,
                                                  bool referential)
{
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const TDataObjectType& type) { return type.typeId == typeId; });
    return row == table.end() ? nullptr : row->create(referential);
}

bool IsDataVersionAtLeastIn(std::span<const std::string_view> orderedVersions,
                            std::string_view requiredVersion, std::string_view availableVersion)
{
    // Tested before the empty available version, so this tag is refused even then.
    if (requiredVersion == TemporaryVersion)
        return false;
    if (availableVersion.empty())
        return true;
    // The rank is the tag's index, or -1 when unlisted. With the tags A, B: available B against
    // required A gives 1 >= 0, true; an unlisted tag against A gives -1 >= 0, false; two unlisted
    // tags give -1 >= -1, true.
    const auto rank = [&](std::string_view version) {
        const auto found = std::find(orderedVersions.begin(), orderedVersions.end(), version);
        return found == orderedVersions.end() ? -1 : found - orderedVersions.begin();
    };
    return rank(availableVersion) >= rank(requiredVersion);
}

bool RegisterDataObjectFactory(TDataObjectFactory& factory)
{
    TFactoryRegistry& registry = Registry();
    if (std::ranges::find(registry.registered, &factory) != registry.registered.end())
        return false;
    registry.registered.push_back(&factory);
    // Later registrations only lengthen the list; the program's factory stays the first.
    if (registry.program == nullptr)
        registry.program = &factory;
    return true;
}

// Keeps the enclosing scope's factory, null for the outermost scope, for the destructor to put
// back. Ending scopes out of order would bring back a factory whose scope is already over.
TDataObjectFactoryScope::TDataObjectFactoryScope(TDataObjectFactory& factory)
    : FPrevious(std::exchange(Registry().scoped, &factory))
{
}

TDataObjectFactoryScope::~TDataObjectFactoryScope()
{
    Registry().scoped = FPrevious;
}

void SetFallbackCreator(TFallbackCreator creator)
{
    Registry().fallback = std::move(creator);
}

std::unique_ptr<TBasicDataObject> CreateDataObject(unsigned typeId, bool referential)
{
    TFactoryRegistry& registry = Registry();
    TDataObjectFactory* factory = registry.InUse();
    if (factory == nullptr)
        return nullptr;
    // The first creator to return an object wins, so a core type hides a factory type of the same
    // id.
    if (auto object = factory->CreateCoreDataObject(typeId, referential))
        return object;
    if (auto object = factory->CreateObject(typeId, referential))
        return object;
    // Calling an empty std::function throws, hence the test.
    return registry.fallback ? registry.fallback(*factory, typeId, referential) : nullptr;
}

bool IsDataVersionAtLeast(std::string_view requiredVersion, std::string_view availableVersion)
{
    TDataObjectFactory* factory = Registry().InUse();
    if (factory != nullptr)
        return factory->IsDataVersionAtLeast(requiredVersion, availableVersion);
    if (requiredVersion == TemporaryVersion)
        return false;
    // An empty required version is met by whatever is available, since no order is needed to
    // decide it.
    if (availableVersion.empty() || requiredVersion.empty() || requiredVersion == availableVersion)
        return true;
    throw Velmocommons::EConvertError("The data versions \"" + std::string(requiredVersion) + "\" and \"" +
                                      std::string(availableVersion) +
                                      "\" cannot be compared before an object factory is set.");
}

bool IsKnownDataVersion(std::string_view version)
{
    TDataObjectFactory* factory = Registry().InUse();
    return factory != nullptr && factory->IsKnownDataVersion(version);
}

} // namespace Datacore

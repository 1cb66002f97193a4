#pragma once

#include "shared/datacore/objects/BasicObjectList.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Datacore {

// A client-side cache of one server list (the customer assistants, the statutory interest rates),
// loaded on first use and held until the server reports changed lists ("updatelists" in a reply's
// meta block). The list it hands out lives until the next invalidation or reload. Every cache is
// registered from construction to destruction. Client only, GUI thread: nothing is locked.
class TPublicList
{
public:
    explicit TPublicList(std::uint32_t listType);
    TPublicList(const TPublicList&) = delete;
    TPublicList& operator=(const TPublicList&) = delete;
    virtual ~TPublicList();

    // Loads when stale. Never null.
    virtual TBasicObjectList* GetList();
    // A new list from the business model's list factory, loaded by the registered loader. The
    // connection's errors propagate and the cache stays stale; Velmocommons::Exception when the
    // factory cannot create the list type.
    virtual void Load();
    virtual void Reload();
    // Drops the list; the next use loads it again.
    virtual void Invalidate();

    bool IsLoaded() const { return m_list != nullptr; }

private:
    std::unique_ptr<TBasicObjectList> m_list;
    std::uint32_t m_listType;
};

// The business model's list factory: a new, empty list of the type with no owner, or null for a type
// it does not know. Registered at start-up.
using TPublicListFactory = std::function<std::unique_ptr<TBasicObjectList>(std::uint32_t listType)>;
void RegisterPublicListFactory(TPublicListFactory factory);

// Loads a cached list from the server (mode 0, its items query first) over the application's
// connection: the client's start-up registers its object store's.
using TPublicListLoader = std::function<void(TBasicObjectList& list)>;

// The loader registered while this lives; the one before is registered again after it.
class TPublicListLoading
{
public:
    explicit TPublicListLoading(TPublicListLoader loader);
    ~TPublicListLoading();
    TPublicListLoading(const TPublicListLoading&) = delete;
    TPublicListLoading& operator=(const TPublicListLoading&) = delete;

private:
    TPublicListLoader m_previous;
};

// Through the registered loader; Velmocommons::Exception when none is registered.
void LoadPublicList(TBasicObjectList& list);

// Invalidate on every registered list cache.
void InvalidatePublicLists();

} // namespace Datacore

/*
 * Loads server lists on first use through a process-wide factory and loader, and drops them when a
 * reply reports changed lists. GetList leads to Load, which has the factory make an empty list and
 * LoadPublicList fill it. The shared state also points to the living caches, which
 * InvalidatePublicLists walks. Factory and loader must be registered before the first load, else
 * it throws.
 */
#include "shared/datacore/dictionaries/PublicList.h"

#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/foundation/application/Exceptions.h"

#include <string>
#include <utility>

namespace Datacore {

namespace {

struct TListState
{
    CommonContainer<TPublicList> caches;
    TPublicListFactory factory;
    TPublicListLoader loader;

    TListState() { caches.SetOwnsObjects(false); }
};

// Built no later than within the first cache's constructor, so it outlives even static caches,
// whose destructors still use it.
TListState& ListState()
{
    static TListState state;
    return state;
}

} // namespace

TPublicList::TPublicList(std::uint32_t listType) : m_listType(listType)
{
    // A reply's meta block reaches the caches only once one exists.
    RegisterMetaAction("updatelists", InvalidatePublicLists);
    ListState().caches.Add(this);
}

TPublicList::~TPublicList()
{
    ListState().caches.Extract(this);
}

TBasicObjectList* TPublicList::GetList()
{
    if (!m_list)
        Load();
    return m_list.get();
}

void TPublicList::Load()
{
    m_list.reset();
    const TPublicListFactory& factory = ListState().factory;
    std::unique_ptr<TBasicObjectList> list = factory ? factory(m_listType) : nullptr;
    if (!list)
        throw Velmocommons::Exception("No list of type " + std::to_string(m_listType) + " can be created.");
    LoadPublicList(*list);
    // Stored last: if the factory or the loader throws, m_list stays null and the next GetList
    // tries again.
    m_list = std::move(list);
}

void TPublicList::Reload()
{
    Load();
}

void TPublicList::Invalidate()
{
    m_list.reset();
}

void RegisterPublicListFactory(TPublicListFactory factory)
{
    ListState().factory = std::move(factory);
}

TPublicListLoading::TPublicListLoading(TPublicListLoader loader)
    : m_previous(std::exchange(ListState().loader, std::move(loader)))
{
}

// Guards must end in reverse order of creation, or an older loader replaces a newer one.
TPublicListLoading::~TPublicListLoading()
{
    ListState().loader = std::move(m_previous);
}

void LoadPublicList(TBasicObjectList& list)
{
    const TPublicListLoader& loader = ListState().loader;
    if (!loader)
        throw Velmocommons::Exception("No loader of the server's lists is registered.");
    loader(list);
}

void InvalidatePublicLists()
{
    const CommonContainer<TPublicList>& caches = ListState().caches;
    for (int i = 0; i < caches.Count(); ++i)
        caches[static_cast<std::uint32_t>(i)]->Invalidate();
}

} // namespace Datacore

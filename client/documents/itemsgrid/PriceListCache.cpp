/*
 * Answers price lists by id from a single kept object, and goes to the loader only when the id
 * asked for differs from the kept one.
 */
#include "client/documents/itemsgrid/PriceListCache.h"

#include "client/commons/store/ObjectStore.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/foundation/application/Exceptions.h"

namespace Clientdocuments {

TPriceListCache::TPriceListCache(Clientcommons::TObjectStore& store)
    : TPriceListCache([&store](Gxdataspace::TPriceList& list) {
          // Get catches this exception and answers null.
          if (!store.Exists(Gxdataspace::TPriceList::TypeId, list.GetId()))
              throw Velmocommons::Exception("price list " + std::to_string(list.GetId()) + " not found");
          store.Load(list, Clientcommons::TLoadMode::Read);
      })
{
}

TPriceListCache::TPriceListCache(TLoader loader) : m_loader(std::move(loader)) {}

TPriceListCache::~TPriceListCache() = default;

const Gxdataspace::TPriceList* TPriceListCache::Get(std::uint32_t id)
{
    if (id == 0)
        return nullptr;
    if (m_list != nullptr && m_list->GetId() == id)
        return m_list.get();
    // The old list is freed before the load, so a pointer from an earlier call dangles once
    // another id is asked for, even when that load fails.
    m_list.reset();
    auto loaded = std::make_unique<Gxdataspace::TPriceList>();
    loaded->SetId(id);
    try {
        m_loader(*loaded);
    } catch (const std::exception&) {
        return nullptr;
    }
    m_list = std::move(loaded);
    return m_list.get();
}

} // namespace Clientdocuments

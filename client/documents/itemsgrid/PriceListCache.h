#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Clientcommons {
class TObjectStore;
} // namespace Clientcommons

namespace Gxdataspace {
class TPriceList;
} // namespace Gxdataspace

// The price list the items grid prices its rows by, kept with the id it was loaded for so that
// repricing the same document asks the server once. Another id replaces it. A price list that
// could not be loaded (gone, or the load failed) is answered as none and not kept: the next call
// for the same id tries again. The loader loads the list whose id is set and throws on failure; by
// default it reads the list with its entries through the store of the grid's window. GUI thread like the data
// objects.
namespace Clientdocuments {

class TPriceListCache
{
public:
    using TLoader = std::function<void(Gxdataspace::TPriceList&)>;

    explicit TPriceListCache(Clientcommons::TObjectStore& store);
    explicit TPriceListCache(TLoader loader);
    ~TPriceListCache();
    TPriceListCache(const TPriceListCache&) = delete;
    TPriceListCache& operator=(const TPriceListCache&) = delete;

    // Null for id 0 and for a price list that could not be loaded.
    const Gxdataspace::TPriceList* Get(std::uint32_t id);

private:
    TLoader m_loader;
    std::unique_ptr<Gxdataspace::TPriceList> m_list;
};

} // namespace Clientdocuments

#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The caller's buttons of a smart list's actions column: one per action, in order, in every row
// made after it was added. GUI thread only.
namespace Listcontrols {

class TSmartListView;
class TSmartListItem;

class TSmartListUserAction
{
public:
    std::function<void(TSmartListView&, TSmartListItem&, TSmartListUserAction&)> OnTrigger;
    // An index into the view's button images; -1 for none.
    int ImageIndex = -1;
    QString Hint;
    QString Caption;
};

class TSmartListUserActions
{
public:
    TSmartListUserAction& Add()
    {
        FItems.push_back(std::make_unique<TSmartListUserAction>());
        return *FItems.back();
    }
    void Delete(const TSmartListUserAction& action)
    {
        std::erase_if(FItems, [&](const auto& item) { return item.get() == &action; });
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    TSmartListUserAction& GetItems(int index) const { return *FItems.at(index); }

private:
    std::vector<std::unique_ptr<TSmartListUserAction>> FItems;
};

} // namespace Listcontrols

#include "client/render/engine/layout/Paginator.h"

namespace Renderengine {

std::vector<Page> Paginator::paginate(const DocumentLayout& layout)
{
    std::vector<Page> pages;
    const double available = layout.page.contentHeight();
    for (std::size_t index = 0; index < layout.sections.size(); ++index) {
        const Section& section = layout.sections[index];
        BlockPtr rest = section.flow;
        const bool hasFlow = rest && (rest->height() > Block::kEpsilon || rest->forcedBreak());
        if (!hasFlow) {
            if (!section.placed.empty()) {
                pages.push_back({index, nullptr});
            }
            continue;
        }
        while (rest && (rest->height() > Block::kEpsilon || rest->forcedBreak())) {
            const Split split = rest->split({available, available, true});
            if (split.first && split.first->height() > Block::kEpsilon) {
                pages.push_back({index, split.first});
            } else if (split.rest == rest) {
                break;  // nothing can be placed any more (cannot happen: the top of a page takes a band)
            }
            rest = split.rest;
        }
    }
    if (pages.empty()) {
        pages.push_back({0, nullptr});
    }
    return pages;
}

}  // namespace Renderengine

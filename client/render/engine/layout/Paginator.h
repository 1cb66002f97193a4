#pragma once

#include "client/render/engine/layout/DocumentLayout.h"

#include <vector>

namespace Renderengine {

// One page: the part of a section's flow that it shows (null when the section has only absolute
// boxes).
struct Page
{
    std::size_t section = 0;
    BlockPtr flow;
};

// Cuts the sections of a laid-out document into pages of the sheet's content height: paragraphs
// between lines, tables between rows (a row taller than a page splits too), blocks that must stay
// whole move to the next page, and what cannot split otherwise is cut into bands. A section with
// nothing on it makes no page (a trailing page break adds none); a document with nothing at all
// still has one blank page.
class Paginator
{
public:
    static std::vector<Page> paginate(const DocumentLayout& layout);
};

}  // namespace Renderengine

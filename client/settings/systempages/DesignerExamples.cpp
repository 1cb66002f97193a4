/*
 * One array slot per layout kind holds the kind's example, with the kind's value as the index;
 * setting a kind again replaces its example. The array is built on first use.
 */
#include "client/settings/systempages/DesignerExamples.h"

#include <array>

namespace Clientsettings {

namespace {

std::array<TDesignerExample, LayoutDesignKindCount>& Examples()
{
    static std::array<TDesignerExample, LayoutDesignKindCount> examples;
    return examples;
}

} // namespace

void SetDesignerExample(TLayoutDesignKind kind, TDesignerExample example)
{
    Examples()[static_cast<std::size_t>(kind)] = std::move(example);
}

const TDesignerExample& DesignerExample(TLayoutDesignKind kind)
{
    return Examples()[static_cast<std::size_t>(kind)];
}

} // namespace Clientsettings

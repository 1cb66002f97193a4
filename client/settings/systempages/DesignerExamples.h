#pragma once

#include "client/commons/kinds/LayoutDesignKind.h"

#include <functional>

namespace Companysettings {
class TMySettings;
}

namespace Velmocommons {
class TDesignerWnd;
}

// The example printouts of the layout designers, one per layout kind, registered by the
// application at start-up: the documents page calls them without knowing any document window.
// An example reads the designer's template and previews (and may print) a sample document of the
// kind. GUI thread only.
namespace Clientsettings {

using Clientcommons::LayoutDesignKindCount;
using Clientcommons::TLayoutDesignKind;

using TDesignerExample = std::function<void(Velmocommons::TDesignerWnd& designer, const Companysettings::TMySettings& settings)>;

void SetDesignerExample(TLayoutDesignKind kind, TDesignerExample example);
// Empty when none is registered.
const TDesignerExample& DesignerExample(TLayoutDesignKind kind);

} // namespace Clientsettings

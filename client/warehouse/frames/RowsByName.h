#pragma once

namespace Velmocommons {
class TObjectsFrame;
} // namespace Velmocommons

// The rows of a warehouse frame put into ascending order of the name in one column, compared by
// the user's collation (case-sensitive), by exchanging the rows' contents, so the list the frame
// shows follows; the rows are written back first and the list redraws once at the end, also after
// a failure. GUI thread only.
namespace Clientwarehouse {

void SortRowsByName(Velmocommons::TObjectsFrame& frame, int nameColumn);

} // namespace Clientwarehouse

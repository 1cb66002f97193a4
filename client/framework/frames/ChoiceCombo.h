#pragma once

class QComboBox;
class QWidget;

// The one drop-down that fills a small choice frame: navy text, visibleRows rows when open, the
// frame's focus proxy. GUI thread only.
namespace Velmocommons {

QComboBox* AddChoiceCombo(QWidget& frame, const char* name, int visibleRows);

} // namespace Velmocommons

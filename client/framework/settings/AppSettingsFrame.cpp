/*
 * Hands each settings page's parent and shell section to its bases.
 */
#include "client/framework/settings/AppSettingsFrame.h"

namespace Velmocommons {

TAppSettingsFrame::TAppSettingsFrame(std::string section, QWidget* parent)
    : QWidget(parent), TTranslatedWindow(std::move(section))
{
}

} // namespace Velmocommons

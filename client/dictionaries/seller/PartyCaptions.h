#pragma once

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QString>

#include <initializer_list>

// The captions the party frames (seller, authorised party) take from their host's section: each
// widget's object name is its key. GUI thread only.
namespace Clientdictionaries {

// Labels, buttons and boxes: anything with setText.
template <typename TCaptioned>
void ShowSectionCaptions(const char* section, std::initializer_list<TCaptioned*> widgets)
{
    for (TCaptioned* widget : widgets) {
        widget->setText(Velmocommons::ToQString(
            Velmocommons::GTL_LngStr(section, widget->objectName().toLatin1().constData())));
    }
}

} // namespace Clientdictionaries

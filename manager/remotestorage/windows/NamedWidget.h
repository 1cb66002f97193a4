#pragma once

#include <QString>

namespace Remotefilestorage {

// The widget with its object name, which tests and screenshots find it by.
template <typename T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace Remotefilestorage

#pragma once

#include <QString>

// A widget or action made in code gets its object name: the key of its text in the window's shell
// section and the name its tests reach it by. In a namespace of its own, so that no argument's
// namespace brings it beside a window's local helper. GUI thread only.
namespace Velmocommons::Naming {

template <typename TObject> TObject* Named(TObject* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

} // namespace Velmocommons::Naming

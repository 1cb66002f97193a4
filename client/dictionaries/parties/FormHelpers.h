#pragma once

#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/QtText.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <QString>

#include <string>

// Small helpers the dictionaries' windows and frames share while building their controls: object
// names (the keys of their shell texts), trimmed texts and buttons that follow an action. GUI thread
// only.
namespace Clientdictionaries {

template <typename TWidget> TWidget* Named(TWidget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The text without spaces and control characters at both ends, in UTF-8.
inline std::string TrimmedText(const QString& text)
{
    return Velmocommons::AnsiTrimText(Velmocommons::ToStdString(text));
}

using Velmocommons::ActionButton;

} // namespace Clientdictionaries

#pragma once

#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/Named.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QString>

#include <string>

// Small helpers the dictionaries' windows and frames share while building their controls: object
// names (the keys of their shell texts), trimmed texts and buttons that follow an action. GUI thread
// only.
namespace Clientdictionaries {

using Velmocommons::Naming::Named;

// The text without spaces and control characters at both ends, in UTF-8.
inline std::string TrimmedText(const QString& text)
{
    return Velmocommons::AnsiTrimText(Velmocommons::ToStdString(text));
}

using Velmocommons::ActionButton;

using Velmocommons::ChainTabOrder;

// A dialog's OK (default) and Cancel buttons, right-aligned in a row for the caller's layout; their
// clicks are the caller's to connect.
inline QHBoxLayout* OkCancelRow(QWidget* dialog, QPushButton*& ok, QPushButton*& cancel)
{
    ok = Named(new QPushButton(dialog), "BOK");
    ok->setDefault(true);
    cancel = Named(new QPushButton(dialog), "BCancel");
    cancel->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace Clientdictionaries

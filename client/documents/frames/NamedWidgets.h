#pragma once

#include "client/framework/forms/Named.h"

class QDialog;
class QDialogButtonBox;
class QPushButton;
class QWidget;

// Widgets made under their object names, which are the keys of their texts in a shell section,
// and the OK and Cancel buttons every sales dialog ends with. GUI thread only.
namespace Clientdocuments {

template <typename TWidget> TWidget* NamedWidget(QWidget* parent, const char* name)
{
    return Velmocommons::Naming::Named(new TWidget(parent), name);
}

struct TOkCancelButtons
{
    QDialogButtonBox* box;
    // BOK, the default button, accepts; BCancel and Esc reject.
    QPushButton* ok;
    QPushButton* cancel;
};
TOkCancelButtons AddOkCancelButtons(QDialog& dialog);

} // namespace Clientdocuments

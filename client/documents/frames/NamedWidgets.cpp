/*
 * Builds the OK and Cancel row and wires it to the dialog's accept and reject; placing the box in
 * a layout is left to the caller.
 */
#include "client/documents/frames/NamedWidgets.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace Clientdocuments {

TOkCancelButtons AddOkCancelButtons(QDialog& dialog)
{
    auto* box = new QDialogButtonBox(&dialog);
    QPushButton* ok = box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BOK"));
    ok->setDefault(true);
    QPushButton* cancel = box->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BCancel"));
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The dialog owns the box and the box its buttons, so these pointers must not be deleted.
    return {box, ok, cancel};
}

} // namespace Clientdocuments

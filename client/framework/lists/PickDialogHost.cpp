/*
 * Runs a borrowed window inside a dialog on the stack and returns whether it was accepted.
 */
#include "client/framework/lists/PickDialogHost.h"

#include "client/framework/forms/BaseForm.h"

#include <QDialog>
#include <QVBoxLayout>

namespace Velmocommons {

bool ExecPickDialog(QWidget& window, QWidget& caller, const QString& hostName, QSize size,
                    const std::function<void()>& prepare)
{
    QWidget* formerParent = window.parentWidget();
    QDialog host(TBaseForm::FindParentForm(&caller));
    host.setObjectName(hostName);
    host.setWindowTitle(window.windowTitle());
    (new QVBoxLayout(&host))->addWidget(&window);
    // Declared after host, so it is destroyed first and takes the window out before the dialog
    // would delete it as its child.
    struct TRelease
    {
        QWidget& window;
        QWidget* parent;
        ~TRelease() { window.setParent(parent); }
    } release{window, formerParent};
    prepare();
    window.show();
    host.resize(size);
    return host.exec() == QDialog::Accepted;
}

} // namespace Velmocommons

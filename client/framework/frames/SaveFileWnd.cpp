/*
 * Builds a dialog for a target path and an open-afterwards check box; it writes no file itself. A
 * change of the path's text runs UpdateButtons, which decides whether Save is enabled. Save and
 * Cancel end the dialog through accept and reject, after which the owner can read GetPath and
 * GetOpenAfterSave. The browse dialog puts its choice into the edit, so a chosen path passes the
 * same check as a typed one.
 */
#include "client/framework/frames/SaveFileWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/frames/ValueDialogRules.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace Velmocommons {

TSaveFileWnd::TSaveFileWnd(QWidget* parent) : TBaseForm("SaveFileWnd", parent)
{
    setObjectName(QStringLiteral("SaveFileWnd"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Zapisz plik..."));
    // This and the other widgets are children of the window, which deletes them, so the public
    // pointers are valid only as long as it lives.
    EPath = new QLineEdit(this);
    EPath->setObjectName(QStringLiteral("EPath"));
    EPath->setMinimumWidth(360);
    SBPath = new QToolButton(this);
    SBPath->setObjectName(QStringLiteral("SBPath"));
    SBPath->setText(QStringLiteral("..."));
    CBOpen = new QCheckBox(QStringLiteral("Po zapisaniu otwórz w domyślnym programie"), this);
    CBOpen->setObjectName(QStringLiteral("CBOpen"));
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    BSave = new QPushButton(QStringLiteral("Zapisz"), this);
    BSave->setObjectName(QStringLiteral("BSave"));
    BSave->setDefault(true);
    BCancel = new QPushButton(QStringLiteral("Anuluj"), this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    // An auto-default button becomes the default while it has the focus. With that off, Enter
    // still means Save when Cancel is focused.
    BCancel->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(EPath, 0, 0, 1, 3);
    layout->addWidget(SBPath, 0, 3);
    layout->addWidget(CBOpen, 1, 0, 1, 4);
    layout->addWidget(bevel, 2, 0, 1, 4);
    layout->addWidget(BSave, 3, 1);
    layout->addWidget(BCancel, 3, 2, 1, 2);
    // Column 0 is empty in the button row and alone takes the spare width, which keeps both
    // buttons at the right.
    layout->setColumnStretch(0, 1);
    connect(EPath, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(SBPath, &QToolButton::clicked, this, &TSaveFileWnd::SBPathClick);
    connect(BSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TSaveFileWnd::GetPath() const
{
    return ToQString(TrimmedValue(ToStdString(EPath->text())));
}

void TSaveFileWnd::SetPath(const QString& path)
{
    EPath->setText(path);
}

bool TSaveFileWnd::GetOpenAfterSave() const
{
    return CBOpen->isChecked();
}

void TSaveFileWnd::UpdateButtons()
{
    BSave->setEnabled(ValueAccepted(ToStdString(EPath->text()), false));
}

void TSaveFileWnd::SBPathClick()
{
    QFileDialog dialog(this, windowTitle(), GetPath(), ToQString(FileDialogFilter(Filter)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Lets the user name a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    // Completes a name given in this dialog without an extension: with "xml", "report" becomes
    // "report.xml". A path typed straight into EPath stays as typed.
    dialog.setDefaultSuffix(ToQString(DefaultExt));
    if (!GetPath().isEmpty()) {
        dialog.selectFile(GetPath());
    }
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        // This emits textChanged, so Save's state follows without a call here.
        EPath->setText(dialog.selectedFiles().front());
        EPath->end(false);
    }
}

void TSaveFileWnd::showEvent(QShowEvent* event)
{
    EPath->end(false);
    EPath->setFocus();
    // Needed although textChanged is connected: a window shown with its path never set has had no
    // change yet, and Save would start out enabled.
    UpdateButtons();
    TBaseForm::showEvent(event);
}

} // namespace Velmocommons

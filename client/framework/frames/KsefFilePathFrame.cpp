/*
 * Joins a path edit with a browse and a clear button and reports the user's changes through one
 * signal. Typing reaches PathChanged through the edit's textChanged. Browse and Clear write
 * through SetPath, which mutes that route with FUpdating, and then emit the signal themselves. The
 * two derived classes supply only object names and a file filter.
 */
#include "client/framework/frames/KsefFilePathFrame.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace Velmocommons {

TKsefFilePathFrame::TKsefFilePathFrame(const char* editName, const char* browseName, QString filter,
                                       QWidget* parent)
    : QWidget(parent), EPath(new QLineEdit(this)), SBPath(new QToolButton(this)),
      SBClear(new QToolButton(this)), FFilter(std::move(filter))
{
    EPath->setObjectName(QLatin1String(editName));
    SBPath->setObjectName(QLatin1String(browseName));
    SBClear->setObjectName(QStringLiteral("SBClear"));
    SBPath->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    SBPath->setToolTip(QStringLiteral("Wybierz plik..."));
    SBClear->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    SBClear->setToolTip(QStringLiteral("Wyczyść"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(EPath, 1);
    layout->addWidget(SBPath);
    layout->addWidget(SBClear);
    setFocusProxy(EPath);
    connect(EPath, &QLineEdit::textChanged, this, [this] {
        // Text set by SetPath arrives here too; the flag tells it from typed text.
        if (!FUpdating) {
            Q_EMIT PathChanged();
        }
    });
    connect(SBPath, &QToolButton::clicked, this, &TKsefFilePathFrame::Browse);
    connect(SBClear, &QToolButton::clicked, this, &TKsefFilePathFrame::Clear);
}

QString TKsefFilePathFrame::GetPath() const
{
    return EPath->text().trimmed();
}

void TKsefFilePathFrame::SetPath(const QString& path)
{
    // Must enclose setText, which emits textChanged before it returns. Otherwise a path set by the
    // program would be reported as the user's, and a browsed one twice.
    FUpdating = true;
    EPath->setText(path);
    EPath->setCursorPosition(static_cast<int>(path.size()));
    FUpdating = false;
}

void TKsefFilePathFrame::Browse()
{
    QFileDialog dialog(window(), QString(), GetPath(), FFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Added to the dialog's own filter, so hidden files and folders are listed as well.
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    // Cancelling leaves the path as it was and emits nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    SetPath(dialog.selectedFiles().front());
    // SetPath is silent, so the signal is sent here. Relying on textChanged would also miss a
    // choice of the path already shown, as setText emits nothing for equal text.
    Q_EMIT PathChanged();
}

void TKsefFilePathFrame::Clear()
{
    SetPath(QString());
    Q_EMIT PathChanged();
}

// The ";;" separates two name filters. The dialog starts with the first; the second admits files
// with other extensions.
TKsefCerFilePathFrame::TKsefCerFilePathFrame(QWidget* parent)
    : TKsefFilePathFrame("ECerFilePath", "SBCerFilePath",
                         QStringLiteral("Pliki certyfikatów (*.cer *.crt *.cert);;Wszystkie pliki (*)"),
                         parent)
{
}

TKsefKeyFilePathFrame::TKsefKeyFilePathFrame(QWidget* parent)
    : TKsefFilePathFrame("EKeyFilePath", "SBKeyFilePath",
                         QStringLiteral("Pliki klucza prywatnego (*.key);;Wszystkie pliki (*)"), parent)
{
}

} // namespace Velmocommons

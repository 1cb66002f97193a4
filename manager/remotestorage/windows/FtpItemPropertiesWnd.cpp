#include "manager/remotestorage/windows/FtpItemPropertiesWnd.h"

#include "manager/remotestorage/rules/FtpBrowserRules.h"
#include "manager/remotestorage/windows/NamedWidget.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Remotefilestorage {

TFtpItemPropertiesWnd::TFtpItemPropertiesWnd(const TRemoteItem& item, QWidget* parent)
    : TBaseForm("FTPFILESTORAGEITEMPROPERTIESWND", parent)
{
    setObjectName(QStringLiteral("FtpFileStorageItemPropertiesWnd"));
    setWindowTitle(QStringLiteral("Fizyczne właściwości obiektu na serwerze"));
    const TFtpItemProperties properties = FtpItemProperties(item);
    EFileName = Named(new QLineEdit(QString::fromStdString(properties.Name), this), "EFileName");
    EFileName->setReadOnly(true);
    EFileName->setFrame(false);
    EFileName->setCursorPosition(0);
    EFileName->setMinimumWidth(EFileName->fontMetrics().horizontalAdvance(EFileName->text()) + 16);
    LItemTypeValue = Named(new QLabel(QString::fromStdString(properties.Type), this), "LItemTypeValue");
    LSizeValue = Named(new QLabel(QString::fromStdString(properties.Size), this), "LSizeValue");
    LModifiedDateValue =
        Named(new QLabel(QString::fromStdString(properties.Modified), this), "LModifiedDateValue");
    LPermissionDisplayValue =
        Named(new QLabel(QString::fromStdString(properties.Permissions), this), "LPermissionDisplayValue");
    BClose = Named(new QPushButton(QStringLiteral("Zamknij"), this), "BClose");
    BClose->setDefault(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nazwa:"), EFileName);
    form->addRow(QStringLiteral("Rodzaj:"), LItemTypeValue);
    form->addRow(QStringLiteral("Rozmiar:"), LSizeValue);
    form->addRow(QStringLiteral("Zmodyfikowany:"), LModifiedDateValue);
    form->addRow(QStringLiteral("Uprawnienia:"), LPermissionDisplayValue);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(BClose, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace Remotefilestorage

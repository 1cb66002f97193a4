#include "manager/remotestorage/windows/FtpItemPropertiesWnd.h"

#include "client/framework/forms/Named.h"
#include "client/framework/forms/WindowTexts.h"
#include "manager/remotestorage/rules/FtpBrowserRules.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Remotefilestorage {

using Velmocommons::Naming::Named;

TFtpItemPropertiesWnd::TFtpItemPropertiesWnd(const TRemoteItem& item, QWidget* parent)
    : TBaseForm("FtpFileStorageItemPropertiesWnd", parent)
{
    setObjectName(QStringLiteral("FtpFileStorageItemPropertiesWnd"));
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
    BClose = Named(new QPushButton(this), "BClose");
    BClose->setDefault(true);
    auto* form = new QFormLayout;
    form->addRow(Named(new QLabel(this), "LFileName"), EFileName);
    form->addRow(Named(new QLabel(this), "LItemType"), LItemTypeValue);
    form->addRow(Named(new QLabel(this), "LSize"), LSizeValue);
    form->addRow(Named(new QLabel(this), "LModifiedDate"), LModifiedDateValue);
    form->addRow(Named(new QLabel(this), "LPermissionDisplay"), LPermissionDisplayValue);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(BClose, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

} // namespace Remotefilestorage

#include "client/jpk/windows/JpkXmlConfirmWnd.h"

#include "client/framework/forms/QtText.h"
#include "ui_JpkXmlConfirmWnd.h" // made by uic from JpkXmlConfirmWnd.ui

#include <QStyle>

namespace Clientjpk {

TJpkXmlConfirmWnd::TJpkXmlConfirmWnd(QWidget* parent)
    : TBaseForm("JpkXmlConfirmWnd", parent), FUi(std::make_unique<Ui::TJpkXmlConfirmWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // The style's own file picture: a document glyph is missing from the fonts of many desktops.
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    FUi->HeaderImage->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(iconSize, iconSize));
    connect(FUi->BConfirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TJpkXmlConfirmWnd::~TJpkXmlConfirmWnd() = default;

void TJpkXmlConfirmWnd::ShowXml(const std::string& xml)
{
    // The lines end with CR LF; the view wants plain line ends.
    QString text = Velmocommons::ToQString(xml);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    FUi->XmlText->setPlainText(text);
}

bool TJpkXmlConfirmWnd::Confirm(const std::string& xml)
{
    ShowXml(xml);
    FUi->BConfirm->setFocus();
    const bool accepted = exec() == Accepted;
    FUi->XmlText->clear();
    return accepted;
}

} // namespace Clientjpk

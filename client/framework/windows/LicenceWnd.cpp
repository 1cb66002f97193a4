/*
 * Loads the licence from the program's built-in Qt resources into a read-only box as the window is
 * constructed. The layout then fixes the smallest size, and showing the window hands the focus to
 * the text. The close button simply closes the window, as there is no answer to return.
 */
#include "client/framework/windows/LicenceWnd.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Velmocommons {

namespace {

QString LicenceText()
{
    QFile file(QStringLiteral(":/framework/licence.txt"));
    // If the resource cannot be opened, the box stays empty and no error is raised.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TLicenceWnd::TLicenceWnd(QWidget* parent)
    : TBaseForm("LicenceWnd", parent)
    , Panel1(new QWidget(this))
    , BClose(new QPushButton(QStringLiteral("Zamknij"), Panel1))
    , Memo(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Umowa licencyjna"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    BClose->setObjectName(QStringLiteral("BClose"));
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setPlainText(LicenceText());
    Memo->setMinimumSize(Memo->fontMetrics().averageCharWidth() * 80, Memo->fontMetrics().lineSpacing() * 20);

    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->addStretch();
    panelLayout->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo, 1);
    layout->addWidget(Panel1);
    // Comes after the layouts are filled, since sizeHint is worked out from them.
    setMinimumSize(sizeHint());
    setSizeGripEnabled(true);
    connect(BClose, &QPushButton::clicked, this, &QWidget::close);
}

void TLicenceWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // With the focus in the text, the keyboard scrolls it at once.
    Memo->setFocus();
}

} // namespace Velmocommons

/*
 * Shows an HTML agreement with an optional notice above it and asks the user to accept or cancel.
 * The caller sets the notice, the accept caption and the content, then reads the answer from the
 * dialog's result; the window itself stores none of it outside its widgets.
 */
#include "client/framework/windows/AgreementWnd.h"

#include "client/framework/forms/ExternalLinks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace Velmocommons {

TAgreementWnd::TAgreementWnd(QWidget* parent)
    : TBaseForm("AgreementWnd", parent)
    , NoticePanel(new QWidget(this))
    , Image1(new QLabel(NoticePanel))
    , LNotice(new QLabel(NoticePanel))
    , Browser(new QTextBrowser(this))
    , BottomPanel(new QWidget(this))
    , BAccept(new QPushButton(BottomPanel))
    , BCancel(new QPushButton(QStringLiteral("Anuluj"), BottomPanel))
{
    // Each object name equals its member's name.
    const std::initializer_list<std::pair<QObject*, const char*>> names{
        {NoticePanel, "NoticePanel"}, {Image1, "Image1"},           {LNotice, "LNotice"}, {Browser, "Browser"},
        {BottomPanel, "BottomPanel"}, {BAccept, "BAccept"},         {BCancel, "BCancel"}};
    for (const auto& [object, name] : names) {
        object->setObjectName(QLatin1String(name));
    }
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const int iconSide = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSide));
    Image1->setAlignment(Qt::AlignTop);
    LNotice->setWordWrap(true);
    LNotice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The browser would otherwise load a clicked link in place of the agreement. Now it only
    // reports the click, which is passed on to OpenExternalLink below.
    Browser->setOpenLinks(false);
    const QFontMetrics metrics = fontMetrics();
    Browser->setMinimumSize(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 28);
    BAccept->setDefault(true);

    auto* notice = new QHBoxLayout(NoticePanel);
    notice->setContentsMargins(0, 0, 0, 0);
    notice->addWidget(Image1);
    notice->addWidget(LNotice, 1);
    auto* bottom = new QHBoxLayout(BottomPanel);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addStretch();
    bottom->addWidget(BAccept);
    bottom->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NoticePanel);
    layout->addWidget(Browser, 1);
    layout->addWidget(BottomPanel);
    setSizeGripEnabled(true);
    // Starts without a notice, which hides the panel together with its icon.
    SetNotice(QString());

    connect(BAccept, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Browser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { OpenExternalLink(url); });
}

void TAgreementWnd::SetNotice(const QString& text)
{
    LNotice->setText(text);
    // A text of blanks alone also hides the panel, though GetNotice still returns it unchanged.
    NoticePanel->setVisible(!text.trimmed().isEmpty());
}

QString TAgreementWnd::GetNotice() const
{
    return LNotice->text();
}

void TAgreementWnd::SetAcceptCaption(const QString& text)
{
    // An & in the text marks the shortcut letter, and GetAcceptCaption returns it with the text.
    // The constructor sets no caption for this button.
    BAccept->setText(text);
}

QString TAgreementWnd::GetAcceptCaption() const
{
    return BAccept->text();
}

void TAgreementWnd::LoadContent(const QString& html)
{
    // Replaces the whole previous document, so the window can be used again for another text.
    Browser->setHtml(html);
}

} // namespace Velmocommons

#include "client/framework/windows/AboutWnd.h"

#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/application/MyApplication.h"
#include "client/framework/forms/ExternalLinks.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/windows/LicenceWnd.h"
#include "client/framework/forms/QtText.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace Velmocommons {

TAboutWnd::TAboutWnd(QWidget* parent)
    : TBaseForm("AboutWnd", parent)
    , Image1(new QLabel(this))
    , LTitle(new QLabel(this))
    , LVersion(new QLabel(this))
    , LAuthor(new QLabel(this))
    , LInfo(new QLabel(this))
    , LWWW(new QLabel(this))
    , Panel1(new QWidget(this))
    , BHelp(new QPushButton(QStringLiteral("Pomoc..."), Panel1))
    , BLicence(new QPushButton(QStringLiteral("Licencja..."), Panel1))
    , BClose(new QPushButton(QStringLiteral("Zamknij"), Panel1))
{
    setWindowTitle(QStringLiteral("Informacje"));
    const std::initializer_list<std::pair<QObject*, const char*>> names{
        {Image1, "Image1"}, {LTitle, "LTitle"}, {LVersion, "LVersion"}, {LAuthor, "LAuthor"},
        {LInfo, "LInfo"},   {LWWW, "LWWW"},     {Panel1, "Panel1"},     {BHelp, "BHelp"},
        {BLicence, "BLicence"}, {BClose, "BClose"}};
    for (const auto& [object, name] : names) {
        object->setObjectName(QLatin1String(name));
    }
    Image1->setPixmap(QPixmap(QStringLiteral(":/framework/about_logo.png")));
    Image1->setAlignment(Qt::AlignTop);
    QFont titleFont = LTitle->font();
    titleFont.setBold(true);
    // A 10 point font becomes 14. It is set before the spacings below, which are measured from the
    // enlarged title.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    LTitle->setFont(titleFont);
    LWWW->setCursor(Qt::PointingHandCursor);
    // The label does not open links by itself; it reports them through linkActivated, and
    // OnWWWClick decides.
    LWWW->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);

    auto* texts = new QVBoxLayout;
    for (QLabel* label : {LTitle, LVersion, LAuthor}) {
        texts->addWidget(label);
    }
    texts->addSpacing(LTitle->fontMetrics().height());
    texts->addWidget(LInfo);
    texts->addWidget(LWWW);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addSpacing(LTitle->fontMetrics().height());
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(BHelp);
    buttons->addWidget(BLicence);
    buttons->addStretch();
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Panel1);
    // Keeps the window at the size its contents ask for, so it follows longer or shorter texts and
    // the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(LWWW, &QLabel::linkActivated, this, Guarded(this, &TAboutWnd::OnWWWClick));
    connect(BHelp, &QPushButton::clicked, this, Guarded(this, &TAboutWnd::OnHelpClick));
    connect(BLicence, &QPushButton::clicked, this, Guarded(this, &TAboutWnd::OnLicenceClick));
    connect(BClose, &QPushButton::clicked, this, &QWidget::close);
}

void TAboutWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // SetCustomTitle only stores its text, so a title set before the showing gets into the label
    // here.
    ComposeTexts();
    // The keyboard starts on Close rather than on the link or the help button.
    BClose->setFocus();
}

void TAboutWnd::OnShellLoaded()
{
    // The composed labels mix translated text with application data, so they have to be built
    // again in the new language.
    ComposeTexts();
}

void TAboutWnd::ComposeTexts()
{
    const TMyApplication& app = MyApp();
    LTitle->setText(FCustomTitle.isEmpty() ? ToQString(app.ProductName()) : FCustomTitle);
    // The version is passed as an argument to the translated text, so each language can word the
    // line in its own way.
    LVersion->setText(ToQString(GTL_LngStr("ABOUTWND", "LVersion", app.FileVersion())));
    LAuthor->setText(ToQString(app.Copyright()));
    // The shell names the address; the link always leads to the identity's web site.
    const QString shown = ToQString(GTL_FindText("ABOUTWND", "LWWW").value_or(app.PublisherWebsite()));
    LWWW->setTextFormat(Qt::RichText);
    // Both values are escaped, so an & or a quote in them cannot break the markup. One arg call
    // with two values fills both places in a single pass: with chained calls, a %2B in the address
    // would have its %2 replaced by the shown text.
    LWWW->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                      .arg(ToQString(app.PublisherWebsite()).toHtmlEscaped(), shown.toHtmlEscaped()));
    // The shown text may differ from the address, so the tooltip gives the real target.
    LWWW->setToolTip(ToQString(app.PublisherWebsite()));
}

void TAboutWnd::OnWWWClick(const QString& link)
{
    // The link turns purple, like a visited one, only when opening it succeeded. Nothing sets the
    // colour back while the window exists.
    if (OpenExternalLink(QUrl(link))) {
        QPalette palette = LWWW->palette();
        palette.setColor(QPalette::Link, QColor(0x80, 0x00, 0x80));
        LWWW->setPalette(palette);
    }
}

void TAboutWnd::OnHelpClick()
{
    // The two strings are joined as they are, so the separator must already be in one of them.
    // Building the URL from a local path keeps characters such as # part of the file name.
    QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(MyApp().GetDirectory() + MyApp().HelpFile())));
}

void TAboutWnd::OnLicenceClick()
{
    // Made at the first click and reused afterwards; as a child of this window it is destroyed
    // with it.
    if (FLicenceWnd == nullptr) {
        FLicenceWnd = new TLicenceWnd(this);
    }
    FLicenceWnd->exec();
}

} // namespace Velmocommons

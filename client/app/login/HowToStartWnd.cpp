#include "client/app/login/HowToStartWnd.h"

#include "client/framework/languages/InterfaceLanguage.h"

#include <QCheckBox>
#include <QFile>

namespace Velmocommons {

namespace {

constexpr int EnglishCode = 1;

} // namespace

THowToStartWnd::THowToStartWnd(QWidget* parent)
    : THTMLTipWnd(parent)
{
    CBDontShow->setVisible(false);
}

QString THowToStartWnd::PageHtml(int languageCode)
{
    QFile page(languageCode == EnglishCode ? QStringLiteral(":/kvclient/login/howtostart_en.html")
                                           : QStringLiteral(":/kvclient/login/howtostart_pl.html"));
    page.open(QIODevice::ReadOnly);
    return QString::fromUtf8(page.readAll());
}

void THowToStartWnd::showEvent(QShowEvent* event)
{
    SetHtml(PageHtml(ShownInterfaceLanguage()));
    THTMLTipWnd::showEvent(event);
    setWindowTitle(ShownInterfaceLanguage() == EnglishCode ? QStringLiteral("How to start?")
                                                           : QString::fromUtf8("Jak zacząć?"));
}

} // namespace Velmocommons

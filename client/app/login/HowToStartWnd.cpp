#include "client/app/login/HowToStartWnd.h"

#include "shared/foundation/translation/Languages.h"

#include <QCheckBox>
#include <QFile>

namespace Velmocommons {

namespace {

constexpr int EnglishCode = 1;

int ActiveLanguageCode()
{
    const TLanguageRecord* active = GUILanguages().GetActive();
    return active != nullptr ? active->Code() : 0;
}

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
    SetHtml(PageHtml(ActiveLanguageCode()));
    THTMLTipWnd::showEvent(event);
    setWindowTitle(ActiveLanguageCode() == EnglishCode ? QStringLiteral("How to start?")
                                                       : QString::fromUtf8("Jak zacząć?"));
}

} // namespace Velmocommons

/*
 * Shows the settings dialog for one scope, making its pages afresh at each showing. showEvent
 * drops the old pages, CreatePages turns the kinds from ListedPages into widgets through MakePage,
 * and the page to open is then found by its place in that same list. OnShellLoaded looks up the
 * title and the notice by scope. Scope and FirstPage are plain fields read during showing, so a
 * caller sets them before that.
 */
#include "client/settings/dialog/AppSettingsWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/settings/pages/SettingsPagePaymentReceipts.h"
#include "client/settings/pages/SettingsPagePayments.h"
#include "client/settings/pages/SettingsPageInvoices.h"
#include "client/settings/pages/SettingsPageOrders.h"
#include "client/settings/pages/SettingsPageSales.h"
#include "client/settings/pages/SettingsPageSeller.h"
#include "client/settings/pages/SettingsPageSlips.h"
#include "client/settings/pages/SettingsPageVindication.h"
#include "client/settings/systempages/SettingsPageDigitalSignature.h"
#include "client/settings/systempages/SettingsPageDocuments.h"
#include "client/settings/systempages/SettingsPageEmail.h"
#include "client/settings/systempages/SettingsPageFiscalDevices.h"
#include "client/settings/systempages/SettingsPageInventory.h"
#include "client/settings/systempages/SettingsPageLocalization.h"
#include "client/settings/systempages/SettingsPageServer.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QStyle>

#include <algorithm>

namespace Clientsettings {

namespace {

constexpr const char* Section = "APPSETTINGSWND";

struct TScopeTexts
{
    const char* caption;
    const char* note;
};

// Gives keys into Section, which OnShellLoaded looks up, not finished texts. Global leaves the
// switch for the last return, which also serves a value outside the enum.
TScopeTexts TextsOf(TSettingsScope scope)
{
    switch (scope) {
    case TSettingsScope::User:
        return {"CustomCaption", "CustomSettingsNote"};
    case TSettingsScope::Computer:
        return {"ComputerCaption", "ComputerSettingsNote"};
    case TSettingsScope::Global:
        break;
    }
    return {"GlobalCaption", "GlobalSettingsNote"};
}

} // namespace

// The base class is built before the members, so Panel1 can already parent the two labels. As its
// children they are deleted with it.
TAppSettingsWnd::TAppSettingsWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TAppSettingsWndBase("AppSettingsWnd", parent)
    , LNotice(new QLabel(Panel1))
    , IconImage(new QLabel(Panel1))
    , FConnection(connection)
{
    setObjectName(QStringLiteral("AppSettingsWnd"));
    LNotice->setObjectName(QStringLiteral("LNotice"));
    IconImage->setObjectName(QStringLiteral("IconImage"));
    LNotice->setWordWrap(true);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    IconImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(iconSize, iconSize));
    // The labels join the bar only when Panel1 has a box layout. The icon goes first and the
    // notice second with stretch 1, so the wrapped text takes the spare width.
    if (auto* bar = qobject_cast<QBoxLayout*>(Panel1->layout())) {
        bar->insertWidget(0, IconImage);
        bar->insertWidget(1, LNotice, 1);
    }
    // The longest options of the pages fit on one line.
    resize(fontMetrics().averageCharWidth() * 170, fontMetrics().height() * 40);
}

// Without a logged-in user the mask is 0. That lists nothing in the user scope and changes nothing
// in the other two, which do not read it.
std::vector<TSettingsPageKind> TAppSettingsWnd::ListedPages() const
{
    const std::optional<Clientcommons::TSessionUser> user = FConnection.User();
    return SettingsPages(Scope, static_cast<std::uint32_t>(user ? user->SettingsScope : 0));
}

void TAppSettingsWnd::CreatePages()
{
    for (const TSettingsPageKind kind : ListedPages()) {
        // Pages are added in list order, and showEvent relies on it: a kind's place in ListedPages
        // is also its page index.
        AddPage(MakePage(kind), SelectedWhenListed(kind));
    }
}

// The page is made without a parent and goes straight to AddPage. FiscalDevices breaks out to the
// final return, so each path yields a page.
Velmocommons::TAppSettingsFrame* TAppSettingsWnd::MakePage(TSettingsPageKind kind)
{
    switch (kind) {
    case TSettingsPageKind::Server:
        return new TSettingsPageServer(FConnection);
    case TSettingsPageKind::Seller:
        return new TSettingsPageSeller;
    case TSettingsPageKind::Localization:
        return new TSettingsPageLocalization;
    case TSettingsPageKind::Documents:
        return new TSettingsPageDocuments;
    case TSettingsPageKind::Sales:
        return new TSettingsPageSales;
    case TSettingsPageKind::Orders:
        return new TSettingsPageOrders;
    case TSettingsPageKind::Invoices:
        return new TSettingsPageInvoices;
    case TSettingsPageKind::Inventory:
        return new TSettingsPageInventory;
    case TSettingsPageKind::Slips:
        return new TSettingsPageSlips;
    case TSettingsPageKind::PaymentReceipts:
        return new TSettingsPagePaymentReceipts;
    case TSettingsPageKind::Payments:
        return new TSettingsPagePayments;
    case TSettingsPageKind::Vindication:
        return new TSettingsPageVindication;
    case TSettingsPageKind::DigitalSignature:
        return new TSettingsPageDigitalSignature;
    case TSettingsPageKind::Email:
        return new TSettingsPageEmail;
    case TSettingsPageKind::FiscalDevices:
        break;
    }
    return new TSettingsPageFiscalDevices;
}

void TAppSettingsWnd::showEvent(QShowEvent* event)
{
    // A changed scope or mask takes effect at each showing.
    DestroyPages();
    CreatePages();
    // The texts are updated once the new pages are in place; before CreatePages there would be
    // none to reach.
    Velmocommons::GTL_UpdateMe(*this);
    const std::vector<TSettingsPageKind> listed = ListedPages();
    // With a user mask of 0x0081 the list is Seller, Sales, so a FirstPage of Sales gives index 1.
    // An unset or unlisted one gives end() and thus index 0.
    const auto first = FirstPage ? std::ranges::find(listed, *FirstPage) : listed.end();
    const int index = first != listed.end() ? static_cast<int>(first - listed.begin()) : 0;
    // An empty list still gives index 0, so the count is checked before a page is fetched.
    if (index < GetPageCount()) {
        SelectPage(GetPage(index));
    }
    // The base handles the event last, when the pages exist and one is selected.
    TAppSettingsWndBase::showEvent(event);
}

void TAppSettingsWnd::OnShellLoaded()
{
    const TScopeTexts texts = TextsOf(Scope);
    setWindowTitle(Velmocommons::ToQString(Velmocommons::GTL_LngStr(Section, texts.caption)));
    LNotice->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(Section, texts.note)));
    TAppSettingsWndBase::OnShellLoaded();
}

} // namespace Clientsettings

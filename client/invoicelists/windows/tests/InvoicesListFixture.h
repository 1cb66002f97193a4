/*
 * Gives list tests a logged-in server, fresh settings and a visible MDI area, then lets them store
 * invoices and open the list. Invoices go in through the shared seed connection, while the window
 * is built on the server's recorder, so a test can look at the requests the window sends. An open
 * list doesn't learn of a later SaveInvoice by itself, so tests save first or tell it.
 */
#pragma once

// The invoices list over a real kvserver on 127.0.0.1 in the window manager's multi-window view,
// with saved VAT invoices.
#include "client/framework/windows/WindowManager.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/FixedToday.h"
#include "testsupport/files/SettingsTestFolder.h"

#include <QCoreApplication>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace InvoiceListsTest {

using Clientinvoicelists::TInvoicesListWnd;
using ClientTest::TLoggedInKvServer;

class InvoicesListWndOverKvserver : public SettingsTestFolder
{
protected:
    void SetUp() override
    {
        SettingsTestFolder::SetUp();
        // A fatal failure here ends SetUp, and googletest then skips the test body, so no window
        // is opened without a server.
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        settings.InvoiceType = 0;
        area.resize(1200, 640);
        xdi.MdiArea = &area;
        xdi.SetMode(1);
        area.show();
        QCoreApplication::processEvents();
    }

    // A VAT invoice issued today, due yesterday, storing its payments.
    std::uint32_t SaveInvoice(const std::string& number, bool duplicate)
    {
        Gxdataspace::TRegularInvoice invoice;
        return SaveInvoice(invoice, number, duplicate);
    }
    std::uint32_t SaveInvoice(Gxdataspace::TRegularInvoice& invoice, const std::string& number, bool duplicate)
    {
        // Dates are day numbers with the time as a fraction; floor leaves the whole day, so today
        // - 1 below is yesterday.
        const double today = std::floor(Velmocommons::Now());
        invoice.Header<"serial_no">().SetValue(number);
        invoice.Header<"document_type">().SetValue(1u);
        invoice.Header<"date_of_issue">().SetValue(today);
        invoice.Header<"duplicate">().SetValue(duplicate);
        invoice.GetPaymentTerms()->Prop<"date">().SetValue(today - 1);
        invoice.GetBasicInvoiceData()->Prop<"store_payment_information">().SetValue(true);
        return ConnectionTest::Seed().Save(invoice);
    }

    TInvoicesListWnd* OpenList()
    {
        // ShowWindow fills listWindow; a null result from the cast is what the tests' ASSERT_NE
        // catches.
        xdi.ShowWindow(listWindow, [this] { return new TInvoicesListWnd(server.recorder, settings); }, 0);
        return dynamic_cast<TInvoicesListWnd*>(listWindow);
    }

    // The invoices' day and the list's month stay one however long the test runs.
    TestSupport::TFixedToday fixedToday;
    // Members are destroyed in reverse order, so area goes first, while the settings and recorder
    // its windows were built on still exist.
    TLoggedInKvServer server;
    Companysettings::TMySettings settings;
    Velmocommons::TXDI xdi;
    QMdiArea area;
    Velmocommons::TListWindow* listWindow = nullptr;
};

} // namespace InvoiceListsTest

// The invoices pick window over a real kvserver on 127.0.0.1: the kinds and the period it asks for,
// picking with the keyboard, no choice without a selected row, and columns as wide as their texts.
#include "client/invoicelists/windows/InvoicesPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/invoicelists/windows/tests/InvoicesListFixture.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/connection/SeedStore.h"

#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Clientinvoicelists;
using InvoiceListsTest::InvoicesListWndOverKvserver;

class InvoicesPickOverKvserver : public InvoicesListWndOverKvserver
{
protected:
    std::uint32_t SaveReceipt(const std::string& number)
    {
        Gxdataspace::TReceipt receipt;
        receipt.Header<"serial_no">().SetValue(number);
        receipt.Header<"document_type">().SetValue(7u);
        receipt.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        return ConnectionTest::Seed().Save(receipt);
    }

    // Runs the pick with what the dialog does once shown.
    std::optional<TPickedInvoice> Pick(TInvoicesPickWnd& pickWnd, std::function<void(QDialog&)> step)
    {
        QTimer::singleShot(0, [&pickWnd, step] {
            auto* host = qobject_cast<QDialog*>(pickWnd.window());
            ASSERT_NE(host, nullptr);
            step(*host);
            if (host->isVisible()) {
                host->reject();
            }
        });
        return pickWnd.PickInvoice(area);
    }

    TInvoicesPickWnd pick{server.recorder};
};

TEST_F(InvoicesPickOverKvserver, ListsTheChosenKindsAndReturnsThePickedDocument)
{
    const std::uint32_t invoice = SaveInvoice("FV/1/2026", false);
    const std::uint32_t receipt = SaveReceipt("R/1/2026");
    ASSERT_GT(receipt, 0u);

    int shown = -1;
    std::optional<TPickedInvoice> picked = Pick(pick, [&shown](QDialog&) {});
    EXPECT_FALSE(picked.has_value());
    EXPECT_EQ(pick.Parameters()[0], "") << "all kinds";
    EXPECT_EQ(pick.Parameters()[3], "0");
    EXPECT_EQ(pick.Query.GetQueryId(), Protocol::Code(Protocol::TPredefinedQuery::SalesDocuments));
    EXPECT_EQ(pick.Frame().GetRecordCount(), 2);

    pick.DocumentKinds = {1};
    picked = Pick(pick, [this, &shown, invoice](QDialog& host) {
        shown = pick.Frame().GetRecordCount();
        EXPECT_TRUE(GuiTest::SaveScreenshots(host, QStringLiteral("InvoicesPick")));
        // No header or cell is cut: the columns keep their texts' widths.
        EXPECT_TRUE(QTest::qWaitFor([this] { return pick.Frame().ColumnsFitted(); }));
        EXPECT_EQ(GuiTest::CutColumns(pick.Frame().List()), std::vector<int>{});
        // Enter on no row chooses nothing and keeps the window open.
        pick.Frame().List().clearSelection();
        pick.findChild<QPushButton*>(QStringLiteral("BPick"))->click();
        EXPECT_TRUE(host.isVisible());
        pick.Frame().SelectByKey(invoice);
        pick.Frame().List().setFocus();
        QTest::keyClick(&pick.Frame().List(), Qt::Key_Return);
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(pick.Parameters()[0], "1");
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->id, invoice);
    EXPECT_EQ(picked->kind, 1u);
}

TEST_F(InvoicesPickOverKvserver, EscapeCancels)
{
    SaveInvoice("FV/2/2026", false);
    const std::optional<TPickedInvoice> picked = Pick(pick, [this](QDialog& host) {
        pick.Frame().SelectIndexOnly(0);
        QTest::keyClick(&host, Qt::Key_Escape);
    });
    EXPECT_FALSE(picked.has_value());
}

} // namespace

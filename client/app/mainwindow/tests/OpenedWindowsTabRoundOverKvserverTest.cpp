// The windows that open only from other windows, each opened as a user opens it over a real
// kvserver: its opener from the main window, then the opener's button or menu reached by Tab and
// pressed by keys. In each, Tab goes round every shown control that takes the focus, no label,
// button or list header shows its text cut, and Esc closes the untouched window without a question;
// its opener then closes without one too (what the window left behind is no typed work).
// The settings dialog is walked page by page, each chosen from its list by keys; a window of tab
// pages (the customer details) page by page, each chosen by Ctrl+Tab.
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"
#include "client/framework/settings/AppSettingsFrame.h"
#include "client/framework/settings/AppSettingsWndBase.h"
#include "testsupport/client/FakeSmtpAccount.h"
#include "testsupport/client/TestSeller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace OpenedWindowsTabRound {
namespace {

using namespace Velmocommons;
using namespace WindowsOverKvserver;

// Opens the next window from the active one by keys; some steps type into it on the way, some
// raise questions before the window opens.
struct TStep
{
    std::function<void(QWidget& window)> Open;
    bool Types = false;
    // In order, on the modal windows that come before the step's window.
    std::vector<GuiTest::TModalAction> Answers = {};
};

// The control shown in the window itself (a dialog the window owns may have one of that name too);
// null, and a failure, when it has none.
QWidget* Named(QWidget& window, const char* name)
{
    for (QWidget* control : window.findChildren<QWidget*>(QLatin1String(name))) {
        if (control->window() == &window && control->isVisibleTo(&window))
            return control;
    }
    ADD_FAILURE() << "no control " << name;
    return nullptr;
}

// Tab to the control, then the key on it (Space presses a button).
TStep Press(const char* control, Qt::Key key = Qt::Key_Space, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {[control, key, modifiers](QWidget& window) {
        QWidget* target = Named(window, control);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(GuiTest::TabTo(*target));
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }};
}

// Tab to a menu button, Space on it, then Down through its menu to the command and Enter.
TStep Choose(const char* button, const char* command)
{
    return {[button, command](QWidget& window) {
        QWidget* target = Named(window, button);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(GuiTest::TabTo(*target));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (int step = 0; step < 10 && (menu->activeAction() == nullptr ||
                                         menu->activeAction()->objectName() != QLatin1String(command));
             ++step) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        if (menu->activeAction() == nullptr || menu->activeAction()->objectName() != QLatin1String(command)) {
            menu->close();
            FAIL() << "no enabled " << command << " in the menu of " << button;
        }
        QTest::keyClick(menu, Qt::Key_Return);
    }};
}

// A new row in the items grid by Insert, then its item options by Alt+Enter.
TStep ItemOptions()
{
    return {[](QWidget& window) {
        QWidget* grid = Named(window, "ProductsGridFrame");
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(GuiTest::TabTo(*grid));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::AltModifier);
    }, true};
}

// The step, its questions answered Yes and its progress windows left to finish.
TStep AnsweringYes(int questions, bool progress, TStep step)
{
    for (int question = 0; question < questions; ++question)
        step.Answers.push_back(GuiTest::Press(QMessageBox::Yes));
    if (progress)
        step.Answers.push_back([](QWidget&) {});
    return step;
}

// Enter on the question's default answer.
void AcceptQuestion(QWidget& question)
{
    ASSERT_TRUE(GuiTest::ActivateWindow(question));
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &question, Qt::Key_Return);
}

// The close key on the window closes it; a question before typed work is lost is answered Yes
// (discard) and told. A window the key leaves open fails and is closed.
QString ClosesAsking(QWidget& window, const std::function<void()>& closeKey, const std::string& key)
{
    QString asked;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&window, &asked] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == &window || !modal->isVisible() || GuiTest::AsksNothing(*modal))
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        asked = box != nullptr ? box->text() : QString::fromLatin1(modal->metaObject()->className());
        if (QAbstractButton* yes = box != nullptr ? box->button(QMessageBox::Yes) : nullptr)
            yes->click();
        else
            modal->close();
    });
    answer.start();
    closeKey();
    EXPECT_FALSE(window.isVisible()) << key << " leaves " << window.objectName().toStdString()
                                     << " open, the focus on "
                                     << GuiTest::WidgetPath(QApplication::focusWidget()).toStdString()
                                     << ", asked: " << asked.toStdString();
    if (window.isVisible())
        window.close();
    return asked;
}

// Esc on the window's focus.
QString EscClosesAsking(QWidget& window)
{
    return ClosesAsking(
        window,
        [&window] {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr && window.isAncestorOf(focus) ? focus : &window, Qt::Key_Escape);
        },
        "Esc");
}

// Each page of the window's tab widget named pages (or the window as one page without one), each
// chosen by Ctrl+Tab from the focus of the page before, as a user goes through them.
void CheckOpened(QWidget& window, const std::string& name, const char* pages)
{
    auto* tabs = pages != nullptr ? qobject_cast<QTabWidget*>(Named(window, pages)) : nullptr;
    ASSERT_TRUE(pages == nullptr || tabs != nullptr) << pages << " is no tab widget";
    const int count = tabs != nullptr ? tabs->count() : 1;
    for (int page = 0; page < count; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        if (page > 0) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : tabs, Qt::Key_Tab, Qt::ControlModifier);
            ASSERT_EQ(tabs->currentIndex(), page) << "Ctrl+Tab on " << GuiTest::WidgetPath(focus).toStdString();
        }
        ExpectTabGoesRound(window);
        ExpectTextsWhole(window);
        EXPECT_TRUE(GuiTest::SaveScreenshots(
            window, QString::fromStdString("Opened_" + name + (page > 0 ? std::to_string(page + 1) : std::string()))));
    }
    const QString asked = EscClosesAsking(window);
    EXPECT_TRUE(asked.isEmpty()) << "Esc on the untouched window asks " << asked.toStdString();
}

class OpenedWindowsTabRoundOverKvserver : public TWindowsOverKvserver
{
protected:
    struct TOpened
    {
        std::string Name;
        // Opens the first window over the main window (returns once it closed).
        std::function<void()> Opener;
        // From the opener, each window opens the next; the last is checked.
        std::vector<TStep> Steps;
        // Answers the question the opener asks before its window opens (the corrected kind).
        GuiTest::TModalAction Asked = {};
        // The first window's button that closes it where its Esc closes nothing (the order's).
        const char* Closer = nullptr;
        // The checked window's tab widget, whose every page is walked.
        const char* Pages = nullptr;
    };

    void SetUp() override
    {
        TWindowsOverKvserver::SetUp();
        // The smallest screen the program is made for.
        mainWindow->showNormal();
        mainWindow->resize(1024, 768);
    }

    std::function<void()> Command(const char* action)
    {
        return [this, action] { mainWindow->Action(action)->trigger(); };
    }

    // The company's settings changed first.
    std::function<void()> With(std::function<void(Companysettings::TMySettings&)> change, std::function<void()> opener)
    {
        return [this, change, opener] {
            change(startup->Settings());
            opener();
        };
    }
    // An account to send from (the send window is only opened, nothing is sent).
    static void EmailAccount(Companysettings::TMySettings& settings)
    {
        GuiTest::UseFakeSmtpAccount(settings, 2525, "biuro@firma.example", "Faktura", "Faktura",
                                    "W załączeniu faktura.");
    }
    // The seller and automatic numbering, so that a new invoice can be saved before its output.
    static void SellerAndNumbering(Companysettings::TMySettings& settings)
    {
        ClientTest::UseTestSeller(settings);
        settings.SeqNoMode = 2;
    }

    void Walk(const TOpened& opened)
    {
        SCOPED_TRACE(opened.Name);
        std::function<void(QWidget&, std::size_t)> level = [&](QWidget& window, std::size_t step) {
            // A menu closing as the window opens may take the activation back once.
            if (!GuiTest::ActivateWindow(window) && !GuiTest::ActivateWindow(window)) {
                ADD_FAILURE() << "cannot activate " << window.metaObject()->className() << " "
                              << window.objectName().toStdString() << " at step " << step << "; active: "
                              << GuiTest::WidgetPath(QApplication::activeWindow()).toStdString();
                window.close();
                return;
            }
            if (step == opened.Steps.size()) {
                CheckOpened(window, opened.Name, opened.Pages);
                return;
            }
            for (const GuiTest::TModalAction& answer : opened.Steps[step].Answers)
                GuiTest::AnswerModals({answer});
            GuiTest::AnswerModals({[&level, step](QWidget& next) { level(next, step + 1); }});
            opened.Steps[step].Open(window);
            // Some buttons open their window once the key's own handling is over.
            EXPECT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }))
                << "step " << step << " opened no window";
            ASSERT_TRUE(GuiTest::ActivateWindow(window));
            // The opener closes untouched but for a step that typed into it (a new row).
            if (step == 0 && opened.Closer != nullptr) {
                const QString asked =
                    ClosesAsking(window, [&window, &opened] { Press(opened.Closer).Open(window); }, opened.Closer);
                EXPECT_TRUE(asked.isEmpty()) << opened.Closer << " on the untouched opener asks " << asked.toStdString();
                return;
            }
            // Esc from its first control (in the items grid Esc stays with the grid).
            const std::vector<QWidget*> stops = GuiTest::ShownTabStops(window);
            if (!stops.empty())
                stops.front()->setFocus(Qt::TabFocusReason);
            const QString asked = EscClosesAsking(window);
            EXPECT_TRUE(opened.Steps[step].Types || asked.isEmpty())
                << "Esc on the opener, untouched but for the window it opened, asks " << asked.toStdString();
        };
        if (opened.Asked)
            GuiTest::AnswerModals({opened.Asked});
        GuiTest::AnswerModals({[&level](QWidget& first) { level(first, 0); }});
        opened.Opener();
        EXPECT_TRUE(GuiTest::AllModalsAnswered()) << "the opener did not open";
        mainWindow->Windows().DestroyAllWindows();
    }
};

TEST_F(OpenedWindowsTabRoundOverKvserver, TheInvoiceWindowsDialogsTabRoundShowTextsWholeAndCloseOnEsc)
{
    const std::vector<TOpened> windows = {
        {"InvoiceAdvancedOptions", Command("ANewVAT"), {Choose("BAdvancedEx", "popSettings")}},
        {"InvoiceKsefFooter", Command("ANewVAT"), {Choose("BAdvancedEx", "popSettings"), Press("BKsefFooter")}},
        {"InvoiceProductGroups", Command("ANewVAT"),
         {Choose("BAdvancedEx", "popSettings"), Press("BProductGroupsAndProcedures")}},
        {"InvoicePayments", Command("ANewVAT"), {Choose("BSettlements", "popPayments")}},
        {"InvoiceItemOptions", Command("ANewVAT"), {ItemOptions()}},
        {"InvoicePurchaserPick", Command("ANewVAT"), {Press("SBName")}},
        {"InvoiceProductsPick", Command("ANewVAT"), {Press("BAddFromList")}},
        {"InvoiceDiscounts", Command("ANewVAT"), {Choose("BDiscounts", "popDiscounts")}},
        {"InvoicePriceLists", Command("ANewVAT"), {Choose("BDiscounts", "popPriceLists")}},
        {"InvoiceRemarks", Command("ANewVAT"), {Choose("BComment", "popPrintableRemarks")}},
        {"InvoiceKsefDescriptions", Command("ANewVAT"), {Choose("BComment", "popKad")}},
        // A new invoice's output on a machine with no printer, before the invoice has a number, as a
        // first day has it: each says why it cannot go on, and what to do.
        {"InvoicePrintWithoutPrinter", Command("ANewVAT"), {Press("BPrint")}},
        {"InvoicePrinterWithoutPrinter", Command("ANewVAT"), {Press("BPrinter")}},
        {"InvoiceSignedPdfUnnumbered", Command("ANewVAT"), {Choose("BPDF", "popSaveAsSignedPdf")}},
        {"InvoicePdfUnnumbered", Command("ANewVAT"), {Choose("BPDF", "popSaveAsPdf")}},
        {"InvoiceEmail", With(EmailAccount, Command("ANewVAT")), {Choose("BPDF", "popEmail")}},
        // Numbered at its save, which asks past the blank purchaser and items, then builds the printout.
        {"InvoicePdfFile", With(SellerAndNumbering, Command("ANewVAT")),
         {AnsweringYes(2, true, Choose("BPDF", "popSaveAsPdf"))}},
        {"InvoiceSignedPdf", With(SellerAndNumbering, Command("ANewVAT")),
         {AnsweringYes(2, false, Choose("BPDF", "popSaveAsSignedPdf"))}},
        {"ProductTranslations", Command("ANewVAT"),
         {Press("BAddFromList"), Press("Button2"), Press("SBTranslatedValues")}},
    };
    for (const TOpened& opened : windows) {
        Walk(opened);
    }
}

TEST_F(OpenedWindowsTabRoundOverKvserver, TheOtherDocumentWindowsDialogsTabRoundShowTextsWholeAndCloseOnEsc)
{
    const std::vector<TOpened> windows = {
        {"CorrectionAdvanced", Command("ANewCrt"), {Press("BAdvancedEx")}, AcceptQuestion},
        {"CorrectionCustomerDetails", Command("ANewCrt"), {Press("BActualRecipients")}, AcceptQuestion, nullptr,
         "PageControl"},
        {"CorrectingNoteAdvanced", Command("ANewNote"), {Press("BAdvanced")}},
        {"RRInvoiceAdvanced", Command("ANewVATRR"), {Press("BAdvanced")}},
        {"ReceiptAdvanced", Command("ANewReceipt"), {Press("BAdvanced")}},
        {"DailyReportAdvanced", Command("ANewDaily"), {Press("BAdvanced")}},
        {"OrderAdvanced", Command("ANewOrder"), {Press("BAdvanced")}, {}, "BCancel"},
        {"ReminderAdvanced", Command("ANewReminder"), {Press("BAdvanced")}},
        {"InterestNoteAdvanced", Command("ANewInterestNote"), {Press("BAdvanced")}},
        {"AccountingNoteAdvanced", Command("ANewAccountingNote"), {Press("BAdvanced")}},
        {"GoodsDispatchedNoteAdvanced", Command("ANewGDN"), {Press("BAdvanced")}},
        {"GoodsReceivedNoteAdvanced", Command("ANewGRN"), {Press("BAdvanced")}},
    };
    for (const TOpened& opened : windows) {
        Walk(opened);
    }
}

TEST_F(OpenedWindowsTabRoundOverKvserver, EverySettingsPageTabsRoundAndShowsItsTextsWhole)
{
    int pages = 0;
    std::function<void(QWidget&)> walkPages = [&](QWidget& modal) {
        auto* settings = dynamic_cast<TAppSettingsWndBase*>(&modal);
        if (settings == nullptr) {
            // The hints shown before the dialog at its first opening.
            GuiTest::AnswerModals({walkPages});
            modal.close();
            return;
        }
        TAppSettingsWndBase& dialog = *settings;
        ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
        pages = dialog.GetPageCount();
        for (int page = 0; page < pages; ++page) {
            const std::string name = dialog.GetPage(page)->metaObject()->className();
            SCOPED_TRACE(name);
            // Chosen from the list by keys, as a user goes down it.
            dialog.PagesList->setFocus();
            QTest::keyClick(dialog.PagesList, Qt::Key_Home);
            for (int down = 0; down < page; ++down) {
                QTest::keyClick(dialog.PagesList, Qt::Key_Down);
            }
            ASSERT_EQ(dialog.GetSelectedPage(), dialog.GetPage(page));
            ExpectTabGoesRound(dialog);
            ExpectTextsWhole(dialog);
            EXPECT_TRUE(GuiTest::SaveScreenshots(dialog, QString::fromStdString("SettingsPage_" + name)));
        }
        dialog.PagesList->setFocus();
        const QString asked = EscClosesAsking(dialog);
        EXPECT_TRUE(asked.isEmpty()) << "Esc on the untouched settings asks " << asked.toStdString();
    };
    GuiTest::AnswerModals({walkPages});
    mainWindow->Action("AGlobalSettings")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_GT(pages, 5);
}

} // namespace
} // namespace OpenedWindowsTabRound

// The stocktaking window against a real kvserver on 127.0.0.1: products A (stock 10), B (2,5) and
// C (1:30 h) are stock-managed. A stocktaking typed with keys picks all three (picking A again adds
// no row), counts 12,5 for A and 2 for B, is refused without a number, saved and reopened equal;
// finalising sets A to 12,5 and B to 2, leaves C, records events of the stocktaking, shows the
// finalised time, locks the counts and still answers OK after Cancel. A stock item deleted on the
// server: an unfinalised stocktaking opens without its row and says so, a finalised one keeps it.
// The blank form and the report print to a PDF-format printer (read back with pdftotext), the
// differences only in the report; an A5 sheet is refused and nothing is written. The format
// dialog's Default restores the stocktaking's own format.
#include "StockFixture.h"

#include "client/commons/reports/ReportFormats.h"
#include "client/render/printing/Printing.h"
#include "client/warehouse/stock/StockTakingFormatWnd.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/connection/SeedStore.h"

#include "client/framework/frames/DateFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/warehouse/stock/StockItemsPickWnd.h"
#include "client/warehouse/stock/StockTakingItemsFrame.h"
#include "client/warehouse/stock/StockTakingWnd.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/datamodel/warehouse/StockTaking.h"

#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QFile>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace Clientwarehouse;
using Gxdataspace::TStockTaking;
using TTakingColumn = TStockTakingItemsFrame::TColumn;
using GuiTest::TypeIntoCell;

// One stocktaking window is reused for the openings within a test: Open sets the object and shows
// it, and BSave, BCancel or reject closes it before the next one. Results are checked twice, in
// the window's cells and through objects loaded from the server.
class StockTakingWndOverKvserver : public StockTest::TStockFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SeedStock(products));
        // Set before the window is built with these settings. In this mode the first test has to
        // type the serial number itself.
        settings.SeqNoMode = 0;
        // The stocktaking window takes a reference to the picker, so the picker is created first
        // and, by the member order, destroyed last.
        pick = std::make_unique<TStockItemsPickWnd>(server.recorder);
        window = std::make_unique<TStockTakingWnd>(server.recorder, settings, *pick);
    }

    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    TStockTakingItemsFrame& Items() const { return window->ItemsFrame(); }
    Listcontrols::TSmartListView& List() const { return Items().ListView(); }
    QString Cell(int row, int column) const { return List().Items().GetItems(row).GetValues(column).toString(); }
    // Finds a row by its product name, so tests do not depend on the order in which rows were
    // picked or loaded. Gives -1 when no row has the name; the first test checks for that before
    // using the indexes.
    int RowOf(const char* name) const
    {
        for (int row = 0; row < Items().GetItemCount(); ++row) {
            if (Cell(row, TTakingColumn::NameColumn) == QString::fromUtf8(name))
                return row;
        }
        return -1;
    }
    // Presses Inventory and picks the rows the name filter leaves (all with an empty text).
    void PickFiltered(const QString& filter, int expected)
    {
        // Queued before the shortcut is pressed. The handler runs while the picker is open and
        // ends by closing it with Return.
        GuiTest::AnswerModals({[this, filter, expected](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // The picture is taken on the unfiltered call, so a later filtered one does not
            // replace it.
            if (filter.isEmpty()) {
                EXPECT_TRUE(GuiTest::SaveScreenshots(*pick, QStringLiteral("StockItemsPickWnd")));
            }
            QLineEdit* edit = pick->TextFilter("NameFilter")->ValueEdit();
            // The picker must open with the cursor in the name filter, ready for typing.
            ASSERT_TRUE(edit->hasFocus());
            GuiTest::TypeText(edit, filter);
            // The list may follow the typed filter with a delay. Selecting before the count
            // matches would pick rows that the filter is about to remove.
            ASSERT_TRUE(QTest::qWaitFor([&] { return pick->Frame().GetRecordCount() == expected; }))
                << pick->Frame().GetRecordCount();
            pick->Frame().List().setFocus();
            pick->Frame().List().selectAll();
            QTest::keyClick(&pick->Frame().List(), Qt::Key_Return);
        }});
        // By keys: Ctrl+Tab to the products, Tab reaches Z magazynu..., and Alt with its letter
        // presses it from the grid.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        auto& pages = Part<QTabWidget>("PageControl");
        // Bounded by the number of pages: if Ctrl+Tab never reaches the products, the loop still
        // ends and the assertion after it reports the page.
        for (int page = 0; page < pages.count() && pages.currentWidget() != &Part<QWidget>("TSProducts"); ++page) {
            // Keys go to the focused widget, as they would for a user, or to the window when
            // nothing has the focus.
            QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.get();
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        }
        ASSERT_EQ(pages.currentWidget(), &Part<QWidget>("TSProducts"));
        ASSERT_TRUE(GuiTest::TabTo(*Items().BInventory));
        // The letter is read from the button's own text, so a changed caption needs no change
        // here; a text without a mnemonic gives a null character.
        const QChar letter = GuiTest::MnemonicOf(Items().BInventory->text());
        ASSERT_FALSE(letter.isNull()) << Items().BInventory->text().toStdString();
        List().setFocus();
        QTest::keyClick(&List(), letter.toLatin1(), Qt::AltModifier);
        // Processes events until the queued handler has run, because the picker need not have
        // opened by the time the key press returns.
        ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
        // The picker took the activation, and later typing needs this window to have it back.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    }
    // Shows the stocktaking with the given id, or a new one for 0. The id and the mode must be set
    // before show(). The window has to be closed first, since the same object is used again.
    void Open(std::uint32_t id)
    {
        window->FObjectId = id;
        window->SetEditMode(1);
        window->show();
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    }
    // A stored stocktaking of all three products, counted as booked but A at the count given.
    std::uint32_t StoreStockTaking(const char* number, const char* countOfA)
    {
        TStockTaking stockTaking;
        stockTaking.Header<"serial_no">().SetValue(number);
        for (const StockTest::TStockProduct& product : products) {
            // AddNew gives the item by its general type; the cast relies on a stocktaking's list
            // creating TStockTakingItem objects.
            auto* item = static_cast<Gxdataspace::TStockTakingItem*>(stockTaking.GetItems()->AddNew());
            item->Prop<"stock_item">().SetValue(product.stockItemId);
            // The first product is recognised by its address, which works because the loop
            // variable is a reference into products. The other items are counted as their seeded
            // stock, so their difference is zero.
            item->GetActualQuantity()->SetFromText(&product == &products[0] ? countOfA : product.stock, true);
            item->SetInserted(true);
        }
        return ConnectionTest::Seed().Save(stockTaking);
    }
    static void LoadStored(TStockTaking& stockTaking, std::uint32_t id)
    {
        stockTaking.SetId(id);
        ConnectionTest::Seed().Load(stockTaking);
    }
    // The index follows the order in products: 0 is A, 1 is B and 2 is C.
    double StockOf(int product) const
    {
        return StoredStock(products[static_cast<std::size_t>(product)].stockItemId);
    }

    // A finalised count: typing into its texts changes nothing and it offers no Save.
    void ExpectReadOnly()
    {
        EXPECT_FALSE(Part<QPushButton>("BSave").isEnabled());
        EXPECT_FALSE(Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame").isEnabled());
        EXPECT_FALSE(Part<QWidget>("IssueDateFrame").isEnabled());
        // The description and the remarks are on the general page, which must be current before
        // they can take the focus.
        Part<QTabWidget>("PageControl").setCurrentWidget(&Part<QWidget>("TSGeneral"));
        auto& description = Part<QLineEdit>("EDescription");
        // Compared with what was there before typing, so the check works for a filled and for an
        // empty description.
        const QString shown = description.text();
        description.setFocus();
        GuiTest::TypeText(&description, QStringLiteral("zmiana"));
        EXPECT_EQ(description.text(), shown);
        auto& remarks = Part<QPlainTextEdit>("MRemarks");
        remarks.setFocus();
        GuiTest::TypeText(&remarks, QStringLiteral("zmiana"));
        // No test enters remarks, so an empty text means the typed word was rejected.
        EXPECT_EQ(remarks.toPlainText(), QString());
    }

    // A whole number, a decimal fraction and a time, so differences are checked in each of these
    // forms.
    std::vector<StockTest::TStockProduct> products{{"Aparat", "10"}, {"Bęben", "2,5"}, {"Cięcie (usługa)", "1:30"}};
    std::unique_ptr<TStockItemsPickWnd> pick;
    std::unique_ptr<TStockTakingWnd> window;
};

TEST_F(StockTakingWndOverKvserver, ATypedStocktakingIsSavedReopenedAndFinalised)
{
    // Id 0 opens a new stocktaking that the server does not hold yet.
    ASSERT_NO_FATAL_FAILURE(Open(0));
    // The label reads "NIE" until the stocktaking is finalised; later it shows the time.
    EXPECT_EQ(Part<QLabel>("LAcceptanceDate").text(), QStringLiteral("NIE"));
    Part<QLineEdit>("EDescription").setFocus();
    GuiTest::TypeText(&Part<QLineEdit>("EDescription"), QStringLiteral("Spis z natury – magazyn główny"));
    Part<QTabWidget>("PageControl").setCurrentWidget(&Part<QWidget>("TSProducts"));
    ASSERT_NO_FATAL_FAILURE(PickFiltered(QString(), 3));
    ASSERT_EQ(Items().GetItemCount(), 3);
    // A again: no second row.
    ASSERT_NO_FATAL_FAILURE(PickFiltered(QStringLiteral("Apa"), 1));
    // Picking again must match rows by stock item, or A would be counted twice.
    ASSERT_EQ(Items().GetItemCount(), 3);
    const int a = RowOf("Aparat");
    const int b = RowOf("Bęben");
    const int c = RowOf("Cięcie (usługa)");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_GE(c, 0);
    EXPECT_EQ(Cell(a, TTakingColumn::StockColumn), QStringLiteral("10"));
    // A picked row starts with the booked stock as its count, so the difference is zero before
    // anything is typed.
    EXPECT_EQ(Cell(a, TTakingColumn::DifferenceColumn), QStringLiteral("0"));
    EXPECT_EQ(Cell(c, TTakingColumn::StockColumn), QStringLiteral("1:30"));
    // The difference keeps the form of the item: 0:00 for a time, not 0.
    EXPECT_EQ(Cell(c, TTakingColumn::DifferenceColumn), QStringLiteral("0:00"));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(List(), a, TTakingColumn::ActualColumn, QStringLiteral("12,5")));
    // The difference is the count minus the booked stock: 12,5 - 10 = 2,5.
    EXPECT_EQ(Cell(a, TTakingColumn::DifferenceColumn), QStringLiteral("2,5"));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(List(), b, TTakingColumn::ActualColumn, QStringLiteral("2")));
    // A shortage is negative: 2 - 2,5 = -0,5.
    EXPECT_EQ(Cell(b, TTakingColumn::DifferenceColumn), QStringLiteral("-0,5"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("StockTakingWnd")));

    // Without a number nothing is saved.
    QString refusal;
    // The refusal box opens inside the click on BSave, so its answer is queued first.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refusal, QStringLiteral("Nie można zapisać inwentaryzacji bez numeru kolejnego."));
    // The window stays open after the refusal, so the same counts can be saved once the number is
    // typed.
    ASSERT_TRUE(window->isVisible());
    auto& number = Part<Clientnumbering::TSerialNoFrame>("SerialNoFrame");
    // The number's edit belongs to the serial number frame, so it is looked up in that frame.
    GuiTest::Child<QLineEdit>(number, "ESerialNo").setFocus();
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(number, "ESerialNo"), QStringLiteral("INW/1/2026"));
    QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    ASSERT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // The window was opened with 0; after saving, its object id is the one the server gave.
    const std::uint32_t id = window->FObjectId;
    ASSERT_GT(id, 0u);
    {
        // The inner block keeps this object apart from the one loaded after finalising, so the
        // later checks start from a fresh object.
        TStockTaking stored;
        LoadStored(stored, id);
        EXPECT_EQ(stored.Header<"serial_no">().GetValue(), "INW/1/2026");
        EXPECT_EQ(stored.GetStockTakingData()->Prop<"description">().GetValue(), "Spis z natury – magazyn główny");
        // Saving alone does not finalise, and the stocks on the server are left for BAccept to
        // change.
        EXPECT_FALSE(stored.GetStockTakingData()->Prop<"accepted">().GetValue());
        EXPECT_EQ(stored.GetItems()->CountNotDeleted(), 3);
    }

    // Reopened: the same rows and counts; finalised after both questions.
    ASSERT_NO_FATAL_FAILURE(Open(id));
    ASSERT_EQ(Items().GetItemCount(), 3);
    EXPECT_EQ(Cell(RowOf("Aparat"), TTakingColumn::ActualColumn), QStringLiteral("12,5"));
    // The difference is shown again from the reopened count and stock, without typing.
    EXPECT_EQ(Cell(RowOf("Aparat"), TTakingColumn::DifferenceColumn), QStringLiteral("2,5"));
    EXPECT_EQ(Cell(RowOf("Bęben"), TTakingColumn::ActualColumn), QStringLiteral("2"));
    // C was not typed over, so its count is still the booked 1:30.
    EXPECT_EQ(Cell(RowOf("Cięcie (usługa)"), TTakingColumn::ActualColumn), QStringLiteral("1:30"));
    ASSERT_TRUE(Part<QPushButton>("BAccept").isEnabled());
    EXPECT_TRUE(Part<QPushButton>("BSave").isEnabled());
    // The question names the column as its header does.
    const QString actual = List().Columns().GetColumns(TTakingColumn::ActualColumn).Caption();
    EXPECT_EQ(actual, QStringLiteral("Rzeczywisty"));
    QString question;
    // Two boxes open in turn inside the click: the question, answered with Yes, then a message
    // closed with OK.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, question), GuiTest::Press(QMessageBox::Ok)});
    QTest::mouseClick(&Part<QPushButton>("BAccept"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(question.contains(QStringLiteral("kolumną „") + actual + QStringLiteral("”"))) << question.toStdString();
    // The check is that "NIE" has gone; the time itself depends on when the test runs.
    EXPECT_NE(Part<QLabel>("LAcceptanceDate").text(), QStringLiteral("NIE"));
    EXPECT_FALSE(Part<QPushButton>("BAccept").isEnabled());
    ASSERT_NO_FATAL_FAILURE(ExpectReadOnly());
    EXPECT_FALSE(Items().BInventory->isEnabled());
    EXPECT_FALSE(List().Columns().GetColumns(TTakingColumn::ActualColumn).Editable);
    // The row still shows the 10 that A was booked at when counted, although the stock on the
    // server has moved to 12,5.
    EXPECT_EQ(Cell(RowOf("Aparat"), TTakingColumn::StockColumn), QStringLiteral("10"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("StockTakingWnd_finalised")));
    // Esc keeps the window; Cancel after finalising answers OK.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    // Escape must not close the window, so the button below is what ends it.
    EXPECT_TRUE(window->isVisible());
    QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);

    // Each stock now equals its count. C was counted as booked, so its 1:30 stays 1.5.
    EXPECT_DOUBLE_EQ(StockOf(0), 12.5);
    EXPECT_DOUBLE_EQ(StockOf(1), 2);
    EXPECT_DOUBLE_EQ(StockOf(2), 1.5);
    // A and B are the two products whose count differed from the stock; C is checked separately
    // below.
    for (int product : {0, 1}) {
        const std::vector<StockTest::TStockEvent> events = EventsOf(products[static_cast<std::size_t>(product)].stockItemId);
        ASSERT_EQ(events.size(), 1u) << product;
        // The event's description is the serial number of the stocktaking that caused it.
        EXPECT_EQ(events[0].description, "INW/1/2026");
        // The same differences as in the window: 12.5 - 10 = 2.5 for A and 2 - 2.5 = -0.5 for B.
        EXPECT_DOUBLE_EQ(events[0].change, product == 0 ? 2.5 : -0.5);
        Gxdataspace::TStockItemEvent event;
        event.SetId(events[0].id);
        ConnectionTest::Seed().Load(event);
        // The type and the id together tie the event to this stocktaking.
        EXPECT_EQ(event.Prop<"document_type">().GetValue(), TStockTaking::Kind);
        EXPECT_EQ(event.Prop<"document_id">().GetValue(), id);
    }
    // A difference of zero records no event.
    EXPECT_TRUE(EventsOf(products[2].stockItemId).empty());
    TStockTaking stored;
    LoadStored(stored, id);
    EXPECT_TRUE(stored.GetStockTakingData()->Prop<"accepted">().GetValue());
    EXPECT_GT(stored.GetStockTakingData()->Prop<"acceptation_time">().GetValue(), 0.0);

    // Opened again, the finalised count is read only.
    ASSERT_NO_FATAL_FAILURE(Open(id));
    ASSERT_NO_FATAL_FAILURE(ExpectReadOnly());
    QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(StockTakingWndOverKvserver, AGoneStockItemLeavesOnlyAnUnfinalisedStocktaking)
{
    // Two stocktakings of all three, one finalised; then C's stock item goes.
    const std::uint32_t ids[2] = {StoreStockTaking("INW/1", "10"), StoreStockTaking("INW/2", "10")};
    ASSERT_GT(ids[0], 0u);
    ASSERT_GT(ids[1], 0u);
    // Finalising must come before the deletion, while the three stock items still exist.
    ASSERT_NO_FATAL_FAILURE(Open(ids[1]));
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::Ok)});
    QTest::mouseClick(&Part<QPushButton>("BAccept"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The finalised window is still open and has to be closed before Open can use it for the other
    // stocktaking.
    window->reject();
    // The object only carries the id of the stock item to delete; it is not loaded first.
    Gxdataspace::TStockItem gone;
    gone.SetId(products[2].stockItemId);
    ConnectionTest::Seed().Delete(gone);

    QString warning;
    // The warning opens while the window is being shown, so its answer is queued before Open.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, warning)});
    ASSERT_NO_FATAL_FAILURE(Open(ids[0]));
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The number in brackets is how many rows were left out: one, for C.
    EXPECT_TRUE(warning.contains(QStringLiteral("(1)"))) << warning.toStdString();
    EXPECT_EQ(Items().GetItemCount(), 2);
    // Saving without an edit stores the stocktaking as it is shown, which removes C's row on the
    // server too.
    QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    ASSERT_FALSE(window->isVisible());
    TStockTaking saved;
    LoadStored(saved, ids[0]);
    EXPECT_EQ(saved.GetItems()->CountNotDeleted(), 2);

    // The finalised one opens without a question and keeps its three rows.
    ASSERT_NO_FATAL_FAILURE(Open(ids[1]));
    EXPECT_EQ(Items().GetItemCount(), 3);
    window->reject();
    TStockTaking finalised;
    LoadStored(finalised, ids[1]);
    // What was finalised is a record of that count, so its three rows outlast the stock item.
    EXPECT_EQ(finalised.GetItems()->CountNotDeleted(), 3);
}

TEST_F(StockTakingWndOverKvserver, TheFormAndTheReportPrintAndASmallSheetIsRefused)
{
    const std::uint32_t id = StoreStockTaking("INW/7/2026", "12,5");
    ASSERT_GT(id, 0u);
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    GuiTest::TQuietProgress progress;
    Docoutput::SetJobProgress(&progress);
    ASSERT_NO_FATAL_FAILURE(Open(id));
    // Prints one document: points the printer at a file of its own, triggers the menu entry and
    // reads the text back. A separate file for each keeps the form's text out of the report's.
    const auto printed = [&](const char* entry, const QString& name) {
        const QString path = folder.filePath(name);
        GuiTest::UsePdfPrinter(path);
        window->OutputAction(entry).trigger();
        return GuiTest::PdfText(path);
    };
    const std::optional<QString> form = printed("popPrintForm", QStringLiteral("form.pdf"));
    const std::optional<QString> report = printed("popPrintReport", QStringLiteral("report.pdf"));
    // The two results are dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(form.has_value());
    ASSERT_TRUE(report.has_value());
    // Both documents share the heading, the date line, the product names and the signature line,
    // so the same texts are looked for in each.
    for (const QString* text : {&*form, &*report}) {
        for (const QString& expected : {QStringLiteral("Inwentaryzacja nr INW/7/2026"), QStringLiteral("Sporządzono:"),
                                        QStringLiteral("Aparat"), QStringLiteral("Cięcie (usługa)"),
                                        QStringLiteral("sporządził (podpis)")})
            EXPECT_TRUE(text->contains(expected)) << expected.toStdString() << "\n" << text->toStdString();
    }
    // Only the report has the counts and their difference.
    EXPECT_TRUE(report->contains(QStringLiteral("12,5"))) << report->toStdString();
    EXPECT_TRUE(report->contains(QStringLiteral("2,5"))) << report->toStdString();
    // The stored count of A is 12,5; the blank form leaves the count to be written by hand, so it
    // must not appear there.
    EXPECT_FALSE(form->contains(QStringLiteral("12,5"))) << form->toStdString();

    const QString small = folder.filePath(QStringLiteral("a5.pdf"));
    GuiTest::UsePdfPrinter(small);
    // The size is changed after UsePdfPrinter, on the printer that call has just set up.
    Docoutput::CurrentPrinter().setPageSize(QPageSize(QPageSize::A5));
    QString refusal;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    window->OutputAction("popPrintReport").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The job progress is a local object of this test, so the global pointer to it is cleared
    // before the function ends.
    Docoutput::SetJobProgress(nullptr);
    EXPECT_EQ(refusal, QStringLiteral("Aby wydrukować dokument inwentaryzacji należy wybrać rozmiar papieru nie mniejszy niż A4."));
    // No file at all means that the sheet was refused before the print job began.
    EXPECT_FALSE(QFile::exists(small));
    GuiTest::UsePdfPrinter(folder.filePath(QStringLiteral("unused.pdf")));
    window->reject();
}

TEST_F(StockTakingWndOverKvserver, TheFormatDialogsDefaultIsTheStocktakingsOwn)
{
    // A reference to the shared format, which the dialog changes; what is read through it after
    // the dialog closes is the result.
    Clientcommons::TReportFormat& format = Clientcommons::ReportFormats().StockTaking;
    const Clientcommons::TReportFormat before = format;
    // The size and the margins differ from the defaults checked below, 12 against 8 and 25 against
    // 10, so pressing Default has a visible effect.
    format = {"Arial", 12, 25, 25, 25, 25};
    ASSERT_NO_FATAL_FAILURE(Open(0));
    GuiTest::AnswerModals({[this](QWidget& modal) {
        // An unexpected modal is closed as well as reported, because leaving it open would keep
        // the click on BFormat from returning.
        if (&modal != &window->FormatWindow()) {
            ADD_FAILURE() << "not the format dialog: " << modal.metaObject()->className();
            modal.close();
            return;
        }
        EXPECT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_EQ(modal.windowTitle(), QStringLiteral("Inwentaryzacja"));
        // The dialog starts from the stored format and not from the default.
        EXPECT_EQ(GuiTest::Child<QSpinBox>(modal, "UDFontSize").value(), 12);
        // QFontInfo gives the family that is really used for Arial on this machine, so the check
        // does not need Arial to be installed.
        EXPECT_EQ(GuiTest::Child<QComboBox>(modal, "CBFonts").currentText(),
                  QFontInfo(QFont(QStringLiteral("Arial"))).family())
            << "a stored font the machine may lack shows as the family that prints for it";
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BDefault"), Qt::LeftButton);
        // Default changes the fields of the open dialog; BOK is then pressed to take them over.
        EXPECT_EQ(GuiTest::Child<QSpinBox>(modal, "UDMarginLeft").value(), 10);
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("StockTakingFormatWnd")));
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BOK"), Qt::LeftButton);
    }});
    QTest::mouseClick(&Part<QPushButton>("BFormat"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The result is copied out and the old format put back before the checks, so later tests in
    // the same process find the shared format as it was.
    const Clientcommons::TReportFormat chosen = format;
    format = before;
    EXPECT_EQ(chosen.FontSize, 8);
    EXPECT_EQ(chosen.MarginLeft, 10);
    EXPECT_EQ(chosen.MarginTop, 10);
    EXPECT_EQ(chosen.MarginRight, 10);
    EXPECT_EQ(chosen.MarginBottom, 10);
    EXPECT_EQ(chosen.FontName, QFontInfo(QFont(QStringLiteral("Arial"))).family().toStdString())
        << "Arial, or the installed family that prints in its place";
    window->reject();
}

} // namespace

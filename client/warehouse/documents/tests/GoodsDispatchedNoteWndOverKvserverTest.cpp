// The goods dispatched note window against a real kvserver on 127.0.0.1: one product with 5 in the
// stock dispatched by a note of two rows, 3 and 4, typed key by key; the availability check cuts
// the second row to 2 and flags it, warning once; acceptance checks again, saves the new note and
// takes 5 out of the stock; the note opened again without its lock shows itself accepted and read
// only. A note that asks for more than the stock holds is refused at acceptance and moves nothing.
// A new correction picks the stored note it corrects in the pick window: it takes the note's number
// and its rows with negated quantities. The advanced settings store the printing language and the
// calculation method (the rows priced again from their gross prices) and choose the printed copy,
// which the next note starts again from the settings. A new note's first save puts its recipient
// and products into the dictionaries as the settings ask, never a second entry of a known one.
#include "NoteWindowFixture.h"

#include "client/commons/documentfactories/GoodsNoteFactories.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/warehouse/documents/GoodsDispatchedNoteWnd.h"
#include "client/warehouse/documents/InventoryDocumentAdvancedWnd.h"
#include "client/warehouse/frames/InventoryDocumentsPickWnd.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/datamodel/products/ProductsList.h"
#include "shared/protocol/PredefinedQueries.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"
#include "testsupport/connection/SeedStore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

using namespace Clientwarehouse;
using Clientdocuments::TGridColumn;
using Gxdataspace::TGoodsDispatchedNote;
using WarehouseDocumentsTest::TNoteWindowHost;
using GuiTest::TypeIntoCell;

// SetUp seeds 5 of each name listed here and StockOnServer is asked for the same list. The tests
// read element 0, so the list must not be empty.
const std::vector<const char*> DispatchedProducts{"Śruba M8"};

// The tests act on the window from inside host.drive, while a factory call has it open, and check
// the result after the factory returns. One window object serves all notes of a test, so anything
// left over from one note could show in the next.
class GoodsDispatchedNoteWndOverKvserver : public WarehouseDocumentsTest::TNoteWindowFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside a helper ends just that helper, so the macro is needed to stop
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(SeedStock(DispatchedProducts, 5));
        // The null stands where the registered window gets its customers pick; here recipients are
        // typed or handed to the factory.
        window = std::make_unique<TGoodsDispatchedNoteWnd>(server.recorder, settings, *pick, nullptr);
    }

    // A new note of two rows of the product, as the products list hands it to the factory.
    std::uint32_t NewNoteOfTwoRows(TNoteWindowHost& host)
    {
        // The same product goes in twice so that two rows compete for one stock. The list is local
        // and has to last until the factory returns.
        Gxdataspace::TProductsList products;
        for (int row = 0; row < 2; ++row)
            AddProduct(products, DispatchedProducts[0]);
        return Clientcommons::NewGoodsDispatchedNote(TGoodsDispatchedNote::Kind, nullptr, &products, Context(host));
    }
    static void AddProduct(Gxdataspace::TProductsList& products, const char* name)
    {
        Gxdataspace::TProduct& product = *products.AddNew();
        product.Prop<"name">().SetValue(name);
        product.Prop<"unit_type">().SetValue("szt.");
        product.Prop<"tax_rate">().SetValue(23.0);
        // The advanced settings test relies on this starting value of 1 to see it turn into 2.
        product.Prop<"calc_by">().SetValue(1u);
        product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(200000));
        // Called last, because a price or tax rate set after it would not be reflected in the
        // dependent price.
        product.RecalculateDependentPrice();
    }

    // Finds a child by its object name, so the names used in the tests must match the ones set in
    // the window.
    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    Clientdocuments::TProductsGridFrame& Grid() const { return Part<Clientdocuments::TProductsGridFrame>("ProductsGridFrame"); }
    // The column is looked up in the grid's own rules, so a change in column order does not break
    // the tests. Callers wrap this in ASSERT_NO_FATAL_FAILURE to stop when the typing fails.
    void TypeQuantity(int row, const char* quantity)
    {
        TypeIntoCell(Grid().ListView(), row, Grid().Rules().Columns().IndexOf(TGridColumn::Quantity),
                     QString::fromLatin1(quantity));
    }
    // Asks the window for its current document at each call, so it follows the window from one
    // note to the next. The cast throws std::bad_cast if the document is of another type.
    TGoodsDispatchedNote& Note() const { return dynamic_cast<TGoodsDispatchedNote&>(*window->Object()); }
    // Reads the document and not the grid cell, so it proves that a typed or cut quantity reached
    // the note. Rows count from 0.
    double QuantityOf(int row) const { return Note().GetNoteRecords()->GetRecordAt(row)->GetQuantity(); }
    bool ShortOf(int row) const { return Note().GetNoteRecords()->GetRecordAt(row)->shortage; }

    // The names in a dictionary, in the server's order.
    static std::vector<std::string> DictionaryNames(Protocol::TPredefinedQuery query, unsigned nameColumn)
    {
        // Runs over the seeding connection and not through the window's, so the names are what the
        // server holds.
        Datacore::TSelectQuery select;
        select.SetQueryId(Protocol::Code(query));
        ConnectionTest::Seed().Select(select);
        std::vector<std::string> names;
        for (int row = 0; row < select.result.GetRecordCount(); ++row)
            names.push_back(select.result.GetRecord(row)->FindFieldBySymbol(nameColumn)->GetText());
        return names;
    }
    static std::vector<std::string> Customers()
    {
        return DictionaryNames(Protocol::TPredefinedQuery::CustomerDirectory, Gxdataspace::TCustomer::ColumnId<"name">());
    }
    static std::vector<std::string> Products()
    {
        return DictionaryNames(Protocol::TPredefinedQuery::ProductDirectory, Gxdataspace::TProduct::ColumnId<"name">());
    }
    // Expects a note with two rows, as SaveNewNote makes. The window is activated first because
    // the typing needs the keyboard focus.
    void TypeQuantities()
    {
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        ASSERT_NO_FATAL_FAILURE(TypeQuantity(0, "1"));
        ASSERT_NO_FATAL_FAILURE(TypeQuantity(1, "1"));
    }
    // A new note of the stock's product and a new one for the recipient (none: typed in the window)
    // saved with OK; stored
    // takes the recipient as the note stored it.
    void SaveNewNote(const Gxdataspace::TCustomer* recipient, Gxdataspace::TCustomer& stored)
    {
        // The factory call at the end opens the window and runs drive, so drive has to be set
        // before it. The lambda captures locals by reference and must not be run after this method
        // returns.
        TNoteWindowHost host(*window);
        host.drive = [&] {
            if (recipient == nullptr) {
                // A recipient passed in is filled in by the factory, so typing is needed just for
                // the null case.
                ASSERT_NO_FATAL_FAILURE(TypeParty(Part<Clientdictionaries::TCustomerFrame>("RecipientFrame")));
            }
            ASSERT_NO_FATAL_FAILURE(TypeQuantities());
            QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
            EXPECT_GT(Note().GetId(), 0u);
            // Copied here, while the window still holds the note, so that the caller can use the
            // recipient after the window has closed.
            stored.AssignValues(*Note().GetRecipient(), false, false);
        };
        Gxdataspace::TProductsList products;
        // One product is already known from the seeded stock and one is new, so a single save
        // shows both the match and the addition.
        for (const char* name : {DispatchedProducts[0], "Podkładka 8"})
            AddProduct(products, name);
        Clientcommons::NewGoodsDispatchedNote(TGoodsDispatchedNote::Kind, recipient, &products, Context(host));
    }

    std::unique_ptr<TGoodsDispatchedNoteWnd> window;
};

TEST_F(GoodsDispatchedNoteWndOverKvserver, TheCheckCutsTheRowsToTheStockAndAcceptanceTakesThemOut)
{
    TNoteWindowHost host(*window);
    std::uint32_t acceptedId = 0;
    host.drive = [&] {
        ASSERT_EQ(Grid().GetItemCount(), 2);
        ASSERT_NO_FATAL_FAILURE(TypeParty(Part<Clientdictionaries::TCustomerFrame>("RecipientFrame")));
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        ASSERT_NO_FATAL_FAILURE(TypeQuantity(0, "3"));
        ASSERT_NO_FATAL_FAILURE(TypeQuantity(1, "4"));
        QString warning;
        // The answer is queued before the click, because the click does not return until the modal
        // message has been closed.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, warning)});
        QTest::mouseClick(&Part<QPushButton>("BVerifyAvailability"), Qt::LeftButton);
        // Without this check a warning that did not appear would leave its queued answer unused
        // and unnoticed.
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(warning.startsWith(QStringLiteral("Przeznaczona do wydania ilość niektórych towarów"))) << warning.toStdString();
        // The rows draw on the stock in order: 3 of 5 leaves 2, so the first row stays whole and
        // the 4 of the second becomes 2.
        EXPECT_EQ(QuantityOf(0), 3);
        EXPECT_EQ(QuantityOf(1), 2);
        EXPECT_FALSE(ShortOf(0));
        EXPECT_TRUE(ShortOf(1));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("GoodsDispatchedNoteWnd")));
        // Now everything fits: the new note is saved, then accepted.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::Yes)});
        QTest::mouseClick(&Part<QPushButton>("BAccept"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // Kept outside the lambda, because the note is opened again by this id after the factory
        // has returned.
        acceptedId = Note().GetId();
        EXPECT_TRUE(Note().GetInventoryDocumentData()->Prop<"accepted">().GetValue());
        EXPECT_FALSE(Part<QPushButton>("BVerifyAvailability").isEnabled());
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("GoodsDispatchedNoteWnd_accepted")));
        // Nothing is unsaved after the acceptance, so no question is expected and no answer is
        // queued, unlike in the tests that leave a typed note.
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
    };
    // The id is above 0 although the window was left by BCancel, since accepting had already saved
    // the note.
    EXPECT_GT(NewNoteOfTwoRows(host), 0u);
    ASSERT_GT(acceptedId, 0u);
    // 3 and 2 taken out of 5 leave 0.
    EXPECT_EQ(StockOnServer(DispatchedProducts)[DispatchedProducts[0]], 0);

    // With no external object the id decides which note is loaded. These fields are set before
    // SetEditMode, because the load it starts depends on them.
    window->FExternalObject = nullptr;
    window->FObjectId = acceptedId;
    window->FLoadReadOnly = true;
    window->SetEditMode(1);
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("[ZATWIERDZONY]"))) << window->windowTitle().toStdString();
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("[TYLKO ODCZYT]"))) << window->windowTitle().toStdString();
    EXPECT_FALSE(Part<QPushButton>("BAccept").isEnabled());
    EXPECT_FALSE(Part<QPushButton>("BSave").isEnabled());
    EXPECT_EQ(Note().GetNoteRecords()->CountNotDeleted(), 2);
}

TEST_F(GoodsDispatchedNoteWndOverKvserver, MoreThanTheStockIsRefusedAtAcceptance)
{
    TNoteWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeParty(Part<Clientdictionaries::TCustomerFrame>("RecipientFrame")));
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        // 6 in the first row is already more than the 5 in stock, so the second row plays no part
        // in the refusal.
        ASSERT_NO_FATAL_FAILURE(TypeQuantity(0, "6"));
        QString warning;
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, warning)});
        QTest::mouseClick(&Part<QPushButton>("BAccept"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(warning.startsWith(QStringLiteral("Nie można zatwierdzić dokumentu"))) << warning.toStdString();
        // The refused acceptance still cuts the row from 6 to 5, yet the note keeps id 0 because
        // it was not saved.
        EXPECT_EQ(QuantityOf(0), 5);
        EXPECT_EQ(Note().GetId(), 0u) << "nothing saved";
        // The note holds typed input that was not saved, so leaving raises a question, and its
        // answer must be waiting before the click.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    EXPECT_EQ(NewNoteOfTwoRows(host), 0u);
    EXPECT_EQ(StockOnServer(DispatchedProducts)[DispatchedProducts[0]], 5);
}

TEST_F(GoodsDispatchedNoteWndOverKvserver, ACorrectionPicksTheNoteItCorrects)
{
    TGoodsDispatchedNote stored;
    // Only supplies the context for preparing the stored note; the window is not opened through
    // it, so it has no drive.
    TNoteWindowHost unused(*window);
    stored.Header<"document_type">().SetValue(TGoodsDispatchedNote::Kind);
    Clientcommons::PrepareGoodsDispatchedNote(stored, nullptr, nullptr, Context(unused));
    stored.Header<"serial_no">().SetValue("WZ/5/2026");
    stored.Header<"undefined_recipient">().SetValue(true);
    // The static_cast relies on a dispatched note's record list creating records of this type.
    auto* row = static_cast<Gxdataspace::TGoodsDispatchedNoteRecord*>(stored.GetNoteRecords()->AddNew());
    row->GetProduct()->Prop<"name">().SetValue(DispatchedProducts[0]);
    row->GetProduct()->Prop<"unit_type">().SetValue("szt.");
    row->SetQuantity(3);
    row->SetInserted(true);
    // Stops the test on failure, since everything below depends on there being a stored note to
    // pick.
    ASSERT_GT(ConnectionTest::Seed().Save(stored), 0u);

    // The test supplies its own pick window where the registry would give a kept one. It must stay
    // alive for as long as the search button can be used.
    TInventoryDocumentsPickWnd notesPick(server.recorder);
    window->CorrectedNotesPick = &notesPick;
    TNoteWindowHost host(*window);
    host.drive = [&] {
        auto& search = Part<QToolButton>("SBSearch");
        ASSERT_TRUE(search.isVisible());
        int offered = 0;
        // This runs while the pick window is modal and has to end by closing it; otherwise the
        // click on the search button would not return.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // Counted while the pick window is open and compared after it has closed.
            offered = notesPick.Frame().GetRecordCount();
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("InventoryDocumentsPickWnd")));
            notesPick.Frame().List().setFocus();
            // Return acts on the selected row, so the row is selected and the list focused first.
            notesPick.Frame().List().selectRow(0);
            QTest::keyClick(&notesPick.Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(&search, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(offered, 1) << "only the stored WZ";
        // The picked note is of the plain kind; taking over its number and rows must leave the
        // correction's own kind as it was.
        EXPECT_EQ(Note().Header<"document_type">().GetValue(), TGoodsDispatchedNote::CorrectionKind);
        EXPECT_EQ(Part<QLineEdit>("ECorrectedDocument").text(), QStringLiteral("WZ/5/2026"));
        ASSERT_EQ(Note().GetNoteRecords()->CountNotDeleted(), 1);
        // The stored row of 3 arrives as -3.
        EXPECT_EQ(Note().GetNoteRecords()->GetRecordAt(0)->GetQuantity(), -3);
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    // Opened without products, so the one row found above can have come only from the picked note.
    // The typed input was discarded, hence the 0.
    EXPECT_EQ(Clientcommons::NewGoodsDispatchedNote(TGoodsDispatchedNote::CorrectionKind, nullptr, nullptr, Context(host)),
              0u);
}

TEST_F(GoodsDispatchedNoteWndOverKvserver, TheAdvancedSettingsStoreTheLanguageAndMethodAndChooseTheCopy)
{
    // Found once and used for both notes, as it belongs to the note window and not to a single
    // note.
    auto& advanced = GuiTest::Child<TInventoryDocumentAdvancedWnd>(*window, "GoodsDispatchedNoteAdvancedWnd");
    TNoteWindowHost host(*window);
    host.drive = [&] {
        // Asserted because the single Up key below leads to method 2 only when the list starts at
        // 3.
        ASSERT_EQ(Note().GetNoteData()->Prop<"calculation_mode">().GetValue(), 3u);
        EXPECT_EQ(advanced.Headers(), settings.GDNHeader);
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_TRUE(GuiTest::Child<QWidget>(modal, "GBCurrency").isVisible());
            EXPECT_TRUE(GuiTest::Child<QWidget>(modal, "GBAccountance").isVisible());
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("GoodsDispatchedNoteAdvancedWnd")));
            // Polish to English, "oryginał+kopia" to "kopia", mixed to gross.
            for (const auto& [name, key] : {std::pair{"CBLanguage", Qt::Key_Down}, std::pair{"CBInventoryDocumentHeaders", Qt::Key_Up},
                                            std::pair{"CBInvoiceMode", Qt::Key_Up}}) {
                auto& combo = GuiTest::Child<QComboBox>(modal, name);
                // The key moves the focused combo by one entry, so the outcome depends on the
                // entry it shows when the dialog opens.
                combo.setFocus();
                QTest::keyClick(&combo, key);
            }
            // Goes to whichever widget has the focus, here the last combo, and closes the dialog
            // with the choices taken over.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }});
        QTest::mouseClick(&Part<QPushButton>("BAdvanced"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(Note().Header<"language">().GetValue(), 1u);
        // One step up from 3.
        EXPECT_EQ(Note().GetNoteData()->Prop<"calculation_mode">().GetValue(), 2u);
        // The product was handed in with 1, so the change of method reached the rows and not just
        // the note's header.
        EXPECT_EQ(Note().GetNoteRecords()->GetRecordAt(0)->GetProduct()->Prop<"calc_by">().GetValue(), 2u)
            << "the rows priced from their gross prices";
        std::vector<std::string> markup;
        // Builds the markup from the window as it stands, so the choice made in the dialog counts
        // although the note is not saved.
        window->BuildPrintout(markup);
        std::string text;
        // Joined into one string so that a search does not depend on how the markup is split into
        // pieces. The searched text includes the paragraph's end, so the same word inside a longer
        // sentence does not match.
        for (const std::string& line : markup)
            text += line;
        EXPECT_NE(text.find(">kopia</p>"), std::string::npos);
        EXPECT_EQ(text.find(">oryginał</p>"), std::string::npos) << "the copy only";
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    };
    EXPECT_EQ(NewNoteOfTwoRows(host), 0u);
    // Opens the same window a second time, now without touching the advanced settings, to show
    // that the copy chosen above does not carry over.
    TNoteWindowHost again(*window);
    again.drive = [&] {
        EXPECT_EQ(advanced.Headers(), settings.GDNHeader) << "a new note starts from the settings";
        // Nothing was typed into this note, so it closes without a question.
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
    };
    EXPECT_EQ(Clientcommons::NewGoodsDispatchedNote(TGoodsDispatchedNote::Kind, nullptr, nullptr, Context(again)), 0u);
}

TEST_F(GoodsDispatchedNoteWndOverKvserver, TheFirstSaveAddsTheRecipientAndProductsToTheDictionariesOnce)
{
    // Seeding the stock has already put its product into the dictionary, which makes it the known
    // one below. The customers start empty, so any entry found later comes from a save.
    ASSERT_EQ(Products(), std::vector<std::string>{DispatchedProducts[0]});
    ASSERT_TRUE(Customers().empty());
    Gxdataspace::TCustomer recipient;
    // A null recipient makes the helper type one in the window; what the note stored comes back in
    // recipient.
    SaveNewNote(nullptr, recipient);
    // Must equal the name that TypeParty types.
    const std::vector<std::string> known{"Hurtownia „Żółw” sp. z o.o."};
    EXPECT_EQ(Customers(), known);
    std::vector<std::string> products = Products();
    // Sorted because the server's order is not under test. The comparison goes by bytes, so the
    // plain P comes before the accented letter that starts the other name.
    std::sort(products.begin(), products.end());
    EXPECT_EQ(products, (std::vector<std::string>{"Podkładka 8", DispatchedProducts[0]})) << "the known product once";
    // A second note for the same recipient adds no second entry.
    Gxdataspace::TCustomer again;
    // Passes the recipient as the first note stored it, so the save meets a customer the
    // dictionary already has.
    SaveNewNote(&recipient, again);
    EXPECT_EQ(Customers(), known);
    // Both products are known by now, so the count stays at 2.
    EXPECT_EQ(Products().size(), 2u);
    // Switched off, a new recipient joins no dictionary.
    settings.CustomersAutoSave = false;
    // Name and nip both change, so this is a customer the dictionary lacks; with the old values an
    // unchanged list would prove nothing about the switch.
    recipient.Prop<"name">().SetValue("Skład Opału Łęczna");
    recipient.Prop<"nip">().SetValue("7251801126");
    SaveNewNote(&recipient, again);
    EXPECT_EQ(Customers(), known);
}

} // namespace

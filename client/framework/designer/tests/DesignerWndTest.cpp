// The layout designer on an invoice layout, driven with the mouse and keys: a block dragged onto
// another trades places with it, a widened block takes its row, a block dropped between rows opens
// a row, margins and spacing typed into their dialog (29 % stays 29 %), colours chosen, a font
// that is not installed kept, the default layout restored, Save and Cancel.
#include "client/framework/designer/ColorsWnd.h"
#include "client/framework/designer/DesignerWnd.h"
#include "client/framework/designer/DocItemFrame.h"
#include "client/framework/designer/MarginsWnd.h"
#include "shared/companysettings/layouts/DefaultTexts.h"
#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/TabWalk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace DesignerWndTest {
namespace {

using namespace Velmocommons;
using namespace Docoutput;

// Draws the layout's matrix as one two-letter string per row, left column first, so a whole
// arrangement compares in one line: "IL" is the issuer left of the logo, "RR" a recipient across
// both columns. Capital S is the issuer's signature, small s the recipient's. A block type without
// a letter makes at() throw, which fails the test.
std::vector<std::string> Rows(const TDocumentTemplate& layout)
{
    static const std::map<TDocItemType, char> letters{
        {diNone, '.'},   {diDocHeader, 'H'}, {diIssuer, 'I'}, {diRecipient, 'R'}, {diDateLocation, 'D'},
        {diLogo, 'L'},   {diTable, 'T'},     {diIssuerSignature, 'S'}, {diRecipientSignature, 's'},
        {diPageFooter, 'F'}};
    std::vector<std::string> rows;
    for (int y = 0; y < layout.GetMatrixHeight(); ++y)
        rows.push_back({letters.at(layout.GetMatrix(0, y)), letters.at(layout.GetMatrix(1, y))});
    return rows;
}

// Completes an expected arrangement to ten rows: pads with empty ones up to nine, then adds the
// footer across both columns. Five rows given become those five, four of "..", and "FF". More than
// nine would be cut to nine, so a test passes nine at most.
std::vector<std::string> WithFooter(std::vector<std::string> rows)
{
    rows.resize(9, "..");
    rows.push_back("FF");
    return rows;
}

// A dark blue picture of that size saved in the folder; empty when it could not be saved.
QString SavedPicture(const QTemporaryDir& folder, const QString& name, QSize size)
{
    const QString path = folder.filePath(name);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    return picture.save(path) ? path : QString();
}

// Tab from the dialog's focus goes round all its shown controls and comes back.
void ExpectTabGoesRound(QWidget& dialog)
{
    // An ASSERT here leaves this helper alone; the calling test goes on with the failure recorded.
    ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
    ASSERT_NE(dialog.focusWidget(), nullptr);
    const GuiTest::TTabRound round = GuiTest::PressTabRound(*dialog.focusWidget());
    EXPECT_EQ(round.StuckAt, nullptr) << GuiTest::WidgetPath(round.StuckAt).toStdString();
    EXPECT_EQ(round.ReturnedTo, round.Visited.front()) << GuiTest::WidgetPaths(round.Visited).toStdString();
    // A round can close neatly and still miss a control, so the stops it left out are checked
    // apart from where it ended.
    EXPECT_TRUE(GuiTest::UnreachedStops(dialog, round).empty())
        << GuiTest::WidgetPaths(GuiTest::UnreachedStops(dialog, round)).toStdString();
}

// A shown designer working on an invoice layout that the fixture owns. The tests act on the
// designer's widgets and read the outcome straight from Layout, because block changes reach it at
// once, without Save.
class DesignerWnd : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        // Set before LoadData, which builds the block frames from the layout.
        Designer.DocumentTemplate = &Layout;
        Designer.AdditionalCaption = QStringLiteral("Faktura");
        Designer.LoadData();
        Designer.resize(800, 900);
        Designer.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(Designer));
    }

    // The type must have a frame in the loaded layout, as the pointer is dereferenced without a
    // check.
    TDocItemFrm& Frame(TDocItemType type) { return *Designer.FindFrame(type); }
    QToolButton& BlockButton(TDocItemType type, const char* name)
    {
        return *Frame(type).findChild<QToolButton*>(QLatin1String(name));
    }

    // Drags the block by a point inside it to the page point where that point should land.
    void Drag(TDocItemType type, QPoint to)
    {
        // The mouse events take points in the frame's own coordinates, while the target is given
        // on the page. For a drag to (50, 90) the pointer goes to page point (80, 120), the target
        // plus the grip. The frame follows the pointer during the move, so the release maps the
        // same page point again: by then it lies at another place within the frame.
        TDocItemFrm& frame = Frame(type);
        const QPoint grip(30, 30);
        QTest::mousePress(&frame, Qt::LeftButton, {}, grip);
        QTest::mouseMove(&frame, frame.mapFromParent(to + grip));
        QTest::mouseRelease(&frame, Qt::LeftButton, {}, frame.mapFromParent(to + grip));
    }

    // Declared before Designer, which holds a pointer to it: members are destroyed in reverse
    // order, so the layout outlives the designer.
    Companysettings::TInvoiceTemplate Layout;
    TDesignerWnd Designer;
};

// Each step starts from the arrangement the last one left, so the order of the drags matters.
TEST_F(DesignerWnd, DraggedBlocksTradePlacesOrOpenARow)
{
    EXPECT_EQ(Designer.windowTitle(), QStringLiteral("Projektant układu dokumentu [Faktura]"));
    // One frame per block and not per cell: H, D, I, L, R, T, s, S and F make nine, though the
    // footer fills two cells.
    EXPECT_EQ(Designer.Frames().size(), 9u);
    EXPECT_EQ(Frame(diTable).findChild<QLabel*>(QStringLiteral("LCaption"))->text(), QStringLiteral("Pozycje dokumentu"));
    EXPECT_EQ(Rows(Layout), WithFooter({"HD", "IL", "R.", "TT", "sS"}));
    EXPECT_TRUE(GuiTest::SaveScreenshots(Designer, QStringLiteral("DesignerWnd_invoice")));

    // The logo is dropped on the issuer's cell in the same row, so the two swap columns and no row
    // is added. The positions below show that the frames are moved along with the matrix.
    Drag(diLogo, {50, 90});
    EXPECT_EQ(Rows(Layout), WithFooter({"HD", "LI", "R.", "TT", "sS"}));
    EXPECT_EQ(Frame(diLogo).pos(), QPoint(50, 90));
    EXPECT_EQ(Frame(diIssuer).pos(), QPoint(325, 90));

    // A block cannot leave its limits: the header stops above the table.
    TDocItemFrm& header = Frame(diDocHeader);
    // Pressed, moved and released by hand instead of through Drag, since the limit shows only
    // while the button is still down.
    QTest::mousePress(&header, Qt::LeftButton, {}, {30, 30});
    QTest::mouseMove(&header, header.mapFromParent(QPoint(900, 600)));
    // With the grip at (30, 30) the pointer at (900, 600) asks for (870, 570); the limits hold the
    // header at (325, 170).
    EXPECT_EQ(header.pos(), QPoint(325, 245 - 75));
    // Now the header's corner comes to (50, 140), below the top of the logo's row at 90. Its old
    // cell stays empty and the new row uses up one of the empty rows, so the footer is still the
    // tenth.
    QTest::mouseMove(&header, header.mapFromParent(QPoint(80, 170)));
    QTest::mouseRelease(&header, Qt::LeftButton, {}, header.mapFromParent(QPoint(80, 170)));
    // Dropped between the parties' rows: a row opens for it.
    EXPECT_EQ(Rows(Layout), WithFooter({".D", "LI", "H.", "R.", "TT", "sS"}));

    // The table cannot be dragged.
    TDocItemFrm& table = Frame(diTable);
    const QPoint before = table.pos();
    QTest::mousePress(&table, Qt::LeftButton, {}, {30, 30});
    // Plain frame coordinates do for both the move and the release, because this frame is expected
    // to stay where it is.
    QTest::mouseMove(&table, {30, -200});
    QTest::mouseRelease(&table, Qt::LeftButton, {}, {30, -200});
    EXPECT_EQ(table.pos(), before);
}

// A stored layout with the signatures in the row above the footer's: widening one has no row to
// push the other into, so neither widens and the designer says why.
TEST_F(DesignerWnd, ABlockWithNoFreeRowIsNotWidenedAndTheUserIsToldWhy)
{
    // Takes both signatures out of row 4 and puts them in row 8, right above the footer in row 9,
    // keeping their columns.
    for (int column = 0; column < 2; ++column) {
        Layout.SetMatrix(column, 4, diNone);
        Layout.SetMatrix(column, 8, column == 0 ? diRecipientSignature : diIssuerSignature);
    }
    // The matrix was changed behind the designer's back, so the frames are built again. Loading
    // keeps the empty rows 4 to 7, as the next check shows; they close only after a change made in
    // the designer.
    Designer.LoadData();
    ASSERT_EQ(Rows(Layout), WithFooter({"HD", "IL", "R.", "TT", "..", "..", "..", "..", "sS"}));
    QString said;
    // Queued before the click, because the click returns only when the message has been closed.
    // The handler presses OK and keeps the message's text in said.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, said)});
    BlockButton(diRecipientSignature, "BExpandRight").click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(said, QStringLiteral("W układzie nie ma wolnego wiersza, więc bloku nie można tu wstawić ani poszerzyć. "
                                   "Upuść go na inny blok, aby zamienić je miejscami, albo najpierw zwolnij wiersz, "
                                   "przenosząc lub zwężając inny blok."));
    // Both signatures keep one cell each; the empty rows above them close as after every change.
    EXPECT_EQ(Rows(Layout), WithFooter({"HD", "IL", "R.", "TT", "sS"}));
    EXPECT_EQ(Frame(diIssuerSignature).pos().y(), Frame(diRecipientSignature).pos().y());

    // A change that goes through says nothing.
    BlockButton(diRecipient, "BExpandRight").click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Rows(Layout), WithFooter({"HD", "IL", "RR", "TT", "sS"}));
}

// The clicks build on one another: the row the recipient fills first is the one the logo's new row
// is later put above.
TEST_F(DesignerWnd, CornerButtonsWidenAndNarrowAndAlignmentButtonsAlign)
{
    // The cell to the right is empty, so the block just spreads into it and the other rows stay
    // put.
    BlockButton(diRecipient, "BExpandRight").click();
    EXPECT_EQ(Rows(Layout), WithFooter({"HD", "IL", "RR", "TT", "sS"}));
    EXPECT_EQ(Frame(diRecipient).width(), 450);
    // A block across both columns has nowhere further to grow, so its widening button goes away.
    EXPECT_FALSE(BlockButton(diRecipient, "BExpandRight").isVisible());

    // Into an occupied cell: the logo moves one row down.
    BlockButton(diIssuer, "BExpandRight").click();
    EXPECT_EQ(Rows(Layout), WithFooter({"HD", "II", ".L", "RR", "TT", "sS"}));
    // Narrowing frees the right cell but does not bring the logo back up: it keeps the row that
    // was opened for it.
    BlockButton(diIssuer, "BShrinkLeft").click();
    EXPECT_EQ(Rows(Layout), WithFooter({"HD", "I.", ".L", "RR", "TT", "sS"}));

    BlockButton(diIssuer, "BAlignRight").click();
    EXPECT_EQ(Layout.FindItem(diIssuer)->Align, TAlignment::taRightJustify);
    // The table offers no alignment.
    EXPECT_FALSE(BlockButton(diTable, "BAlignLeft").isVisible());

    // The default has to undo both kinds of change made above, the arrangement of the rows and the
    // issuer's alignment.
    GuiTest::Child<QPushButton>(Designer, "BDefault").click();
    EXPECT_EQ(Rows(Layout), WithFooter({"HD", "IL", "R.", "TT", "sS"}));
    EXPECT_EQ(Layout.FindItem(diIssuer)->Align, TAlignment::taLeftJustify);
}

// Uses values whose fractions are not exact in binary, 29 % and 7 %, so a conversion that cuts
// instead of rounding would show up after a second opening.
TEST_F(DesignerWnd, MarginsAndSpacingAreTypedAndKeptToThePercent)
{
    // Selects the field's old content first, so the typed digits replace it instead of being added
    // to it.
    const auto type = [](QWidget& dialog, const char* field, const QString& text) {
        auto& spin = GuiTest::Child<QSpinBox>(dialog, field);
        spin.setFocus();
        spin.selectAll();
        GuiTest::TypeText(&spin, text);
    };
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // A failed ASSERT in a handler ends the handler and not the test, which is why the test
        // itself asserts AllModalsAnswered after the click.
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        for (const char* margin : {"EMarginTop", "EMarginBottom", "EMarginLeft", "EMarginRight"})
            type(modal, margin, QStringLiteral("12"));
        type(modal, "EVertSpacing", QStringLiteral("29"));
        type(modal, "EInterline", QStringLiteral("7"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("MarginsWnd")));
        // Return is pressed while the cursor is still in the field, so the 7 has to count without
        // the focus leaving it first.
        QTest::keyClick(&GuiTest::Child<QSpinBox>(modal, "EInterline"), Qt::Key_Return);
    }});
    GuiTest::Child<QPushButton>(Designer, "BMargins").click();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Layout.DocumentSpacing().TopMargin, 12);
    EXPECT_EQ(Layout.DocumentSpacing().RightMargin, 12);
    EXPECT_DOUBLE_EQ(Layout.DocumentSpacing().VertSpacing, 0.29);
    EXPECT_DOUBLE_EQ(Layout.DocumentSpacing().Interline, 0.07);

    // Shown again, the fields read what was typed; Escape changes nothing.
    int shown = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // Packs both fields into one number to compare them together: 29 * 100 + 7 = 2907.
        shown = GuiTest::Child<QSpinBox>(modal, "EVertSpacing").value() * 100 +
                GuiTest::Child<QSpinBox>(modal, "EInterline").value();
        // A value unlike the stored one, so that keeping it by mistake on Escape would be seen.
        type(modal, "EVertSpacing", QStringLiteral("300"));
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    GuiTest::Child<QPushButton>(Designer, "BMargins").click();
    EXPECT_EQ(shown, 2907);
    EXPECT_DOUBLE_EQ(Layout.DocumentSpacing().VertSpacing, 0.29);
}

// Colours and font share one dialog, so the first part also shows that confirming new colours
// leaves an unmatched font name alone.
TEST_F(DesignerWnd, ColoursAreChosenAndAMissingFontIsKept)
{
    Layout.DocumentFont().Name = "Czcionka Której Nie Ma";
    // Answers for the colour picker with the same colour at every call, so no picker opens and the
    // queued handler meets just the colours dialog.
    Designer.ColorsWnd().ChooseColor = [](QWidget&, const QColor&) { return std::optional<QColor>(QColor(10, 120, 200)); };
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // No entry is selected for a font that is not in the list. The name must then survive OK,
        // which is checked at the end of this part.
        EXPECT_EQ(GuiTest::Child<QComboBox>(modal, "CBFont").currentIndex(), -1);
        GuiTest::Child<QPushButton>(modal, "BCellBackground").click();
        GuiTest::Child<QPushButton>(modal, "BHeaderTextColor").click();
        GuiTest::Child<QToolButton>(modal, "TBCellTextBold").click();
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("ColorsWnd")));
        GuiTest::Child<QPushButton>(modal, "BOK").click();
    }});
    GuiTest::Child<QPushButton>(Designer, "BColors").click();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // Colours are stored as one number with red in the lowest byte, then green, then blue: 10 +
    // 120 * 256 + 200 * 65536 = 13137930. Shifts bind tighter than |, so no brackets are needed.
    const int chosen = 10 | 120 << 8 | 200 << 16;
    EXPECT_EQ(Layout.DocumentColors().CellBackground, chosen);
    EXPECT_EQ(Layout.DocumentColors().HeaderText, chosen);
    // The button for this colour was not pressed, so it keeps its black; only the two chosen ones
    // change.
    EXPECT_EQ(Layout.DocumentColors().CellText, clBlack);
    EXPECT_EQ(Layout.DocumentFont().CellTextStyle, fsBold);
    EXPECT_EQ(Layout.DocumentFont().Name, "Czcionka Której Nie Ma");

    // Cancelled, the dialog changes nothing.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // The colour is picked and shown in the dialog before Escape, so the black found
        // afterwards proves that the choice was dropped.
        GuiTest::Child<QPushButton>(modal, "BLinesColor").click();
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    GuiTest::Child<QPushButton>(Designer, "BColors").click();
    EXPECT_EQ(Layout.DocumentColors().Lines, clBlack);
}

// One visit to the dialog covers a good file, its sizes and a refused file, so the refusal is
// tested with a picture already set up.
TEST_F(DesignerWnd, TheLogosPictureIsSizedAtItsResolutionAndABigFileIsRefused)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // At 300 dpi 1181 pixels are 1181 / 300 * 25.4 = 99.99 mm and 591 pixels are 50.04 mm, which
    // gives the 100 by 50 expected below. At 600 dpi both halve, to 50 by 25.
    const QString logo = SavedPicture(folder, QStringLiteral("logo.png"), {1181, 591});
    ASSERT_FALSE(logo.isEmpty());
    const QString big = folder.filePath(QStringLiteral("duże.png"));
    QFile bigFile(big);
    ASSERT_TRUE(bigFile.open(QIODevice::WriteOnly));
    // One byte over 1 MiB, the smallest size refused. The content is no picture, so a message
    // about the size shows that the size is looked at before the content.
    bigFile.write(QByteArray(1024 * 1024 + 1, 'x'));
    // Closed so that every byte is on the disk before the dialog looks at the size.
    bigFile.close();
    // Handed out in order, one for each press of the file button: the logo first, the big file
    // second.
    QStringList offered{logo, big};
    Designer.ChooseImageFile = [&](QWidget&, const QString&) { return offered.takeFirst(); };

    QString refusal;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_EQ(modal.windowTitle(), QStringLiteral("Logo"));
        GuiTest::Child<QToolButton>(modal, "SBFile").click();
        EXPECT_EQ(GuiTest::Child<QSpinBox>(modal, "EWidth").value(), 100);
        EXPECT_EQ(GuiTest::Child<QSpinBox>(modal, "EHeight").value(), 50);
        GuiTest::Child<QPushButton>(modal, "B600dpi").click();
        EXPECT_EQ(GuiTest::Child<QSpinBox>(modal, "EWidth").value(), 50);
        EXPECT_EQ(GuiTest::Child<QSpinBox>(modal, "EHeight").value(), 25);
        // With the proportions kept, a typed width sets the height.
        auto& width = GuiTest::Child<QSpinBox>(modal, "EWidth");
        width.setFocus();
        width.selectAll();
        GuiTest::TypeText(&width, QStringLiteral("80"));
        // The height follows the picture's own proportions: 80 * 591 / 1181 = 40.03, so 40.
        EXPECT_EQ(GuiTest::Child<QSpinBox>(modal, "EHeight").value(), 40);
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("ImageParamsWnd")));
        // Queued from inside a running handler: the refusal opens on top of the picture dialog,
        // which stays open and goes on afterwards.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
        GuiTest::Child<QToolButton>(modal, "SBFile").click();
        // A refused file leaves the earlier picture in place. The typed size stays as well: 80 by
        // 40 is what reaches the layout.
        EXPECT_EQ(GuiTest::Child<QLineEdit>(modal, "EFile").text(), logo);
        GuiTest::Child<QPushButton>(modal, "BOK").click();
    }});
    BlockButton(diLogo, "BSettings").click();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refusal, QStringLiteral("Plik obrazu jest za duży: może mieć najwyżej 1 MB."));
    const TDocumentImage& image = Layout.FindItem(diLogo)->Image;
    EXPECT_EQ(image.Path, logo.toStdString());
    EXPECT_EQ(image.Width, 80);
    EXPECT_EQ(image.Height, 40);
}

// The same toggle is closed first with Escape and then with Return, so the closing key alone
// accounts for the different outcome.
TEST_F(DesignerWnd, TheRecipientSignatureIsSwitchedByKeysAndEscapeKeepsIt)
{
    // The reference is kept across both dialogs, so the checks read the very item of the layout
    // that the designer edits.
    TDocumentTemplateItem& signature = *Layout.FindItem(diRecipientSignature);
    // Remembered instead of assumed, so the test holds whichever way the default layout sets the
    // flag.
    const bool printed = signature.Print;
    const auto toggle = [](QWidget& modal, Qt::Key closing) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& box = GuiTest::Child<QCheckBox>(modal, "CBPrintSignature");
        EXPECT_EQ(modal.focusWidget(), &box);
        QTest::keyClick(&box, Qt::Key_Space);
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("RecSignWnd")));
        ExpectTabGoesRound(modal);
        // Sent to the dialog itself and not to the box, after the Tab round has been through the
        // other controls.
        QTest::keyClick(&modal, closing);
    };
    QToolButton& settings = BlockButton(diRecipientSignature, "BSettings");

    GuiTest::AnswerModals({[&](QWidget& modal) { toggle(modal, Qt::Key_Escape); }});
    settings.click();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(signature.Print, printed);

    GuiTest::AnswerModals({[&](QWidget& modal) { toggle(modal, Qt::Key_Return); }});
    settings.click();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // One toggle away from the start: the second opening began from the stored flag and not from
    // the toggle that Escape dropped.
    EXPECT_EQ(signature.Print, !printed);
    // The block on the page follows the stored flag without the layout being loaded again.
    EXPECT_EQ(Frame(diRecipientSignature).FActive, !printed);
}

// Two dialogs are stacked here: the picture is confirmed in the inner one, and the outer one
// decides whether the layout gets it.
TEST_F(DesignerWnd, TheIssuerSignatureTakesAFacsimileOnlyWithItsField)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The name has a space and Polish letters, so the path must also survive the change from
    // QString to the layout's std::string. At 300 dpi 591 pixels are 50.04 mm, hence the width of
    // 50 below.
    const QString facsimile = SavedPicture(folder, QStringLiteral("podpis łódź.png"), {591, 295});
    ASSERT_FALSE(facsimile.isEmpty());
    Designer.ChooseImageFile = [&](QWidget&, const QString&) { return facsimile; };
    TDocumentTemplateItem& signature = *Layout.FindItem(diIssuerSignature);
    // Both flags are set to known values, because the Space presses below flip them instead of
    // setting them.
    signature.Print = true;
    signature.PrintAsImage = false;
    QToolButton& settings = BlockButton(diIssuerSignature, "BSettings");

    // The picture chosen in a dialog closed with Escape is not kept.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& field = GuiTest::Child<QCheckBox>(modal, "CBPrintSignature");
        auto& print = GuiTest::Child<QCheckBox>(modal, "CBPrintFacsimile");
        auto& button = GuiTest::Child<QPushButton>(modal, "BFacsimile");
        EXPECT_EQ(modal.focusWidget(), &field);
        // The first Space clears the field and closes both facsimile controls, the second ticks it
        // and opens them again. They have to be open for what follows, as Tab passes over disabled
        // controls.
        QTest::keyClick(&field, Qt::Key_Space);
        EXPECT_FALSE(print.isEnabled());
        EXPECT_FALSE(button.isEnabled());
        QTest::keyClick(&field, Qt::Key_Space);
        EXPECT_TRUE(button.isEnabled());
        QTest::keyClick(&field, Qt::Key_Tab);
        QTest::keyClick(&print, Qt::Key_Space);
        // Queued just before the button is pressed, so that it answers the picture dialog opening
        // over this one.
        GuiTest::AnswerModals({[&](QWidget& image) {
            ASSERT_TRUE(GuiTest::ActivateWindow(image));
            EXPECT_EQ(image.windowTitle(), QStringLiteral("Faksymile podpisu"));
            EXPECT_FALSE(GuiTest::Child<QCheckBox>(image, "CBPrint").isVisible());
            GuiTest::Child<QToolButton>(image, "SBFile").click();
            EXPECT_EQ(GuiTest::Child<QSpinBox>(image, "EWidth").value(), 50);
            // Confirms the inner dialog, so the picture is accepted there; the Escape on the outer
            // dialog below must still throw it away.
            QTest::keyClick(&image, Qt::Key_Return);
        }});
        QTest::keyClick(&print, Qt::Key_Tab);
        QTest::keyClick(&button, Qt::Key_Space);
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("IssSignWnd")));
        ExpectTabGoesRound(modal);
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    settings.click();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(signature.PrintAsImage);
    // Both the ticked facsimile box and the confirmed picture are gone: neither reaches the layout
    // before the outer dialog is accepted.
    EXPECT_TRUE(signature.Image.Path.empty());

    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // The field was left ticked in the layout, so the facsimile box is enabled at once and a
        // single Space ticks it.
        QTest::keyClick(&GuiTest::Child<QCheckBox>(modal, "CBPrintFacsimile"), Qt::Key_Space);
        GuiTest::AnswerModals({[&](QWidget& image) {
            GuiTest::Child<QToolButton>(image, "SBFile").click();
            GuiTest::Child<QPushButton>(image, "BOK").click();
        }});
        GuiTest::Child<QPushButton>(modal, "BFacsimile").click();
        QTest::keyClick(&modal, Qt::Key_Return);
    }});
    settings.click();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The field's own box was not touched this time, so its flag has to come back unchanged beside
    // the two new values.
    EXPECT_TRUE(signature.Print);
    EXPECT_TRUE(signature.PrintAsImage);
    EXPECT_EQ(signature.Image.Path, facsimile.toStdString());
    EXPECT_EQ(signature.Image.Width, 50);
}

// Three openings in turn: changes dropped with Escape, a text stored with Return, and the default
// put back over flags set the other way.
TEST_F(DesignerWnd, TheFooterIsTypedTrimmedOrPutBackToTheDefault)
{
    TDocumentTemplateItem& footer = *Layout.FindItem(diPageFooter);
    // Known starting values, so that the first opening has something definite to leave untouched.
    footer.Print = true;
    footer.PrintAsImage = false;
    footer.Text = "Stopka";
    QToolButton& settings = BlockButton(diPageFooter, "BSettings");
    const auto typeFooter = [](QWidget& modal, const QString& text) {
        auto& edit = GuiTest::Child<QLineEdit>(modal, "EFooter");
        edit.setFocus();
        edit.selectAll();
        GuiTest::TypeText(&edit, text);
    };

    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& print = GuiTest::Child<QCheckBox>(modal, "CBPrintFooter");
        EXPECT_EQ(modal.focusWidget(), &print);
        EXPECT_EQ(GuiTest::Child<QLineEdit>(modal, "EFooter").text(), QStringLiteral("Stopka"));
        // Clears the print box, which closes both graphics controls.
        QTest::keyClick(&print, Qt::Key_Space);
        EXPECT_FALSE(GuiTest::Child<QCheckBox>(modal, "CBPrintGraphics").isEnabled());
        EXPECT_FALSE(GuiTest::Child<QPushButton>(modal, "BGraphics").isEnabled());
        // Typed after the box was cleared, so Escape has both a flag and a text to drop.
        typeFooter(modal, QStringLiteral("Zmieniona"));
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    settings.click();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(footer.Print);
    EXPECT_EQ(footer.Text, "Stopka");

    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // The outer spaces must go while the two between the words stay.
        typeFooter(modal, QStringLiteral("  Żółta stopka łódzka  "));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("AdFooterWnd")));
        ExpectTabGoesRound(modal);
        QTest::keyClick(&GuiTest::Child<QLineEdit>(modal, "EFooter"), Qt::Key_Return);
    }});
    settings.click();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(footer.Text, "Żółta stopka łódzka");

    // Both flags are turned against what the default gives, so the button has to change each of
    // them for the checks below to pass.
    footer.Print = false;
    footer.PrintAsImage = true;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        GuiTest::Child<QPushButton>(modal, "BDefault").click();
        // The dialog opened with printing off; an enabled button shows that the default ticked the
        // print box and refreshed the controls depending on it, before OK is pressed.
        EXPECT_TRUE(GuiTest::Child<QPushButton>(modal, "BGraphics").isEnabled());
        GuiTest::Child<QPushButton>(modal, "BOK").click();
    }});
    settings.click();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(footer.Text, Companysettings::DefaultAdFooter());
    EXPECT_TRUE(footer.Print);
    EXPECT_FALSE(footer.PrintAsImage);
    EXPECT_TRUE(Frame(diPageFooter).FActive);
}

// Runs the designer as the dialog its callers see, while the other tests use it as a plain shown
// window.
TEST_F(DesignerWnd, SaveGivesOkAndEscapeCancel)
{
    // The fixture has already shown the window. Edit brings it up again as a modal one, and Qt
    // applies a change of modality only to a window that is hidden and shown anew.
    Designer.hide();
    bool example = false;
    // Compares addresses, so the flag is set only if the callback receives this very designer.
    Designer.OnDesignerExample = [&](TDesignerWnd& sender) { example = &sender == &Designer; };
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // The example must leave the designer open, since Save is pressed next in the same
        // handler.
        GuiTest::Child<QPushButton>(modal, "BExample").click();
        GuiTest::Child<QPushButton>(modal, "BSave").click();
    }});
    EXPECT_TRUE(Designer.Edit(nullptr));
    EXPECT_TRUE(example);
    // A second run of the same designer: the result comes from how this run is closed and not from
    // the Save before it.
    GuiTest::AnswerModals({[&](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); }});
    EXPECT_FALSE(Designer.Edit(nullptr));
}

} // namespace
} // namespace DesignerWndTest

// The preview and range windows driven with keys and clicks over a document paginated by the
// renderer, as the printing gate hands it over.

#include "client/render/engine/output/DocRenderer.h"
#include "client/render/preview/PrintPreviewWnd.h"
#include "client/render/preview/PrintRangeWnd.h"

#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Docoutput;

namespace {

QByteArray Pages(int count)
{
    QString text =
        QStringLiteral("<document><head><title>Zamówienie ŻÓŁW/3</title></head>"
                       "<page autodimensions=\"off\" width=\"210mm\" height=\"297mm\" padding-left=\"20mm\" "
                       "padding-top=\"20mm\" padding-right=\"20mm\" padding-bottom=\"20mm\" "
                       "fontface=\"Liberation Sans\" fontsize=\"12\"/><body>");
    for (int page = 1; page <= count; ++page) {
        text += QStringLiteral("<p fontsize=\"28pt\" fontbold=\"on\">Strona %1</p><p>Zażółć gęślą jaźń. "
                               "Pchnąć w tę łódź jeża lub ośm skrzyń fig.</p>")
                    .arg(page);
        if (page < count)
            text += QStringLiteral("<pagebreak/>");
    }
    return (text + QStringLiteral("</body></document>")).toUtf8();
}

// A document paginated for A4 at 96 dpi, as the gate prepares it for a fast preview.
class TPaginated
{
public:
    explicit TPaginated(int pages) : Markup(Pages(pages)), Object(Renderengine::DocRend_CreateObject())
    {
        Record.lpXMLBuffer = Markup.constData();
        Record.nXMLBufferSize = std::uint32_t(Markup.size());
        Record.uResolution = 96;
        Record.uPhysicalWidth = 793;
        Record.uPhysicalHeight = 1122;
        EXPECT_TRUE(Renderengine::DocRend_LoadXML(Object, Record));
        EXPECT_TRUE(Renderengine::DocRend_BuildTree(Object, Record));
        EXPECT_TRUE(Renderengine::DocRend_Paginate(Object, Record));
    }
    ~TPaginated() { Renderengine::DocRend_FreeObject(Object); }
    TPaginated(const TPaginated&) = delete;
    TPaginated& operator=(const TPaginated&) = delete;

    void Into(TPrintPreviewWnd& window)
    {
        window.SetRenderParams(&Record);
        window.SetRendObj(Object);
        window.SetPrecisePreview(false);
        window.SetPage(793, 1122);
        window.SetTitle(QStringLiteral("Zamówienie ŻÓŁW/3"));
    }

    QByteArray Markup;
    int Object;
    Renderengine::DOCRENDER Record;
};

template <typename T> T* Child(QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Runs steps on the window once its modal loop runs, then closes it with Esc.
int ExecWith(TPrintPreviewWnd& window, std::function<void()> steps)
{
    QTimer::singleShot(0, [&window, steps] {
        steps();
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    return window.exec();
}

QString ScaleText(TPrintPreviewWnd& window)
{
    return Child<QComboBox>(window, "CBScale")->currentText();
}

void TypeScale(TPrintPreviewWnd& window, const QString& text)
{
    QLineEdit* edit = Child<QComboBox>(window, "CBScale")->lineEdit();
    edit->selectAll();
    GuiTest::TypeText(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST(PrintPreviewWnd, NavigatesZoomsAndShowsThePage)
{
    TPaginated document(3);
    TPrintPreviewWnd window;
    document.Into(window);
    const int result = ExecWith(window, [&] {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Podgląd wydruku [Zamówienie ŻÓŁW/3]"));
        EXPECT_EQ(Child<QLabel>(window, "LPageNumber")->text(), QStringLiteral("Strona 1 z 3"));
        EXPECT_EQ(ScaleText(window), QStringLiteral("100%"));
        EXPECT_EQ(window.PageImage().size(), QSize(793, 1122));
        EXPECT_FALSE(Child<QToolButton>(window, "BFirst")->isEnabled());
        EXPECT_FALSE(Child<QPushButton>(window, "BRange")->isEnabled()) << "the range is off by default";
        window.resize(1000, 700);
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("PrintPreviewWnd")));

        Child<QToolButton>(window, "BNext")->click();
        EXPECT_EQ(Child<QLabel>(window, "LPageNumber")->text(), QStringLiteral("Strona 2 z 3"));
        Child<QToolButton>(window, "BLast")->click();
        EXPECT_FALSE(Child<QToolButton>(window, "BNext")->isEnabled());
        EXPECT_TRUE(Child<QToolButton>(window, "BPrevious")->isEnabled());

        TypeScale(window, QStringLiteral("1x5"));
        EXPECT_EQ(ScaleText(window), QStringLiteral("25%"));
        EXPECT_EQ(window.PageImage().size(), QSize(198, 280));
        EXPECT_FALSE(Child<QToolButton>(window, "SBZoomOut")->isEnabled());
        TypeScale(window, QStringLiteral("490%"));
        Child<QToolButton>(window, "SBZoomIn")->click();
        EXPECT_EQ(ScaleText(window), QStringLiteral("500%"));
        EXPECT_FALSE(Child<QToolButton>(window, "SBZoomIn")->isEnabled());
        TypeScale(window, QStringLiteral("bez cyfr"));
        EXPECT_EQ(window.Rules().Scale(), 5.0) << "a text without digits changes nothing";
        Child<QComboBox>(window, "CBScale")->activated(6);
        EXPECT_EQ(window.Rules().Scale(), 2.0);
        Child<QToolButton>(window, "SBFit")->click();
        EXPECT_LE(window.PageImage().height(),
                  window.findChild<QWidget*>(QStringLiteral("ScrollBox"))->height());
    });
    EXPECT_EQ(result, TPrintPreviewWnd::ResultClose);
}

TEST(PrintPreviewWnd, OpensMaximizedAndPageKeysScrollThenTurnThePage)
{
    TPaginated document(2);
    TPrintPreviewWnd window;
    document.Into(window);
    ExecWith(window, [&] {
        EXPECT_TRUE(window.isMaximized());
        window.setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
        // Where nothing maximizes it, it still opens over its screen's free area, not at a third of a page.
        EXPECT_EQ(window.size(), window.screen()->availableGeometry().size().expandedTo(window.minimumSize()));
        window.resize(900, 500); // shorter than the page: it scrolls
        QApplication::processEvents();
        QScrollBar& bar = *window.findChild<QScrollArea*>(QStringLiteral("ScrollBox"))->verticalScrollBar();
        ASSERT_GT(bar.maximum(), 0);
        QWidget& focus = *QApplication::focusWidget();
        const QString scale = ScaleText(window);

        QTest::keyClick(&focus, Qt::Key_PageDown);
        EXPECT_EQ(bar.value(), std::min(bar.pageStep(), bar.maximum()));
        EXPECT_EQ(ScaleText(window), scale) << "the keys are not the scale box's";
        while (bar.value() < bar.maximum()) {
            QTest::keyClick(&focus, Qt::Key_PageDown);
        }
        EXPECT_EQ(Child<QLabel>(window, "LPageNumber")->text(), QStringLiteral("Strona 1 z 2"));
        QTest::keyClick(&focus, Qt::Key_PageDown);
        EXPECT_EQ(Child<QLabel>(window, "LPageNumber")->text(), QStringLiteral("Strona 2 z 2"));
        EXPECT_EQ(bar.value(), 0) << "the next page is shown from its top";
        QTest::keyClick(&focus, Qt::Key_PageDown);
        QTest::keyClick(&focus, Qt::Key_PageUp);
        QTest::keyClick(&focus, Qt::Key_PageUp);
        EXPECT_EQ(Child<QLabel>(window, "LPageNumber")->text(), QStringLiteral("Strona 1 z 2"));
        EXPECT_EQ(bar.value(), bar.maximum()) << "the previous page is shown from its bottom";
    });
}

TEST(PrintPreviewWnd, OnePageDisablesNavigationAndEveryShowingStartsAfresh)
{
    TPaginated document(1);
    TPrintPreviewWnd window;
    document.Into(window);
    ExecWith(window, [&] { TypeScale(window, QStringLiteral("300")); });
    ExecWith(window, [&] {
        EXPECT_EQ(ScaleText(window), QStringLiteral("100%"));
        for (const char* name : {"BFirst", "BPrevious", "BNext", "BLast"}) {
            EXPECT_FALSE(Child<QToolButton>(window, name)->isEnabled()) << name;
        }
    });
}

TEST(PrintPreviewWnd, RangeTakesThePagesChosen)
{
    TPaginated document(4);
    TPrintPreviewWnd window;
    document.Into(window);
    window.SetAllowPrintRange(true);
    ExecWith(window, [&] {
        QTimer::singleShot(0, [] {
            TPrintRangeWnd& range = PrintRangeWnd();
            EXPECT_EQ(range.MaxPage(), 4);
            Child<QRadioButton>(range, "RBPageNums")->click();
            range.SetPageFrom(2);
            range.SetPageTo(3);
            Child<QPushButton>(range, "BOK")->click();
        });
        Child<QPushButton>(window, "BRange")->click();
        EXPECT_EQ(window.PageFrom(), 2);
        EXPECT_EQ(window.PageTo(), 3);
    });
}

TEST(PdfPreviewWnd, KeepsItsOwnPageSizeAndSaves)
{
    TPdfPreviewWnd window;
    window.SetPageSizeMm(210, 297);
    EXPECT_EQ(window.PageWidth(), 793);
    EXPECT_EQ(window.PageHeight(), 1122);
    window.SetPage(100, 100);
    EXPECT_EQ(window.PageWidth(), 793);
    EXPECT_EQ(window.PageHeight(), 1122);
    EXPECT_EQ(Child<QPushButton>(window, "BPrint")->text(), QStringLiteral("Zapisz"));
}

TEST(PrintRangeWnd, EnablesTheRangeOnlyForPageNumbersAndRefusesAnInvertedOne)
{
    TPrintRangeWnd range;
    range.SetMinPage(1);
    range.SetMaxPage(5);
    EXPECT_EQ(range.PrintRange(), TPrintRange::AllPages);
    EXPECT_FALSE(Child<QSpinBox>(range, "UDFrom")->isEnabled());
    range.SetPrintRange(TPrintRange::PageNums);
    EXPECT_TRUE(Child<QSpinBox>(range, "UDTo")->isEnabled());
    range.SetPageFrom(4);
    range.SetPageTo(2);

    QString message;
    int result = -1;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(GuiTest::SaveScreenshots(range, QStringLiteral("PrintRangeWnd")));
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        Child<QPushButton>(range, "BOK")->click();
        EXPECT_TRUE(range.isVisible()) << "the dialog stays open";
        range.SetPageTo(5);
        QTest::keyClick(&range, Qt::Key_Return);
    });
    result = range.exec();
    EXPECT_EQ(message, QStringLiteral("Strona od nie może być większa niż strona do."));
    EXPECT_EQ(result, TPrintRangeWnd::ResultOk);
    EXPECT_EQ(range.PageFrom(), 4);
    EXPECT_EQ(range.PageTo(), 5);

    QTimer::singleShot(0, [&] { QTest::keyClick(&range, Qt::Key_Escape); });
    EXPECT_EQ(range.exec(), TPrintRangeWnd::ResultCancel);
}

// The cut texts helper over one widget of each kind it checks, given the room its text needs and
// less: each is reported cut only when it is short of room, and a hidden one never. The amounts
// helper over cells of amounts and other texts, aligned left and right.
#include "testsupport/client/CutTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A row of the table of widgets. The functions below only keep their arguments and return Make, so
// the widget is created when a test calls it, in that test's own window.
struct TCase
{
    const char* Name;
    // Makes the widget in window, width pixels wide.
    std::function<void(QWidget& window, int width)> Make;
    int Width;
    bool Cut;
};

// The height is the one the widget asks for, so width is the only room a case can take away. There
// is no layout in the window to change this geometry afterwards.
void Place(QWidget& widget, int width)
{
    widget.setGeometry(10, 10, width, widget.sizeHint().height());
}

// The lambda keeps the pointer, not a copy of the text, so the argument must outlive the table, as
// a string literal does. The same holds for the other functions taking text. The window owns the
// widget through its parent pointer.
auto Label(const char* text)
{
    return [text](QWidget& window, int width) { Place(*new QLabel(QString::fromUtf8(text), &window), width); };
}

auto Button(const char* text)
{
    return [text](QWidget& window, int width) { Place(*new QPushButton(QString::fromUtf8(text), &window), width); };
}

auto Field(const char* text, const char* placeholder = "")
{
    return [text, placeholder](QWidget& window, int width) {
        auto* edit = new QLineEdit(QString::fromUtf8(text), &window);
        edit->setPlaceholderText(QString::fromUtf8(placeholder));
        Place(*edit, width);
    };
}

// An empty field that accepts only a few letters: the table expects 40 pixels to be enough for two
// of them.
auto ShortField(int maxLength)
{
    return [maxLength](QWidget& window, int width) {
        auto* edit = new QLineEdit(&window);
        edit->setMaxLength(maxLength);
        Place(*edit, width);
    };
}

auto HiddenField(const char* text)
{
    return [text](QWidget& window, int width) {
        auto* edit = new QLineEdit(QString::fromUtf8(text), &window);
        Place(*edit, width);
        // Hidden explicitly, the field stays hidden when the test shows the window; a child merely
        // not yet shown would appear with it.
        edit->hide();
    };
}

auto Days(int value)
{
    return [value](QWidget& window, int width) {
        auto* days = new QSpinBox(&window);
        // The range comes before the value: a spin box starts with a maximum of 99, so 365 set
        // first would be cut down to 99.
        days->setRange(0, 365);
        days->setValue(value);
        Place(*days, width);
    };
}

auto Combo(const char* text)
{
    return [text](QWidget& window, int width) {
        auto* combo = new QComboBox(&window);
        // The first item added becomes the current one, so the combo shows this text without being
        // told to.
        combo->addItem(QString::fromUtf8(text));
        Place(*combo, width);
    };
}

auto Cell(const char* text, bool wraps = false)
{
    return [text, wraps](QWidget& window, int width) {
        // The model is given to the window because a view does not own its model. The second
        // column and the headers have short texts, so that the first cell is meant to be the only
        // one short of room.
        auto* model = new QStandardItemModel(1, 2, &window);
        model->setHorizontalHeaderLabels({QStringLiteral("Nr"), QStringLiteral("Kwota")});
        model->setItem(0, 0, new QStandardItem(QString::fromUtf8(text)));
        model->setItem(0, 1, new QStandardItem(QStringLiteral("1")));
        auto* table = new QTableView(&window);
        // Set for both cases, since a table view wraps words by default.
        table->setWordWrap(wraps);
        table->setModel(model);
        table->setGeometry(10, 10, 400, 150);
        table->horizontalHeader()->resizeSection(0, width);
        table->horizontalHeader()->resizeSection(1, 120);
        // This has to follow the column widths: the height of a wrapped row depends on how many
        // lines its text takes at that width.
        table->resizeRowsToContents();
    };
}

class CutTextsOfOneWidget : public testing::TestWithParam<TCase>
{
};

TEST_P(CutTextsOfOneWidget, ReportsTheWidgetOnlyWhenItsTextLacksRoom)
{
    const TCase& c = GetParam();
    QWidget window;
    window.resize(500, 200);
    c.Make(window, c.Width);
    window.show();
    // The helper looks at widgets as they are shown, so the window has to be on screen before it
    // is asked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<QString> cuts = GuiTest::CutTexts(window);
    QStringList lines;
    for (const QString& cut : cuts) {
        lines << cut;
    }
    // The count is exact, so one widget reported twice fails as well. The reported texts are
    // printed on failure.
    EXPECT_EQ(cuts.size(), c.Cut ? 1u : 0u) << lines.join(QLatin1Char('\n')).toStdString();
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// Most texts come in pairs, with room and without. The last two cases wrap: several words at 130
// pixels can go on to further lines, while a single long word at 40 pixels has no space to break
// at and is still cut.
INSTANTIATE_TEST_SUITE_P(
    Widgets, CutTextsOfOneWidget,
    testing::Values(TCase{"LabelWhole", Label("Termin płatności:"), 300, false},
                    TCase{"LabelCut", Label("Termin płatności:"), 40, true},
                    TCase{"ButtonWhole", Button("Zapisz i zamknij"), 300, false},
                    TCase{"ButtonCut", Button("Zapisz i zamknij"), 40, true},
                    TCase{"FieldWhole", Field("Hurtownia Żółw Sp. z o.o."), 400, false},
                    TCase{"FieldShowsItsEnd", Field("Hurtownia Żółw Sp. z o.o."), 90, true},
                    TCase{"EmptyFieldWithRoom", Field(""), 120, false},
                    TCase{"EmptyFieldTooNarrowToType", Field(""), 20, true},
                    TCase{"PlaceholderCut", Field("", "Szukaj po nazwie lub NIP"), 90, true},
                    TCase{"ShortFieldWithRoomForItsLetters", ShortField(2), 40, false},
                    TCase{"HiddenFieldIgnored", HiddenField("Hurtownia Żółw Sp. z o.o."), 30, false},
                    TCase{"SpinBoxOfTwoDigits", Days(14), 60, false},
                    TCase{"SpinBoxCut", Days(365), 30, true},
                    TCase{"ComboWhole", Combo("Przelew bankowy"), 250, false},
                    TCase{"ComboCut", Combo("Przelew bankowy"), 60, true},
                    TCase{"CellWhole", Cell("FV/1/12/2026"), 200, false},
                    TCase{"CellCut", Cell("FV/1/12/2026"), 40, true},
                    TCase{"WrappedCellInRowsOfItsHeight", Cell("Dostawa towarów w procedurze marży", true), 130, false},
                    TCase{"WrappedCellWordCut", Cell("Wewnątrzwspólnotowa", true), 40, true}),
    [](const testing::TestParamInfo<TCase>& test) { return std::string(test.param.Name); });

// A row of the table of amounts: Reported tells whether the cell's text, aligned this way, should
// be listed.
struct TAlignedCase
{
    const char* Name;
    const char* Text;
    Qt::Alignment Alignment;
    bool Reported;
};

class AmountsOfOneCell : public testing::TestWithParam<TAlignedCase>
{
};

TEST_P(AmountsOfOneCell, ReportsAnAmountNotAlignedRight)
{
    const TAlignedCase& c = GetParam();
    QWidget window;
    window.resize(500, 200);
    QStandardItemModel model(1, 1);
    auto* item = new QStandardItem(QString::fromUtf8(c.Text));
    // The alignment is stored in the item, and the view takes it from there when it draws the
    // cell.
    item->setTextAlignment(c.Alignment);
    model.setItem(0, 0, item);
    auto* table = new QTableView(&window);
    table->setModel(&model);
    table->setGeometry(10, 10, 400, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(GuiTest::AmountsNotAlignedRight(window).size(), c.Reported ? 1u : 0u);
}

// Left alignment alone is not enough to be reported: the text must read as an amount as a whole. A
// minus sign, a currency or a no-break space between the groups still leaves it one, while a
// document number, a date and a name with digits in it are expected to pass. The escape takes
// exactly four hex digits, so the 456 after it stays text.
INSTANTIATE_TEST_SUITE_P(
    Cells, AmountsOfOneCell,
    testing::Values(TAlignedCase{"AmountLeft", "1 280,00", Qt::AlignLeft | Qt::AlignVCenter, true},
                    TAlignedCase{"AmountRight", "1 280,00", Qt::AlignRight | Qt::AlignVCenter, false},
                    TAlignedCase{"NegativeWithCurrencyLeft", "-86,40 zł", Qt::AlignLeft, true},
                    TAlignedCase{"GroupedByNoBreakSpaceLeft", "123\u00A0456,78", Qt::AlignLeft, true},
                    TAlignedCase{"NumberOfADocumentLeft", "FV/1/12/2026", Qt::AlignLeft, false},
                    TAlignedCase{"DateLeft", "02.12.2026", Qt::AlignLeft, false},
                    TAlignedCase{"NameWithDigitsLeft", "Śruba M8, 100 szt.", Qt::AlignLeft, false}),
    [](const testing::TestParamInfo<TAlignedCase>& test) { return std::string(test.param.Name); });

} // namespace

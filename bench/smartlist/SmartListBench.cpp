// One working pass over an item list of 500 rows x 10 cells: build it, show it, scroll it from the
// first page to the last with a paint of every page, then type "12,5" into one cell; for the smart
// list in grid mode, in controls mode (an editor per editable cell of the rows in view), and for a
// QTableWidget holding the same texts, in the same run. Target: grid mode within 2x the table.
#include "bench/support/BenchSize.h"
#include "client/listcontrols/smartlist/SmartListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Listcontrols;

const int Rows = BenchSize::Pick(500, 50);
constexpr int Columns = 10;
const QSize WindowSize(1000, 600);

// Texts, names and numbers as a document's item list holds them.
const std::vector<std::vector<QString>>& Texts()
{
    static const std::vector<std::vector<QString>> texts = [] {
        std::vector<std::vector<QString>> rows(Rows);
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; c < Columns; ++c) {
                if (c % 3 == 0)
                    rows[r].push_back(QStringLiteral("Towar %1 żółty, kolumna %2").arg(r).arg(c));
                else
                    rows[r].push_back(QLocale().toString((r * 7 + c) * 1.25, 'g', 15));
            }
        }
        return rows;
    }();
    return texts;
}

void TypeInto(QWidget* widget, const QString& text)
{
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(widget, &release);
    }
}

// Every page from the top to the bottom, each painted once.
void ScrollEndToEnd(QAbstractScrollArea& area, QImage& canvas)
{
    QScrollBar* bar = area.verticalScrollBar();
    for (int value = 0;; value += bar->pageStep()) {
        bar->setValue(std::min(value, bar->maximum()));
        area.render(&canvas);
        if (value >= bar->maximum())
            break;
    }
}

void SmartListPass(TNavigationMode mode, benchmark::State& state)
{
    QImage canvas(WindowSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        TSmartListView view;
        view.SetNavigationMode(mode);
        view.resize(WindowSize);
        for (int c = 0; c < Columns; ++c) {
            TSmartListColumn& column = view.Columns().Add();
            column.SetDataType(c % 3 == 0 ? dtStr : dtFloat);
            column.Digits = -1;
            column.SetCaption(QStringLiteral("Kolumna %1").arg(c));
            column.SetWidth(c % 3 == 0 ? 160 : 80);
        }
        view.BeginUpdate();
        for (int r = 0; r < Rows; ++r) {
            TSmartListItem& item = view.Items().Add();
            for (int c = 0; c < Columns; ++c) {
                const QString& text = Texts()[r][c];
                item.SetValues(c, c % 3 == 0 ? QVariant(text) : QVariant(QLocale().toDouble(text)));
            }
        }
        view.EndUpdate();
        view.show();
        ScrollEndToEnd(view, canvas);
        TSmartListItem& last = view.Items().GetItems(Rows - 1);
        if (mode == nmGrid) {
            // The first letter starts the edit, the rest go to its editor.
            view.Items().Select(last, 1);
            TypeInto(&view, QStringLiteral("1"));
            TypeInto(view.EditorOf({Rows - 1, 1}), QStringLiteral("2,5"));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(view.EditorOf({Rows - 1, 1}), &enter);
        } else {
            auto* editor = qobject_cast<QLineEdit*>(view.EditorOf({Rows - 1, 1}));
            editor->clear();
            TypeInto(editor, QStringLiteral("12,5"));
        }
        view.render(&canvas);
        if (last.GetValues(1).toDouble() != 12.5)
            state.SkipWithError("the typed value was not stored");
    }
    state.counters["rows"] = Rows;
}

void BM_SmartListGridMode(benchmark::State& state)
{
    SmartListPass(nmGrid, state);
}

void BM_SmartListControlsMode(benchmark::State& state)
{
    SmartListPass(nmControls, state);
}

void BM_TableWidget(benchmark::State& state)
{
    QImage canvas(WindowSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QTableWidget table(Rows, Columns);
        table.resize(WindowSize);
        for (int c = 0; c < Columns; ++c) {
            table.setHorizontalHeaderItem(c, new QTableWidgetItem(QStringLiteral("Kolumna %1").arg(c)));
            table.setColumnWidth(c, c % 3 == 0 ? 160 : 80);
        }
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; c < Columns; ++c)
                table.setItem(r, c, new QTableWidgetItem(Texts()[r][c]));
        }
        table.show();
        ScrollEndToEnd(table, canvas);
        table.setCurrentCell(Rows - 1, 1);
        TypeInto(&table, QStringLiteral("1"));
        auto* editor = table.findChild<QLineEdit*>();
        TypeInto(editor, QStringLiteral("2,5"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        // The table's delegate commits the edit through a queued call.
        QApplication::processEvents();
        table.render(&canvas);
        if (table.item(Rows - 1, 1)->text() != QStringLiteral("12,5"))
            state.SkipWithError("the typed text was not stored");
    }
    state.counters["rows"] = Rows;
}

BENCHMARK(BM_TableWidget)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmartListGridMode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmartListControlsMode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

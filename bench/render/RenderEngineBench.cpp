// A 50-page table printout through the markup renderer, to PDF and to 96-dpi page images, beside
// QTextDocument printing the same table as HTML to QPdfWriter. Counters give pages per second. The
// layout alone of tables of 1, 50 and 500 pages shows how it grows (ms_per_page should stay flat).

#include "client/render/engine/output/RenderDocument.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRowsPerPage = 46;  // at 10 pt on A4
constexpr int kRows = 50 * kRowsPerPage;

void ensureApp()
{
    static int argc = 1;
    static char name[] = "kv_render_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);  // lives until the process ends
    }
}

QString rowText(int i)
{
    return QStringLiteral("Kontrahent numer %1 sp. z o.o.").arg(i);
}

QByteArray tableMarkup(int rows = kRows)
{
    QStringList lines;
    lines << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") << QStringLiteral("<document>")
          << QStringLiteral("<head><title>Lista</title></head>")
          << QStringLiteral("<page autodimensions=\"off\" adjustpadding=\"on\" fontface=\"Arial\" fontsize=\"10pt\" width=\"210mm\" "
                            "height=\"297mm\" padding-left=\"15mm\" padding-top=\"20mm\" padding-right=\"15mm\" padding-bottom=\"20mm\"/>")
          << QStringLiteral("<body>")
          << QStringLiteral("<textfield position=\"absolute\" filltype=\"pagenum\" left=\"15mm\" top=\"10mm\" textalign=\"right\"/>")
          << QStringLiteral("<table transparent=\"on\" cellpadding=\"2pt\" border-right=\"0.10mm\" border-top=\"0.10mm\" "
                            "cellborder-bottom=\"0.10mm\" cellborder-left=\"0.10mm\"><columns>")
          << QStringLiteral("<col width=\"10%\" textalign=\"right\" /><col width=\"50%\" textalign=\"left\" />"
                            "<col width=\"20%\" textalign=\"center\" /><col width=\"20%\" textalign=\"right\" /></columns>");
    for (int i = 1; i <= rows; ++i) {
        lines << QStringLiteral("<trow><tcell >%1</tcell><tcell >%2</tcell><tcell >%3</tcell><tcell >%4,00</tcell></trow>")
                     .arg(i)
                     .arg(rowText(i))
                     .arg(1000000000LL + i * 7919LL)
                     .arg(i * 13);
    }
    lines << QStringLiteral("</table></body></document>");
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

QString tableHtml()
{
    QString html = QStringLiteral(
        "<html><body style=\"font-family:Arial; font-size:10pt\"><table width=\"100%\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"2\">");
    for (int i = 1; i <= kRows; ++i) {
        html += QStringLiteral("<tr><td width=\"10%\" align=\"right\">%1</td><td width=\"50%\">%2</td>"
                               "<td width=\"20%\" align=\"center\">%3</td><td width=\"20%\" align=\"right\">%4,00</td></tr>")
                    .arg(i)
                    .arg(rowText(i))
                    .arg(1000000000LL + i * 7919LL)
                    .arg(i * 13);
    }
    return html + QStringLiteral("</table></body></html>");
}

void setPagesPerSecond(benchmark::State& state, int pages)
{
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// Loads (parses, lays out, paginates) the table each iteration, then gives the document to `output`.
template <typename Output>
void runEngine(benchmark::State& state, Output output)
{
    ensureApp();
    const QByteArray markup = tableMarkup();
    int pages = 0;
    for (auto _ : state) {
        Renderengine::RenderDocument document;
        document.load(markup);
        pages = document.pageCount();
        output(document);
    }
    setPagesPerSecond(state, pages);
}

void BM_RenderEngine_Pdf(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.pdf"));
    runEngine(state, [&](const Renderengine::RenderDocument& document) { document.writePdf(path); });
}
BENCHMARK(BM_RenderEngine_Pdf)->Unit(benchmark::kMillisecond);

// Parse, lay out and paginate only: the part preview, print and PDF share.
void BM_RenderEngine_Layout(benchmark::State& state)
{
    runEngine(state, [](const Renderengine::RenderDocument&) {});
}
BENCHMARK(BM_RenderEngine_Layout)->Unit(benchmark::kMillisecond);

// The layout of a table of range(0) pages.
void BM_RenderEngine_LayoutPages(benchmark::State& state)
{
    ensureApp();
    const QByteArray markup = tableMarkup(int(state.range(0)) * kRowsPerPage);
    int pages = 0;
    for (auto _ : state) {
        Renderengine::RenderDocument document;
        document.load(markup);
        pages = document.pageCount();
    }
    setPagesPerSecond(state, pages);
    state.counters["ms_per_page"] =
        benchmark::Counter(double(pages) * double(state.iterations()) / 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenderEngine_LayoutPages)->Arg(1)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_RenderEngine_Images96(benchmark::State& state)
{
    runEngine(state, [](const Renderengine::RenderDocument& document) {
        for (int page = 0; page < document.pageCount(); ++page) {
            benchmark::DoNotOptimize(document.pageImage(page, 96));
        }
    });
}
BENCHMARK(BM_RenderEngine_Images96)->Unit(benchmark::kMillisecond);

void BM_QTextDocument_Pdf(benchmark::State& state)
{
    ensureApp();
    const QString html = tableHtml();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("qt.pdf"));
    int pages = 0;
    for (auto _ : state) {
        QTextDocument document;
        document.setHtml(html);
        QPdfWriter writer(path);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 20, 15, 20),
                                         QPageLayout::Millimeter));
        writer.setResolution(1200);
        // Paginated for the writer's sheet, as print() does, so that pageCount() tells the pages.
        document.documentLayout()->setPaintDevice(&writer);
        document.setPageSize(writer.pageLayout().paintRectPixels(writer.resolution()).size());
        document.print(&writer);
        pages = document.pageCount();
    }
    setPagesPerSecond(state, pages);
}
BENCHMARK(BM_QTextDocument_Pdf)->Unit(benchmark::kMillisecond);

}  // namespace

// A two-page invoice of 40 items through the printing gate, to a vector PDF and to 96-dpi page
// pictures as the preview draws them, beside QTextDocument printing the same rows and texts as an
// HTML table to QPdfWriter. Counters give pages per second.

#include "client/render/engine/output/DocRenderer.h"
#include "client/render/printing/Printing.h"

#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

constexpr int kItems = 40;

void ensureApp()
{
    static int argc = 1;
    static char name[] = "kv_render_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv); // lives until the process ends
    }
}

struct TItem
{
    QString Name;
    int Quantity;
    int PriceGrosze;
    int Rate;
};

TItem item(int i)
{
    static const int rates[] = {23, 8, 5};
    return {QStringLiteral("Towar numer %1: zażółć gęślą jaźń, opakowanie zbiorcze").arg(i), 1 + i % 7,
            1999 + 137 * i, rates[i % 3]};
}

QString money(long long grosze)
{
    return QStringLiteral("%1,%2").arg(grosze / 100).arg(grosze % 100, 2, 10, QChar(u'0'));
}

QString header()
{
    return QStringLiteral("Faktura VAT 7/12/2026");
}

QString parties()
{
    return QStringLiteral(
        "Sprzedawca: Hurtownia Źdźbło sp. z o.o., ul. Łąkowa 5, 80-001 Gdańsk, NIP 5250001009 | "
        "Nabywca: ĄĘŁŚŻ Handel s.c., ul. Krótka 1/3, 30-001 Kraków, NIP 6760000000");
}

QByteArray invoiceMarkup()
{
    QStringList lines;
    lines << QStringLiteral("<document><head><title>%1</title></head>").arg(header())
          << QStringLiteral(
                 "<page autodimensions=\"off\" adjustpadding=\"off\" width=\"210mm\" height=\"297mm\" "
                 "padding-left=\"15mm\" padding-top=\"15mm\" padding-right=\"15mm\" padding-bottom=\"15mm\" "
                 "fontface=\"Liberation Sans\" fontsize=\"10\"/><body>")
          << QStringLiteral("<p fontsize=\"16pt\" fontbold=\"on\" textalign=\"right\">%1</p>").arg(header())
          << QStringLiteral("<p margin-bottom=\"1ln\">%1</p>").arg(parties())
          << QStringLiteral(
                 "<table transparent=\"on\" fontsize=\"9pt\" border-top=\"0.1mm\" border-right=\"0.1mm\" "
                 "cellborder-left=\"0.1mm\" cellborder-bottom=\"0.1mm\" cellpadding=\"0.15ln\">"
                 "<columns><col width=\"5%\" textalign=\"center\" /><col width=\"45%\" />"
                 "<col width=\"10%\" textalign=\"right\" /><col width=\"15%\" textalign=\"right\" />"
                 "<col width=\"10%\" textalign=\"center\" /><col width=\"15%\" textalign=\"right\" "
                 "/></columns>")
          << QStringLiteral("<trow fontbold=\"on\"><tcell>Lp.</tcell><tcell>Nazwa</tcell><tcell>Ilość</tcell>"
                            "<tcell>Cena netto</tcell><tcell>VAT</tcell><tcell>Wartość netto</tcell></trow>");
    for (int i = 1; i <= kItems; ++i) {
        const TItem row = item(i);
        lines << QStringLiteral("<trow><tcell>%1</tcell><tcell>%2</tcell><tcell>%3</tcell><tcell>%4</tcell>"
                                "<tcell>%5%</tcell><tcell>%6</tcell></trow>")
                     .arg(i)
                     .arg(row.Name)
                     .arg(row.Quantity)
                     .arg(money(row.PriceGrosze))
                     .arg(row.Rate)
                     .arg(money((long long)row.PriceGrosze * row.Quantity));
    }
    lines << QStringLiteral("</table></body></document>");
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}

QString invoiceHtml()
{
    QString html =
        QStringLiteral("<html><body style=\"font-family:'Liberation Sans'; font-size:10pt\">"
                       "<p align=\"right\" style=\"font-size:16pt; font-weight:bold\">%1</p><p>%2</p>"
                       "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                       "style=\"font-size:9pt\"><tr><th>Lp.</th><th>Nazwa</th><th>Ilość</th>"
                       "<th>Cena netto</th><th>VAT</th><th>Wartość netto</th></tr>")
            .arg(header(), parties());
    for (int i = 1; i <= kItems; ++i) {
        const TItem row = item(i);
        html +=
            QStringLiteral(
                "<tr><td width=\"5%\" align=\"center\">%1</td><td width=\"45%\">%2</td>"
                "<td width=\"10%\" align=\"right\">%3</td><td width=\"15%\" align=\"right\">%4</td>"
                "<td width=\"10%\" align=\"center\">%5%</td><td width=\"15%\" align=\"right\">%6</td></tr>")
                .arg(i)
                .arg(row.Name)
                .arg(row.Quantity)
                .arg(money(row.PriceGrosze))
                .arg(row.Rate)
                .arg(money((long long)row.PriceGrosze * row.Quantity));
    }
    return html + QStringLiteral("</table></body></html>");
}

void setPagesPerSecond(benchmark::State& state, int pages)
{
    state.counters["pages"] = pages;
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PrintingGate_InvoiceVectorPdf(benchmark::State& state)
{
    ensureApp();
    const QByteArray markup = invoiceMarkup();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("faktura.pdf"));
    Docoutput::TPDFParams params;
    Docoutput::InitPDFParams(params);
    for (auto _ : state) {
        if (!Docoutput::SaveDocumentToPDF(markup, path, params, false).Done()) {
            state.SkipWithError("the PDF was not written");
            return;
        }
    }
    const int object = Renderengine::DocRend_CreateObject();
    Renderengine::DOCRENDER record;
    record.lpXMLBuffer = markup.constData();
    record.nXMLBufferSize = std::uint32_t(markup.size());
    Renderengine::DocRend_LoadXML(object, record);
    Renderengine::DocRend_BuildTree(object, record);
    setPagesPerSecond(state, int(Renderengine::DocRend_GetPageCount(object)));
    Renderengine::DocRend_FreeObject(object);
}
BENCHMARK(BM_PrintingGate_InvoiceVectorPdf)->Unit(benchmark::kMillisecond);

// Laid out for A4 at 96 dpi and drawn page by page, as the fast preview does.
void BM_PrintingGate_InvoiceImages96(benchmark::State& state)
{
    ensureApp();
    const QByteArray markup = invoiceMarkup();
    int pages = 0;
    for (auto _ : state) {
        const int object = Renderengine::DocRend_CreateObject();
        Renderengine::DOCRENDER record;
        record.lpXMLBuffer = markup.constData();
        record.nXMLBufferSize = std::uint32_t(markup.size());
        record.uResolution = 96;
        record.uPhysicalWidth = 793;
        record.uPhysicalHeight = 1122;
        Renderengine::DocRend_LoadXML(object, record);
        Renderengine::DocRend_BuildTree(object, record);
        Renderengine::DocRend_Paginate(object, record);
        pages = int(Renderengine::DocRend_GetPageCount(object));
        for (int page = 1; page <= pages; ++page) {
            QImage image(793, 1122, QImage::Format_RGB32);
            image.fill(Qt::white);
            record.hCanvas = &image;
            record.uFirstPage = record.uLastPage = unsigned(page);
            Renderengine::DocRend_RenderRange(object, record);
            benchmark::DoNotOptimize(image.constBits());
        }
        Renderengine::DocRend_FreeObject(object);
    }
    setPagesPerSecond(state, pages);
}
BENCHMARK(BM_PrintingGate_InvoiceImages96)->Unit(benchmark::kMillisecond);

void BM_QTextDocument_InvoicePdf(benchmark::State& state)
{
    ensureApp();
    const QString html = invoiceHtml();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("qt.pdf"));
    int pages = 0;
    for (auto _ : state) {
        QTextDocument document;
        document.setHtml(html);
        QPdfWriter writer(path);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setResolution(300);
        document.print(&writer);
        pages = document.pageCount();
    }
    setPagesPerSecond(state, pages);
}
BENCHMARK(BM_QTextDocument_InvoicePdf)->Unit(benchmark::kMillisecond);

} // namespace

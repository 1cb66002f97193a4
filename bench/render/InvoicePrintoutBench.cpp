// The typical 40-item VAT invoice (original and copy) laid out by the invoice script, then through
// the printing gate to a vector PDF and drawn as 96-dpi page pictures, beside QTextDocument printing
// the same rows and texts as an HTML table to QPdfWriter, in the same run. Counters give pages per
// second; the script's own time is part of each run.

#include "client/printouts/invoice/InvoiceScript.h"
#include "client/render/engine/output/RenderDocument.h"
#include "client/render/printing/Printing.h"
#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The process-wide state the script reads: the application, the data model, the document shells
// and the currencies; and the invoice itself.
struct TInvoiceBench
{
    TInvoiceBench()
    {
        static int argc = 1;
        static char name[] = "kv_render_bench";
        static char* argv[] = {name, nullptr};
        if (QGuiApplication::instance() == nullptr) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            new QGuiApplication(argc, argv); // lives until the process ends
        }
        Gxdataspace::RegisterDataModel();
        Velmocommons::LoadEmbeddedDocLang(0, 20111);
        GxdataspaceTest::LoadTwoCurrencies(connection);
        GxdataspaceTest::FillTypicalVatInvoice(document);
    }

    std::vector<std::string> Markup()
    {
        Docoutput::TInvoiceScript script(sheet, {});
        script.SetDocument(document.invoice);
        script.SetPrintMode(0);
        script.SetCopyCount(1);
        script.SetTemplate(layout);
        std::vector<std::string> lines;
        script.Make(lines);
        return lines;
    }

    // The same items, captions and totals as an HTML table, twice (original and copy).
    QString Html()
    {
        QString page =
            QStringLiteral("<p align=\"right\"><b>FAKTURA VAT nr FV 12/03/2026</b></p><p>Sprzedawca: "
                           "Przedsiębiorstwo Źdźbło – gęślą jaźń, żółć Sp. z o.o.<br/>Nabywca: ĄĘŁŚŻ "
                           "Hurtownia Świętokrzyska S.A.</p><table width=\"100%\" border=\"1\" "
                           "cellspacing=\"0\" cellpadding=\"2\"><tr><th>Lp.</th><th>Towar / usługa</th>"
                           "<th>Jedn. miary</th><th>Ilość</th><th>Cena netto</th><th>Wartość netto</th>"
                           "<th>Stawka VAT</th></tr>");
        int number = 0;
        document.records->ForEachActiveRecord([&](const Gxdataspace::TRegInvoiceRecordBase& record) {
            page += QStringLiteral("<tr><td align=\"center\">%1</td><td>%2</td><td align=\"center\">szt.</td>"
                                   "<td align=\"center\">%3</td><td align=\"right\">%4</td>"
                                   "<td align=\"right\">%5</td><td align=\"center\">%6%</td></tr>")
                        .arg(++number)
                        .arg(QString::fromStdString(record.GetProduct()->Prop<"name">().GetValue()))
                        .arg(record.GetQuantity())
                        .arg(QString::fromStdString(Gxdataspace::FormatCurrencyAmount(
                            record.GetNetPriceAfterDiscount(), 0, false, 2)))
                        .arg(QString::fromStdString(
                            Gxdataspace::FormatCurrencyAmount(record.GetNetValue(), 0, false, 2)))
                        .arg(record.GetProduct()->Prop<"tax_rate">().GetValue());
        });
        page += QStringLiteral("</table><p><b>Do zapłaty: %1 PLN</b></p>")
                    .arg(QString::fromStdString(
                        Gxdataspace::FormatCurrencyAmount(document.invoice.GetGrossTotal(), 0, false, 2)));
        return QStringLiteral("<html><body style=\"font-family:'Liberation Sans'; font-size:10pt\">") + page +
               QStringLiteral("<p style=\"page-break-before:always\"></p>") + page +
               QStringLiteral("</body></html>");
    }

    DatacoreTest::TRecordingConnection connection;
    GxdataspaceTest::TTestVatDocument document;
    Companysettings::TInvoiceTemplate layout;
    Docoutput::TFixedSheetSizeSource sheet;
};

TInvoiceBench& Bench()
{
    static TInvoiceBench bench;
    return bench;
}

QByteArray Joined(const std::vector<std::string>& lines)
{
    QByteArray markup;
    for (const std::string& line : lines)
        markup += QByteArray::fromStdString(line) + "\r\n";
    return markup;
}

void SetPagesPerSecond(benchmark::State& state, int pages)
{
    state.counters["pages"] = pages;
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_InvoiceScript_VectorPdf(benchmark::State& state)
{
    TInvoiceBench& bench = Bench();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("faktura.pdf"));
    Docoutput::TPDFParams params;
    Docoutput::InitPDFParams(params);
    for (auto _ : state) {
        if (!Docoutput::SaveDocumentToPDF(bench.Markup(), path, params, false).Done()) {
            state.SkipWithError("the PDF was not written");
            return;
        }
    }
    Renderengine::RenderDocument document;
    document.load(Joined(bench.Markup()));
    SetPagesPerSecond(state, document.pageCount());
}
BENCHMARK(BM_InvoiceScript_VectorPdf)->Unit(benchmark::kMillisecond);

void BM_InvoiceScript_Images96(benchmark::State& state)
{
    TInvoiceBench& bench = Bench();
    int pages = 0;
    for (auto _ : state) {
        Renderengine::RenderDocument document;
        document.load(Joined(bench.Markup()));
        pages = document.pageCount();
        for (int page = 0; page < pages; ++page) {
            const QImage image = document.pageImage(page, 96);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    SetPagesPerSecond(state, pages);
}
BENCHMARK(BM_InvoiceScript_Images96)->Unit(benchmark::kMillisecond);

void BM_QTextDocument_InvoiceScriptRowsPdf(benchmark::State& state)
{
    const QString html = Bench().Html();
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
        // Laid out for the writer's page, so that the page count is the printed one.
        document.documentLayout()->setPaintDevice(&writer);
        document.setPageSize(QSizeF(writer.width(), writer.height()));
        document.print(&writer);
        pages = document.pageCount();
    }
    SetPagesPerSecond(state, pages);
}
BENCHMARK(BM_QTextDocument_InvoiceScriptRowsPdf)->Unit(benchmark::kMillisecond);

} // namespace

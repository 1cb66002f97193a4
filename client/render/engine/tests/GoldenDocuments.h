#pragma once

// Markup documents of the golden tests, written by hand the way the layout scripts write them.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace RenderTest {

inline QString pageElement(int width, int height, int margin, const QString& font, int size)
{
    return QStringLiteral(
               "</head><page autodimensions=\"off\" adjustpadding=\"off\" width=\"%1mm\" height=\"%2mm\" "
               "padding-left=\"%3mm\" padding-top=\"%3mm\" padding-right=\"%3mm\" padding-bottom=\"%3mm\" "
               "interln=\"100%\" fontface=\"%4\" fontsize=\"%5\" fontcolor=\"#000000\" fontbold=\"off\" "
               "fontitalic=\"off\" fontunderline=\"off\"/><body>")
        .arg(width)
        .arg(height)
        .arg(margin)
        .arg(font)
        .arg(size);
}

// An invoice-like page: title, dates, two party blocks, an items table with a shaded heading,
// a summary table at the right and a page footer.
inline QStringList invoiceDocument()
{
    QStringList lines;
    lines << QStringLiteral("<document><head><title>Faktura VAT 12/2026</title>")
          << QStringLiteral("<style>")
          << QStringLiteral("<class name=\"h2\" fontbold=\"on\" fontsize=\"11pt\" margin-top=\"1ln\" margin-bottom=\"0.5ln\" />")
          << QStringLiteral("</style>")
          << pageElement(210, 297, 15, QStringLiteral("Arial"), 10)
          << QStringLiteral("<div transparent=\"on\" position=\"absolute\" left=\"15mm\" width=\"180mm\" height=\"5mm\" top=\"282mm\">"
                            "<text fontsize=\"8pt\" textalign=\"center\">Wydrukowano programem testowym</text></div>")
          << QStringLiteral("<p fontsize=\"16pt\" fontbold=\"on\" textalign=\"right\">Faktura VAT nr 12/2026</p>")
          << QStringLiteral("<p textalign=\"right\" margin-bottom=\"1ln\">Data wystawienia: 14-03-2026\r\nData sprzedaży: 14-03-2026</p>")
          << QStringLiteral("<table transparent=\"on\"><columns><col width=\"50%\" /><col width=\"50%\" /></columns>")
          << QStringLiteral("<trow><tcell textalign=\"left\"  padding-bottom=\"1ln\" padding-right=\"0.5cm\" >"
                            "<p class=\"h2\">Sprzedawca</p><p>Hurtownia &quot;Zając &amp; Syn&quot; sp. z o.o.\r\nul. Długa 5\r\n00-950 Warszawa\r\nNIP 525-000-00-00</p></tcell>")
          << QStringLiteral("<tcell textalign=\"left\"  padding-bottom=\"1ln\" padding-left=\"0.5cm\" >"
                            "<p class=\"h2\">Nabywca</p><p>Sklep Źdźbło &lt;Kraków&gt;\r\nul. Krótka 1/3\r\n30-001 Kraków\r\nNIP 676-000-00-00</p></tcell></trow>")
          << QStringLiteral("</table>")
          << QStringLiteral("<table transparent=\"on\" fontsize=\"9pt\" border-top=\"0.1mm\" border-right=\"0.1mm\" cellborder-left=\"0.1mm\" "
                            "cellborder-bottom=\"0.1mm\" bordercolor=\"#000000\" cellbordercolor=\"#000000\" cellpadding=\"0.15ln\" margin-bottom=\"1ln\">")
          << QStringLiteral("<columns><col width=\"5%\" textalign=\"center\" valign=\"middle\" /><col width=\"45%\" /><col width=\"10%\" textalign=\"right\" />"
                            "<col width=\"10%\" textalign=\"center\" /><col width=\"15%\" textalign=\"right\" /><col width=\"15%\" textalign=\"right\" /></columns>")
          << QStringLiteral("<trow transparent=\"off\" fontcolor=\"#000000\" fontbold=\"on\" fontitalic=\"off\" fontunderline=\"off\" bcgcolor=\"#d8d8d8\">"
                            "<tcell>Lp.</tcell><tcell>Nazwa towaru lub usługi</tcell><tcell>Ilość</tcell><tcell>J.m.</tcell><tcell>Cena netto</tcell><tcell>Wartość netto</tcell></trow>");
    const QStringList names = {QStringLiteral("Papier ksero A4 80 g/m2, karton 5 ryz"),
                               QStringLiteral("Toner do drukarki laserowej, wydajność 3000 stron, kolor czarny"),
                               QStringLiteral("Segregator"), QStringLiteral("Długopis żelowy niebieski")};
    const QStringList amounts = {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("50")};
    for (int i = 0; i < names.size(); ++i) {
        lines << QStringLiteral("<trow><tcell>%1</tcell><tcell>%2</tcell><tcell>%3</tcell><tcell>szt.</tcell><tcell>%4,00</tcell><tcell>%5,00</tcell></trow>")
                     .arg(i + 1)
                     .arg(names[i], amounts[i])
                     .arg(10 * (i + 1))
                     .arg(10 * (i + 1) * amounts[i].toInt());
    }
    lines << QStringLiteral("</table><table width=\"50%\" align=\"right\" transparent=\"on\"  border-top=\"0.1mm\" border-right=\"0.1mm\" "
                            "cellborder-left=\"0.1mm\" cellborder-bottom=\"0.1mm\" bordercolor=\"#000000\" cellbordercolor=\"#000000\" cellpadding=\"0.15ln\" "
                            "margin-bottom=\"1ln\"><columns><col width=\"30%\" textalign=\"right\" /><col width=\"35%\" textalign=\"center\" /><col width=\"35%\" textalign=\"right\" />")
          << QStringLiteral("</columns><trow fontbold=\"on\"><tcell>Stawka</tcell><tcell>Netto</tcell><tcell>Brutto</tcell></trow>")
          << QStringLiteral("<trow><tcell>23%</tcell><tcell>2 710,00</tcell><tcell>3 333,30</tcell></trow></table>")
          << QStringLiteral("<p fontbold=\"on\">Do zapłaty: 3 333,30 PLN</p>")
          << QStringLiteral("<p>Słownie: trzy tysiące trzysta trzydzieści trzy 30/100 PLN</p>")
          << QStringLiteral("</body></document>");
    return lines;
}

// A list printout of 80 rows over three A5 pages, with page number and date fields.
inline QStringList listDocument()
{
    QStringList lines;
    lines << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") << QStringLiteral("<document>")
          << QStringLiteral("<head><title>Lista kontrahentów</title></head>")
          << QStringLiteral("<page autodimensions=\"off\" adjustpadding=\"on\" fontface=\"Arial\" fontsize=\"10pt\" width=\"148mm\" height=\"210mm\" "
                            "padding-left=\"15mm\" padding-top=\"20mm\" padding-right=\"15mm\" padding-bottom=\"20mm\"/>")
          << QStringLiteral("<body>")
          << QStringLiteral("<textfield position=\"absolute\" filltype=\"pagenum\" left=\"15mm\" top=\"10mm\" textalign=\"right\"/>")
          << QStringLiteral("<textfield position=\"absolute\" filltype=\"date\" left=\"15mm\" top=\"-10mm\" textalign=\"left\"/>")
          << QStringLiteral("<p fontbold=\"on\" textalign=\"center\">Lista kontrahentów</p>")
          << QStringLiteral("<table transparent=\"on\" cellpadding=\"2pt\" border-right=\"0.10mm\" border-top=\"0.10mm\" cellborder-bottom=\"0.10mm\" cellborder-left=\"0.10mm\"><columns>")
          << QStringLiteral("<col width=\"10%\" textalign=\"right\" />") << QStringLiteral("<col width=\"60%\" textalign=\"left\" />")
          << QStringLiteral("<col width=\"30%\" textalign=\"center\" />") << QStringLiteral("</columns>")
          << QStringLiteral("<trow>") << QStringLiteral("<tcell fontbold=\"on\" >Lp.</tcell>") << QStringLiteral("<tcell fontbold=\"on\" >Nazwa</tcell>")
          << QStringLiteral("<tcell fontbold=\"on\" >NIP</tcell>") << QStringLiteral("</trow>");
    for (int i = 1; i <= 80; ++i) {
        lines << QStringLiteral("<trow>") << QStringLiteral("<tcell >%1</tcell>").arg(i)
              << QStringLiteral("<tcell >Kontrahent numer %1</tcell>").arg(i)
              << QStringLiteral("<tcell >%1</tcell>").arg(1000000000LL + i * 7919LL) << QStringLiteral("</trow>");
    }
    lines << QStringLiteral("</table>") << QStringLiteral("</body></document>");
    return lines;
}

// Absolutely placed boxes of a payment slip on an A5 landscape sheet: frames, a shaded field,
// box rows, rotated captions (one crossing the slip's left edge), a dashed circle, dotted cut lines,
// signature lines at negative line offsets from the bottom of their box.
inline QStringList absoluteDocument()
{
    QString boxes;
    for (int i = 0; i < 26; ++i) {
        boxes += i < 10 ? QStringLiteral("<tcell>%1</tcell>").arg(i) : QStringLiteral("<tcell />");
    }
    QString columns;
    for (int i = 0; i < 26; ++i) {
        columns += QStringLiteral("<col width=\"3.703703703%\" textalign=\"center\" />");
    }
    QStringList lines;
    lines << QStringLiteral("<document><head><title>Polecenie przelewu</title>")
          << pageElement(210, 148, 0, QStringLiteral("Arial"), 10)
          << QStringLiteral("<div position=\"absolute\" left=\"30mm\" top=\"20mm\" width=\"150mm\" height=\"106mm\">")
          << QStringLiteral("<div position=\"absolute\" left=\"7.5mm\" top=\"2mm\" width=\"135mm\" height=\"84mm\" bcgcolor=\"ltgray\"></div>")
          << QStringLiteral("<p position=\"absolute\" left=\"8.5mm\" top=\"1.5mm\" width=\"20mm\" padding-left=\"0.5mm\" margin=\"0px\" fontsize=\"6pt\">nazwa odbiorcy</p>")
          << QStringLiteral("<table position=\"absolute\" left=\"7.5mm\" top=\"20.4mm\" width=\"130mm\" cellpadding-top=\"2pt\" fontsize=\"11pt\" border-top=\"1px\" border-right=\"1px\" "
                            "cellborder-bottom=\"1px\" bcgcolor=\"#ffffff\" transparent=\"off\"><columns>%1</columns><trow cellborder-left=\"1px\">%2</trow></table>")
                     .arg(columns, boxes)
          << QStringLiteral("<div position=\"absolute\" left=\"52.5mm\" top=\"40mm\" width=\"5mm\" height=\"5mm\" fontsize=\"11pt\" textalign=\"center\" border=\"1pt\">"
                            "<text valign=\"middle\" fontcolor=\"gray\">P</text></div>")
          << QStringLiteral("<line position=\"absolute\" pensize=\"1pt\" left=\"52.5mm\" top=\"40mm\" width=\"5mm\" height=\"5mm\" x1=\"0.5mm\" y1=\"0.5mm\" x2=\"4.5mm\" y2=\"4.5mm\"/>")
          << QStringLiteral("<div position=\"absolute\" left=\"82.5mm\" top=\"38mm\" width=\"60mm\" height=\"8mm\" border=\"2pt\" transparent=\"on\"></div>")
          << QStringLiteral("<div position=\"absolute\" left=\"99mm\" top=\"55mm\" width=\"23.5mm\" height=\"23.5mm\" border=\"1pt\">"
                            "<ellipse penstyle=\"dash\" x1=\"4.25mm\" y1=\"4.25mm\" x2=\"19.25mm\" y2=\"19.25mm\" pencolor=\"gray\" /></div>")
          << QStringLiteral("<text position=\"absolute\" left=\"96mm\" top=\"52.75mm\" width=\"100mm\" textalign=\"center\" fontsize=\"2.5mm\" rotation=\"270deg\">Odcinek dla banku</text>")
          << QStringLiteral("<text position=\"absolute\" left=\"-46.5mm\" top=\"52.75mm\" width=\"100mm\" textalign=\"center\" fontsize=\"2.5mm\" rotation=\"270deg\" "
                            "negativecoordinatesmode=\"crossing\">Polecenie przelewu / wpłata gotówkowa</text>")
          << QStringLiteral("<div position=\"absolute\" left=\"7.5mm\" top=\"2mm\" width=\"135mm\" height=\"84mm\" border=\"1px\" transparent=\"on\"></div>")
          << QStringLiteral("</div>")
          << QStringLiteral("<div position=\"absolute\" top=\"128mm\" left=\"15mm\" width=\"180mm\" height=\"18mm\">")
          << QStringLiteral("<p fontbold=\"on\">Dowód wpłaty</p>")
          << QStringLiteral("<line position=\"absolute\" top=\"-2.75ln\" left=\"108mm\" width=\"72mm\" height=\"1mm\" x1=\"0mm\" y1=\"0mm\" x2=\"72mm\" y2=\"0mm\" />")
          << QStringLiteral("<text position=\"absolute\" top=\"-2.50ln\" left=\"108mm\" width=\"72mm\" textalign=\"center\">podpis kasjera</text>")
          << QStringLiteral("</div>")
          << QStringLiteral("<line penstyle=\"dot\" height=\"1mm\" width=\"210\" position=\"absolute\" left=\"0mm\" top=\"10mm\" x1=\"0mm\" y1=\"0mm\" x2=\"210mm\" y2=\"0mm\"/>")
          << QStringLiteral("</body></document>");
    return lines;
}

// Rowspan and colspan on a small sheet.
inline QStringList rowspanDocument()
{
    return {QStringLiteral("<document><head><title>Rowspan</title></head>"),
            QStringLiteral("<page width=\"105mm\" height=\"74mm\" padding=\"0px\" padding-left=\"8mm\" padding-top=\"8mm\" padding-right=\"8mm\" fontface=\"Times New Roman\" fontsize=\"9pt\" /><body>"),
            QStringLiteral("<table border=\"0.3mm\" cellborder-left=\"0.1mm\" cellborder-bottom=\"0.1mm\" cellborder-right=\"0.1mm\" cellpadding=\"1mm\">"),
            QStringLiteral("<columns><col width=\"25%\" valign=\"middle\" /><col width=\"25%\" /><col width=\"50%\" /></columns>"),
            QStringLiteral("<trow><tcell rowspan=\"3\" bcgcolor=\"#c0e0ff\">Trzy wiersze</tcell><tcell colspan=\"2\" textalign=\"center\">Dwie kolumny</tcell></trow>"),
            QStringLiteral("<trow><tcell>B1</tcell><tcell>C1 z tekstem, który łamie się na dwie linie</tcell></trow>"),
            QStringLiteral("<trow><tcell>B2</tcell><tcell rowspan=\"2\" textalign=\"right\">C2 i C3</tcell></trow>"),
            QStringLiteral("<trow><tcell colspan=\"2\" borderstyle-bottom=\"dot\">A4 i B4</tcell></trow>"),
            QStringLiteral("</table>"),
            QStringLiteral("</body></document>")};
}

// One table row much taller than the sheet: it splits between lines over pages.
inline QStringList tallRowDocument()
{
    QString longText;
    for (int i = 1; i <= 40; ++i) {
        longText += QStringLiteral("Wiersz %1 długiego opisu.\r\n").arg(i);
    }
    return {QStringLiteral("<document><head><title>Tall row</title></head>"),
            QStringLiteral("<page width=\"105mm\" height=\"74mm\" padding-left=\"8mm\" padding-top=\"8mm\" padding-right=\"8mm\" padding-bottom=\"8mm\" fontface=\"Arial\" fontsize=\"8\" /><body>"),
            QStringLiteral("<table border=\"0.2mm\" cellborder-left=\"0.2mm\" cellborder-bottom=\"0.2mm\" cellpadding=\"0.15ln\">"),
            QStringLiteral("<columns><col width=\"30%\" /><col width=\"70%\" /></columns>"),
            QStringLiteral("<trow><tcell>Pierwszy</tcell><tcell>Krótki</tcell></trow>"),
            QStringLiteral("<trow><tcell>Drugi</tcell><tcell>%1</tcell></trow>").arg(longText),
            QStringLiteral("<trow><tcell>Trzeci</tcell><tcell>Koniec</tcell></trow>"),
            QStringLiteral("</table>"),
            QStringLiteral("</body></document>")};
}

// A small picture drawn for the image document: four coloured quarters.
inline QImage testPicture()
{
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, 40, 20, QColor(200, 0, 0));
    painter.fillRect(40, 0, 40, 20, QColor(0, 150, 0));
    painter.fillRect(0, 20, 40, 20, QColor(0, 0, 200));
    painter.fillRect(40, 20, 40, 20, QColor(230, 180, 0));
    painter.end();
    return image;
}

// Images: sized by width only, by both sides, aligned right and centred, inside a cell, fitted,
// and one that does not exist.
inline QStringList imageDocument(const QString& path)
{
    return {QStringLiteral("<document><head><title>Obrazy</title></head>"),
            QStringLiteral("<page width=\"105mm\" height=\"148mm\" padding-left=\"8mm\" padding-top=\"8mm\" padding-right=\"8mm\" padding-bottom=\"8mm\" fontface=\"Arial\" fontsize=\"8\" /><body>"),
            QStringLiteral("<p>Obraz o szerokości 30 mm:</p><img src=\"%1\" width=\"30mm\" scaling=\"quality\"/>").arg(path),
            QStringLiteral("<p textalign=\"right\">Obraz 20 x 20 mm do prawej:</p><img src=\"%1\" width=\"20mm\" height=\"20mm\" align=\"right\"/>").arg(path),
            QStringLiteral("<img src=\"/nonexistent/missing.png\" width=\"10mm\" height=\"10mm\"/>"),
            QStringLiteral("<table border=\"0.2mm\" cellborder-left=\"0.2mm\"><columns><col width=\"50%\" /><col width=\"50%\" /></columns>"),
            QStringLiteral("<trow><tcell><img src=\"%1\" width=\"20mm\" align=\"center\"/></tcell><tcell>Obraz w komórce</tcell></trow></table>").arg(path),
            QStringLiteral("<pagebreak />"),
            QStringLiteral("<img scaling=\"quality\" proportions=\"fittoparent\" align=\"center\" valign=\"middle\" src=\"%1\"/>").arg(path),
            QStringLiteral("<pagebreak />"),
            QStringLiteral("</body></document>")};
}

}  // namespace RenderTest

#pragma once

// What the printing tests share: markup of a given number of pages, a scripted progress and the
// independent PDF reader's (pdfinfo) view of a file.

#include "client/render/printing/JobProgress.h"

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>

#include <functional>
#include <optional>

namespace PrintingTest {

// An A4 (or given sheet) document with a title and `pages` pages, each a heading and a forced
// page break after it.
inline QByteArray PagesMarkup(int pages, const QString& title = QStringLiteral("Faktura VAT 7/2026: kopia"),
                              int widthMm = 210, int heightMm = 297)
{
    QString text =
        QStringLiteral(
            "<document><head><title>%1</title></head>"
            "<page autodimensions=\"off\" adjustpadding=\"off\" width=\"%2mm\" height=\"%3mm\" "
            "padding-left=\"15mm\" padding-top=\"15mm\" padding-right=\"15mm\" padding-bottom=\"15mm\" "
            "fontface=\"Liberation Sans\" fontsize=\"12\"/><body>\r\n")
            .arg(title)
            .arg(widthMm)
            .arg(heightMm);
    for (int page = 1; page <= pages; ++page) {
        text += QStringLiteral("<p fontsize=\"20pt\">Strona %1: zażółć gęślą jaźń</p>\r\n").arg(page);
        if (page < pages) {
            text += QStringLiteral("<pagebreak/>\r\n");
        }
    }
    text += QStringLiteral("</body></document>\r\n");
    return text.toUtf8();
}

// Goes on until check number StopAt (from 1; 0 = never stops) and stays stopped; OnCheck runs at
// every check, before the answer.
class TScriptedProgress final : public Docoutput::TJobProgress
{
public:
    int StopAt = 0;
    int Checks = 0;
    int Starts = 0;
    int Finishes = 0;
    std::function<void()> OnCheck;

    void Start(Docoutput::TJobKind) override { ++Starts; }
    bool GoOn() override
    {
        ++Checks;
        if (OnCheck)
            OnCheck();
        return StopAt == 0 || Checks < StopAt;
    }
    void Finish() override { ++Finishes; }
};

// pdfinfo's fields of a file ("Pages", "Title", "Page size", ...); empty when it is no PDF.
inline QMap<QString, QString> PdfInfo(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(60000);
    QMap<QString, QString> fields;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return fields;
    }
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0) {
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
        }
    }
    return fields;
}

// The output of an independent tool run on a file, or nothing when it fails.
inline std::optional<QString> ToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace PrintingTest

#pragma once

// What the window tests of print, preview and PDF share: the program's printer made a PDF-format
// one on A4, a progress that lets every run go on without a window (the progress window's own
// modality would meet the tests' answers to modal windows), the answer to a run's warning and the
// text of a written PDF, read back with pdftotext (poppler-utils).
#include "client/render/printing/JobProgress.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <optional>

namespace GuiTest {

class TQuietProgress final : public Docoutput::TJobProgress
{
public:
    void Start(Docoutput::TJobKind) override {}
    bool GoOn() override { return true; }
    void Finish() override {}
};

// Printing then writes path.
inline void UsePdfPrinter(const QString& path)
{
    QPrinter& printer = Docoutput::CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
}

// The answer to a documents' run that warns after it: passes over the documents' progress windows
// that come first, then counts the message box, keeps its text and presses OK.
inline TModalAction CountWarning(int& warnings, QString& warning)
{
    return [&warnings, &warning](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box == nullptr) {
            AnswerModals({CountWarning(warnings, warning)});
            return;
        }
        ++warnings;
        warning = box->text();
        box->button(QMessageBox::Ok)->click();
    };
}

// The page texts in their layout; none when the file cannot be read.
inline std::optional<QString> PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What poppler's pdfsig says of the file's signatures ("Signature is Valid." for each good one).
inline QString PdfSignatures(const QString& path)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("pdfsig"), {path});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAll());
}

} // namespace GuiTest

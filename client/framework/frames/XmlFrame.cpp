/*
 * Loads a file whole and shows it in a read-only text box, indented if it parses. IndentedXml
 * copies the document token by token from a stream reader to a formatting writer. Its empty result
 * is the signal on which ShowFile falls back to the file's own text.
 */
#include "client/framework/frames/XmlFrame.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QUrl>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Velmocommons {

QString IndentedXml(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    // Names and declarations pass as written: with namespaces resolved, the writer would invent
    // prefixes of its own ("n1:Envelope").
    reader.setNamespaceProcessing(false);
    QByteArray indented;
    QXmlStreamWriter writer(&indented);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    while (!reader.atEnd()) {
        reader.readNext();
        // Blank text between elements gives way to the writer's own line breaks.
        if (reader.isWhitespace()) {
            continue;
        }
        if (reader.isStartElement()) {
            // Start tags are written from qualified names, so a name like soap:Body keeps its
            // prefix, and the xmlns declarations come along as plain attributes.
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            }
            continue;
        }
        // The other tokens, such as end tags, text and comments, are copied as the reader holds
        // them.
        writer.writeCurrentToken(reader);
    }
    // atEnd also turns true at an error, so the loop may stop midway; the part already written is
    // then discarded.
    if (reader.hasError()) {
        return {};
    }
    return QString::fromUtf8(indented);
}

TXmlFrame::TXmlFrame(QWidget* parent) : QWidget(parent)
{
    FText = new QPlainTextEdit(this);
    FText->setObjectName(QStringLiteral("WebBrowser"));
    FText->setReadOnly(true);
    FText->setLineWrapMode(QPlainTextEdit::NoWrap);
    FText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FText);
}

bool TXmlFrame::ShowFile()
{
    QFile file(QUrl::fromLocalFile(FileName).toLocalFile());
    // isFile turns away a directory. Leaving here keeps the text shown before.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray document = file.readAll();
    const QString indented = IndentedXml(document);
    // An empty file has no root element, so it takes the fallback too and shows as an empty box.
    FText->setPlainText(indented.isEmpty() ? QString::fromUtf8(document) : indented);
    return true;
}

} // namespace Velmocommons

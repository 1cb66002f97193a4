#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

// An XML file shown as indented text: the XML preview window carries it. The owner sets FileName
// and calls ShowFile; text that is not well-formed XML shows as it is in the file. GUI thread only.
namespace Velmocommons {

class TXmlFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TXmlFrame(QWidget* parent = nullptr);

    QString FileName;
    QPlainTextEdit& WebBrowser() const { return *FText; }

    // False, nothing shown anew, when no such file exists or it cannot be read.
    virtual bool ShowFile();

private:
    QPlainTextEdit* FText = nullptr;
};

// The document indented by four spaces a level; empty when it is not well-formed.
QString IndentedXml(const QByteArray& document);

} // namespace Velmocommons

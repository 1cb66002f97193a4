#pragma once

#include "client/framework/forms/CustomMessageWndBase.h"

#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace Ksef2client {
class TKsef2Client;
}

// KSeF's HTTP errors (TKsef2ExceptionWnd: the failed request and KSeF's response) and the
// cryptography's failures (TKsef2CryptoErrorWnd: the kit's own text) with their details hidden
// until "Szczegóły >>", which grows the window by them. Bodies show in read-only fixed-pitch memos.
// Made once and kept. GUI thread only.
namespace Ksefwindows {

class TKsef2DetailsWnd : public Velmocommons::TCustomMessageWndBase
{
    Q_OBJECT

public:
    QWidget* DetailsPanel;
    QPushButton* BDetails;
    QPushButton* BOK;

protected:
    TKsef2DetailsWnd(const char* section, QWidget* parent);
    // Shows the message over parent with the details hidden.
    int ShowMessage(QWidget* parent, const std::string& message);
};

class TKsef2ExceptionWnd : public TKsef2DetailsWnd
{
    Q_OBJECT

public:
    explicit TKsef2ExceptionWnd(QWidget* parent = nullptr);

    // The message and the client's last HTTP error.
    int Show(QWidget* parent, const std::string& message, const Ksef2client::TKsef2Client& client);

    QTabWidget* PageControl;
    QLabel* LMethodValue;
    QLineEdit* EUrl;
    QPlainTextEdit* MRequest;
    QLabel* LCodeValue;
    QPlainTextEdit* MResponse;
};

class TKsef2CryptoErrorWnd : public TKsef2DetailsWnd
{
    Q_OBJECT

public:
    explicit TKsef2CryptoErrorWnd(QWidget* parent = nullptr);

    int Show(QWidget* parent, const std::string& message, const std::string& details);

    QPlainTextEdit* MCryptoErrorDetails;
};

// The text of an HTTP method code: 0 GET, 1 POST, 2 PUT, 3 INSERT, 4 DELETE; empty for another.
std::string KsefMethodText(int method);

} // namespace Ksefwindows

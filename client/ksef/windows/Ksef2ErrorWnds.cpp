#include "client/ksef/windows/Ksef2ErrorWnds.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/ksef/api/Ksef2Client.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace Ksefwindows {

namespace {

using Velmocommons::ToQString;

template <typename TWidget> TWidget* DetailsWidget(QWidget* parent, const char* name, const char* polish = nullptr)
{
    auto* widget = new TWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    if constexpr (requires { widget->setText(QString()); }) {
        if (polish != nullptr) {
            widget->setText(QString::fromUtf8(polish));
        }
    }
    return widget;
}

QPlainTextEdit* Memo(QWidget* parent, const char* name)
{
    auto* memo = DetailsWidget<QPlainTextEdit>(parent, name);
    memo->setReadOnly(true);
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setMinimumSize(memo->fontMetrics().averageCharWidth() * 70, memo->fontMetrics().height() * 10);
    return memo;
}

void ShowFromStart(QPlainTextEdit& memo, const std::string& text)
{
    memo.setPlainText(ToQString(text));
    QTextCursor cursor = memo.textCursor();
    cursor.movePosition(QTextCursor::Start);
    memo.setTextCursor(cursor);
}

} // namespace

std::string KsefMethodText(int method)
{
    static constexpr std::array<const char*, 5> methods{"GET", "POST", "PUT", "INSERT", "DELETE"};
    return method >= 0 && method < static_cast<int>(methods.size()) ? methods[static_cast<std::size_t>(method)] : "";
}

TKsef2DetailsWnd::TKsef2DetailsWnd(const char* section, QWidget* parent)
    : TCustomMessageWndBase(section, parent)
    , DetailsPanel(DetailsWidget<QWidget>(this, "DetailsPanel"))
    , BDetails(DetailsWidget<QPushButton>(ButtonsPanel, "BDetails", "Szczegóły >>"))
    , BOK(DetailsWidget<QPushButton>(ButtonsPanel, "BOK", "OK"))
{
    setObjectName(QString::fromLatin1(section));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    SetIconResID(IconError);
    // Between the message and the buttons.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(layout->indexOf(ButtonsPanel), DetailsPanel, 1);
    ButtonsLayout()->addWidget(BDetails);
    ButtonsLayout()->addWidget(BOK);
    BOK->setDefault(true);
    BDetails->setAutoDefault(false);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BDetails, &QPushButton::clicked, this, [this] {
        DetailsPanel->show();
        BDetails->hide();
        BOK->setFocus();
    });
}

int TKsef2DetailsWnd::ShowMessage(QWidget* parent, const std::string& message)
{
    SetMessage(ToQString(message));
    DetailsPanel->hide();
    BDetails->show();
    BOK->setFocus();
    return Display(parent);
}

TKsef2ExceptionWnd::TKsef2ExceptionWnd(QWidget* parent)
    : TKsef2DetailsWnd("Ksef2ExceptionWnd", parent)
    , PageControl(DetailsWidget<QTabWidget>(DetailsPanel, "PageControl"))
    , LMethodValue(new QLabel)
    , EUrl(new QLineEdit)
    , MRequest(nullptr)
    , LCodeValue(new QLabel)
    , MResponse(nullptr)
{
    auto* request = DetailsWidget<QWidget>(PageControl, "TSRequest");
    auto* response = DetailsWidget<QWidget>(PageControl, "TSResponse");
    MRequest = Memo(request, "MRequest");
    MResponse = Memo(response, "MResponse");
    LMethodValue->setObjectName(QStringLiteral("LMethodValue"));
    LCodeValue->setObjectName(QStringLiteral("LCodeValue"));
    EUrl->setObjectName(QStringLiteral("EUrl"));
    EUrl->setReadOnly(true);
    auto* requestLayout = new QFormLayout(request);
    requestLayout->addRow(DetailsWidget<QLabel>(request, "LMethod", "Metoda:"), LMethodValue);
    requestLayout->addRow(DetailsWidget<QLabel>(request, "LUrl", "URL:"), EUrl);
    requestLayout->addRow(DetailsWidget<QLabel>(request, "LRequest", "Treść:"), MRequest);
    auto* responseLayout = new QFormLayout(response);
    responseLayout->addRow(DetailsWidget<QLabel>(response, "LCode", "Kod:"), LCodeValue);
    responseLayout->addRow(DetailsWidget<QLabel>(response, "LResponse", "Treść:"), MResponse);
    PageControl->addTab(request, QStringLiteral("Zapytanie"));
    PageControl->addTab(response, QString::fromUtf8("Odpowiedź"));
    auto* details = new QVBoxLayout(DetailsPanel);
    details->setContentsMargins(0, 0, 0, 0);
    details->addWidget(PageControl);
    Velmocommons::GTL_UpdateMe(*this);
}

int TKsef2ExceptionWnd::Show(QWidget* parent, const std::string& message, const Ksef2client::TKsef2Client& client)
{
    if (const std::string method = KsefMethodText(client.LastErrorMethod); !method.empty()) {
        LMethodValue->setText(ToQString(method));
    }
    EUrl->setText(ToQString(client.LastErrorUrl));
    EUrl->setCursorPosition(0);
    ShowFromStart(*MRequest, client.LastErrorRequestBody);
    LCodeValue->setText(QString::number(client.LastErrorStatusCode));
    ShowFromStart(*MResponse, client.LastErrorResponse);
    PageControl->setCurrentIndex(0);
    return ShowMessage(parent, message);
}

TKsef2CryptoErrorWnd::TKsef2CryptoErrorWnd(QWidget* parent)
    : TKsef2DetailsWnd("Ksef2CryptoErrorWnd", parent)
    , MCryptoErrorDetails(Memo(DetailsPanel, "MCryptoErrorDetails"))
{
    auto* details = new QVBoxLayout(DetailsPanel);
    details->setContentsMargins(0, 0, 0, 0);
    details->addWidget(MCryptoErrorDetails);
    Velmocommons::GTL_UpdateMe(*this);
}

int TKsef2CryptoErrorWnd::Show(QWidget* parent, const std::string& message, const std::string& details)
{
    ShowFromStart(*MCryptoErrorDetails, details);
    return ShowMessage(parent, message);
}

} // namespace Ksefwindows

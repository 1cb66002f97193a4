#pragma once

#include "client/ksef/operations/KsefOperationPrompts.h"

#include <functional>
#include <memory>

class QWidget;

// The KSeF operations' questions answered by the KSeF windows, each made at its first use and kept,
// shown modally over the window the operation runs for (SetParent). A question asked from a KSeF
// call's worker thread waits there for the GUI thread's answer. GUI thread otherwise.
namespace Ksefwindows {

class TKsef2ContextWnd;
class TKsef2CryptoErrorWnd;
class TKsef2ExceptionWnd;
class TKsef2InvoicePresendPreviewWnd;
class TKsef2MakeServerSideOfflineInvoiceWnd;
class TKsef2MessageWnd;
class TKsef2NewServerSideSessionWnd;
class TKsef2PrivateKeyWnd;
class TKsefInvoiceErrorsWnd;
class TRequireKsef2ConnectionWnd;

class TKsefWindowPrompts : public Ksef2operations::TKsefOperationPrompts
{
public:
    TKsefWindowPrompts();
    ~TKsefWindowPrompts() override;

    void SetParent(QWidget* parent) { FParent = parent; }
    // The new authorisation's dialog, made now at its first use.
    TKsef2NewServerSideSessionWnd& NewSessionWindow();
    QWidget* Parent() const { return FParent; }
    // Opens the window of the invoices KSeF holds.
    std::function<void()> OnShowInvoicesMetadata;

    bool ContinueDespiteMessages(const std::vector<std::string>& messages) override;
    void RefuseInvalidDocument(const std::vector<std::string>& breaches) override;
    bool ConfirmPreview(const Ksef2operations::TKsefPreview& preview) override;
    bool ConfirmDemoSend() override;
    bool ConfirmProductionSend() override;
    bool ConfirmOfflineIssue(bool production) override;
    bool RetryLocalStorage(const std::string& message) override;
    bool Confirm(const std::string& message) override;
    void Notify(const std::string& message) override;
    void Error(const std::string& message) override;
    void ShowException(const std::string& message, const Ksef2client::TKsef2Client& client) override;
    void ShowCryptoFailure(const std::string& message, const Ksef2client::TKsef2Client& client) override;
    void ShowCryptoError(const std::string& message, const std::string& details) override;
    bool AskPrivateKeyPassword(std::string& password) override;
    bool ChooseNewAuth(Ksef2operations::TKsefNewAuthChoice& choice) override;
    bool ChooseOffline(Ksef2operations::TKsefOfflineChoice& choice) override;
    Ksef2operations::TKsefConnectionChoice ChooseConnection(bool canCreate, bool canRestore) override;
    void ShowInvoicesMetadata() override;
    Ksef2operations::TKsefExpiryAnswer WarnExpired(int storedMode, Velmocommons::TDateTime validity) override;

private:
    template <typename TWindow, typename... TArgs>
    TWindow& Kept(std::unique_ptr<TWindow>& window, TArgs&&... args);

    QWidget* FParent = nullptr;
    std::unique_ptr<TKsefInvoiceErrorsWnd> FErrors;
    std::unique_ptr<TKsef2InvoicePresendPreviewWnd> FPreview;
    std::unique_ptr<TKsef2MessageWnd> FSendDemo;
    std::unique_ptr<TKsef2MessageWnd> FSendProduction;
    std::unique_ptr<TKsef2MessageWnd> FOfflineDemo;
    std::unique_ptr<TKsef2MessageWnd> FOfflineProduction;
    std::unique_ptr<TKsef2MessageWnd> FLocalStorage;
    std::unique_ptr<TKsef2MessageWnd> FDemoExpired;
    std::unique_ptr<TKsef2MessageWnd> FProductionExpired;
    std::unique_ptr<TKsef2ExceptionWnd> FException;
    std::unique_ptr<TKsef2CryptoErrorWnd> FCryptoError;
    std::unique_ptr<TKsef2PrivateKeyWnd> FPrivateKey;
    std::unique_ptr<TKsef2NewServerSideSessionWnd> FNewSession;
    std::unique_ptr<TKsef2MakeServerSideOfflineInvoiceWnd> FOffline;
    std::unique_ptr<TRequireKsef2ConnectionWnd> FConnection;
};

} // namespace Ksefwindows

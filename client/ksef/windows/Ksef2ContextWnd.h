#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>

namespace Ui {
class TKsef2ContextWnd;
}

// The environment and context of a KSeF authorisation (TKsef2NewServerSideSessionWnd, with the
// choice to keep it) or of an offline invoice (TKsef2MakeServerSideOfflineInvoiceWnd), laid out by
// Ksef2ContextWnd.ui. A blank identifier is refused with the section's ErrorNoIdentifier and the
// window stays open; the authorisation window asks the environment's confirmation, whose No keeps
// it open too. Each showing starts from what the caller sets. Made once and kept. GUI thread only.
namespace Ksefwindows {

class TKsef2MessageWnd;

class TKsef2ContextWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    ~TKsef2ContextWnd() override;

    // 1 demo, 2 production; another value selects nothing anew.
    int GetMode() const;
    void SetMode(int mode);
    // 0 NIP, 1 NIP-VAT-UE, 2 internal.
    int GetContextType() const;
    std::string GetIdentifier() const;
    // NIP selected and the identifier given, separators dropped.
    void InitializeContext(const std::string& defaultIdentifier);
    // Shows the window modally over parent; true on OK.
    bool Execute(QWidget* parent);

    void accept() override;

protected:
    TKsef2ContextWnd(const char* section, bool withSession, QWidget* parent);

    // False keeps the window open after a valid identifier.
    virtual bool ConfirmEnvironment() { return true; }

    std::unique_ptr<Ui::TKsef2ContextWnd> FUi;

private:
    std::string FSection;
};

class TKsef2NewServerSideSessionWnd : public TKsef2ContextWnd
{
    Q_OBJECT

public:
    explicit TKsef2NewServerSideSessionWnd(QWidget* parent = nullptr);
    ~TKsef2NewServerSideSessionWnd() override;

    bool GetStoreSession() const;
    void SetStoreSession(bool store);

protected:
    bool ConfirmEnvironment() override;

private:
    TKsef2MessageWnd* FDemoConfirm;
    TKsef2MessageWnd* FProductionConfirm;
};

class TKsef2MakeServerSideOfflineInvoiceWnd : public TKsef2ContextWnd
{
    Q_OBJECT

public:
    explicit TKsef2MakeServerSideOfflineInvoiceWnd(QWidget* parent = nullptr);
};

} // namespace Ksefwindows

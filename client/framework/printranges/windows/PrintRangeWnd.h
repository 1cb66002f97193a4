#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/framework/printranges/rules/PrintRangeRules.h"
#include "shared/protocol/DocumentKinds.h"

#include <memory>

class QCheckBox;

namespace Ui {
class TPrintRangeWnd;
} // namespace Ui

// The print-range windows of the document lists (PrintRangeWnd.ui): which documents a list prints,
// all its shown rows or only the selected ones (offered first; later showings keep the last
// choice), the printer, Print and Cancel (Esc). A list shows one modally, and on OK reads the
// answers and prints. Made once and kept; GUI thread only.
namespace Velmocommons {

class TPrintRangeWnd : public TBaseForm
{
    Q_OBJECT

public:
    ~TPrintRangeWnd() override;

    bool GetSelectedOnly() const;

protected:
    // name: the window's and its shell section's; kind: one of its list's documents, whose row
    // names the print range.
    TPrintRangeWnd(const char* name, Protocol::TDocumentKind kind, QWidget* parent);
    // Where a window puts its own choice, under the range.
    QLayout& Extras() const;

private:
    void PrinterClick();
    void PrintClick();

    std::unique_ptr<Ui::TPrintRangeWnd> FUi;
    TPrintRangeKind FKind;
};

// The reminders' and demands' list's window.
class TPrintRemindersWnd final : public TPrintRangeWnd
{
    Q_OBJECT

public:
    explicit TPrintRemindersWnd(QWidget* parent = nullptr);
};

// The interest notes' list's window.
class TPrintInterestNotesWnd final : public TPrintRangeWnd
{
    Q_OBJECT

public:
    explicit TPrintInterestNotesWnd(QWidget* parent = nullptr);
};

// The payment documents' list's window: also whether remittance forms print on prepared forms
// (each showing starts it from the company's setting); Print closes it only on a sheet of at least
// A4, else it says why and stays.
class TPrintPaymentDocsWnd final : public TPrintRangeWnd
{
    Q_OBJECT

public:
    // printOnForm: the company's setting, read at each showing; it outlives the window.
    explicit TPrintPaymentDocsWnd(const bool& printOnForm, QWidget* parent = nullptr);

    bool GetPrintOnForm() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const bool& FPrintOnFormSetting;
    QCheckBox* FPrintOnForm = nullptr;
};

} // namespace Velmocommons

/*
 * Builds the invoice remarks window in two steps: the public constructor makes the memo frame and
 * delegates to the private one, which passes that frame to the base and selects the invoice texts.
 */
#include "client/documents/dialogs/InvoiceRemarksWnd.h"

#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/dictionary/TranslationDictionaryMemoFrame.h"

namespace Clientdocuments {

namespace {

// The saved texts of kind 1 are the invoice remarks.
constexpr std::uint32_t InvoiceRemarksDictionary = 1;

} // namespace

TInvoiceRemarksWnd::TInvoiceRemarksWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TInvoiceRemarksWnd(connection, new Velmocommons::TTranslationDictionaryMemoFrame, parent)
{
}

// The frame must exist before the base is built, because the base constructor takes it as an
// argument.
TInvoiceRemarksWnd::TInvoiceRemarksWnd(Clientcommons::TServerConnection& connection,
                                       Velmocommons::TTranslationDictionaryMemoFrame* dictFrame, QWidget* parent)
    : TRemarksWnd(connection, "InvoiceRemarksWnd", dictFrame, parent)
{
    SetDictionaryTag(Velmocommons::RemarksWindowTag);
    SetDictionaryKind(InvoiceRemarksDictionary);
    Velmocommons::GTL_UpdateMe(*this);
}

} // namespace Clientdocuments

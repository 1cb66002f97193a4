/*
 * Sets up the shared remarks window for invoices by tying its dictionary frame to one kind of
 * saved texts and adding a translation tags button that is given the frame's memo.
 */
#include "client/sales/dialogs/InvoiceRemarksWnd.h"

#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/dictionary/DictionaryMemoFrame.h"
#include "client/framework/languages/TranslationTagsButtonFrame.h"

namespace Clientsales {

namespace {

// The saved texts of kind 1 are the invoice remarks.
constexpr std::uint32_t InvoiceRemarksDictionary = 1;

} // namespace

// The base class is constructed before the members, which is why DictFrame can already be used in
// the initializer of the button frame.
TInvoiceRemarksWnd::TInvoiceRemarksWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TRemarksWnd(connection, "InvoiceRemarksWnd", parent),
      TranslationTagsButtonFrame(new Velmocommons::TTranslationTagsButtonFrame(DictFrame))
{
    SetDictionaryTag(Velmocommons::RemarksWindowTag);
    SetDictionaryKind(InvoiceRemarksDictionary);
    TranslationTagsButtonFrame->FMemo = DictFrame->MText;
    DictFrame->AddButton(TranslationTagsButtonFrame);
    Velmocommons::GTL_UpdateMe(*this);
}

} // namespace Clientsales

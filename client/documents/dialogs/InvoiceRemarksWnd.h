#pragma once

#include "client/framework/frames/dictionary/RemarksWnd.h"

namespace Velmocommons {
class TTranslationDictionaryMemoFrame;
} // namespace Velmocommons

// The printed remarks of an invoice, with the saved invoice remarks (ready texts of kind 1, which
// the remarks windows of other documents do not offer) and a button that wraps the selection in
// document-language tags. The items grid opens it. Made once and kept. Section
// [INVOICEREMARKSWND]. GUI thread only.
namespace Clientdocuments {

class TInvoiceRemarksWnd : public Velmocommons::TRemarksWnd
{
    Q_OBJECT

public:
    TInvoiceRemarksWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

private:
    TInvoiceRemarksWnd(Clientcommons::TServerConnection& connection,
                       Velmocommons::TTranslationDictionaryMemoFrame* dictFrame, QWidget* parent);
};

} // namespace Clientdocuments

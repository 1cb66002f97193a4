#include "client/documents/dialogs/InventoryRemarksWnd.h"

namespace Clientdocuments {

namespace {

// The saved texts of kind 5 are the warehouse documents' remarks.
constexpr std::uint32_t InventoryRemarksDictionary = 5;

} // namespace

TInventoryRemarksWnd::TInventoryRemarksWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TRemarksWnd(connection, "InventoryRemarksWnd", parent)
{
    SetDictionaryTag(Velmocommons::RemarksWindowTag);
    SetDictionaryKind(InventoryRemarksDictionary);
}

} // namespace Clientdocuments

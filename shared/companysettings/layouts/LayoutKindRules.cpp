#include "shared/companysettings/layouts/LayoutKindRules.h"

#include <algorithm>
#include <array>

namespace Companysettings {

using namespace Docoutput;

namespace {

constexpr TDocItemFields NoFields = 0;
constexpr TDocItemFields ImageFields = difPrint | difImage | difPrintAsImage;
constexpr TDocItemFields FooterFields = difText | difPrint | difImage | difPrintAsImage;
constexpr TAlignment Left = TAlignment::taLeftJustify;
constexpr TAlignment Right = TAlignment::taRightJustify;
constexpr TAlignment Centre = TAlignment::taCenter;

template <std::size_t N, std::size_t M>
constexpr std::array<TDefaultLayoutItem, N + M> Join(const std::array<TDefaultLayoutItem, N>& a,
                                                     const std::array<TDefaultLayoutItem, M>& b)
{
    std::array<TDefaultLayoutItem, N + M> joined{};
    std::copy(a.begin(), a.end(), joined.begin());
    std::copy(b.begin(), b.end(), joined.begin() + N);
    return joined;
}

// Header, parties and table of the invoice-like kinds.
constexpr std::array<TDefaultLayoutItem, 6> InvoiceTop = {{
    {diDocHeader, 0, 0, 1, Left, NoFields},
    {diDateLocation, 1, 0, 1, Right, NoFields},
    {diIssuer, 0, 1, 1, Left, NoFields},
    {diLogo, 1, 1, 1, Right, ImageFields},
    {diRecipient, 0, 2, 1, Left, NoFields},
    {diTable, 0, 3, 2, Centre, NoFields},
}};
constexpr TDefaultLayoutItem PageFooter{diPageFooter, 0, 9, 2, Centre, FooterFields};

// On invoices the recipient signs on the left; on orders and warehouse notes on the right.
constexpr auto InvoiceItems =
    Join(InvoiceTop, std::array<TDefaultLayoutItem, 3>{{{diRecipientSignature, 0, 4, 1, Left, difPrint},
                                                         {diIssuerSignature, 1, 4, 1, Right, ImageFields},
                                                         PageFooter}});
constexpr auto OrderItems =
    Join(InvoiceTop, std::array<TDefaultLayoutItem, 3>{{{diRecipientSignature, 1, 4, 1, Right, difPrint},
                                                         {diIssuerSignature, 0, 4, 1, Left, ImageFields},
                                                         PageFooter}});
constexpr auto AccountingNoteItems = Join(
    InvoiceTop, std::array<TDefaultLayoutItem, 2>{{{diIssuerSignature, 1, 4, 1, Right, ImageFields}, PageFooter}});

constexpr std::array<TDefaultLayoutItem, 10> InterestNoteItems = {{
    {diDocHeader, 0, 0, 1, Left, NoFields},
    {diDateLocation, 1, 0, 1, Right, NoFields},
    {diIssuer, 0, 1, 1, Left, NoFields},
    {diLogo, 1, 1, 1, Right, ImageFields},
    {diRecipient, 1, 2, 1, Left, NoFields},
    {diForeText, 0, 3, 2, Left, difText},
    {diTable, 0, 4, 2, Centre, NoFields},
    {diAfterText, 0, 5, 2, Left, difText},
    {diIssuerSignature, 1, 6, 1, Right, ImageFields},
    PageFooter,
}};

constexpr std::array<TDefaultLayoutItem, 11> ReminderItems = {{
    {diIssuer, 0, 0, 1, Left, NoFields},
    {diDateLocation, 1, 0, 1, Right, NoFields},
    {diLogo, 0, 1, 1, Right, ImageFields},
    {diRecipient, 1, 1, 1, Left, NoFields},
    {diDocHeader, 0, 2, 2, Centre, NoFields},
    {diForeText, 0, 3, 2, Left, difText},
    {diTable, 0, 4, 2, Centre, NoFields},
    {diAfterText, 0, 5, 2, Left, difText},
    {diStamp, 0, 6, 1, Centre, ImageFields},
    {diIssuerSignature, 1, 6, 1, Right, ImageFields},
    PageFooter,
}};

constexpr std::array<TDocItemType, 9> InvoiceRequired = {diDocHeader,    diIssuer,          diRecipient,
                                                         diDateLocation, diLogo,            diTable,
                                                         diIssuerSignature, diRecipientSignature, diPageFooter};
constexpr std::array<TDocItemType, 8> AccountingNoteRequired = {
    diDocHeader, diIssuer, diRecipient, diDateLocation, diLogo, diTable, diIssuerSignature, diPageFooter};
constexpr std::array<TDocItemType, 10> InterestNoteRequired = {
    diDocHeader, diIssuer,          diRecipient,  diDateLocation, diLogo,
    diTable,     diIssuerSignature, diPageFooter, diForeText,     diAfterText};
constexpr std::array<TDocItemType, 11> ReminderRequired = {
    diDocHeader,  diIssuer,   diRecipient, diDateLocation, diLogo, diTable, diIssuerSignature,
    diPageFooter, diForeText, diAfterText, diStamp};

constexpr std::array<TDocItemType, 5> InvoiceAbove = {diDocHeader, diLogo, diIssuer, diRecipient, diDateLocation};
constexpr std::array<TDocItemType, 3> InvoiceBelow = {diRecipientSignature, diIssuerSignature, diPageFooter};
constexpr std::array<TDocItemType, 2> AccountingNoteBelow = {diIssuerSignature, diPageFooter};
constexpr std::array<TDocItemType, 6> InterestNoteAbove = {diDocHeader, diLogo,     diIssuer,
                                                           diRecipient, diForeText, diDateLocation};
constexpr std::array<TDocItemType, 3> InterestNoteBelow = {diIssuerSignature, diPageFooter, diAfterText};
constexpr std::array<TDocItemType, 4> ReminderBelow = {diStamp, diIssuerSignature, diAfterText, diPageFooter};

} // namespace

const TLayoutKindRules InvoiceLayoutRules{InvoiceItems, InvoiceRequired, InvoiceAbove, InvoiceBelow, false};
const TLayoutKindRules OrderLayoutRules{OrderItems, InvoiceRequired, InvoiceAbove, InvoiceBelow, false};
const TLayoutKindRules GoodsDispatchedNoteLayoutRules = OrderLayoutRules;
const TLayoutKindRules GoodsReceivedNoteLayoutRules = OrderLayoutRules;
const TLayoutKindRules AccountingNoteLayoutRules{AccountingNoteItems, AccountingNoteRequired, InvoiceAbove,
                                                 AccountingNoteBelow, false};
const TLayoutKindRules InterestNoteLayoutRules{InterestNoteItems, InterestNoteRequired, InterestNoteAbove,
                                               InterestNoteBelow, true};
const TLayoutKindRules ReminderLayoutRules{ReminderItems, ReminderRequired, InterestNoteAbove, ReminderBelow, true};

} // namespace Companysettings

#include "client/commons/kinds/ClientKindTable.h"

#include "shared/protocol/Codes.h"

#include <stdexcept>
#include <string>

namespace Clientcommons {

namespace {

using K = Protocol::TDocumentKind;
using F = TKindFlag;

constexpr TClientKindRow Rows[] = {
    {K::Vat, Issuer("VATIssuer"), Named("ANewVAT"), F::Yes},
    {K::VatMp, Issuer("MPIssuer"), Named("ANewVATMP"), F::Yes},
    {K::VatRr, Issuer("RRIssuerPurchaser", "RRIssuerSeller"), Named("ANewVATRR"), F::No},
    {K::CorrectingNote, Issuer("NoteIssuer"), Named("ANewNote"), F::No},
    {K::CorrectingInvoice, Issuer("CrtIssuer"), Named("ANewCrt"), F::No},
    {K::ProForma, Issuer("ProFormaIssuer"), Named("ANewProForma"), F::Yes},
    {K::Receipt, Issuer("ReceiptIssuer"), Named("ANewReceipt"), F::Yes},
    {K::Internal, Issuer("InternalIssuer"), Named("ANewInternal"), F::Yes},
    {K::Margin, Issuer("MarginIssuer"), Named("ANewMargin"), F::Yes},
    {K::DailyReport, Issuer("DailyIssuer"), Named("ANewDaily"), F::Yes},
    {K::IncomingPaymentReceipt, NoIssuerFrame, Named("ANewKP"), F::No},
    {K::OutgoingPaymentReceipt, NoIssuerFrame, Named("ANewKW"), F::No},
    {K::RemittanceForm, NoIssuerFrame, Named("ANewRemittance"), F::No},
    {K::Reminder, Issuer("ReminderIssuer"), Named("ANewReminder"), F::No},
    {K::Demand, Issuer("DemandIssuer"), Named("ANewDemand"), F::No},
    {K::InterestNote, Issuer("InterestNoteIssuer"), Named("ANewInterestNote"), F::No},
    {K::AccountingNote, Issuer("AccountingNoteIssuer"), Named("ANewAccountingNote"), F::No},
    {K::GoodsDispatchedNote, Issuer("GDNIssuer"), Named("ANewGDN"), F::No},
    {K::GoodsDispatchedCorrection, Issuer("GDNCrtIssuer"), Named("ANewGDNCrt"), F::No},
    {K::GoodsReceivedNote, Issuer("GRNIssuer"), Named("ANewGRN"), F::No},
    {K::GoodsReceivedCorrection, Issuer("GRNCrtIssuer"), Named("ANewGRNCrt"), F::No},
    {K::FiscalReceipt, NoIssuerFrame, Named("ANewFiscalReceipt"), F::Yes},
    {K::Order, Issuer("OrderIssuer"), Named("ANewOrder"), F::No},
    {K::Supply, Issuer("SupplyIssuer"), Named("ANewSupply"), F::No},
    // A stocktaking starts from its list (AStockTaking), not from a new-document command.
    {K::Stocktaking, NoIssuerFrame, NoName, F::No},
};

} // namespace

const TClientKindRow* ClientKindRowOf(std::uint32_t code)
{
    for (const TClientKindRow& row : Rows)
        if (Protocol::Code(row.Kind) == code)
            return &row;
    return nullptr;
}

const TClientKindRow& ClientKindRow(Protocol::TDocumentKind kind)
{
    const TClientKindRow* row = ClientKindRowOf(Protocol::Code(kind));
    if (row == nullptr)
        throw std::logic_error("no client row for document kind " + std::to_string(Protocol::Code(kind)));
    return *row;
}

} // namespace Clientcommons

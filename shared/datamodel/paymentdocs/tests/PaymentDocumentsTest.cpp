// Remittance forms and cash vouchers: kinds, amounts and parties taken from the invoice in both
// directions of the money, missing-data bits, accounts, freezing the taken values and the amount
// in the other currency.
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"

#include <gtest/gtest.h>

#include <string>

using namespace Gxdataspace;
using Velmocommons::Currency;

namespace {

Currency Money(double value)
{
    return Currency::FromDouble(value);
}

// An invoice whose amounts due are set directly; its recipient (the payer) and issuer (the payee)
// have names and two-line addresses.
class TDueInvoice : public TBasicInvoice
{
public:
    // The two amounts are given separately, as they can differ in sign: a form may have 80 due
    // with -80 signed. The parties are filled in the body, once the base class has been built.
    TDueInvoice(double amountDue, double signedAmount) : due(Money(amountDue)), signedDue(Money(signedAmount))
    {
        SetParty(*GetRecipient(), "Nabywca", "ul. Krótka 2\r\n00-002 Kraków", "11 1111");
        SetParty(*GetIssuer(), "Sprzedawca", "ul. Długa 1\r\n00-001 Warszawa", "22 2222");
    }
    Currency GetAmountDue() const override { return due; }
    Currency GetSignedAmountDue() const override { return signedDue; }
    Velmocommons::TDateTime GetPaymentDueDate() const override { return 0.0; }

    Currency due;
    Currency signedDue;

private:
    static void SetParty(TCustomer& party, const char* name, const char* address, const char* account)
    {
        party.Prop<"name">().SetValue(name);
        party.Prop<"address">().SetValue(address);
        // This is the text account, which AccountOfParty falls back to while the party has no bank
        // account entries.
        party.Prop<"account">().SetValue(account);
    }
};

// The expected one-line form: name and address joined by a comma, with the line break of the
// address turned into another comma and space.
const std::string Payer = "Nabywca, ul. Krótka 2, 00-002 Kraków";
const std::string Payee = "Sprzedawca, ul. Długa 1, 00-001 Warszawa";

// Every from-parent switch of the document set.
void FollowParent(TPaymentDocument& document)
{
    document.GetPaymentDocumentData()->Prop<"remitter_from_parent">().SetValue(true);
    document.GetPaymentDocumentData()->Prop<"recipient_from_parent">().SetValue(true);
    document.GetPaymentDocumentData()->Prop<"amount_from_parent">().SetValue(true);
}

TPaymentReceipt& AddVoucher(TBasicInvoice& invoice, std::uint32_t kind)
{
    auto* voucher = dynamic_cast<TPaymentReceipt*>(kind == KindCashReceived ? invoice.AddKp() : invoice.AddKw());
    EXPECT_NE(voucher, nullptr);
    FollowParent(*voucher);
    return *voucher;
}

TRemittanceForm& AddForm(TBasicInvoice& invoice)
{
    auto* form = dynamic_cast<TRemittanceForm*>(invoice.AddRemittanceForm());
    EXPECT_NE(form, nullptr);
    FollowParent(*form);
    return *form;
}

class PaymentDocumentsTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterDataModel(); }
};

TEST_F(PaymentDocumentsTest, NewDocumentsAndTheirLevels)
{
    TRemittanceForm form;
    TPaymentReceipt voucher;
    EXPECT_EQ(form.GetTypeId(), 51);
    EXPECT_EQ(voucher.GetTypeId(), 52);
    EXPECT_EQ(form.Header<"document_type">().GetValue(), KindRemittance);
    EXPECT_EQ(voucher.Header<"document_type">().GetValue(), KindCashReceived);
    ASSERT_NE(form.GetRemittanceFormData(), nullptr);
    EXPECT_EQ(form.GetPaymentMode(), TRemittanceForm::BankTransfer);
    EXPECT_TRUE(voucher.GetPaymentDocumentData()->Prop<"amount_from_parent">().GetValue());
    EXPECT_EQ(voucher.GetParentInvoice(), nullptr);

    // The third argument makes a light object, which skips the creation of its levels; the
    // constructors must return before they touch the header.
    TPaymentReceipt light(nullptr, 0, true);
    TRemittanceForm lightForm(nullptr, 0, true);
    EXPECT_EQ(light.GetPaymentDocumentData(), nullptr);
    EXPECT_EQ(lightForm.GetRemittanceFormData(), nullptr);
    EXPECT_EQ(lightForm.GetBasicDocumentData(), nullptr);
}

// Sets two kinds in a row on one document and gives the kind left at the end, so that a refused
// value can follow either the default or an accepted one.
struct TKindCase
{
    bool form;
    std::uint32_t first;
    std::uint32_t second;
    std::uint32_t expected;
};

class PaymentDocumentKindTest : public ::testing::TestWithParam<TKindCase>
{};

TEST_P(PaymentDocumentKindTest, GuardKeepsTheKindsOfTheClass)
{
    const TKindCase& c = GetParam();
    TRemittanceForm form;
    TPaymentReceipt voucher;
    TPaymentDocument& document = c.form ? static_cast<TPaymentDocument&>(form) : voucher;
    document.Header<"document_type">().SetValue(c.first);
    document.Header<"document_type">().SetValue(c.second);
    EXPECT_EQ(document.Header<"document_type">().GetValue(), c.expected);
}

// A voucher starts at 11, so 13 twice leaves 11, while 12 and then 13 leaves 12. It may also go
// from 12 back to 11. A form turns 11, 12, 14 and 0 alike into 13.
INSTANTIATE_TEST_SUITE_P(Kinds, PaymentDocumentKindTest,
                         ::testing::Values(TKindCase{false, 12, 12, 12}, TKindCase{false, 12, 11, 11},
                                           TKindCase{false, 13, 13, 11}, TKindCase{false, 12, 13, 12},
                                           TKindCase{false, 12, 0, 12}, TKindCase{true, 11, 12, 13},
                                           TKindCase{true, 14, 0, 13}));

// A voucher or form on an invoice with both amounts due and every switch set.
struct TDirectionCase
{
    const char* name;
    std::uint32_t kind; // 11, 12, or 13 for a remittance form
    double amountDue;
    // Decides by its sign which party is the remitter of a voucher and whether a form is outgoing.
    double signedDue;
    double amount;
    double signedAmount;
    std::string remitter;
    std::string recipient;
    std::string counterparty;
    std::uint32_t missingPartyBits;
};

class PaymentDirectionTest : public ::testing::TestWithParam<TDirectionCase>
{
protected:
    void SetUp() override { RegisterDataModel(); }
};

TEST_P(PaymentDirectionTest, AmountsAndPartiesFollowTheInvoice)
{
    const TDirectionCase& c = GetParam();
    TDueInvoice invoice(c.amountDue, c.signedDue);
    TPaymentDocument& document = c.kind == KindRemittance ? static_cast<TPaymentDocument&>(AddForm(invoice))
                                                          : AddVoucher(invoice, c.kind);
    // These stored values must not show through: with the switches on, the amount and the remitter
    // come from the invoice.
    document.SetAmount(Money(999.0));
    document.SetRemitterText("stored remitter");
    EXPECT_EQ(document.GetParentInvoice(), &invoice);
    EXPECT_EQ(document.GetAmount(), Money(c.amount));
    EXPECT_EQ(document.GetSignedAmount(), Money(c.signedAmount));
    EXPECT_EQ(document.GetRemitterText(), c.remitter);
    EXPECT_EQ(document.GetRecipientText(), c.recipient);
    EXPECT_EQ(document.GetCounterpartyText(), c.counterparty);
    const std::uint32_t partyBits = TPaymentDocument::MissingRemitter | TPaymentDocument::MissingRecipient;
    EXPECT_EQ(document.GetMissingDataFlags() & partyBits, c.missingPartyBits);
}

// KpWeOwe: -50 is not positive, so the KP's remitter is the payee, who is also the counterparty;
// the amount is 50 and stays positive for a KP. KwOwedToUs: kind and sign disagree again, so the
// payer is the recipient and the counterparty, with -120. With nothing due both texts are empty
// and both party bits are set. FormOutgoing keeps payer and payee in place; just the counterparty
// moves to the recipient and the signed amount turns negative.
INSTANTIATE_TEST_SUITE_P(
    Directions, PaymentDirectionTest,
    ::testing::Values(
        TDirectionCase{"KpOwedToUs", 11, 120.0, 120.0, 120.0, 120.0, Payer, Payee, Payer, 0},
        TDirectionCase{"KwOwedToUs", 12, 120.0, 120.0, 120.0, -120.0, Payee, Payer, Payer, 0},
        TDirectionCase{"KpWeOwe", 11, -50.0, -50.0, 50.0, 50.0, Payee, Payer, Payee, 0},
        TDirectionCase{"KwWeOwe", 12, -50.0, -50.0, 50.0, -50.0, Payer, Payee, Payee, 0},
        TDirectionCase{"KpNothingDue", 11, 0.0, 0.0, 0.0, 0.0, "", "", "", 0x30},
        TDirectionCase{"KwNothingDue", 12, 0.0, 0.0, 0.0, 0.0, "", "", "", 0x30},
        TDirectionCase{"FormIncoming", 13, 80.0, 80.0, 80.0, 80.0, Payer, Payee, Payer, 0},
        TDirectionCase{"FormOutgoing", 13, 80.0, -80.0, 80.0, -80.0, Payer, Payee, Payee, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PaymentDocumentsTest, OutgoingFormIsForTheCounterparty)
{
    TDueInvoice invoice(80.0, -80.0);
    TRemittanceForm& form = AddForm(invoice);
    // The purpose is stored as 1, yet reads as 0, because -80 due makes the transfer outgoing.
    form.SetPurpose(TRemittanceForm::ForPostOffice);
    EXPECT_EQ(form.GetTransactionType(), TRemittanceForm::Outgoing);
    EXPECT_EQ(form.GetPurpose(), 0u);
    EXPECT_EQ(form.GetSignedAmount(), Money(-80.0));
}

TEST_F(PaymentDocumentsTest, WithoutAnInvoiceTheSwitchesAreIgnored)
{
    TPaymentReceipt voucher;
    // The voucher has no owner, so ParentIf yields no invoice and the getters checked below return
    // the stored values in spite of the switches.
    FollowParent(voucher);
    voucher.Header<"document_type">().SetValue(KindCashPaidOut);
    voucher.SetAmount(Money(12.5));
    voucher.SetRemitterText("Kasa");
    voucher.SetRecipientText("Jan Kowalski");
    voucher.SetCurrency(3);
    EXPECT_EQ(voucher.GetAmount(), Money(12.5));
    EXPECT_EQ(voucher.GetSignedAmount(), Money(-12.5));
    EXPECT_EQ(voucher.GetCounterpartyText(), "Jan Kowalski");
    EXPECT_EQ(voucher.GetCurrency(), 3u);
    // With no invoice there is nothing to copy: the call reports false and the stored amount stays
    // 12.5.
    EXPECT_FALSE(voucher.StoreParentValues());
    EXPECT_EQ(voucher.GetPaymentDocumentData()->Prop<"amount">().GetValue(), Money(12.5));
}

TEST_F(PaymentDocumentsTest, StoreParentValuesFreezesWhatTheInvoiceGives)
{
    TDueInvoice invoice(-300.0, -300.0);
    invoice.Header<"base_currency">().SetValue(2);
    // The payer gets a bank account entry besides its text account, and the payee does not; the
    // two stored accounts below show both ways AccountOfParty can choose.
    invoice.GetRecipient()->GetBankAccounts()->AddNew()->Prop<"number">().SetValue("PL 33 3333");
    TRemittanceForm& form = AddForm(invoice);
    // Stored before the freeze to show that the resolved purpose, 0 for an outgoing transfer,
    // overwrites it.
    form.SetPurpose(TRemittanceForm::ForPostOffice);
    ASSERT_TRUE(form.StoreParentValues());

    const TPaymentDocumentData& payment = *form.GetPaymentDocumentData();
    const TRemittanceFormData& data = *form.GetRemittanceFormData();
    EXPECT_EQ(payment.Prop<"remitter">().GetValue(), Payer);
    EXPECT_EQ(payment.Prop<"recipient">().GetValue(), Payee);
    EXPECT_EQ(payment.Prop<"amount">().GetValue(), Money(300.0));
    // Storing the amount leaves its switch on, so GetAmount goes on following the invoice.
    EXPECT_TRUE(payment.Prop<"amount_from_parent">().GetValue());
    EXPECT_EQ(form.Header<"base_currency">().GetValue(), 2u);
    EXPECT_EQ(data.Prop<"remitters_account">().GetValue(), "PL 33 3333");
    EXPECT_EQ(data.Prop<"recipients_account">().GetValue(), "22 2222");
    EXPECT_EQ(data.Prop<"transaction_type">().GetValue(), TRemittanceForm::Outgoing);
    EXPECT_EQ(data.Prop<"purpose">().GetValue(), 0u);
    EXPECT_EQ(data.Prop<"payment_mode">().GetValue(), TRemittanceForm::BankTransfer);
}

struct TFormFlagsCase
{
    const char* name;
    std::uint32_t purpose;
    std::uint32_t paymentMode;
    const char* remitter;
    const char* remittersAccount;
    const char* recipientsAccount;
    std::uint32_t expected;
};

class RemittanceFormFlagsTest : public ::testing::TestWithParam<TFormFlagsCase>
{};

TEST_P(RemittanceFormFlagsTest, MissingData)
{
    const TFormFlagsCase& c = GetParam();
    TRemittanceForm form; // its number stays empty
    // An amount and a recipient are set so that their bits stay clear and just the remitter and
    // account rules vary.
    form.SetAmount(Money(10.0));
    form.SetRecipientText("Odbiorca");
    form.SetRemitterText(c.remitter);
    form.SetPurpose(c.purpose);
    form.SetPaymentMode(c.paymentMode);
    form.SetRemittersAccount(c.remittersAccount);
    form.SetRecipientsAccount(c.recipientsAccount);
    EXPECT_EQ(form.GetMissingDataFlags(), c.expected);
}

// For the post office an empty remitter is excused, but two blanks are not: the text is not empty,
// so the base class's 0x20 stays. The remitter's account is asked for when the purpose is 0 and
// the mode is 1, giving 0x1000; mode 0 drops it. The recipient's account has no exception, hence
// 0x800 even for a post office deposit.
INSTANTIATE_TEST_SUITE_P(
    Flags, RemittanceFormFlagsTest,
    ::testing::Values(TFormFlagsCase{"Complete", 0, 1, "Wpłacający", "1", "2", 0},
                      TFormFlagsCase{"PostOfficeNeedsNoRemitter", 1, 1, "", "", "2", 0},
                      TFormFlagsCase{"BlankRemitterForPostOffice", 1, 1, "  ", "", "2", 0x20},
                      TFormFlagsCase{"CounterpartyNeedsRemitter", 0, 1, "", "1", "2", 0x20},
                      TFormFlagsCase{"TransferNeedsRemittersAccount", 0, 1, "W", "", "2", 0x1000},
                      TFormFlagsCase{"DepositNeedsNoRemittersAccount", 0, 0, "W", "", "2", 0},
                      TFormFlagsCase{"RecipientsAccountAlways", 1, 0, "W", "", "", 0x800}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PaymentDocumentsTest, VoucherNeedsAnAmountAndANumber)
{
    TPaymentReceipt voucher;
    voucher.SetRemitterText("A");
    voucher.SetRecipientText("B");
    // The amount was never set and there is no invoice to give one. Unlike a form, a voucher keeps
    // the missing-number bit.
    EXPECT_EQ(voucher.GetMissingDataFlags(), TBasicDocument::MissingSerialNo | TPaymentDocument::MissingAmount);
}

struct TAccountCase
{
    const char* name;
    bool legacy;
    int bankAccounts;
    const char* expected;
};

class AccountOfPartyTest : public ::testing::TestWithParam<TAccountCase>
{
protected:
    void SetUp() override { RegisterDataModel(); }
};

TEST_P(AccountOfPartyTest, PicksTheAccount)
{
    const TAccountCase& c = GetParam();
    TCustomer customer;
    customer.Prop<"account">().SetValue("konto tekstowe");
    customer.Prop<"legacy_account">().SetValue(c.legacy);
    for (int i = 1; i <= c.bankAccounts; ++i)
        customer.GetBankAccounts()->AddNew()->Prop<"number">().SetValue("rachunek " + std::to_string(i));
    EXPECT_EQ(AccountOfParty(&customer), c.expected);
}

// Two entries: the first in the list is taken, not the last. With none, the text account is used.
// With the legacy switch on, the text wins over the two entries.
INSTANTIATE_TEST_SUITE_P(Accounts, AccountOfPartyTest,
                         ::testing::Values(TAccountCase{"FirstBankAccount", false, 2, "rachunek 1"},
                                           TAccountCase{"NoBankAccounts", false, 0, "konto tekstowe"},
                                           TAccountCase{"LegacyText", true, 2, "konto tekstowe"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PaymentDocumentsTest, PartyTextIsOneTrimmedLine)
{
    TCustomer customer;
    customer.Prop<"name">().SetValue("  Firma");
    // Blanks stand at the outer ends alone, before the name and after the address, so the test
    // shows trimming of the joined text; the inner line break becomes a comma and a space.
    customer.Prop<"address">().SetValue("ul. Polna 3\r\n10-100 Olsztyn  ");
    EXPECT_EQ(FormatPartyText(&customer), "Firma, ul. Polna 3, 10-100 Olsztyn");
    // A null party is valid input for both helpers and gives an empty text.
    EXPECT_EQ(FormatPartyText(nullptr), "");
    EXPECT_EQ(AccountOfParty(nullptr), "");
}

// The amount in the other currency; the reference values are worked out by hand.
struct TConversionCase
{
    const char* name;
    std::uint32_t baseCurrency;
    // The price of as many foreign units as the denominator says, so 1.10 with 100 means 0.011 for
    // one unit; 0 means that there is no rate.
    double rate;
    int denominator;
    double amount;
    double expected;
};

class ConvertedAmountTest : public ::testing::TestWithParam<TConversionCase>
{};

TEST_P(ConvertedAmountTest, ConvertsInTheDirectionOfTheBaseCurrency)
{
    const TConversionCase& c = GetParam();
    TPaymentReceipt voucher;
    // Base currency 1 divides by the rate; the others used here, 2 and 3, multiply by it.
    voucher.SetCurrency(c.baseCurrency);
    voucher.Header<"exchange_rate">().SetValue(c.rate);
    voucher.Header<"denominator">().SetValue(c.denominator);
    voucher.SetAmount(Money(c.amount));
    EXPECT_EQ(voucher.GetConvertedAmount(), Money(c.expected));
}

// 100 / 4.30 is 23.2558, rounded to 23.26. 1000 * 1.10 / 100 is 11.00, and 11 * 100 / 1.10 goes
// back to 1000. With a rate of 0 the amount comes back unchanged instead of being divided by zero.
INSTANTIATE_TEST_SUITE_P(
    Conversions, ConvertedAmountTest,
    ::testing::Values(TConversionCase{"EuroToZloty", 2, 4.30, 1, 100.0, 430.0},
                      TConversionCase{"ZlotyToEuro", 1, 4.30, 1, 430.0, 100.0},
                      TConversionCase{"ZlotyToEuroRounded", 1, 4.30, 1, 100.0, 23.26},
                      TConversionCase{"ForintToZloty", 3, 1.10, 100, 1000.0, 11.0},
                      TConversionCase{"ZlotyToForint", 1, 1.10, 100, 11.0, 1000.0},
                      TConversionCase{"NoRateLeavesIt", 1, 0.0, 1, 55.55, 55.55}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace

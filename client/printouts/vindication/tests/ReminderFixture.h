/*
 * Prepares a complete demand for payment in memory and gives derived tests a short way from that
 * document to its markup. The constructor first fills the currency dictionary through a recording
 * connection, then the reminder's header, parties, interest settings and deadline, and last its
 * one record. A test changes the shared reminder as it needs and calls Make, which renders its
 * state at that moment. Holds and Joined then serve for looking into the returned lines.
 */
#pragma once

// A demand for payment of the designer sample (one invoice of 1000,00 with 250,00 paid, due
// 2012-02-10, the demand issued 2012-04-15 at 13 % a record, 14 days from receipt) between two
// parties with Polish letters, the zloty with its names, the Polish and English document shells,
// and the reminder script over it on an A4 sheet with the default reminder template.

#include "client/printouts/vindication/ReminderScript.h"

#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"
#include "testsupport/datamodel/SelectReplies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ReminderTest {

// The date must exist in the calendar, because the result of TryEncodeDate is dereferenced without
// a check.
inline Velmocommons::TDateTime Date(int year, int month, int day)
{
    return *Velmocommons::TryEncodeDate(year, month, day);
}

class ReminderFixture : public testing::Test
{
protected:
    // Runs once per test suite, before its first fixture is built, since the constructor already
    // creates objects of the data model. A document language that fails to load ends the setup
    // with a fatal failure.
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    }

    ReminderFixture()
    {
        // The currency goes through the dictionary's own loading: the list built here is only the
        // source of the XML reply. Both replies must be queued before Currencies() is called, the
        // select reply ahead of the XML lines.
        Gxdataspace::TCurrenciesList stored;
        Gxdataspace::TCurrency* zloty = stored.AddNew();
        // This id has to match the base_currency of 1 set in the reminder's header below, or the
        // printed amounts lose their sign and words.
        zloty->SetId(1);
        zloty->Prop<"name_pl">().SetValue("złoty");
        zloty->Prop<"name_pl_plural_24">().SetValue("złote");
        zloty->Prop<"name_pl_plural_59">().SetValue("złotych");
        zloty->Prop<"iso">().SetValue("PLN");
        zloty->Prop<"sign">().SetValue("zł");
        connection.client.AddReply(GxdataspaceTest::SelectReply({321}, {{"1"}}));
        connection.client.AddReply(GxdataspaceTest::XmlLines(stored));
        Gxdataspace::ReloadCurrencies();
        Gxdataspace::Currencies();
        reminder.Header<"document_type">().SetValue(Gxdataspace::KindDemandForPayment);
        reminder.Header<"serial_no">().SetValue("WEZ/1/04/2012");
        reminder.Header<"date_of_issue">().SetValue(Date(2012, 4, 15));
        reminder.Header<"place_of_issue">().SetValue("Łódź");
        reminder.Header<"base_currency">().SetValue(1u);
        Gxdataspace::TCustomer& issuer = *reminder.GetIssuer();
        issuer.Prop<"name">().SetValue("Orvanta Handel sp. z o.o.");
        issuer.Prop<"address">().SetValue("ul. Długa 1\r\n00-001 Warszawa");
        issuer.Prop<"nip">().SetValue("1234563218");
        Gxdataspace::TCustomer& debtor = *reminder.GetRecipient();
        debtor.Prop<"name">().SetValue("Hurtownia „Żółw” sp. z o.o.");
        debtor.Prop<"address">().SetValue("ul. Łąkowa 5\r\n02-495 Warszawa");
        debtor.Prop<"nip">().SetValue("5260250274");
        Gxdataspace::TVindicationDocumentData& data = *reminder.GetVindicationData();
        // Two different rates make the mode visible in the result: the record's 0.13 gives 17,36
        // of interest, the document's 0.07 would give 9,35.
        data.Prop<"interest_mode">().SetValue(Gxdataspace::InterestModeRowRate);
        data.Prop<"interest_rate">().SetValue(0.07);
        data.Prop<"fore_text">().SetValue("Wzywamy do zapłaty zaległych należności.");
        data.Prop<"after_text">().SetValue("Prosimy o niezwłoczną wpłatę.");
        // Timing 1 counts in days, so with the counter of 14 the term reads "14 dni"; date mode 2
        // counts it from receipt, mode 1 from issue.
        reminder.GetAppointedDate()->Prop<"timing">().SetValue(1u);
        reminder.GetAppointedDate()->Prop<"counter">().SetValue(14);
        reminder.GetReminderData()->Prop<"requested_payment_date_mode">().SetValue(2u);
        AddRecord("FV/1/2012", Date(2012, 1, 20), 1000, 250, Date(2012, 2, 10), 0.13);
    }

    // Rates are fractions, so 0.13 prints as 13. The record stays in the reminder's list, and the
    // returned reference lets a test change it further, for instance mark it deleted.
    Gxdataspace::TReminderRecord& AddRecord(const char* number, Velmocommons::TDateTime date, double amount,
                                            double paid, Velmocommons::TDateTime due, double rate)
    {
        Gxdataspace::TReminderRecord& record = *reminder.GetRecords()->AddNew();
        record.SetInserted(true);
        record.Prop<"document_seq_no">().SetValue(number);
        record.Prop<"document_date">().SetValue(date);
        record.Prop<"total_amount">().SetValue(Velmocommons::Currency::FromDouble(amount));
        record.Prop<"paid_amount">().SetValue(Velmocommons::Currency::FromDouble(paid));
        record.Prop<"payment_maturity">().SetValue(due);
        record.Prop<"interest_rate">().SetValue(rate);
        return record;
    }

    // Each call builds a new script over the current reminder, so a test can alter the document
    // and render again. Document and template are set before the script's Make, which reads both.
    std::vector<std::string> Make()
    {
        Docoutput::TReminderScript script(a4, 0);
        script.SetDocument(reminder);
        script.SetTemplate(layout);
        std::vector<std::string> lines;
        script.Make(lines);
        return lines;
    }

    // Every line gets a line feed, the last one too; the golden files are compared with text in
    // this form.
    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    // The part must lie within a single line of markup; text that runs over two lines is not
    // found.
    static bool Holds(const std::vector<std::string>& lines, const std::string& part)
    {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // Declared first, so the recording connection exists before the other members and is destroyed
    // after them.
    DatacoreTest::TRecordingConnection connection;
    Docoutput::TFixedSheetSizeSource a4;
    Companysettings::TReminderTemplate layout;
    Gxdataspace::TReminder reminder;
};

} // namespace ReminderTest

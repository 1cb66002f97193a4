/*
 * Sets up everything a KSeF operation needs and hands it over as one context, so a test calls the
 * operation with that context and then reads what happened from the fake, the prompts, the store
 * and the recorded pauses. ConfigureServer writes the certificates and gives their paths to the
 * business server; SetUp then loads the texts and creates the first client. Tests that need a
 * session call Authenticate next, and the Saved helpers supply invoices read back from the server.
 * The clock, the prompts and the settings are members shared by all of these, so a change to one
 * takes effect in the next call.
 */
#pragma once

// The KSeF operations end to end: the business server on 127.0.0.1 holding the fixture's KSeF
// certificates (a demo access certificate with an encrypted key, offline certificates of RSA and
// P-256), the fake KSeF over HTTPS, a client in the demo environment pointed at it with a clock
// the test sets and a sleeper that never sleeps, a scripted user and the English texts.

#include "ScriptedKsefPrompts.h"

#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/operations/KsefAuthorisation.h"
#include "client/ksef/operations/KsefCallRunner.h"
#include "client/ksef/operations/KsefDocumentSource.h"
#include "client/ksef/operations/KsefInvoiceStore.h"
#include "client/ksef/operations/KsefOperationContext.h"
#include "client/ksef/operations/ServerKsefConfig.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/business/GxClientFixture.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/datamodel/VatRowsFixture.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/FakeKsef.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/statutory/KsefRrGeneratorFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace KsefOperationsTest {

// Knows only id 1, the Polish currency and country, which is what the saved VAT invoice below
// uses. Any other id gives an empty code or no currency words, so a test can also reach the case
// of an unknown code.
class TFixedCodes : public KsefGenerator::TKsefCodeSource
{
public:
    std::string CurrencyCode(std::uint32_t id) const override { return id == 1 ? "PLN" : ""; }
    std::string CountryCode(std::uint32_t id) const override { return id == 1 ? "PL" : ""; }
    std::optional<Velmocommons::TCurrencyData> CurrencyWords(std::uint32_t id) const override
    {
        // The explicit std::optional gives both branches of the condition a common type with
        // std::nullopt.
        return id == 1 ? std::optional(Velmocommons::TCurrencyData{"złoty", "złote", "złotych", "zloty", "PLN", "zł"})
                       : std::nullopt;
    }
};

// The store of the server, keeping the column sets it stored and counting its attempts.
class TCountingStore : public Ksef2operations::TServerInvoiceStore
{
public:
    using TServerInvoiceStore::TServerInvoiceStore;
    void Update(Gxdataspace::TBasicInvoice& invoice, const std::vector<std::uint32_t>& columns) override
    {
        // Counted before the server is called, while the column set is added only after the call
        // returns. A store that throws therefore shows as one more attempt without an update.
        ++attempts;
        TServerInvoiceStore::Update(invoice, columns);
        updates.push_back(columns);
    }
    std::vector<std::vector<std::uint32_t>> updates;
    int attempts = 0;
};

// Runs the calls in place, each after the test's hook (which may move the clock).
class TTestRunner : public Ksef2operations::TKsefCallRunner
{
public:
    // The call runs on the test's own thread and its exceptions go straight to the operation. An
    // empty std::function throws when it is called, hence the check of the hook.
    void Run(const std::function<void()>& call) override
    {
        if (before) {
            before();
        }
        call();
    }
    std::function<void()> before;
};

// Fixed values, so the generated documents do not depend on the program's real name or version.
inline KsefGenerator::TKsefGeneratorSettings GeneratorSettings()
{
    KsefGenerator::TKsefGeneratorSettings settings;
    settings.ProductName = "kvclient";
    settings.FileVersion = "2.4.0.17";
    return settings;
}

class KsefOperationsFixture : public ServerTest::GxClientFixture
{
protected:
    // Encrypts all three private keys. It contains a space and a Polish letter, so the text has to
    // keep its encoding from the prompt to the decryption of the key.
    static constexpr const char* KeyPassword = "tajne hasło";
    static constexpr const char* SellerNip = "5265877635";

    // A derived suite that declares its own SetUpTestSuite hides this one and must register the
    // data model itself.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    void ConfigureServer(ServerTest::TTestGxServer& server) override
    {
        // The files lie in the test's own folder and are written before the settings that name
        // them reach the server.
        const std::filesystem::path folder = FFolder / "ksef";
        std::filesystem::create_directories(folder);
        const KsefTest::TTestCa& ca = KsefTest::SharedTestCa();
        // The certificates have different serial numbers, so a test can tell which one was used.
        const KsefTest::TIssued access = ca.IssueClient(KsefTest::TKeyKind::EcP256, "Jan Kowalski", 2001);
        const KsefTest::TIssued rsa = ca.IssueClient(KsefTest::TKeyKind::Rsa2048, "Offline RSA", 0x1A2B3C);
        const KsefTest::TIssued ec = ca.IssueClient(KsefTest::TKeyKind::EcP256, "Offline EC", 0x0F00);
        // The public certificates are kept so that a test can compare or verify against them
        // without reading the server's files.
        offlineRsaPem = rsa.CertificatePem();
        offlineEcPem = ec.CertificatePem();
        TestSupport::WriteFile(folder / "demoaccess.cer", access.CertificatePem());
        TestSupport::WriteFile(folder / "demoaccess.key", access.KeyPem(KeyPassword));
        TestSupport::WriteFile(folder / "demooffline.cer", rsa.CertificatePem());
        TestSupport::WriteFile(folder / "demooffline.key", rsa.KeyPem(KeyPassword));
        TestSupport::WriteFile(folder / "offline.cer", ec.CertificatePem());
        TestSupport::WriteFile(folder / "offline.key", ec.KeyPem(KeyPassword));
        Gxserver::TGxServiceSettings services;
        services.KsefConfigure = true;
        // Mode 2 is the demo environment, which matches the client made below. Its offline
        // certificate is the RSA one; the P-256 one goes into the offline settings without "Demo"
        // in their names, so both kinds of key are at hand.
        services.KsefMode = 2;
        services.KsefDemoAccessCerFilePath = (folder / "demoaccess.cer").string();
        services.KsefDemoAccessKeyFilePath = (folder / "demoaccess.key").string();
        services.KsefDemoOfflineCerFilePath = (folder / "demooffline.cer").string();
        services.KsefDemoOfflineKeyFilePath = (folder / "demooffline.key").string();
        services.KsefOfflineCerFilePath = (folder / "offline.cer").string();
        services.KsefOfflineKeyFilePath = (folder / "offline.key").string();
        // Comes after all the defaults and before the server takes the settings, so an override
        // can change or clear any of them.
        AdjustServices(services);
        server.SetServiceSettings(services);
    }
    virtual void AdjustServices(Gxserver::TGxServiceSettings&) {}

    void SetUp() override
    {
        GxClientFixture::SetUp();
        // An ASSERT that fails in the base class returns only from there, so the failure has to be
        // checked before the setup continues.
        if (HasFatalFailure()) {
            return;
        }
        Velmocommons::InitGUITransl();
        ASSERT_TRUE(Velmocommons::GTL_LoadShellRes(10003)) << Velmocommons::GTL_LastLoadError();
        clients.push_back(MakeClient());
        // The context holds a plain pointer, while the list owns the client. It was null until
        // now, so no operation can use it before SetUp has finished.
        context.Client = clients.back().get();
    }

    // Both addresses lead to the fake, so even a test that switches the mode to production stays
    // away from the real service. The fake speaks HTTPS, and its certificate is accepted only
    // because its own file of trusted certificates is set here.
    std::unique_ptr<Ksef2client::TKsef2Client> MakeClient()
    {
        auto client = std::make_unique<Ksef2client::TKsef2Client>();
        client->Settings.DemoApiUrl = fake.BaseUrl();
        client->Settings.ProductionApiUrl = fake.BaseUrl();
        client->Settings.TrustedCertificatesFile = fake.TrustedCertificatesFile();
        client->Mode = static_cast<int>(Ksef2client::TKsef2Mode::Demo);
        // The time is read from the fixture at each call, so a test moves the clock by changing
        // the member. The lambda keeps a pointer to the fixture, which is fine as long as the
        // client stays in the fixture's own list.
        client->Timing.NowUtc = [this] { return now; };
        // Returns at once and notes the length asked for, so waiting costs no time and can still
        // be checked.
        client->Timing.Sleep = [this](int milliseconds) { pauses.push_back(milliseconds); };
        return client;
    }

    // Asks the context and not the end of the list, because a client made by the factory below
    // joins the list without becoming the current one.
    Ksef2client::TKsef2Client& Client() { return *context.Client; }

    // A demo authorisation in the NIP context, kept in the settings when asked.
    void Authenticate(bool storeSession = false)
    {
        // The answers are queued first, since the scripted user has to have them ready when the
        // operation asks. The prompts shown are then dropped, so a test sees only those of its own
        // steps.
        prompts.newAuths.push_back({1, 0, SellerNip, storeSession});
        prompts.passwords.push_back(KeyPassword);
        ASSERT_TRUE(Ksef2operations::CreateNewKsef2Auth(context)) << ::testing::PrintToString(prompts.shown);
        prompts.shown.clear();
    }

    // A VAT invoice of one row saved on the server, as the server then gives it.
    std::unique_ptr<Gxdataspace::TRegularInvoice> SavedInvoice()
    {
        auto document = std::make_unique<GxdataspaceTest::TTestVatDocument>();
        Gxdataspace::TRegularInvoice& invoice = document->invoice;
        invoice.Header<"document_type">().SetValue(1u);
        // The counter goes up before it is used: the first invoice of a test is FV 1/03/2026, the
        // second FV 2/03/2026, so serial numbers do not repeat within a test.
        invoice.Header<"serial_no">().SetValue("FV " + std::to_string(++invoices) + "/03/2026");
        invoice.Header<"date_of_issue">().SetValue(issued);
        invoice.Header<"place_of_issue">().SetValue("Łódź");
        invoice.Header<"base_currency">().SetValue(1u);
        invoice.InvoiceData<"calculation_mode">().SetValue(1u);
        invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(issued);
        Gxdataspace::TCustomer& seller = *invoice.GetSeller();
        seller.Prop<"name">().SetValue("Przedsiębiorstwo Źdźbło Sp. z o.o.");
        seller.Prop<"address">().SetValue("ul. Ślusarska 5\r\n90-001 Łódź");
        // The digits are those of SellerNip, written with a leading space and hyphens. Code that
        // compares them with the context or puts them in the XML has to reduce them to 5265877635
        // first.
        seller.Prop<"nip">().SetValue(" 526-587-76-35");
        seller.Prop<"country">().SetValue(1u);
        Gxdataspace::TCustomer& buyer = *invoice.GetPurchaser();
        buyer.Prop<"name">().SetValue("Hurtownia Świętokrzyska S.A.");
        buyer.Prop<"address">().SetValue("ul. Żeromskiego 12\r\n25-001 Kielce");
        buyer.Prop<"nip">().SetValue("6570011469");
        buyer.Prop<"nip_type">().SetValue(1u);
        buyer.Prop<"country">().SetValue(1u);
        GxdataspaceTest::AddRow(*document->records, {12300, 23.0, 2.0});
        // Saving gives the id, and the invoice is loaded again into a new object, so the test
        // holds what the server stored. The object filled in above ends with this function.
        return Stored(ConnectionTest::Seed().Save(invoice));
    }

    // A VAT RR invoice of two rows that the company issues for a farmer, saved on the server, as the
    // server then gives it.
    std::unique_ptr<Gxdataspace::TRRInvoice> SavedRrInvoice()
    {
        Gxdataspace::TRRInvoice invoice;
        KsefGeneratorTest::FillRrInvoice(invoice);
        invoice.Header<"date_of_issue">().SetValue(issued);
        // Set after the general filling, which it overrides. The issuer gets SellerNip, the same
        // tax number that Authenticate uses as its context.
        GxdataspaceTest::SetParty(*invoice.GetIssuer(), "Przetwórnia Owoców „Sadownik” Sp. z o.o.",
                                  "ul. Jabłoniowa 3\r\n05-600 Grójec", SellerNip);
        // The rows hold 300 and 500 kg, and each is flagged as inserted before saving, as are the
        // correction's rows below.
        KsefGeneratorTest::AddProduce(invoice, "Jabłka deserowe", "kg", 300, 250)->SetInserted(true);
        KsefGeneratorTest::AddProduce(invoice, "Gruszki", "kg", 500, 250)->SetInserted(true);
        return Stored<Gxdataspace::TRRInvoice>(ConnectionTest::Seed().Save(invoice));
    }

    // That RR invoice's correction lowering its first row to 200 kg, saved on the server, as the
    // server then gives it.
    std::unique_ptr<Gxdataspace::TCrtInvoice> SavedRrCorrection(Gxdataspace::TRRInvoice& invoice)
    {
        // One quantity after correction for each row, in the order of the invoice: the first goes
        // from 300 to 200 kg, a difference of -100, and the second stays at 500.
        const std::unique_ptr<Gxdataspace::TCrtInvoice> correction = KsefGeneratorTest::RrCorrectionOf(invoice, {200, 500});
        correction->Header<"date_of_issue">().SetValue(issued);
        for (int i = 0; i < correction->GetRecords()->GetItemCount(); ++i)
            correction->GetRecords()->GetCrtRecord(i)->SetInserted(true);
        return Stored<Gxdataspace::TCrtInvoice>(ConnectionTest::Seed().Save(*correction));
    }

    // The invoice as the server holds it now.
    template <class TInvoice = Gxdataspace::TRegularInvoice> std::unique_ptr<TInvoice> Stored(std::uint32_t id)
    {
        // A new object for each call, so nothing from an earlier copy can hide a value the server
        // lacks. The type has to fit the stored document, which is why the RR invoice and the
        // correction name theirs.
        auto stored = std::make_unique<TInvoice>();
        stored->SetId(id);
        ConnectionTest::Seed().Load(*stored);
        return stored;
    }

    // Declared before the clients, so it is destroyed after them and the server they talk to
    // outlives them.
    KsefTest::TFakeKsef fake;
    // 2026-03-14 10:00 UTC.
    Velmocommons::TDateTime now = 46095.0 + 10.0 / 24;
    // Midnight of the day the clock starts on, ten hours before it, so the invoices are issued on
    // the current day unless a test moves one of the two.
    Velmocommons::TDateTime issued = 46095.0;
    std::vector<int> pauses;
    int invoices = 0;
    std::string offlineRsaPem;
    std::string offlineEcPem;
    // Keeps every client made during the test. The list holds pointers, so it can grow without
    // moving a client that the context or an operation still refers to.
    std::vector<std::unique_ptr<Ksef2client::TKsef2Client>> clients;
    TScriptedKsefPrompts prompts;
    TTestRunner runner;
    TCountingStore store{recorder};
    TFixedCodes codes;
    // Uses the same clock as the clients, so moving the time changes the generated documents and
    // the calls alike.
    Ksef2operations::TGeneratorDocumentSource documents{codes, GeneratorSettings(), [this] { return now; }};
    Ksef2operations::TServerKsefConfigSource serverConfig{recorder};
    Companysettings::TMySettings settings;
    int settingsSaves = 0;
    // Declared last, because it takes the members above and they have to exist before it and
    // outlast it. The client is still null here; SetUp fills it in.
    Ksef2operations::TKsefOperationContext context{
        nullptr,
        [this]() -> Ksef2client::TKsef2Client& {
            // Supplies a fresh client when an operation asks for one. It only adds the client to
            // the list; which one the context uses is left to the operation.
            clients.push_back(MakeClient());
            return *clients.back();
        },
        prompts,
        runner,
        store,
        documents,
        serverConfig,
        settings,
        [this](bool silent) {
            // The operations must save the settings silently, and a save that is not silent fails
            // the test. Nothing is written, only counted; the changed values can be read from the
            // settings member.
            EXPECT_TRUE(silent);
            ++settingsSaves;
        },
        {},
        {}};
};

} // namespace KsefOperationsTest

/*
 * Stands in for the user and the server in tests of the JPK flows. TFakeState holds the answers a
 * test sets and the record of what happened; TFakeRun inherits it and plays five of the windows
 * itself, while two small classes play the parameters windows and work on the same state. A test
 * calls Reset, sets answers and stored invoices, ticks rows with Choose, hands Windows() and a
 * parameters window to a flow, and afterwards reads the steps.
 */
#pragma once

// Fake windows of a JPK run: each records its step and answers as the test set it; the loader fills
// each requested invoice from the documents the test described, as the server would.

#include "client/jpk/flows/JpkRunWindows.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <deque>
#include <map>
#include <stdexcept>

namespace JpkFlowsTest {

using namespace Clientjpk;

// The date must exist in the calendar, because the result is dereferenced without a check.
inline Velmocommons::TDateTime Day(int year, int month, int day)
{
    return *Velmocommons::TryEncodeDate(year, month, day);
}

inline unsigned InvoiceType()
{
    // Read from a temporary invoice on the first call and kept for the later ones.
    static const unsigned type = Gxdataspace::TRegularInvoice().GetTypeId();
    return type;
}

// What the server holds of a document.
struct TStoredInvoice
{
    std::string Number;
    // Currency 1 is PLN in these tests; any other value makes Fill write the recalculation fields
    // too.
    std::uint32_t Currency = 1;
    // Has no effect for currency 1.
    bool RecalculatedToPln = false;
};

// Declared ahead because the parameters fakes hold a reference to it; their methods are defined at
// the end of the header, where the class is complete.
class TFakeRun;

// The parameters windows of both runs over the run's steps and answers.
class TFakeFaParameters : public TJpkFaParametersWindow
{
public:
    explicit TFakeFaParameters(TFakeRun& run) : FRun(run) {}
    void LoadFromSettings(const Companysettings::TMySettings& settings) override;
    bool ShowModal() override;
    TJpkFaParameters Parameters() const override;

private:
    TFakeRun& FRun;
};

// A class apart from the JPK_FA one: both interfaces have a Parameters() that differs just in its
// return type, so a single class could not override both.
class TFakeV7Parameters : public TJpkV7ParametersWindow
{
public:
    explicit TFakeV7Parameters(TFakeRun& run) : FRun(run) {}
    void LoadFromSettings(const Companysettings::TMySettings& settings) override;
    bool ShowModal() override;
    TJpkV7Parameters Parameters() const override;

private:
    TFakeRun& FRun;
};

// What a test sets and what the fakes saw.
struct TFakeState
{
    std::vector<std::string> Steps;
    // Answers, taken in turn; none left: cancel.
    std::deque<bool> ParametersAnswers{true};
    bool SelectionAnswer = true, ReportAnswer = true, ConfirmAnswer = true;
    // Unset means that the user cancels the save dialog.
    std::optional<std::string> SavePath;
    TJpkFaParameters Fa;
    TJpkV7Parameters V7;
    // The office the user picks in the JPK_V7 window, over the one the settings gave it.
    std::optional<std::string> V7OfficePicked;
    TJpkChosenDocuments Chosen;
    std::map<std::uint32_t, TStoredInvoice> Stored;
    bool LoadFails = false;

    // One entry per opening of the selection window, so its size tells how often a run got that
    // far.
    std::vector<TJpkSelectionRequest> Requests;
    // Stays empty when the report window was not shown.
    std::vector<std::string> ShownReport;
    std::string ShownXml;
    std::string ProposedName;
};

class TFakeRun : public TFakeState,
                 public TJpkSelectionWindow,
                 public TJpkDocumentLoader,
                 public TJpkReportWindow,
                 public TJpkConfirmWindow,
                 public TJpkSaveDialog
{
public:
    // All five references are to this object, so it must outlive the flow that receives them.
    TJpkRunWindows Windows() { return {*this, *this, *this, *this, *this}; }

    // One ticked VAT invoice per id, in order.
    void Choose(std::initializer_list<std::uint32_t> ids)
    {
        // Adds to the rows already there. An id not yet in Stored gets a default entry with an
        // empty number.
        for (const std::uint32_t id : ids)
            Chosen.Rows.push_back({InvoiceType(), id, Stored[id].Number, false});
    }

    // The run is still being constructed here; the fakes just keep the reference and do not use it
    // yet.
    TFakeFaParameters FaWindow{*this};
    TFakeV7Parameters V7Window{*this};

    TFakeRun() = default;
    // In a copy made member by member, the parameters fakes would still refer to the original run.
    TFakeRun(const TFakeRun&) = delete;
    // Assigns the state part alone, so the parameters fakes keep pointing at this run and a field
    // added to the state is reset without further work.
    void Reset() { static_cast<TFakeState&>(*this) = TFakeState(); }

    bool ShowParameters()
    {
        Steps.push_back("parameters");
        if (ParametersAnswers.empty())
            return false;
        const bool answer = ParametersAnswers.front();
        // Each showing uses up one answer. With the default of a single true, the first showing is
        // accepted and a second one is cancelled, which ends a JPK_V7 run that returned to its
        // parameters.
        ParametersAnswers.pop_front();
        return answer;
    }
    std::optional<TJpkChosenDocuments> Choose(TJpkSelectionKind, const TJpkSelectionRequest& request) override
    {
        Steps.push_back("selection");
        Requests.push_back(request);
        return SelectionAnswer ? std::optional(Chosen) : std::nullopt;
    }
    void Load(const std::vector<Datacore::TBasicDataObject*>& documents) override
    {
        // Recorded before the failure is raised, so a failed load is still the last step.
        Steps.push_back("load");
        if (LoadFails)
            throw std::runtime_error("server down");
        // Strict on purpose of the data: an object that is not a regular invoice or an id missing
        // from Stored raises instead of being passed over.
        for (Datacore::TBasicDataObject* document : documents)
            Fill(dynamic_cast<Gxdataspace::TRegularInvoice&>(*document), Stored.at(document->GetId()));
    }
    bool Continue(const std::vector<std::string>& lines) override
    {
        Steps.push_back("report");
        ShownReport = lines;
        return ReportAnswer;
    }
    bool Confirm(const std::string& xml) override
    {
        Steps.push_back("confirm");
        ShownXml = xml;
        return ConfirmAnswer;
    }
    std::optional<std::string> AskPath(const std::string& proposedName) override
    {
        Steps.push_back("save");
        ProposedName = proposedName;
        // The proposed name has no influence on the path returned.
        return SavePath;
    }
    // The message key itself becomes the step, so a test can tell a clean save from one with
    // refused values.
    void Notify(std::string_view, std::string_view key) override { Steps.push_back(std::string(key)); }

private:
    // Gives each invoice the same parties, dates and single row; just the number and the currency
    // part vary.
    static void Fill(Gxdataspace::TRegularInvoice& invoice, const TStoredInvoice& stored)
    {
        invoice.Header<"document_type">().SetValue(1u);
        invoice.Header<"serial_no">().SetValue(stored.Number);
        invoice.Header<"date_of_issue">().SetValue(Day(2026, 3, 14));
        invoice.Header<"base_currency">().SetValue(stored.Currency);
        if (stored.Currency != 1) {
            // When false, the rate is present but the invoice is not marked as recalculated to
            // PLN.
            invoice.Header<"recalc_between_currencies">().SetValue(stored.RecalculatedToPln);
            invoice.Header<"recalc_currency">().SetValue(1u);
            invoice.Header<"exchange_rate">().SetValue(4.0);
            invoice.Header<"denominator">().SetValue(1);
            invoice.Header<"currency_recalc_mode">().SetValue(1u);
        }
        invoice.InvoiceData<"calculation_mode">().SetValue(1u);
        // One day before the issue date, so the two dates can be told apart in the output.
        invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Day(2026, 3, 13));
        GxdataspaceTest::SetParty(*invoice.GetSeller(), "Sklep Łąka", "ul. Żółkiewskiego 12, Warszawa",
                                  "5261040828");
        GxdataspaceTest::SetParty(*invoice.GetPurchaser(), "Hurtownia Kraków", "ul. Długa 1", "6570011469");
        GxdataspaceTest::TRowSpec row{10000, 23, 2};
        row.name = "Krzesło";
        GxdataspaceTest::AddRow(*invoice.GetRecords(), row);
    }
};

inline void TFakeFaParameters::LoadFromSettings(const Companysettings::TMySettings& settings)
{
    FRun.Steps.push_back("settings");
    // Writes into the run's own parameters, so values a test set there before may be replaced by
    // those of the settings.
    LoadJpkFaSettings(FRun.Fa, settings);
}
inline bool TFakeFaParameters::ShowModal() { return FRun.ShowParameters(); }
inline TJpkFaParameters TFakeFaParameters::Parameters() const { return FRun.Fa; }
// Unlike its JPK_FA counterpart it records no step, so the steps of a JPK_V7 run begin with the
// parameters.
inline void TFakeV7Parameters::LoadFromSettings(const Companysettings::TMySettings& settings)
{
    LoadJpkV7Settings(FRun.V7, settings);
}
inline bool TFakeV7Parameters::ShowModal()
{
    // Applied at the showing, after the settings were loaded, so the picked office wins over the
    // stored one.
    if (FRun.V7OfficePicked)
        FRun.V7.TaxOfficeCode = *FRun.V7OfficePicked;
    return FRun.ShowParameters();
}
inline TJpkV7Parameters TFakeV7Parameters::Parameters() const { return FRun.V7; }

} // namespace JpkFlowsTest

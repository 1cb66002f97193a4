#include "client/lookups/reports/VatRegisterReportContent.h"

#include "client/lookups/reports/ReportWords.h"
#include "shared/foundation/taxids/Nrb.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/values/DbValueUtils.h"

namespace Clientlookups {

namespace {

namespace Vr = Vatentities;

std::string EntityDate(Velmocommons::TDateTime date)
{
    return date == 0 ? std::string() : Velmocommons::DateToSqlText(date);
}

std::string RequestDateTime(Velmocommons::TDateTime date)
{
    return date == 0 ? std::string() : Velmocommons::DateTimeToSqlText(date);
}

class TContentWriter
{
public:
    TContentWriter(const Vr::TVatRegisterReport& report, bool full, TVatRegisterReportForm& form)
        : FReport(report), FFull(full), FForm(form), FSection(full ? FullReportSection : BasicReportSection)
    {
    }

    void Write(const Vr::TVatRegisterEntity& entity)
    {
        FForm.BeginTable();
        if (FFull) {
            FullEntityRows(entity);
        } else {
            BasicEntityRows(entity);
        }
        FForm.EndTable();
        if (FFull) {
            Accounts(entity);
            Persons(entity.Representatives, "Representatives");
            Persons(entity.AuthorizedClerks, "AuthorizedClerks");
            Persons(entity.Partners, "Partners");
            FForm.Heading(Text("RequestSettings"), false);
        }
        FForm.BeginTable();
        Row("RequestId", FReport.RequestId);
        Row("RequestDateTime", RequestDateTime(FReport.RequestDateTime));
        Row("ReportingDate", EntityDate(FReport.ReportingDate));
        Row("Processor", ReportProcessorText());
        FForm.EndTable();
    }

private:
    std::string Text(const char* key) const { return Velmocommons::GTL_LngStrW(FSection, key); }

    void Row(const char* key, std::string_view value, TVatRegisterRowStyles styles = 0)
    {
        FForm.MakeRow(Text(key), value, styles);
    }

    // Dated with the reporting date the search asked for: the register answers as of that day.
    void StatusRow(const Vr::TVatRegisterEntity& entity)
    {
        FForm.MakeRow(Velmocommons::GTL_LngStrW(FSection, "Status", EntityDate(FReport.ReportingDate)),
                      VatStatusWord(entity.StatusVat),
                      RowStyle(IsVatStatusYes(entity.StatusVat) ? rsStatusYes : rsStatusNo));
    }

    void BasicEntityRows(const Vr::TVatRegisterEntity& entity)
    {
        Row("Name", entity.Name, RowStyle(rsImportant));
        Row("Nip", entity.Nip, RowStyle(rsImportant));
        Row("Regon", entity.Regon);
        StatusRow(entity);
        Row("ResidenceAddress", entity.ResidenceAddress);
        Row("WorkingAddress", entity.WorkingAddress);
    }

    void FullEntityRows(const Vr::TVatRegisterEntity& entity)
    {
        Row("Name", entity.Name, RowStyle(rsImportant));
        Row("Nip", entity.Nip, RowStyle(rsImportant));
        StatusRow(entity);
        Row("Regon", entity.Regon);
        Row("Pesel", entity.Pesel);
        Row("Krs", entity.Krs);
        Row("ResidenceAddress", entity.ResidenceAddress);
        Row("WorkingAddress", entity.WorkingAddress);
        Row("RegistrationLegalDate", EntityDate(entity.RegistrationLegalDate));
        Row("RegistrationDenialDate", EntityDate(entity.RegistrationDenialDate));
        Row("RegistrationDenialBasis", entity.RegistrationDenialBasis);
        Row("RestorationDate", EntityDate(entity.RestorationDate));
        Row("RestorationBasis", entity.RestorationBasis);
        Row("RemovalDate", EntityDate(entity.RemovalDate));
        Row("RemovalBasis", entity.RemovalBasis);
    }

    void Accounts(const Vr::TVatRegisterEntity& entity)
    {
        FForm.Heading(Text("AccountNumbers"), true);
        if (entity.AccountNumbers.GetCount() == 0) {
            FForm.EmptyList(Text("EmptyList"));
            return;
        }
        std::vector<std::string> accounts;
        for (int i = 0; i < entity.AccountNumbers.GetCount(); ++i) {
            accounts.push_back(Velmocommons::FormatNrb(entity.AccountNumbers.GetItem(i)->Number));
        }
        FForm.AccountList(accounts);
        FForm.BeginTable();
        Row("HasVirtualAccounts", YesNoWord(entity.HasVirtualAccounts));
        FForm.EndTable();
    }

    void Persons(const Vr::TVatRegisterEntityPersonsList& list, const char* headingKey)
    {
        std::vector<TVatRegisterPerson> persons;
        for (int i = 0; i < list.GetCount(); ++i) {
            const Vr::TVatRegisterEntityPerson& person = *list.GetItem(i);
            persons.push_back({{Text("PersonCompanyName"), person.CompanyName},
                               {Text("PersonFirstName"), person.FirstName},
                               {Text("PersonLastName"), person.LastName},
                               {Text("PersonNip"), person.Nip},
                               {Text("PersonPesel"), person.Pesel}});
        }
        FForm.Persons(Text(headingKey), persons, Velmocommons::GTL_LngStrW(FullReportSection, "EmptyList"));
    }

    const Vr::TVatRegisterReport& FReport;
    bool FFull;
    TVatRegisterReportForm& FForm;
    const char* FSection;
};

} // namespace

std::string VatRegisterReportTitle(bool fullReport)
{
    return Velmocommons::GTL_LngStrW(fullReport ? FullReportSection : BasicReportSection, "Title");
}

bool IsVatStatusYes(std::int32_t statusVat)
{
    return statusVat == 0 || statusVat == 1;
}

std::string VatStatusWord(std::int32_t statusVat)
{
    const char* key = statusVat == 0 ? "StatusActive" : statusVat == 1 ? "StatusExempted" : "StatusNotRegistered";
    return Velmocommons::AnsiUpperText(Velmocommons::GTL_LngStrW("VATREGISTERCLIENT", key));
}

std::string VatRowClasses(TVatRegisterRowStyles styles)
{
    std::vector<std::string> words;
    if (HasRowStyle(styles, rsImportant)) {
        words.emplace_back("important");
    }
    if (HasRowStyle(styles, rsStatusYes) || HasRowStyle(styles, rsStatusNo)) {
        words.emplace_back("status");
    }
    return Velmocommons::JoinStrings(words, " ");
}

std::string VatValueClasses(TVatRegisterRowStyles styles, std::string_view first)
{
    std::vector<std::string> words;
    if (!first.empty()) {
        words.emplace_back(first);
    }
    if (HasRowStyle(styles, rsStatusYes)) {
        words.emplace_back("status_yes");
    }
    if (HasRowStyle(styles, rsStatusNo)) {
        words.emplace_back("status_no");
    }
    return Velmocommons::JoinStrings(words, " ");
}

void WriteVatRegisterContent(const Vr::TVatRegisterReport& report, bool fullReport, TVatRegisterReportForm& form)
{
    if (const Vr::TVatRegisterEntity* entity = SelectedEntity(report)) {
        TContentWriter(report, fullReport, form).Write(*entity);
    }
}

const Vr::TVatRegisterEntity* SelectedEntity(const Vr::TVatRegisterReport& report)
{
    for (int i = 0; i < report.Entities.GetCount(); ++i) {
        if (report.Entities.GetItem(i)->Selected) {
            return report.Entities.GetItem(i);
        }
    }
    return nullptr;
}

} // namespace Clientlookups

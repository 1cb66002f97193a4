/*
 * Implements the SQL functions that turn a code, a bit set or a list position into a caption. Each
 * body reads its arguments through the call object, checks their range and hands the lookup to the
 * caption tables, the data model or the translation registry. The language comes either from a
 * shell argument of the SQL call or, for document kinds and JPK invoice types, from the
 * connection's user data. An argument outside its range gives an empty text, not an SQL error.
 */
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/helpers/CodeTexts.h"
#include "server/business/captions/DocumentCaptions.h"
#include "server/business/rights/UserRightsValues.h"
#include "server/business/sqlfunctions/SqlCaptionTables.h"
#include "server/business/sqlfunctions/SqlFunctionBodies.h"

#include <limits>

namespace Gxserver {

namespace {

// The data model's name functions take the shell as an int (negative: the active shell).
std::optional<int> LanguageArgument(const TSqlCall& call, int index)
{
    // An index above the largest int could turn negative in the cast and would then mean the
    // active shell, so it counts as no language.
    const auto shell = call.Shell(index);
    if (!shell || *shell > static_cast<Velmocommons::TShellIndex>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(*shell);
}

template <std::string (*Name)(std::uint32_t, int)> void CodeNameSql(const TSqlCall& call)
{
    const std::int64_t code = call.Int64(0);
    const auto language = LanguageArgument(call, 1);
    // Checked while the code still has 64 bits: narrowed first, 4294967297 would become 1 and get
    // the caption of code 1.
    const bool known = language && code >= 0 && code <= std::numeric_limits<std::uint32_t>::max();
    call.ResultText(known ? Name(static_cast<std::uint32_t>(code), *language) : std::string());
}

// Has exactly the signature CodeNameSql expects of its template argument, which allows no
// conversion of parameters.
std::string PaymentFormText(std::uint32_t form, int language)
{
    return Gxdataspace::PaymentFormName(form, language);
}

// Only for functions registered with the language as user data; for the others the pointer is
// null.
Velmocommons::TShellIndex RequestShell(const TSqlCall& call)
{
    return static_cast<const TSqlRequestLanguage*>(call.UserData())->shell;
}

} // namespace

void UserDepartmentsAlias(const TSqlCall& call)
{
    const auto bits = call.Bits(0);
    const auto shell = call.Shell(1);
    if (!bits || !shell) {
        call.ResultText({});
        return;
    }
    const std::uint32_t departments = *bits;
    // Compared before the loop, which would otherwise list each caption. Only the exact value
    // counts: 127 contains all bits of 63 but goes through the loop.
    if (departments == AllDepartments) {
        call.ResultText(CodeCaption(AllDepartmentsCaptions, AllDepartments, *shell));
        return;
    }
    std::string text;
    // The captions come in the order of the table, not of the bits. Bits without a row add
    // nothing, and 0 gives the empty text.
    for (const TCodeCaption& department : UserDepartmentCaptions.captions) {
        if ((departments & static_cast<std::uint32_t>(department.code)) == 0)
            continue;
        if (!text.empty())
            text += ';';
        text += CodeCaption(UserDepartmentCaptions, department.code, *shell);
    }
    call.ResultText(text);
}

void RrFundAlias(const TSqlCall& call)
{
    // A position that does not fit into 32 bits gives no value and so the empty text, instead of
    // being cut down to some other item.
    const auto position = call.Int32(0);
    const auto shell = call.Shell(1);
    call.ResultText(position && shell ? Velmocommons::GTL_GetListItemW2(*shell, "DBALIASES", "RRINVOICE_FUNDS",
                                                                        *position)
                                      : std::string());
}

void PaymentModeDesc(const TSqlCall& call)
{
    CodeNameSql<PaymentFormText>(call);
}

void FiscalPaymentModeDesc(const TSqlCall& call)
{
    CodeNameSql<Gxdataspace::FiscalPaymentFormName>(call);
}

void RemittancePaymentModeDesc(const TSqlCall& call)
{
    CodeNameSql<Gxdataspace::RemittanceKindName>(call);
}

void RemittancePurposeDesc(const TSqlCall& call)
{
    CodeNameSql<Gxdataspace::RemittanceCopyKindName>(call);
}

void DocumentTypeAliasSql(const TSqlCall& call)
{
    // The shell is read anew at each call, so a language set for the next request counts without a
    // new registration. The kind is passed on with all its 64 bits.
    call.ResultText(DocumentTypeAlias(RequestShell(call), call.Int64(0)));
}

void JpkInvoiceTypeAliasSql(const TSqlCall& call)
{
    call.ResultText(JpkInvoiceTypeAlias(RequestShell(call), call.Int64(0)));
}

} // namespace Gxserver

/*
 * Turns one page of a KSeF invoice-metadata reply into records at the end of Invoices. AddFromJson
 * parses the bytes with jansson, has ReadInvoice copy each item into a local vector, and appends
 * that vector once all items are read. Amounts go through Amount, whose EConvertError passes up
 * through ReadInvoice and so stops the page before the list is touched. A single handle in
 * AddFromJson owns the parsed tree; the json_t pointers taken from it are borrowed and hold only
 * as long as that handle.
 */
#include "shared/statutory/ksef/model/KsefInvoicesMetadata.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/numbers/ExactDecimal.h"

#include <jansson.h>

#include <memory>
#include <string>

namespace Ksef {

namespace {

using Velmocommons::Currency;
using Velmocommons::JsonGetBool;
using Velmocommons::JsonGetString;
using TInvoice = TKsefInvoicesMetadata::TInvoice;

// Drops the reference that json_loadb hands over, which frees the tree. Pointers from
// json_object_get and json_array_get are borrowed and must not be given to it.
struct TJsonRelease
{
    void operator()(json_t* value) const { json_decref(value); }
};

// jansson holds a number with a fraction as the nearest double; the shortest decimal that reads back
// as it is the text KSeF wrote (for up to 15 digits), so the amount comes out exact.
Currency Amount(const json_t* object, const char* name)
{
    const json_t* value = json_object_get(object, name);
    // False for a null handle as well, so a missing key, a JSON null and a quoted "12.50" all give
    // zero instead of an error.
    if (!json_is_number(value))
        return Currency();
    try {
        // Integers need their own branch, since json_real_value returns 0.0 for them: 1230 would
        // turn into nothing. A number such as 1e3 is a real to jansson and takes the other branch.
        const Velmocommons::TExactDecimal decimal =
            json_is_integer(value) ? Velmocommons::TExactDecimal{json_integer_value(value), 0}
                                   : Velmocommons::ExactDecimalOf(json_real_value(value));
        // Rounds to the four decimals that money holds, so 0.00005 becomes 0.0001.
        return Velmocommons::TExactQuotient(decimal).RoundedMoney(4);
    } catch (const Velmocommons::EConvertError&) {
        // Thrown anew to name the key, so that the message tells which of the three amounts was
        // out of range.
        throw Velmocommons::EConvertError(std::string("The amount ") + name +
                                          " of a listed invoice is beyond the range of money.");
    }
}

// An item that is no object, such as 7, still gives a record with empty members, so the list keeps
// one record per item.
TInvoice ReadInvoice(const json_t* item)
{
    TInvoice invoice;
    invoice.ksefNumber = JsonGetString(item, "ksefNumber");
    invoice.invoiceNumber = JsonGetString(item, "invoiceNumber");
    invoice.issueDate = JsonGetString(item, "issueDate");
    invoice.invoicingDate = JsonGetString(item, "invoicingDate");
    invoice.acquisitionDate = JsonGetString(item, "acquisitionDate");
    invoice.permanentStorageDate = JsonGetString(item, "permanentStorageDate");
    // A missing nested object is a null handle, whose members all read as empty.
    const json_t* seller = json_object_get(item, "seller");
    invoice.seller = {JsonGetString(seller, "nip"), JsonGetString(seller, "name")};
    const json_t* buyer = json_object_get(item, "buyer");
    const json_t* identifier = json_object_get(buyer, "identifier");
    invoice.buyer = {{JsonGetString(identifier, "type"), JsonGetString(identifier, "value")},
                     JsonGetString(buyer, "name")};
    invoice.netAmount = Amount(item, "netAmount");
    invoice.grossAmount = Amount(item, "grossAmount");
    invoice.vatAmount = Amount(item, "vatAmount");
    invoice.currency = JsonGetString(item, "currency");
    invoice.invoicingMode = JsonGetString(item, "invoicingMode");
    invoice.invoiceType = JsonGetString(item, "invoiceType");
    const json_t* formCode = json_object_get(item, "formCode");
    invoice.formCode = {JsonGetString(formCode, "systemCode"), JsonGetString(formCode, "schemaVersion"),
                        JsonGetString(formCode, "value")};
    invoice.isSelfInvoicing = JsonGetBool(item, "isSelfInvoicing");
    invoice.hasAttachment = JsonGetBool(item, "hasAttachment");
    invoice.invoiceHash = JsonGetString(item, "invoiceHash");
    return invoice;
}

} // namespace

void TKsefInvoicesMetadata::AddFromJson(std::string_view page)
{
    json_error_t error;
    // The length is passed because a string_view need not end in a null character. With flags of 0
    // jansson accepts only an object or an array as the root, so a bare 42 is refused.
    const std::unique_ptr<json_t, TJsonRelease> root(json_loadb(page.data(), page.size(), 0, &error));
    if (!root)
        throw Velmocommons::EConvertError("The page of invoice metadata is no JSON text: " +
                                          Velmocommons::JsonErrorText(error));
    // Read whole before anything is appended, so that a refused page leaves the list as it was.
    const json_t* items = json_object_get(root.get(), "invoices");
    std::vector<TInvoice> read;
    // The size of a null handle or of anything but an array is 0, so a page without the array
    // passes through with nothing read.
    read.reserve(json_array_size(items));
    for (std::size_t i = 0; i < json_array_size(items); ++i)
        read.push_back(ReadInvoice(json_array_get(items, i)));
    Invoices.insert(Invoices.end(), read.begin(), read.end());
}

} // namespace Ksef

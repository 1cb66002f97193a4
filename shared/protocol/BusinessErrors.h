#pragma once

#include <array>
#include <string_view>

// The business server's own error codes: the number of a "FAIL" reply beside the framework's
// TServerError. Each one of the list has a text under its own name as the key in section GXSERVER
// of the language shells.
namespace Protocol {

// The one list of the business errors with texts, (name, code): the enumeration and the table of
// text keys below are made from it.
#define KV_BUSINESS_ERRORS(ERROR)                                                                            \
    ERROR(GXERROR_DUPLICATED_DOCUMENT, 101)                                                                  \
    ERROR(GXERROR_CANNOT_RETRIEVE_SETTINGS, 102)                                                             \
    ERROR(GXERROR_CANNOT_UPDATE_SETTINGS, 103)                                                               \
    ERROR(GXERROR_CSV_CANNOT_REPLACE_INVENTORY, 104)                                                         \
    ERROR(GXERROR_PRODUCT_OUT_OF_STOCK, 105)                                                                 \
    ERROR(GXERROR_NO_SEQNO, 109)                                                                             \
    ERROR(GXERROR_STOCK_ITEM_ALREADY_EXISTS, 110)                                                            \
    ERROR(GXERROR_KSEF_CONFIG_READ_ERROR, 111)                                                               \
    ERROR(GXERROR_KSEF_SEALED_INVOICE, 112)                                                                  \
    ERROR(GXERROR_FOREIGN_LIST_ROW, 113)                                                                     \
    ERROR(GXERROR_KSEF_STATUS_ON_NEW_INVOICE, 114)                                                           \
    ERROR(GXERROR_DOCUMENT_OWNS_ROW, 115)                                                                    \
    ERROR(GXERROR_DUPLICATE_DIFFERS, 116)                                                                    \
    ERROR(GXERROR_SEQNO_SERIES_ENDED, 117)                                                                   \
    ERROR(GXERROR_OWNER_NOT_STORED, 118)                                                                     \
    ERROR(GXERROR_DUPLICATE_WITHOUT_ORIGINAL, 119)                                                           \
    ERROR(GXERROR_KSEF_STEP_REFUSED, 120)

enum class TBusinessError : int {
#define KV_BUSINESS_ERROR_ENUMERATOR(name, code) name = code,
    KV_BUSINESS_ERRORS(KV_BUSINESS_ERROR_ENUMERATOR)
#undef KV_BUSINESS_ERROR_ENUMERATOR
    // A business request its handler cannot serve: an operation or a list that does not fit, a CSV
    // price or tax rate of an object that is no product, a search without a value. It has no text.
    GXERROR_INVALID_REQUEST = 87,
};

// The code a "FAIL" reply carries.
constexpr int Code(TBusinessError error)
{
    return static_cast<int>(error);
}

struct TBusinessErrorText
{
    TBusinessError Error;
    // The key of the text in section GXSERVER.
    std::string_view Key;
};

// Every business error that has a text, once.
inline constexpr std::array BusinessErrorTexts{
#define KV_BUSINESS_ERROR_TEXT(name, code) TBusinessErrorText{TBusinessError::name, #name},
    KV_BUSINESS_ERRORS(KV_BUSINESS_ERROR_TEXT)
#undef KV_BUSINESS_ERROR_TEXT
};

#undef KV_BUSINESS_ERRORS

} // namespace Protocol

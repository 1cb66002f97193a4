/*
 * Holds the word tables for spelling out numbers in Polish, English, German and Dutch, and hands
 * out the one for a language number. The tables are pure data: differences between languages, such
 * as joined words, plural forms and units placed before tens, are expressed as strings and member
 * pointers instead of code. Everything is constexpr, so a returned table stays valid for the whole
 * run and is shared by all callers.
 */
#include "shared/foundation/numbers/NumberWords.h"

namespace Velmocommons {

namespace {

// Names the same member three times, so the currency reads the same whichever plural form is
// picked.
constexpr std::array<std::string TCurrencyData::*, 3> IsoCodeOnly = {&TCurrencyData::ISO, &TCurrencyData::ISO,
                                                                     &TCurrencyData::ISO};

constexpr TDigitWords PolishUnits = {"zero", "jeden", "dwa",    "trzy",  "cztery",
                                     "pięć", "sześć", "siedem", "osiem", "dziewięć"};

// Polish needs three forms: "tysiąc" for 1, "tysiące" for counts such as 2 to 4, "tysięcy" for
// counts such as 5 to 9. The currency names follow the same order, so the entries must not be
// swapped. The designated initializers must also keep the order in which TNumberWords declares its
// members.
constexpr TNumberWords Polish = {
    .units = PolishUnits,
    .unitsAfterHundreds = PolishUnits,
    .teens = {"dziesięć", "jedenaście", "dwanaście", "trzynaście", "czternaście", "piętnaście", "szesnaście",
              "siedemnaście", "osiemnaście", "dziewiętnaście"},
    .tens = {"", "", "dwadzieścia", "trzydzieści", "czterdzieści", "pięćdziesiąt", "sześćdziesiąt",
             "siedemdziesiąt", "osiemdziesiąt", "dziewięćdziesiąt"},
    .hundreds = {"", "sto", "dwieście", "trzysta", "czterysta", "pięćset", "sześćset", "siedemset",
                 "osiemset", "dziewięćset"},
    .unitsBeforeTens = {},
    .afterDigit = " ",
    .afterHundreds = " ",
    .thousand = {{"tysiąc", "tysiące", "tysięcy"}, " ", " "},
    .million = {{"milion", "miliony", "milionów"}, " ", " "},
    .currencyNames = {&TCurrencyData::NamePL, &TCurrencyData::NamePLPlural24, &TCurrencyData::NamePLPlural59},
};

constexpr TDigitWords EnglishUnits = {"zero", "one", "two",   "three", "four",
                                      "five", "six", "seven", "eight", "nine"};

// The first form of thousand and million carries its own "one", whereas the Polish "tysiąc" stands
// without a numeral. The two empty entries in tens keep the index equal to the digit: 0 has no
// word and 10 to 19 are in teens.
constexpr TNumberWords English = {
    .units = EnglishUnits,
    .unitsAfterHundreds = EnglishUnits,
    .teens = {"ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
              "eighteen", "nineteen"},
    .tens = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"},
    .hundreds = {"", "one hundred", "two hundred", "three hundred", "four hundred", "five hundred",
                 "six hundred", "seven hundred", "eight hundred", "nine hundred"},
    .unitsBeforeTens = {},
    .afterDigit = " ",
    .afterHundreds = " and ",
    .thousand = {{"one thousand", "thousand", "thousand"}, " ", " "},
    .million = {{"one million", "million", "million"}, " ", " "},
    .currencyNames = IsoCodeOnly,
};

// German writes everything below a million as one word.
constexpr TDigitWords GermanUnits = {"null", "ein",   "zwei",   "drei", "vier",
                                     "fünf", "sechs", "sieben", "acht", "neun"};

// The unit comes before the ten, so 21 is "einund" and "zwanzig", "einundzwanzig"; the table holds
// the unit with its "und" attached. The empty joining strings make one word of the parts, while
// million keeps its spaces because "Million" is a noun written apart.
constexpr TNumberWords German = {
    .units = GermanUnits,
    .unitsAfterHundreds = GermanUnits,
    .teens = {"zehn", "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn",
              "neunzehn"},
    .tens = {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"},
    .hundreds = {"", "einhundert", "zweihundert", "dreihundert", "vierhundert", "fünfhundert", "sechshundert",
                 "siebenhundert", "achthundert", "neunhundert"},
    .unitsBeforeTens = {"", "einund", "zweiund", "dreiund", "vierund", "fünfund", "sechsund", "siebenund",
                        "achtund", "neunund"},
    .afterDigit = "",
    .afterHundreds = "",
    .thousand = {{"eintausend", "tausend", "tausend"}, "", ""},
    .million = {{"eine Million", "Millionen", "Millionen"}, " ", " "},
    .currencyNames = IsoCodeOnly,
};

// Dutch writes everything up to "duizend" as one word. The stressed "één" stands only as a word of
// its own; "en" after a vowel takes the diaeresis ("tweeëntwintig").
constexpr TNumberWords Dutch = {
    .units = {"nul", "één", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen"},
    .unitsAfterHundreds = {"nul", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen"},
    .teens = {"tien", "elf", "twaalf", "dertien", "veertien", "vijftien", "zestien", "zeventien", "achttien",
              "negentien"},
    .tens = {"", "", "twintig", "dertig", "veertig", "vijftig", "zestig", "zeventig", "tachtig", "negentig"},
    .hundreds = {"", "honderd", "tweehonderd", "driehonderd", "vierhonderd", "vijfhonderd", "zeshonderd",
                 "zevenhonderd", "achthonderd", "negenhonderd"},
    .unitsBeforeTens = {"", "eenen", "tweeën", "drieën", "vieren", "vijfen", "zesen", "zevenen", "achten",
                        "negenen"},
    .afterDigit = "",
    .afterHundreds = "",
    .thousand = {{"duizend", "duizend", "duizend"}, "", " "},
    .million = {{"één miljoen", "miljoen", "miljoen"}, " ", " "},
    .currencyNames = IsoCodeOnly,
};

} // namespace

// Returns nullptr for a number without a table, 3 and 4 included, so the result must be tested
// before use. The caller does not own the table and must not delete it. A new language needs both
// a table above and a case here.
const TNumberWords* FindNumberWords(int language)
{
    switch (language) {
    case 0:
        return &Polish;
    case 1:
        return &English;
    case 2:
        return &German;
    case 5:
        return &Dutch;
    default:
        return nullptr;
    }
}

} // namespace Velmocommons

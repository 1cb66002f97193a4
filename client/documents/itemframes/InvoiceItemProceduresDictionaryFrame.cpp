/*
 * Turns a fixed table of procedure bits into checkbox rows with a short marker and a Polish
 * description. The constructor gives the base frame its captions and two-column form, then
 * FillItems empties the list, sets up the columns and adds the rows in table order. The table
 * holds no marker text: ProceduresToText supplies it from the bit.
 */
#include "client/documents/itemframes/InvoiceItemProceduresDictionaryFrame.h"

#include "client/framework/forms/QtText.h"
#include "shared/datamodel/helpers/TaxBitSets.h"

#include <cstdint>

namespace Clientdocuments {

namespace {

struct TItemProcedure
{
    // Exactly one bit, as it is both the option's value and the argument that yields a single
    // marker. Rows 0x10 and 0x80 checked together make 0x90.
    std::uint32_t bit;
    const char* description;
};

// The rows are added in this order, which does not follow the bit values: 0x4000 and 0x8000 come
// before 0x10.
constexpr TItemProcedure Procedures[] = {
    {0x4000, "Wewnątrzwspólnotowa sprzedaż towarów na odległość, które w momencie rozpoczęcia ich wysyłki lub "
             "transportu znajdują się na terytorium kraju oraz świadczenie usług telekomunikacyjnych, nadawczych "
             "i elektronicznych, o których mowa w art. 28k ustawy, na rzecz podmiotów niebędących podatnikami, "
             "posiadających siedzibę, stałe miejsce zamieszkania lub miejsce pobytu na terytorium państwa "
             "członkowskiego innym niż terytorium kraju"},
    {0x8000, "Dostawa towarów, o której mowa w art. 7a ust. 1 i 2 ustawy, dokonywana przez podatnika ułatwiającego "
             "te dostawy, który nie korzysta z procedury szczególnej, o której mowa w dziale XII w rozdziale 6a lub "
             "9 ustawy lub odpowiadających im regulacjach, dla których miejscem dostawy jest terytorium kraju"},
    {0x10, "Dostawa towarów poza terytorium kraju dokonana przez drugiego w kolejności podatnika VAT w ramach "
           "transakcji trójstronnej w procedurze uproszczonej, o której mowa w dziale XII rozdziale 8 ustawy"},
    {0x80, "Wewnątrzwspólnotowa dostawa towarów następująca po imporcie tych towarów w ramach procedury celnej 42 "
           "(import)"},
    {0x100, "Wewnątrzwspólnotowa dostawa towarów następująca po imporcie tych towarów w ramach procedury celnej 63 "
            "(import)"},
    {0x400, "Transfer bonu jednego przeznaczenia dokonany przez podatnika działającego we własnym imieniu, "
            "opodatkowany zgodnie z art. 8a ust. 1 ustawy"},
    {0x800, "Dostawa towarów oraz świadczenie usług, których dotyczy bon jednego przeznaczenia na rzecz podatnika, "
            "który wyemitował bon zgodnie z art. 8a ust. 4 ustawy"},
    {0x1000, "Świadczenie usług pośrednictwa oraz innych usług dotyczących transferu bonu różnego przeznaczenia, "
             "opodatkowane zgodnie z art. 8b ust. 2 ustawy"},
};

} // namespace

TInvoiceItemProceduresDictionaryFrame::TInvoiceItemProceduresDictionaryFrame(QWidget* parent)
    : TStaticCheckboxDictionaryFrame(parent)
{
    setObjectName(QStringLiteral("InvoiceItemProceduresDictionaryFrame"));
    // The column settings come before FillItems, which calls SetupColumns.
    TwoColumns = true;
    FirstColumnCaption = QStringLiteral("Procedura");
    SecondColumnCaption = QStringLiteral("Opis procedury");
    SetShowColumnHeaders(true);
    // A virtual call in a constructor runs this class's version, even when a class derived from it
    // overrides FillItems.
    FillItems();
}

void TInvoiceItemProceduresDictionaryFrame::FillItems()
{
    // Emptied first, so that a repeated call does not double the rows.
    Clear();
    SetupColumns();
    for (const TItemProcedure& procedure : Procedures)
        AddOption(procedure.bit, Velmocommons::ToQString(Gxdataspace::ProceduresToText(procedure.bit)),
                  Velmocommons::ToQString(procedure.description));
}

} // namespace Clientdocuments

#pragma once

// KSeF's official receipt (UPO) of structure version 4-3 read into a flat record, for showing and
// printing it. Version 4-2, whose elements are a subset of 4-3's, reads too (without TrybWysylki).
// Texts are UTF-8 with the surrounding white space dropped (the receipt's values are XML tokens);
// dates are days since 1899-12-30, 0 when missing or not a valid date. Elements are matched by local
// name in the receipt's namespace, whatever prefix the document writes; others are skipped. Of a
// repeated element (a session's receipt lists several documents) the last one counts.

#include "shared/statutory/ksef/model/KsefUpo.h"

#include "shared/foundation/dates/DateTimeCore.h"

#include <string>

namespace Ksef {

class TKsefUpo_v4_3 : public TKsefUpo
{
public:
    // The identifier of the context in which the sending session was authenticated: one of the three
    // is set; users show the first non-empty in this order of Nip, IdZlozonyVatUE, IdWewnetrzny.
    struct TIdKontekstu
    {
        std::string Nip;
        std::string IdZlozonyVatUE;
        std::string IdWewnetrzny;
    };

    struct TUwierzytelnienie
    {
        TIdKontekstu IdKontekstu;
        std::string SkrotDokumentuUwierzytelniajacego;
    };

    struct TDokument
    {
        std::string NipSprzedawcy;
        std::string NumerKSeFDokumentu;
        std::string NumerFaktury;
        Velmocommons::TDateTime DataWystawieniaFaktury = 0; // the whole day
        Velmocommons::TDateTime DataPrzeslaniaDokumentu = 0; // UTC
        Velmocommons::TDateTime DataNadaniaNumeruKSeF = 0;   // UTC
        std::string SkrotDokumentu;
        std::string TrybWysylki; // "Online" or "Offline"; empty in version 4-2
    };

    // False, with nothing changed, unless the root is Potwierdzenie in the namespace of UPO version
    // 4-3 or 4-2. Otherwise every field is read anew, so nothing of an earlier receipt stays.
    bool Parse(const Velmocommons::XmlElement& root) override;

    std::string NazwaPodmiotuPrzyjmujacego;
    std::string NumerReferencyjnySesji;
    TUwierzytelnienie Uwierzytelnienie;
    std::string NazwaStrukturyLogicznej;
    std::string KodFormularza;
    TDokument Dokument;
};

} // namespace Ksef

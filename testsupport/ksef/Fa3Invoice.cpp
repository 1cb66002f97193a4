/*
 * Builds an FA (3) invoice as one string: a fixed head with seller, buyer and invoice number, then
 * the totals, the annotations and one row element for each number from 1 to rows. Only the row
 * count changes the output, so equal counts give equal bytes. The totals stand before the rows in
 * the XML, so they are computed from the count, not summed from the rows.
 */
#include "testsupport/ksef/Fa3Invoice.h"

#include <cstdio>

namespace KsefTest {

std::string Fa3InvoiceXml(int rows)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                      "<Faktura xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\">\r\n"
                      "<Naglowek>\r\n"
                      "<KodFormularza kodSystemowy=\"FA (3)\" wersjaSchemy=\"1-0E\">FA</KodFormularza>\r\n"
                      "<WariantFormularza>3</WariantFormularza>\r\n"
                      "<DataWytworzeniaFa>2026-03-14T09:15:30Z</DataWytworzeniaFa>\r\n"
                      "<SystemInfo>kvclient</SystemInfo>\r\n"
                      "</Naglowek>\r\n"
                      "<Podmiot1>\r\n<DaneIdentyfikacyjne>\r\n<NIP>5261040828</NIP>\r\n"
                      "<Nazwa>Przedsiębiorstwo Źdźbło Sp. z o.o.</Nazwa>\r\n</DaneIdentyfikacyjne>\r\n"
                      "<Adres>\r\n<KodKraju>PL</KodKraju>\r\n<AdresL1>ul. Ślusarska 5, 90-001 Łódź</AdresL1>\r\n"
                      "</Adres>\r\n</Podmiot1>\r\n"
                      "<Podmiot2>\r\n<DaneIdentyfikacyjne>\r\n<NIP>6570011469</NIP>\r\n"
                      "<Nazwa>Hurtownia Świętokrzyska S.A.</Nazwa>\r\n</DaneIdentyfikacyjne>\r\n"
                      "<Adres>\r\n<KodKraju>PL</KodKraju>\r\n<AdresL1>ul. Żeromskiego 12, 25-001 Kielce</AdresL1>\r\n"
                      "</Adres>\r\n<JST>2</JST>\r\n<GV>2</GV>\r\n</Podmiot2>\r\n"
                      "<Fa>\r\n<KodWaluty>PLN</KodWaluty>\r\n<P_1>2026-03-14</P_1>\r\n<P_2>FV 12/03/2026</P_2>\r\n";
    // Each row is 100 pieces at 10.00, so 1000.00 net. The tax of 23% divides without remainder
    // because the net is a multiple of 1000: three rows give 3000 net, 690 tax and 3690 gross.
    const long net = 1000L * rows;
    char amounts[200];
    std::snprintf(amounts, sizeof amounts, "<P_13_1>%ld.00</P_13_1>\r\n<P_14_1>%ld.00</P_14_1>\r\n<P_15>%ld.00</P_15>\r\n",
                  net, net * 23 / 100, net + net * 23 / 100);
    xml += amounts;
    xml += "<Adnotacje>\r\n<P_16>2</P_16>\r\n<P_17>2</P_17>\r\n<P_18>2</P_18>\r\n<P_18A>2</P_18A>\r\n"
           "<Zwolnienie>\r\n<P_19N>1</P_19N>\r\n</Zwolnienie>\r\n"
           "<NoweSrodkiTransportu>\r\n<P_22N>1</P_22N>\r\n</NoweSrodkiTransportu>\r\n<P_23>2</P_23>\r\n"
           "<PMarzy>\r\n<P_PMarzyN>1</P_PMarzyN>\r\n</PMarzy>\r\n</Adnotacje>\r\n"
           "<RodzajFaktury>VAT</RodzajFaktury>\r\n";
    for (int row = 1; row <= rows; ++row) {
        char line[400];
        // The row number fills both the line number and the goods' name, so no two rows are alike.
        // P_11 is P_8B times P_9A; a change to either must also reach the net total above.
        std::snprintf(line, sizeof line,
                      "<FaWiersz>\r\n<NrWierszaFa>%d</NrWierszaFa>\r\n<P_7>Wkręty „Łoś” 4×40, partia %d</P_7>\r\n"
                      "<P_8A>szt.</P_8A>\r\n<P_8B>100</P_8B>\r\n<P_9A>10.00</P_9A>\r\n<P_11>1000.00</P_11>\r\n"
                      "<P_12>23</P_12>\r\n</FaWiersz>\r\n",
                      row, row);
        xml += line;
    }
    xml += "</Fa>\r\n</Faktura>\r\n";
    return xml;
}

} // namespace KsefTest

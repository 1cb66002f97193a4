insert into tb_documenttranslations (id, code, contents, parent_id, parent_type) values (NULL, 32, '[HEAD]
Name=User2
Symbol=PL

[COMMONS]
DrawerVatID=NIP: %s

[INVOICE]

[VAT]

[VATMP]

[PROFORMA]

[INTERNAL]

[VATRR]

[MARGIN]

[RECEIPT]

[CRTINVOICE]

[CRTNOTE]

[DAILYREPORT]

[ACCOUNTINGNOTE]

[ORDER]

[GOODSDISPATCHEDNOTE]

[GOODSRECEIVEDNOTE]

[NUMBERS]
DecimalSeparator=,
ThousandSeparator=
CurrencySignPos=after
CurrencyISOCodePos=after
Months=styczeń;luty;marzec;kwiecień;maj;czerwiec;lipiec;sierpień;wrzesień;październik;listopad;grudzień;
Digits=zer;jed;dwa;trz;czt;pię;sze;sie;osi;dzi;
NumbersToWords=PL
DateFormat=dd.mm.yyyy
TimeFormat=hh:nn:ss
Yes=Tak
No=Nie
TaxNA=n.p.
TaxExempt=zw.
TaxUndefined=-

[PAYMENTS]
PaymentDateToWords=PL
', 1, 5);

#!/usr/bin/env python3
"""Writes the data scripts CURRENCIES_100, CURRENCIES_170, COUNTRIES_200 and USER1_DLNG to
USER3_DLNG into resources/sql.

Currency and country names come from Debian's iso-codes package (its JSON lists and its gettext
catalogues for Polish, German and Dutch); the Polish plural forms of the currencies and the names
of the codes that ISO does not hold are written here by hand. The user document-language shells
are made from the Polish document shell in resources/shells. The scripts are committed; the build
never runs this.
"""
import gettext
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OUTPUT = os.path.join(ROOT, 'resources/sql')
ISO_JSON = '/usr/share/iso-codes/json'
LOCALES = '/usr/share/locale'
BOM = '\ufeff'
NO_DATE = '-2209161600'

CURRENCY_CODES_100 = (
    'PLN AUD BGN BRL CAD CHF CNY CZK DKK EEK EUR GBP HKD HRK HUF IDR ISK JPY KRW LTL LVL MXN MYR NOK NZD PHP RON '
    'RUB SEK SGD THB TRY UAH USD ZAR AED AFN ALL AMD ANG AOA ARS AWG AZN BAM BBD BDT BHD BIF BND BOB BSD BWP BYR '
    'BZD CDF CLP COP CRC CVE DJF DOP DZD EGP ERN ETB FJD GEL GHS GIP GMD GNF GTQ GYD HNL HTG ILS INR IQD IRR JMD '
    'JOD KES KGS KHR KMF KWD KZT LAK LBP LKR LRD LSL LYD MAD MDL MGA MKD MMK MNT MOP MRO MUR MVR MWK MZN NAD NGN '
    'NIO NPR OMR PAB PEN PGK PKR PYG QAR RSD RWF SAR SBD SCR SDG SLL SOS SRD STD SVC SYP SZL TJS TND TOP TTD TWD '
    'TZS UGX UYU UZS VEF VND VUV WST XAF XCD XOF XPF YER ZMK ZWR').split()
CURRENCY_CODES_170 = CURRENCY_CODES_100 + 'ZWL SSP TMT BYN MRU SLE STN VES ZMW'.split()

TABLE_A = set('AUD BGN BRL CAD CHF CNY CZK DKK EEK EUR GBP HKD HRK HUF IDR ISK JPY KRW LTL LVL MXN MYR NOK NZD '
              'PHP RON SEK SGD THB TRY UAH USD ZAR CLP ILS INR'.split())
# The older list quoted the rouble in table A and these three in table B.
TABLE_A_100 = (TABLE_A | {'RUB'}) - {'CLP', 'ILS', 'INR'}
DENOMINATOR_10000 = {'IDR', 'VND'}
DENOMINATOR_100 = set('HUF ISK JPY KRW AFN ALL AMD BDT BIF BYR CDF CLP COP CRC DJF DZD GNF GYD INR IQD IRR KES KHR '
                      'KMF KZT LAK LBP LKR MGA MKD MNT MRO MWK NGN NPR PYG RWF SLL SOS STD TZS UGX UZS VUV XAF XOF '
                      'XPF YER ZMK ZWR ZWL SSP'.split())
SIGNS = {'PLN': 'zł', 'EUR': '€', 'GBP': '£', 'JPY': '¥', 'USD': '$'}

# Currencies ISO has withdrawn: English and Polish names.
WITHDRAWN_CURRENCIES = {
    'EEK': ('Kroon', 'korona estońska'), 'LTL': ('Lithuanian Litas', 'lit litewski'),
    'LVL': ('Latvian Lats', 'łat łotewski'), 'BYR': ('Belarusian Ruble', 'rubel białoruski'),
    'MRO': ('Ouguiya', 'ouguiya'), 'STD': ('Dobra', 'dobra'), 'VEF': ('Bolívar', 'boliwar wenezuelski'),
    'ZMK': ('Zambian Kwacha', 'kwacha zambijska'), 'ZWR': ('Zimbabwe Dollar', 'dolar Zimbabwe'),
}
# The names the currency list has always shown for these two.
ENGLISH_NAMES = {'PLN': 'złoty', 'VND': 'Vietnamese dong'}

# Polish plural forms: for 2 to 4 units and for 5 to 9 units.
POLISH_PLURALS = {
    'PLN': ('złote', 'złotych'), 'AUD': ('dolary australijskie', 'dolarów australijskich'),
    'BGN': ('lewy bułgarskie', 'lewów bułgarskich'), 'BRL': ('reale brazylijskie', 'reali brazylijskich'),
    'CAD': ('dolary kanadyjskie', 'dolarów kanadyjskich'), 'CHF': ('franki szwajcarskie', 'franków szwajcarskich'),
    'CNY': ('yuany renminbi', 'yuanów renminbi'), 'CZK': ('korony czeskie', 'koron czeskich'),
    'DKK': ('korony duńskie', 'koron duńskich'), 'EEK': ('korony estońskie', 'koron estońskich'),
    'EUR': ('euro', 'euro'), 'GBP': ('funty szterlingi', 'funtów szterlingów'),
    'HKD': ('dolary hongkońskie', 'dolarów hongkońskich'), 'HRK': ('kuny', 'kun'),
    'HUF': ('forinty', 'forintów'), 'IDR': ('rupie indonezyjskie', 'rupii indonezyjskich'),
    'ISK': ('korony islandzkie', 'koron islandzkich'), 'JPY': ('jeny', 'jenów'), 'KRW': ('wony', 'wonów'),
    'LTL': ('lity litewskie', 'litów litewskich'), 'LVL': ('łaty łotewskie', 'łatów łotewskich'),
    'MXN': ('peso meksykańskie', 'peso meksykańskich'), 'MYR': ('ringgity malezyjskie', 'ringgitów malezyjskich'),
    'NOK': ('korony norweskie', 'koron norweskich'), 'NZD': ('dolary nowozelandzkie', 'dolarów nowozelandzkich'),
    'PHP': ('peso filipińskie', 'peso filipińskich'), 'RON': ('leje rumuńskie', 'lejów rumuńskich'),
    'RUB': ('ruble rosyjskie', 'rubli rosyjskich'), 'SEK': ('korony szwedzkie', 'koron szwedzkich'),
    'SGD': ('dolary singapurskie', 'dolarów singapurskich'), 'THB': ('bahty', 'bahtów'),
    'TRY': ('liry tureckie', 'lir tureckich'), 'UAH': ('hrywny', 'hrywien'),
    'USD': ('dolary amerykańskie', 'dolarów amerykańskich'), 'ZAR': ('randy', 'randów'),
    'AED': ('dirhamy Zjednoczonych Emiratów Arabskich', 'dirhamów Zjednoczonych Emiratów Arabskich'),
    'AFN': ('afgani', 'afgani'), 'ALL': ('leki', 'leków'), 'AMD': ('dramy armeńskie', 'dramów armeńskich'),
    'ANG': ('guldeny antylskie', 'guldenów antylskich'), 'AOA': ('kwanzy', 'kwanz'),
    'ARS': ('peso argentyńskie', 'peso argentyńskich'), 'AWG': ('floriny arubańskie', 'florinów arubańskich'),
    'AZN': ('manaty azerbejdżańskie', 'manatów azerbejdżańskich'), 'BAM': ('marki zamienne', 'marek zamiennych'),
    'BBD': ('dolary Barbadosu', 'dolarów Barbadosu'), 'BDT': ('taka', 'taka'),
    'BHD': ('dinary Bahrajnu', 'dinarów Bahrajnu'), 'BIF': ('franki burundyjskie', 'franków burundyjskich'),
    'BND': ('dolary Brunei', 'dolarów Brunei'), 'BOB': ('boliviano', 'boliviano'),
    'BSD': ('dolary bahamskie', 'dolarów bahamskich'), 'BWP': ('pule', 'pul'),
    'BYR': ('ruble białoruskie', 'rubli białoruskich'), 'BZD': ('dolary Belize', 'dolarów Belize'),
    'CDF': ('franki kongijskie', 'franków kongijskich'), 'CLP': ('peso chilijskie', 'peso chilijskich'),
    'COP': ('peso kolumbijskie', 'peso kolumbijskich'), 'CRC': ('colóny kostarykańskie', 'colónów kostarykańskich'),
    'CVE': ('escudo Zielonego Przylądka', 'escudo Zielonego Przylądka'),
    'DJF': ('franki dżibutyjskie', 'franków dżibutyjskich'), 'DOP': ('peso dominikańskie', 'peso dominikańskich'),
    'DZD': ('dinary algierskie', 'dinarów algierskich'), 'EGP': ('funty egipskie', 'funtów egipskich'),
    'ERN': ('nakfy', 'nakf'), 'ETB': ('birry etiopskie', 'birrów etiopskich'),
    'FJD': ('dolary Fidżi', 'dolarów Fidżi'), 'GEL': ('lari', 'lari'), 'GHS': ('cedi ghańskie', 'cedi ghańskich'),
    'GIP': ('funty gibraltarskie', 'funtów gibraltarskich'), 'GMD': ('dalasi', 'dalasi'),
    'GNF': ('franki gwinejskie', 'franków gwinejskich'), 'GTQ': ('quetzale', 'quetzali'),
    'GYD': ('dolary gujańskie', 'dolarów gujańskich'), 'HNL': ('lempiry', 'lempir'), 'HTG': ('gourde', 'gourde'),
    'ILS': ('nowe szekle izraelskie', 'nowych szekli izraelskich'), 'INR': ('rupie indyjskie', 'rupii indyjskich'),
    'IQD': ('dinary irackie', 'dinarów irackich'), 'IRR': ('riale irańskie', 'riali irańskich'),
    'JMD': ('dolary jamajskie', 'dolarów jamajskich'), 'JOD': ('dinary jordańskie', 'dinarów jordańskich'),
    'KES': ('szylingi kenijskie', 'szylingów kenijskich'), 'KGS': ('somy', 'somów'), 'KHR': ('riele', 'rieli'),
    'KMF': ('franki komoryjskie', 'franków komoryjskich'), 'KWD': ('dinary kuwejckie', 'dinarów kuwejckich'),
    'KZT': ('tenge', 'tenge'), 'LAK': ('kipy laotańskie', 'kipów laotańskich'),
    'LBP': ('funty libańskie', 'funtów libańskich'), 'LKR': ('rupie lankijskie', 'rupii lankijskich'),
    'LRD': ('dolary liberyjskie', 'dolarów liberyjskich'), 'LSL': ('loti', 'loti'),
    'LYD': ('dinary libijskie', 'dinarów libijskich'), 'MAD': ('dirhamy marokańskie', 'dirhamów marokańskich'),
    'MDL': ('leje mołdawskie', 'lejów mołdawskich'), 'MGA': ('ariary malgaskie', 'ariary malgaskich'),
    'MKD': ('denary', 'denarów'), 'MMK': ('kiaty', 'kiatów'), 'MNT': ('tugriki', 'tugrików'),
    'MOP': ('pataca', 'pataca'), 'MRO': ('ouguiya', 'ouguiya'),
    'MUR': ('rupie maurytyjskie', 'rupii maurytyjskich'), 'MVR': ('rupie malediwskie', 'rupii malediwskich'),
    'MWK': ('kwacha malawijskie', 'kwacha malawijskich'), 'MZN': ('meticale mozambickie', 'meticali mozambickich'),
    'NAD': ('dolary namibijskie', 'dolarów namibijskich'), 'NGN': ('nairy', 'nair'),
    'NIO': ('złote cordoby', 'złotych cordób'), 'NPR': ('rupie nepalskie', 'rupii nepalskich'),
    'OMR': ('riale omańskie', 'riali omańskich'), 'PAB': ('balboa', 'balboa'), 'PEN': ('sole', 'soli'),
    'PGK': ('kina', 'kina'), 'PKR': ('rupie pakistańskie', 'rupii pakistańskich'), 'PYG': ('guaraní', 'guaraní'),
    'QAR': ('riale katarskie', 'riali katarskich'), 'RSD': ('dinary serbskie', 'dinarów serbskich'),
    'RWF': ('franki rwandyjskie', 'franków rwandyjskich'), 'SAR': ('riale saudyjskie', 'riali saudyjskich'),
    'SBD': ('dolary Wysp Salomona', 'dolarów Wysp Salomona'), 'SCR': ('rupie seszelskie', 'rupii seszelskich'),
    'SDG': ('funty sudańskie', 'funtów sudańskich'), 'SLL': ('leone', 'leone'),
    'SOS': ('szylingi somalijskie', 'szylingów somalijskich'), 'SRD': ('dolary surinamskie', 'dolarów surinamskich'),
    'STD': ('dobry', 'dobr'), 'SVC': ('colony salwadorskie', 'colonów salwadorskich'),
    'SYP': ('funty syryjskie', 'funtów syryjskich'), 'SZL': ('emalangeni', 'emalangeni'),
    'TJS': ('somoni', 'somoni'), 'TND': ('dinary tunezyjskie', 'dinarów tunezyjskich'),
    'TOP': ('pa’anga', 'pa’anga'), 'TTD': ('dolary Trynidadu i Tobago', 'dolarów Trynidadu i Tobago'),
    'TWD': ('nowe dolary tajwańskie', 'nowych dolarów tajwańskich'),
    'TZS': ('szylingi tanzańskie', 'szylingów tanzańskich'), 'UGX': ('szylingi ugandyjskie', 'szylingów ugandyjskich'),
    'UYU': ('peso urugwajskie', 'peso urugwajskich'), 'UZS': ('sumy uzbeckie', 'sumów uzbeckich'),
    'VEF': ('boliwary wenezuelskie', 'boliwarów wenezuelskich'), 'VND': ('dongi', 'dongów'),
    'VUV': ('vatu', 'vatu'), 'WST': ('tala', 'tala'), 'XAF': ('franki CFA BEAC', 'franków CFA BEAC'),
    'XCD': ('dolary wschodniokaraibskie', 'dolarów wschodniokaraibskich'),
    'XOF': ('franki CFA BCEAO', 'franków CFA BCEAO'), 'XPF': ('franki CFP', 'franków CFP'),
    'YER': ('riale jemeńskie', 'riali jemeńskich'), 'ZMK': ('kwacha zambijskie', 'kwacha zambijskich'),
    'ZWR': ('dolary Zimbabwe', 'dolarów Zimbabwe'), 'ZWL': ('dolary Zimbabwe', 'dolarów Zimbabwe'),
    'SSP': ('funty południowosudańskie', 'funtów południowosudańskich'),
    'TMT': ('nowe manaty turkmeńskie', 'nowych manatów turkmeńskich'),
    'BYN': ('ruble białoruskie', 'rubli białoruskich'), 'MRU': ('ouguiya', 'ouguiya'), 'SLE': ('leone', 'leone'),
    'STN': ('dobry', 'dobr'), 'VES': ('boliwary soberano', 'boliwarów soberano'),
    'ZMW': ('kwacha zambijskie', 'kwacha zambijskich'),
}

COUNTRY_CODES = (
    'AF AL DZ AD AO AI AQ AG SA AR AM AW AU AT AZ BS BH BD BB BE BZ BJ BM BT BY BO BQ BA BW BR BN IO BG BF BI XC CL '
    'CN CW HR CY TD ME CZ DK DM DO DJ EG EC ER EE ET FK FJ PH FI TF FR GA GM GH GI GR GD GL GE GU GY GT GN GQ GW HT '
    'ES HN HK IN ID IQ IR IE IS IL JM JP YE JO KY KH CM CA QA KZ KE KG KI CO KM CG CD KP XK CR CU KW LA LS LB LR LY '
    'LI LT LU LV MK MG YT MO MW MV MY ML MT MP MA MR MU MX XL FM UM MD MN MS MZ MM NA NR NP NL DE NE NG NI NU NF NO '
    'NC NZ PS OM PK PW PA PG PY PE PN PF PL ZA GS PT KR CF RU RW EH BL RO SV WS AS SM SN XS SC SL SG SZ SK SI SO LK '
    'PM KN LC VC US SD SS SR SY CH SE SH TJ TH TW TZ TG TK TO TT TN TR TM TC TV UG UA UY UZ VU WF VA VE HU GB VN IT '
    'TL CI BV CX CK VI VG HM CC FO MH SB SX ST ZM QR CV ZW AE XI QV').split()

# Codes outside ISO 3166 that customs and tax forms use: Polish, English, German and Dutch names.
SPECIAL_COUNTRIES = {
    'XC': ('Ceuta', 'Ceuta', 'Ceuta', 'Ceuta'),
    'XL': ('Melilla', 'Melilla', 'Melilla', 'Melilla'),
    'XK': ('Kosowo', 'Kosovo', 'Kosovo', 'Kosovo'),
    'XS': ('Serbia', 'Serbia', 'Serbien', 'Servië'),
    'XI': ('Irlandia Północna', 'Northern Ireland', 'Nordirland', 'Noord-Ierland'),
    'QR': ('Zaopatrzenie statków i samolotów w handlu wewnątrzunijnym',
           'Stores and provisions within the framework of intra-EU trade',
           'Schiffs- und Luftfahrzeugbedarf im innergemeinschaftlichen Handel',
           'Scheeps- en vliegtuigbevoorrading in het intra-EU-handelsverkeer'),
    'QV': ('Kraje i terytoria nieokreślone w handlu wewnątrzunijnym',
           'Countries and territories not specified within the framework of intra-EU trade',
           'Nicht ermittelte Länder und Gebiete im innergemeinschaftlichen Handel',
           'Niet nader bepaalde landen en gebieden in het intra-EU-handelsverkeer'),
}

DOCUMENT_SECTIONS = ['COMMONS', 'INVOICE', 'VAT', 'VATMP', 'PROFORMA', 'INTERNAL', 'VATRR', 'MARGIN', 'RECEIPT',
                     'CRTINVOICE', 'CRTNOTE', 'DAILYREPORT', 'ACCOUNTINGNOTE', 'ORDER', 'GOODSDISPATCHEDNOTE',
                     'GOODSRECEIVEDNOTE', 'NUMBERS', 'PAYMENTS']
POLISH_DOCUMENT_SHELL = os.path.join(ROOT, 'resources/shells/shell20111.lng')


def text(value):
    return "'" + value.replace("'", "''") + "'"


def catalogue(domain, language):
    return gettext.translation(domain, LOCALES, [language])


def write(name, content, mark):
    with open(os.path.join(OUTPUT, name + '.sql'), 'w', encoding='utf-8', newline='') as out:
        out.write((BOM if mark else '') + content.replace('\n', '\r\n'))


def currency_rows(codes, table_a, with_table_no):
    iso = {c['alpha_3']: c['name'] for c in json.load(open(os.path.join(ISO_JSON, 'iso_4217.json')))['4217']}
    polish = catalogue('iso_4217', 'pl')
    rows = []
    for code in codes:
        if code in WITHDRAWN_CURRENCIES:
            english, name = WITHDRAWN_CURRENCIES[code]
        else:
            english = iso[code]
            name = polish.gettext(english)
            name = name[0].lower() + name[1:]
        english = ENGLISH_NAMES.get(code, english)
        plural24, plural59 = POLISH_PLURALS[code]
        letter = '' if code == 'PLN' else 'A' if code in table_a else 'B'
        denominator = 10000 if code in DENOMINATOR_10000 else 100 if code in DENOMINATOR_100 else 1
        values = [text(name), text(plural24), text(plural59), text(english), text(code), text(SIGNS.get(code, '')),
                  text(letter), str(denominator), '1', NO_DATE] + ([text('')] if with_table_no else [])
        rows.append('insert into tb_currencies values(NULL, %s);' % ', '.join(values))
    return rows


def write_currencies():
    columns = ('id integer primary key autoincrement not null, name_pl varchar(128), name_pl_plural_24 varchar(128), '
               'name_pl_plural_59 varchar(128), name_en varchar(128), iso varchar(16), sign varchar(16), '
               'nbp_table varchar(16), denominator int, current_rate double, rate_date bigint')
    for name, codes, table_a, newer in (('CURRENCIES_100', CURRENCY_CODES_100, TABLE_A_100, False),
                                        ('CURRENCIES_170', CURRENCY_CODES_170, TABLE_A, True)):
        create = 'create table tb_currencies (%s%s);' % (columns, ', current_table_no varchar(128)' if newer else '')
        rows = currency_rows(codes, table_a, newer)
        write(name, 'drop table if exists tb_currencies;\n\n%s\n\n%s\n' % (create, '\n'.join(rows)), True)


def write_countries():
    iso = {c['alpha_2']: c for c in json.load(open(os.path.join(ISO_JSON, 'iso_3166-1.json')))['3166-1']}
    languages = [catalogue('iso_3166-1', language) for language in ('pl', 'de', 'nl')]
    rows = []
    for code in COUNTRY_CODES:
        if code in SPECIAL_COUNTRIES:
            polish, english, german, dutch = SPECIAL_COUNTRIES[code]
        else:
            english = iso[code].get('common_name', iso[code]['name'])
            polish, german, dutch = (language.gettext(english) for language in languages)
        rows.append('insert into tb_countries values(NULL, %s);' % ', '.join(
            text(v) for v in (code, polish, english, german, dutch)))
    create = ('create table tb_countries (id integer primary key autoincrement not null, value varchar(128), '
              'pl varchar(128), en varchar(128), de varchar(128), nl varchar(128));')
    write('COUNTRIES_200', '%s\n\n%s\n' % (create, '\n'.join(rows)), False)


def polish_document_shell(name):
    """The Polish document shell under a user's name, with every document section the user may fill."""
    sections = {}
    current = None
    for line in open(POLISH_DOCUMENT_SHELL, encoding='utf-8-sig').read().splitlines():
        if line.startswith('[') and line.endswith(']'):
            current = line[1:-1]
            sections[current] = []
        elif line.strip() and current:
            sections[current].append(line)
    lines = ['[HEAD]', 'Name=' + name, 'Symbol=PL']
    for section in DOCUMENT_SECTIONS:
        lines += ['', '[%s]' % section] + sections.get(section, [])
    return '\n'.join(lines) + '\n'


def write_user_shells():
    for number in (1, 2, 3):
        shell = polish_document_shell('User%d' % number)
        write('USER%d_DLNG' % number,
              'insert into tb_documenttranslations (id, code, contents, parent_id, parent_type) values '
              '(NULL, %d, %s, 1, 5);\n' % (30 + number, text(shell)), True)


def main():
    missing = [c for c in CURRENCY_CODES_170 if c not in POLISH_PLURALS]
    if missing:
        raise SystemExit('no Polish plural forms for ' + ' '.join(missing))
    write_currencies()
    write_countries()
    write_user_shells()


if __name__ == '__main__':
    main()

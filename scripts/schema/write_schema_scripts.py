#!/usr/bin/env python3
"""Writes the business schema scripts resources/sql/GXDB_VERSION_*.sql.

Column names, their order and kinds and the schema version that adds each come from the data
model's column tables (shared/datamodel), taken for each table as the catalog takes them
(server/catalog/tables). The steps below say which tables each version creates and which values its
added columns get. The scripts are committed; the build never runs this. Run it again after a
change to the catalog or the data model and commit what it writes.
"""
import glob
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
CATALOG = [os.path.join(ROOT, 'shared/fieldnames/BusinessTableSources.h'),
           os.path.join(ROOT, 'server/catalog/tables/BusinessTypeTables.cpp')]
LINKS = os.path.join(ROOT, 'server/catalog/generated/LinkFields.cpp')
MODEL = os.path.join(ROOT, 'shared/datamodel')
OUTPUT = os.path.join(ROOT, 'resources/sql')

VERSIONS = ['KV100ORV14', 'KV110ORV16', 'KV120ORV16', 'KV130ORV17', 'KV140ORV17', 'KV141ORV19',
            'KV142ORV19', 'KV150ORV20', 'KV151ORV20', 'KV152ORV20', 'KV160ORV21', 'KV161ORV21',
            'KV162ORV22', 'KV163ORV22', 'KV164ORV22', 'KV170ORV23', 'KV171ORV25', 'KV200ORV25',
            'KV210ORV26', 'KV220ORV26', 'KV221ORV26']
NO_DATE = '-2209161600'
# Column names that SQL reserves, written quoted.
RESERVED = {'default'}
EMPTY = "''"

# The only columns of kind Date that are stored as "date"; every other date is seconds (bigint).
DATE_COLUMNS = {('tb_basicdocumentdata', 'date_of_issue'), ('tb_basicdocumentdata', 'duplicate_date'),
                ('tb_basicdocumentdata', 'exchange_rate_date'), ('tb_paymentterms', 'date')}

# Short texts shorter than the usual 255 characters.
VARCHAR_LENGTHS = {
    ('tb_customers', 'nip'): 32, ('tb_customers', 'phone'): 32, ('tb_customers', 'fax'): 32,
    ('tb_customers', 'email'): 128, ('tb_customers', 'website'): 128, ('tb_customers', 'account'): 64,
    ('tb_customers', 'regon'): 32, ('tb_customers', 'krs'): 32, ('tb_customers', 'pesel'): 32,
    ('tb_customers', 'eori'): 32, ('tb_customers', 'bdo'): 32, ('tb_customers', 'customer_no'): 64,
    ('tb_customers', 'gln'): 13, ('tb_customers', 'correspondence_gln'): 13,
    ('tb_thirdparties', 'eori'): 32, ('tb_thirdparties', 'customer_no'): 64,
    ('tb_currencies', 'current_table_no'): 128,
}
TABLE_VARCHAR_LENGTHS = {'tb_countries': 128}

# Whole numbers that count, order or measure rather than name a row or a choice: no index. Quantities
# are rows of tb_productquantities and get one.
UNINDEXED_NUMBERS = {'position', 'ordinal_number', 'max_length', 'production_year', 'land_mileage',
                     'vessel_use_hours', 'air_use_hours', 'denominator', 'resolution', 'ordering_index'}

# Index names that do not follow table_column_index.
INDEX_NAMES = {('tb_materials', 'order_id'): 'tb_materials_order_index',
               ('tb_basicinvoicedata', 'order_id'): 'tb_basicinvoicedata_order_index',
               ('tb_inventorydocumentdata', 'order_id'): 'tb_inventorydocumentdata_order_index',
               ('tb_newmeansoftransport', 'product'): 'tb_newmeansoftransport_parent_index'}


def create(table):
    return ('create', table)


def add(table, *columns):
    """Columns added to an existing table with the value the existing rows get."""
    return ('add', table, list(columns))


def sql(text):
    return ('sql', text)


def same(value, *names):
    return [(name, value) for name in names]


def number_key_indices():
    """The indices of the document numbers' keys: the numbering's counter as the first or the last run
    of digits, and the first, second and last runs for the duplicate check, whatever the letter case. The expressions are
    those of server/business/numbering/StoredNumberKeys.cpp, which the statements must spell alike."""
    digits = "'0123456789'"
    trimmed = "trim(ifnull(serial_no, ''), char(%s))" % ','.join(str(code) for code in range(1, 33))

    def non_digits(text):
        for digit in '0123456789':
            text = "replace(%s, '%s', '')" % (text, digit)
        return text

    from_first = 'ltrim(%s, %s)' % (trimmed, non_digits(trimmed))
    up_to_last = 'rtrim(%s, %s)' % (trimmed, non_digits(trimmed))
    first_counter = 'CAST(%s AS INTEGER)' % from_first
    after_first = 'ltrim(%s, %s)' % (from_first, digits)
    second_counter = 'CAST(ltrim(%s, %s) AS INTEGER)' % (after_first, non_digits(after_first))
    without_first = 'substr(%s, 1, length(%s) - length(%s)) || ltrim(%s, %s)' % (
        trimmed, trimmed, from_first, from_first, digits)
    last_counter = 'CAST(substr(%s, length(rtrim(%s, %s)) + 1) AS INTEGER)' % (up_to_last, up_to_last, digits)
    without_last = 'rtrim(%s, %s) || substr(%s, length(%s) + 1)' % (up_to_last, digits, trimmed, up_to_last)
    index = 'create index tb_basicdocumentdata_serial_no_%s_index on tb_basicdocumentdata (%s);'
    return '\r\n'.join([index % ('first_run', ', '.join([without_first, first_counter])),
                          index % ('last_run', ', '.join([without_last, last_counter])),
                          index % ('runs', ', '.join([first_counter, second_counter, last_counter]))])


STEPS = {
    100: [
        sql('alter table tb_users add actions int;\r\nalter table tb_users add departments int;\r\n'
            'alter table tb_users add custom_settings_scope int;\r\nalter table tb_users add custom_settings text;'),
        sql("alter table tb_settings add global_settings text;\r\n"
            "insert into tb_settings (id, session_timeout, global_settings) values (1, 1200, '');"),
    ] + [create(t) for t in [
        'tb_customers', 'tb_customersdiritems', 'tb_products', 'tb_productsdiritems', 'tb_basicdocumentdata',
        'tb_basicinvoicedata', 'tb_paymentterms', 'tb_saledocumentdata', 'tb_reginvoicerecords',
        'tb_regularinvoicedata', 'tb_productquantities', 'tb_regularinvoices', 'tb_receiptdata', 'tb_receipts',
        'tb_receiptrecords', 'tb_margininvoices', 'tb_margininvoicedata', 'tb_margininvoicerecords',
        'tb_dailyreports', 'tb_dailyreportdata', 'tb_dailyrecords', 'tb_crtdocumentdata', 'tb_crtnotedata',
        'tb_crtnotes', 'tb_rrinvoices', 'tb_rrinvoicedata', 'tb_rrinvoicerecords', 'tb_crtsubrecords',
        'tb_crtinvoicerecords', 'tb_crtinvoicedata', 'tb_crtinvoices', 'tb_paymentdocumentdata',
        'tb_remittanceformdata', 'tb_remittanceforms', 'tb_paymentreceipts', 'tb_payments', 'tb_reminderrecords',
        'tb_reminders', 'tb_reminderdata', 'tb_appointeddates', 'tb_interestnoterecords', 'tb_interestnotedata',
        'tb_interestnotes', 'tb_vindicationdocumentdata', 'tb_invoicecycles', 'tb_customertocycleassignments',
        'tb_accountingnotedata', 'tb_accountingnotes', 'tb_accountingnoterecords', 'tb_stockitems', 'tb_stocks']
    ] + [sql("insert into tb_stocks (id, name, description) values (1, '', '');")] + [create(t) for t in [
        'tb_stockitemevents', 'tb_inventorydocumentdata', 'tb_gdnrecords', 'tb_gdndata', 'tb_gdns',
        'tb_grnsimplerecords', 'tb_grndata', 'tb_grns', 'tb_fiscalreceiptdata', 'tb_fiscalreceipts',
        'tb_fiscalreceiptrecords', 'tb_documenttranslations', 'tb_designerimages']],
    110: [create('tb_actualissuers'), create('tb_actualrecipients'),
          add('tb_basicdocumentdata', ('use_actual_issuers', '0'))],
    120: [create('tb_orderitems'), create('tb_materials'), create('tb_orderdata'), create('tb_orders'),
          add('tb_basicinvoicedata', ('order_id', '0'), ('scope', '0')),
          add('tb_inventorydocumentdata', ('order_id', '0'))],
    130: [add('tb_gdndata', *same('0', 'price_list', 'price_list_relation')),
          add('tb_basicinvoicedata', *same('0', 'price_list', 'price_list_relation'),
              ('exemption_title', '1'), ('exemption_title_description', EMPTY), ('eu_transaction_rate', '0.0')),
          add('tb_orderdata', *same('0', 'price_list', 'price_list_relation'), ('customer_assistant', '0'),
              ('exemption_title', '1'), ('exemption_title_description', EMPTY), ('eu_transaction_rate', '0.0'),
              ('exempted', '0'))],
    140: [add('tb_customers', ('relation', '1'), ('price_list', '0'), ('active', '1'))] + [create(t) for t in [
        'tb_supplyitems', 'tb_supplydata', 'tb_supplies', 'tb_producttosupplierassignments', 'tb_pricelistitems',
        'tb_pricelists', 'tb_dispatchqueueitems', 'tb_customerassistants', 'tb_stocktakingdata',
        'tb_stocktakingitems', 'tb_stocktakings', 'tb_orderitemtoproductlinks', 'tb_supplyitemtoproductlinks']] + [
        add('tb_products', ('ean', EMPTY), ('producers_code', EMPTY), ('remarks', EMPTY), ('dictionary_ref', '0'),
            ('bloz', EMPTY), ('active', '1')),
        add('tb_stockitemevents', ('stock_pointer', '0'), ('purchase_price', '0.0'),
            ('purchase_price_resolution', '2'), ('sale_price', '0.0'), ('sale_price_resolution', '2'),
            ('order_id', '0'), ('supply', '0'), ('used_quantity_change', '0'), ('supply_source_id', '0'),
            ('supply_source_type', '0')),
        add('tb_inventorydocumentdata', ('supply', '0')),
        add('tb_grndata', ('include_purchase_prices', '0')),
        add('tb_users', ('provide_objects_history', '0'), ('customer_assistant', '0')),
        add('tb_stockitems', ('purchase_price', '0.0'), ('purchase_price_resolution', '0'),
            *same('0', 'min_inventory', 'min_total', 'min_available'))],
    141: [add('tb_basicinvoicedata', ('split_payment', '0')), add('tb_orderdata', ('split_payment', '0'))],
    142: [add('tb_basicdocumentdata', ('render_currency_recalc', '1')),
          add('tb_basicinvoicedata', ('order_specification_mode', '3'), ('render_order_specification', '0'),
              ('invoice_chain_mode', '3'), ('render_invoice_chain', '0')),
          create('tb_invoicechainitems'), create('tb_orderspecificationitems')],
    150: [],
    151: [add('tb_products', ('groups', '0')),
          add('tb_basicinvoicedata', *same('0', 'product_groups', 'render_product_groups', 'procedures',
                                           'render_procedures')),
          add('tb_orderdata', *same('0', 'product_groups', 'render_product_groups', 'procedures',
                                    'render_procedures'))],
    152: [create('tb_customfields')],
    160: [],
    161: [add('tb_basicdocumentdata', ('language_2', '0'), ('use_language_2', '0'))],
    162: [],
    163: [],
    164: [add('tb_basicinvoicedata', ('taxated_by_customer', '0')), add('tb_orderdata', ('taxated_by_customer', '0')),
          create('tb_translatedvalues')],
    170: [add('tb_basicdocumentdata', ('exchange_rate_table_no', EMPTY), ('currency_recalc_visibility', '1'))],
    171: [],
    200: [
        add('tb_customers', ('nip_type', '0'), ('eori', EMPTY), ('correspondence_address', EMPTY),
            ('taxpayer_status', '0'), ('country', '0'), ('correspondence_country', '0'),
            ('local_government_unit', 'false'), ('vat_group', 'false'), ('customer_no', EMPTY),
            ('purchaser_id', EMPTY), ('bdo', EMPTY)),
        create('tb_thirdparties'), create('tb_authorizedparties'),
        add('tb_saledocumentdata', ('periodical_sale', 'false'), ('date_of_sale_end', 'date_of_sale')),
        add('tb_basicinvoicedata', *same('false', 'oss', 'isg', 'fp', 'tp', 'excise_refund'),
            *same('true', 'legacy_procedures', 'legacy_product_groups'),
            *same(EMPTY, 'ksef_no', 'ksef_footer', 'ksef_ref_no', 'ksef_session_ref_no', 'ksef_invoice_hash',
                  'ksef_upo_hash', 'ksef_upo', 'ksef_seller_nip', 'ksef_context_id', 'ksef_cert2_serial_no',
                  'ksef_offline_content', 'ksef_offline_link2_sign', 'ksef_offline_original_hash'),
            *same('0', 'ksef_status', 'ksef_status_code', 'ksef_mode', 'ksef_context_type'),
            *same(NO_DATE, 'ksef_invoicing_date', 'ksef_status_creation_time', 'ksef_status_update_time',
                  'ksef_date_of_issue'),
            ('ksef_render_qrs', 'true'), ('ksef_offline', 'false')),
        add('tb_orderdata', *same('false', 'oss', 'isg', 'fp', 'tp'),
            *same('true', 'legacy_product_groups', 'legacy_procedures')),
        add('tb_crtdocumentdata', ('ci_periodical_sale', 'false'), ('ci_date_of_sale_end', 'ci_date_of_sale'),
            ('ci_ksef_no', EMPTY)),
        add('tb_crtinvoicedata', ('crt_reason', EMPTY), ('crt_type', '1'), ('crt_mode', '2'),
            ('crt_serial_no', EMPTY), ('adjust_issuer', 'false'), ('adjust_recipient', 'false'),
            ('adjust_records', 'true'), ('legacy_layout', 'true'), ('crt_mode_other_date', EMPTY)),
        create('tb_ksefadditionaldescriptions'),
        add('tb_invoicechainitems', ('ksef_no', EMPTY)),
        add('tb_products', *same(EMPTY, 'pkwiu', 'cn', 'pkob'), ('excise_per_unit', '0'),
            ('attachment_15', 'false'), ('own_code', EMPTY), ('excise_rate', '0'), ('declared_excise_in_price', '0')),
        create('tb_invoiceitemoptions'),
    ] + [add(t, ('options', '0')) for t in ['tb_reginvoicerecords', 'tb_margininvoicerecords',
                                            'tb_crtinvoicerecords', 'tb_orderitems', 'tb_dailyrecords',
                                            'tb_orderspecificationitems']] + [
        add('tb_payments', ('payment_mode', '7'), ('on_invoice', 'false'), ('downpayment', 'false')),
        create('tb_settlements'), create('tb_newmeansoftransport')],
    210: [create('tb_bankaccounts'), add('tb_customers', ('legacy_account', 'true')),
          add('tb_basicinvoicedata', ('legacy_exempted_dates', 'true'),
              ('render_ksef_additional_descriptions', 'false'), ('export_transaction_rate', '0.0')),
          add('tb_orderdata', ('export_transaction_rate', '0.0'))],
    220: [add('tb_customers', *same(EMPTY, 'gln', 'correspondence_gln')),
          add('tb_crtdocumentdata', ('ci_margin_procedure', '0')),
          add('tb_crtinvoicedata', ('crt_margin_procedure', '0'), ('crt_values_mode', '1'))],
    221: [sql(number_key_indices())],
}


def model_tables():
    """The data model's column tables by name, each its (column id, name) in order; a template's
    ids are offsets from its First."""
    pattern = r'\{(\d+|First(?: \+ \d)?), "(\w+)", TColumnKind::'
    tables = {}
    for path in glob.glob(os.path.join(MODEL, '**', '*.h'), recursive=True):
        text = open(path, encoding='utf-8').read()
        for match in re.finditer(r'constexpr TColumn (\w+)\[\] = \{(.*?)\n\};', text, re.S):
            tables[match.group(1)] = re.findall(pattern, match.group(2))
    return tables


def columns_of(tables, reference):
    """The columns of a table named as the catalog names it: CustomerColumns, VatItemRowColumns<212>."""
    template = re.fullmatch(r'(\w+)<(\d+)>', reference)
    name, first = (template.group(1), int(template.group(2))) if template else (reference, 0)
    columns = []
    for column, column_name in tables[name]:
        if column.startswith('First'):
            column = first + (int(column.split('+')[1]) if '+' in column else 0)
        columns.append((int(column), '`%s`' % column_name if column_name in RESERVED else column_name))
    return columns


def read_catalog():
    """The catalog's tables from the data model as the catalog builds them (each table's columns
    less its link columns), then the link columns of each table."""
    text = ''.join(open(path, encoding='utf-8').read() for path in CATALOG)
    model = model_tables()
    links = open(LINKS, encoding='utf-8').read()
    carriers = {int(i): [int(t) for t in ids.split(',')]
                for i, ids in re.findall(r'Carriers(\d+)\[\] = \{([\d,\s]+)\}', links)}
    tables = {}
    for table_id, name, _id_column, reference in re.findall(
            r'\{(\d+), "(tb_\w+)", (\d+), (?:Gxdataspace::([\w<>]+)|\{\})\}', text):
        columns = columns_of(model, reference) if reference else []
        tables[name] = (int(table_id), [(i, n) for i, n in columns
                                        if int(table_id) not in carriers.get(i, [])])
    for table_id, reference in re.findall(r'\{(\d+), Gxdataspace::(\w+)\}', text):
        table = {'1': 'tb_users', '6': 'tb_settings'}[table_id]
        tables.setdefault(table, (int(table_id), []))[1].extend(columns_of(model, reference))
    for column_id, name in re.findall(r'\{(\d+), "(\w+)", Carriers\d+\}', links):
        for table, (table_id, columns) in tables.items():
            if table_id in carriers[int(column_id)]:
                columns.append((int(column_id), name))
    return tables


def read_model():
    pattern = r'\{(\d+|First(?: \+ \d)?), "(\w+)", TColumnKind::(\w+)(?:, "[^"]*")?(?:, "[^"]*")?(?:, "([^"]*)")?\}'
    kinds = {}
    for path in glob.glob(os.path.join(MODEL, '**', '*.h'), recursive=True):
        text = open(path, encoding='utf-8').read()
        firsts = [int(f) for f in re.findall(r'TVatItemRow<\d+, (\d+)>', text)]
        for column, _name, kind, tag in re.findall(pattern, text):
            if column.startswith('First'):
                continue
            kinds[int(column)] = (kind, tag)
        if path.endswith('VatItemRow.h'):
            rows = [(c, k, t) for c, _n, k, t in re.findall(pattern, text) if c.startswith('First')]
    for path in glob.glob(os.path.join(MODEL, '**', '*.h'), recursive=True):
        for first in re.findall(r'public TVatItemRow<\d+, (\d+)>', open(path, encoding='utf-8').read()):
            for column, kind, tag in rows:
                offset = int(column.split('+')[1]) if '+' in column else 0
                kinds[int(first) + offset] = (kind, tag)
    return kinds


def declared_type(table, name, kind):
    bare = name.strip('`')
    if kind == 'Varchar':
        return 'varchar(%d)' % VARCHAR_LENGTHS.get((table, bare), TABLE_VARCHAR_LENGTHS.get(table, 255))
    if kind == 'Date':
        return 'date' if (table, bare) in DATE_COLUMNS else 'bigint'
    return {'Boolean': 'bool', 'Integer': 'int', 'UnsignedInteger': 'int', 'Word': 'int', 'Double': 'double',
            'Currency': 'double', 'Byte': 'tinyint', 'DateTime': 'bigint', 'Time': 'bigint', 'Text': 'text',
            'Blob': 'longblob'}[kind]


def index_statement(table, name, sql_type):
    bare = name.strip('`')
    if sql_type != 'int' or bare in UNINDEXED_NUMBERS or bare.endswith('_no'):
        return None
    index = INDEX_NAMES.get((table, bare), '%s_%s_index' % (table, bare))
    return 'create index %s on %s (%s);' % (index, table, name)


def rank(tag):
    return VERSIONS.index(tag) + 1 if tag else 0


def step_rank(number):
    return [int(v[2:5]) for v in VERSIONS].index(number) + 1


class Writer:
    def __init__(self):
        self.tables = read_catalog()
        self.kinds = read_model()
        self.created = {}
        self.added = set()
        self.faults = []

    def column(self, table, column_id, name):
        if column_id not in self.kinds and name.endswith(('_data', '_invoice')):
            return name, 'int', 0  # a link column: the id of the row of the document's part
        if column_id not in self.kinds:
            sys.exit('no kind for column %d %s.%s' % (column_id, table, name))
        kind, tag = self.kinds[column_id]
        return name, declared_type(table, name, kind), rank(tag)

    def columns(self, table):
        return [self.column(table, i, n) for i, n in self.tables[table][1]]

    def create(self, table, number):
        self.created[table] = step_rank(number)
        own = [c for c in self.columns(table) if c[2] <= step_rank(number)]
        definitions = ', '.join(['id integer primary key autoincrement not null'] +
                                ['%s %s' % (n, t) for n, t, _ in own])
        lines = ['create table %s (%s);' % (table, definitions)]
        lines += [s for s in (index_statement(table, n, t) for n, t, _ in own) if s]
        return lines

    def add(self, table, values, number):
        by_name = {n.strip('`'): (n, t, r) for n, t, r in self.columns(table)}
        order = [n.strip('`') for n, _, _ in self.columns(table)]
        lines = []
        for name, value in sorted(values, key=lambda v: order.index(v[0])):
            column, sql_type, tag_rank = by_name[name]
            if tag_rank != step_rank(number):
                self.faults.append('%s.%s is tagged for rank %d, added by %d' % (table, name, tag_rank, number))
            self.added.add((table, name))
            lines.append('alter table %s add %s %s;' % (table, column, sql_type))
            lines.append('update %s set %s = %s;' % (table, column, value))
            index = index_statement(table, column, sql_type)
            if index:
                lines.append(index)
        return lines

    def script(self, number):
        groups = []
        adds = {}
        for action in STEPS[number]:
            if action[0] == 'add':
                adds.setdefault(action[1], []).extend(action[2])
        done = set()
        for action in STEPS[number]:
            if action[0] == 'sql':
                groups.append(action[1].split('\r\n'))
            elif action[0] == 'create':
                groups.append(self.create(action[1], number))
            elif action[1] not in done:
                done.add(action[1])
                groups.append(self.add(action[1], adds[action[1]], number))
        groups.append(["update tb_database set custom_version = '%s';" % VERSIONS[step_rank(number) - 1]])
        return '\r\n\r\n'.join('\r\n'.join(group) for group in groups) + '\r\n'

    def check_every_column_placed(self):
        for table in self.tables:
            if table in ('tb_users', 'tb_settings', 'tb_currencies', 'tb_interestrates', 'tb_countries'):
                continue
            if table not in self.created:
                sys.exit('no step creates ' + table)
            ranks = [max(r, self.created[table]) for _, _, r in self.columns(table)]
            if ranks != sorted(ranks):
                sys.exit('the columns of %s would not land in their order' % table)
            for name, _, tag_rank in self.columns(table):
                if tag_rank > self.created[table] and (table, name.strip('`')) not in self.added:
                    sys.exit('%s.%s is never added' % (table, name))


def scripts():
    """The text of each script by its path."""
    writer = Writer()
    texts = {number: writer.script(number) for number in sorted(STEPS)}
    writer.check_every_column_placed()
    if writer.faults:
        sys.exit('\n'.join(writer.faults))
    return {os.path.join(OUTPUT, 'GXDB_VERSION_%d.sql' % number): ('\ufeff' if number <= 130 else '') + text
            for number, text in texts.items()}


def main():
    for path, text in scripts().items():
        with open(path, 'w', encoding='utf-8', newline='') as out:
            out.write(text)

if __name__ == '__main__':
    main()

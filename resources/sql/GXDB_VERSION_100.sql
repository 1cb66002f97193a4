alter table tb_users add actions int;
alter table tb_users add departments int;
alter table tb_users add custom_settings_scope int;
alter table tb_users add custom_settings text;

alter table tb_settings add global_settings text;
insert into tb_settings (id, session_timeout, global_settings) values (1, 1200, '');

create table tb_customers (id integer primary key autoincrement not null, name text, address text, nip varchar(32), phone varchar(32), fax varchar(32), email varchar(128), website varchar(128), account varchar(64), regon varchar(32), krs varchar(32), pesel varchar(32), id_no varchar(255), id_issuer varchar(255), id_date bigint, category int, discount double, remarks text);
create index tb_customers_category_index on tb_customers (category);

create table tb_customersdiritems (id integer primary key autoincrement not null, object int);
create index tb_customersdiritems_object_index on tb_customersdiritems (object);

create table tb_products (id integer primary key autoincrement not null, name text, symbol varchar(255), unit_type varchar(255), discount double, net_price double, gross_price double, tax_rate double, calc_by int, price_resolution tinyint, fiscal bool, fiscal_name varchar(255));
create index tb_products_calc_by_index on tb_products (calc_by);

create table tb_productsdiritems (id integer primary key autoincrement not null, object int);
create index tb_productsdiritems_object_index on tb_productsdiritems (object);

create table tb_basicdocumentdata (id integer primary key autoincrement not null, document_type int, serial_no varchar(255), hide_serial_no bool, date_of_issue date, place_of_issue varchar(255), agreement varchar(255), printed_by int, duplicate bool, duplicate_date date, remarks text, base_currency int, recalc_between_currencies bool, recalc_currency int, exchange_rate double, denominator int, exchange_rate_date date, currency_recalc_mode int, language int, issuer int, recipient int, undefined_recipient bool, print_with_parent bool);
create index tb_basicdocumentdata_document_type_index on tb_basicdocumentdata (document_type);
create index tb_basicdocumentdata_printed_by_index on tb_basicdocumentdata (printed_by);
create index tb_basicdocumentdata_base_currency_index on tb_basicdocumentdata (base_currency);
create index tb_basicdocumentdata_recalc_currency_index on tb_basicdocumentdata (recalc_currency);
create index tb_basicdocumentdata_currency_recalc_mode_index on tb_basicdocumentdata (currency_recalc_mode);
create index tb_basicdocumentdata_language_index on tb_basicdocumentdata (language);
create index tb_basicdocumentdata_issuer_index on tb_basicdocumentdata (issuer);
create index tb_basicdocumentdata_recipient_index on tb_basicdocumentdata (recipient);

create table tb_basicinvoicedata (id integer primary key autoincrement not null, kp int, kw int, remittance int, territoriality int, discount double, discount_type int, vat_date bigint, store_payment_information bool, calculation_mode int, stocks_updated bool, inventory_parent_id int, inventory_parent_type int, reverse_charge bool, simplified bool, exempted bool);
create index tb_basicinvoicedata_kp_index on tb_basicinvoicedata (kp);
create index tb_basicinvoicedata_kw_index on tb_basicinvoicedata (kw);
create index tb_basicinvoicedata_remittance_index on tb_basicinvoicedata (remittance);
create index tb_basicinvoicedata_territoriality_index on tb_basicinvoicedata (territoriality);
create index tb_basicinvoicedata_discount_type_index on tb_basicinvoicedata (discount_type);
create index tb_basicinvoicedata_calculation_mode_index on tb_basicinvoicedata (calculation_mode);
create index tb_basicinvoicedata_inventory_parent_id_index on tb_basicinvoicedata (inventory_parent_id);
create index tb_basicinvoicedata_inventory_parent_type_index on tb_basicinvoicedata (inventory_parent_type);

create table tb_paymentterms (id integer primary key autoincrement not null, timing int, counter int, date date, mode int);
create index tb_paymentterms_timing_index on tb_paymentterms (timing);
create index tb_paymentterms_counter_index on tb_paymentterms (counter);
create index tb_paymentterms_mode_index on tb_paymentterms (mode);

create table tb_saledocumentdata (id integer primary key autoincrement not null, date_of_sale bigint, continuous_sale bool, payment_terms int, delayed_ownership_transfer bool);
create index tb_saledocumentdata_payment_terms_index on tb_saledocumentdata (payment_terms);

create table tb_reginvoicerecords (id integer primary key autoincrement not null, invoice int, product int, quantity int);
create index tb_reginvoicerecords_invoice_index on tb_reginvoicerecords (invoice);
create index tb_reginvoicerecords_product_index on tb_reginvoicerecords (product);
create index tb_reginvoicerecords_quantity_index on tb_reginvoicerecords (quantity);

create table tb_regularinvoicedata (id integer primary key autoincrement not null);

create table tb_productquantities (id integer primary key autoincrement not null, is_decimal bool, value double, resolution int);

create table tb_regularinvoices (id integer primary key autoincrement not null, basic_document_data int, basic_invoice_data int, sale_document_data int, regular_invoice_data int);
create index tb_regularinvoices_basic_document_data_index on tb_regularinvoices (basic_document_data);
create index tb_regularinvoices_basic_invoice_data_index on tb_regularinvoices (basic_invoice_data);
create index tb_regularinvoices_sale_document_data_index on tb_regularinvoices (sale_document_data);
create index tb_regularinvoices_regular_invoice_data_index on tb_regularinvoices (regular_invoice_data);

create table tb_receiptdata (id integer primary key autoincrement not null);

create table tb_receipts (id integer primary key autoincrement not null, basic_document_data int, basic_invoice_data int, sale_document_data int, receipt_data int);
create index tb_receipts_basic_document_data_index on tb_receipts (basic_document_data);
create index tb_receipts_basic_invoice_data_index on tb_receipts (basic_invoice_data);
create index tb_receipts_sale_document_data_index on tb_receipts (sale_document_data);
create index tb_receipts_receipt_data_index on tb_receipts (receipt_data);

create table tb_receiptrecords (id integer primary key autoincrement not null, receipt int, product int, quantity int);
create index tb_receiptrecords_receipt_index on tb_receiptrecords (receipt);
create index tb_receiptrecords_product_index on tb_receiptrecords (product);
create index tb_receiptrecords_quantity_index on tb_receiptrecords (quantity);

create table tb_margininvoices (id integer primary key autoincrement not null, basic_document_data int, basic_invoice_data int, sale_document_data int, margin_invoice_data int);
create index tb_margininvoices_basic_document_data_index on tb_margininvoices (basic_document_data);
create index tb_margininvoices_basic_invoice_data_index on tb_margininvoices (basic_invoice_data);
create index tb_margininvoices_sale_document_data_index on tb_margininvoices (sale_document_data);
create index tb_margininvoices_margin_invoice_data_index on tb_margininvoices (margin_invoice_data);

create table tb_margininvoicedata (id integer primary key autoincrement not null, flag_zero_rate bool, procedure int);
create index tb_margininvoicedata_procedure_index on tb_margininvoicedata (procedure);

create table tb_margininvoicerecords (id integer primary key autoincrement not null, invoice int, product int, quantity int);
create index tb_margininvoicerecords_invoice_index on tb_margininvoicerecords (invoice);
create index tb_margininvoicerecords_product_index on tb_margininvoicerecords (product);
create index tb_margininvoicerecords_quantity_index on tb_margininvoicerecords (quantity);

create table tb_dailyreports (id integer primary key autoincrement not null, basic_document_data int, basic_invoice_data int, daily_report_data int);
create index tb_dailyreports_basic_document_data_index on tb_dailyreports (basic_document_data);
create index tb_dailyreports_basic_invoice_data_index on tb_dailyreports (basic_invoice_data);
create index tb_dailyreports_daily_report_data_index on tb_dailyreports (daily_report_data);

create table tb_dailyreportdata (id integer primary key autoincrement not null, date_of_sale bigint, type int);
create index tb_dailyreportdata_type_index on tb_dailyreportdata (type);

create table tb_dailyrecords (id integer primary key autoincrement not null, invoice int, product int, quantity int);
create index tb_dailyrecords_invoice_index on tb_dailyrecords (invoice);
create index tb_dailyrecords_product_index on tb_dailyrecords (product);
create index tb_dailyrecords_quantity_index on tb_dailyrecords (quantity);

create table tb_crtdocumentdata (id integer primary key autoincrement not null, ci_serial_no varchar(255), ci_date_of_issue bigint, ci_date_of_sale bigint, ci_continuous_sale bool, ci_seller int, ci_purchaser int, ci_type int);
create index tb_crtdocumentdata_ci_seller_index on tb_crtdocumentdata (ci_seller);
create index tb_crtdocumentdata_ci_purchaser_index on tb_crtdocumentdata (ci_purchaser);
create index tb_crtdocumentdata_ci_type_index on tb_crtdocumentdata (ci_type);

create table tb_crtnotedata (id integer primary key autoincrement not null, incorrect_data text, corrected_data text);

create table tb_crtnotes (id integer primary key autoincrement not null, basic_document_data int, basic_invoice_data int, crt_document_data int, crt_note_data int);
create index tb_crtnotes_basic_document_data_index on tb_crtnotes (basic_document_data);
create index tb_crtnotes_basic_invoice_data_index on tb_crtnotes (basic_invoice_data);
create index tb_crtnotes_crt_document_data_index on tb_crtnotes (crt_document_data);
create index tb_crtnotes_crt_note_data_index on tb_crtnotes (crt_note_data);

create table tb_rrinvoices (id integer primary key autoincrement not null, basic_document_data int, basic_invoice_data int, sale_document_data int, rr_invoice_data int);
create index tb_rrinvoices_basic_document_data_index on tb_rrinvoices (basic_document_data);
create index tb_rrinvoices_basic_invoice_data_index on tb_rrinvoices (basic_invoice_data);
create index tb_rrinvoices_sale_document_data_index on tb_rrinvoices (sale_document_data);
create index tb_rrinvoices_rr_invoice_data_index on tb_rrinvoices (rr_invoice_data);

create table tb_rrinvoicedata (id integer primary key autoincrement not null, compensate_fund bool, fund int, fund_compensation_method int, fund_net_percent double, fund_per_unit_rate double, approximate_fund_amount bool);
create index tb_rrinvoicedata_fund_index on tb_rrinvoicedata (fund);
create index tb_rrinvoicedata_fund_compensation_method_index on tb_rrinvoicedata (fund_compensation_method);

create table tb_rrinvoicerecords (id integer primary key autoincrement not null, invoice int, product int, quantity int);
create index tb_rrinvoicerecords_invoice_index on tb_rrinvoicerecords (invoice);
create index tb_rrinvoicerecords_product_index on tb_rrinvoicerecords (product);
create index tb_rrinvoicerecords_quantity_index on tb_rrinvoicerecords (quantity);

create table tb_crtsubrecords (id integer primary key autoincrement not null, net_value double, gross_value double, tax_amount double, quantity int, product int);
create index tb_crtsubrecords_quantity_index on tb_crtsubrecords (quantity);
create index tb_crtsubrecords_product_index on tb_crtsubrecords (product);

create table tb_crtinvoicerecords (id integer primary key autoincrement not null, name text, title text, before int, after int, invoice int);
create index tb_crtinvoicerecords_before_index on tb_crtinvoicerecords (before);
create index tb_crtinvoicerecords_after_index on tb_crtinvoicerecords (after);
create index tb_crtinvoicerecords_invoice_index on tb_crtinvoicerecords (invoice);

create table tb_crtinvoicedata (id integer primary key autoincrement not null, settlement varchar(255));

create table tb_crtinvoices (id integer primary key autoincrement not null, basic_document_data int, basic_invoice_data int, crt_document_data int, crt_invoice_data int);
create index tb_crtinvoices_basic_document_data_index on tb_crtinvoices (basic_document_data);
create index tb_crtinvoices_basic_invoice_data_index on tb_crtinvoices (basic_invoice_data);
create index tb_crtinvoices_crt_document_data_index on tb_crtinvoices (crt_document_data);
create index tb_crtinvoices_crt_invoice_data_index on tb_crtinvoices (crt_invoice_data);

create table tb_paymentdocumentdata (id integer primary key autoincrement not null, remitter text, remitter_from_parent bool, recipient text, recipient_from_parent bool, amount double, amount_from_parent bool);

create table tb_remittanceformdata (id integer primary key autoincrement not null, payment_mode int, remitters_account varchar(255), recipients_account varchar(255), transaction_type int, purpose int);
create index tb_remittanceformdata_payment_mode_index on tb_remittanceformdata (payment_mode);
create index tb_remittanceformdata_transaction_type_index on tb_remittanceformdata (transaction_type);
create index tb_remittanceformdata_purpose_index on tb_remittanceformdata (purpose);

create table tb_remittanceforms (id integer primary key autoincrement not null, basic_document_data int, payment_document_data int, payment_document_invoice int, remittance_form_data int, remittance_form_invoice int);
create index tb_remittanceforms_basic_document_data_index on tb_remittanceforms (basic_document_data);
create index tb_remittanceforms_payment_document_data_index on tb_remittanceforms (payment_document_data);
create index tb_remittanceforms_payment_document_invoice_index on tb_remittanceforms (payment_document_invoice);
create index tb_remittanceforms_remittance_form_data_index on tb_remittanceforms (remittance_form_data);
create index tb_remittanceforms_remittance_form_invoice_index on tb_remittanceforms (remittance_form_invoice);

create table tb_paymentreceipts (id integer primary key autoincrement not null, basic_document_data int, payment_document_data int, payment_document_invoice int, payment_receipt_invoice int);
create index tb_paymentreceipts_basic_document_data_index on tb_paymentreceipts (basic_document_data);
create index tb_paymentreceipts_payment_document_data_index on tb_paymentreceipts (payment_document_data);
create index tb_paymentreceipts_payment_document_invoice_index on tb_paymentreceipts (payment_document_invoice);
create index tb_paymentreceipts_payment_receipt_invoice_index on tb_paymentreceipts (payment_receipt_invoice);

create table tb_payments (id integer primary key autoincrement not null, document_id int, document_type int, date bigint, amount double, remarks text);
create index tb_payments_document_id_index on tb_payments (document_id);
create index tb_payments_document_type_index on tb_payments (document_type);

create table tb_reminderrecords (id integer primary key autoincrement not null, document_id int, document_type int, document_seq_no varchar(255), document_date bigint, total_amount double, payment_maturity bigint, paid_amount double, interest_rate double, reminder int);
create index tb_reminderrecords_document_id_index on tb_reminderrecords (document_id);
create index tb_reminderrecords_document_type_index on tb_reminderrecords (document_type);
create index tb_reminderrecords_reminder_index on tb_reminderrecords (reminder);

create table tb_reminders (id integer primary key autoincrement not null, basic_document_data int, vindication_document_data int, reminder_data int);
create index tb_reminders_basic_document_data_index on tb_reminders (basic_document_data);
create index tb_reminders_vindication_document_data_index on tb_reminders (vindication_document_data);
create index tb_reminders_reminder_data_index on tb_reminders (reminder_data);

create table tb_reminderdata (id integer primary key autoincrement not null, appointed_date int, requested_payment_date_mode int);
create index tb_reminderdata_appointed_date_index on tb_reminderdata (appointed_date);
create index tb_reminderdata_requested_payment_date_mode_index on tb_reminderdata (requested_payment_date_mode);

create table tb_appointeddates (id integer primary key autoincrement not null, timing int, counter int, date bigint);
create index tb_appointeddates_timing_index on tb_appointeddates (timing);
create index tb_appointeddates_counter_index on tb_appointeddates (counter);

create table tb_interestnoterecords (id integer primary key autoincrement not null, document_id int, document_type int, document_seq_no varchar(255), document_date bigint, amount double, payment_maturity bigint, payment_date bigint, interest_rate double, interest_note int);
create index tb_interestnoterecords_document_id_index on tb_interestnoterecords (document_id);
create index tb_interestnoterecords_document_type_index on tb_interestnoterecords (document_type);
create index tb_interestnoterecords_interest_note_index on tb_interestnoterecords (interest_note);

create table tb_interestnotedata (id integer primary key autoincrement not null, payment_terms int, store_payment_information bool);
create index tb_interestnotedata_payment_terms_index on tb_interestnotedata (payment_terms);

create table tb_interestnotes (id integer primary key autoincrement not null, basic_document_data int, vindication_document_data int, interest_note_data int);
create index tb_interestnotes_basic_document_data_index on tb_interestnotes (basic_document_data);
create index tb_interestnotes_vindication_document_data_index on tb_interestnotes (vindication_document_data);
create index tb_interestnotes_interest_note_data_index on tb_interestnotes (interest_note_data);

create table tb_vindicationdocumentdata (id integer primary key autoincrement not null, interest_rate double, interest_mode int, fore_text text, after_text text);
create index tb_vindicationdocumentdata_interest_mode_index on tb_vindicationdocumentdata (interest_mode);

create table tb_invoicecycles (id integer primary key autoincrement not null, description varchar(255), regular_template int, margin_template int, receipt_template int, document_type int);
create index tb_invoicecycles_regular_template_index on tb_invoicecycles (regular_template);
create index tb_invoicecycles_margin_template_index on tb_invoicecycles (margin_template);
create index tb_invoicecycles_receipt_template_index on tb_invoicecycles (receipt_template);
create index tb_invoicecycles_document_type_index on tb_invoicecycles (document_type);

create table tb_customertocycleassignments (id integer primary key autoincrement not null, customer int, cycle int);
create index tb_customertocycleassignments_customer_index on tb_customertocycleassignments (customer);
create index tb_customertocycleassignments_cycle_index on tb_customertocycleassignments (cycle);

create table tb_accountingnotedata (id integer primary key autoincrement not null, payment_terms int, store_payment_information bool);
create index tb_accountingnotedata_payment_terms_index on tb_accountingnotedata (payment_terms);

create table tb_accountingnotes (id integer primary key autoincrement not null, basic_document_data int, accounting_note_data int);
create index tb_accountingnotes_basic_document_data_index on tb_accountingnotes (basic_document_data);
create index tb_accountingnotes_accounting_note_data_index on tb_accountingnotes (accounting_note_data);

create table tb_accountingnoterecords (id integer primary key autoincrement not null, title varchar(255), debit double, credit double, note int);
create index tb_accountingnoterecords_note_index on tb_accountingnoterecords (note);

create table tb_stockitems (id integer primary key autoincrement not null, product_id int, quantity int, stock int);
create index tb_stockitems_product_id_index on tb_stockitems (product_id);
create index tb_stockitems_quantity_index on tb_stockitems (quantity);
create index tb_stockitems_stock_index on tb_stockitems (stock);

create table tb_stocks (id integer primary key autoincrement not null, name varchar(255), description text);

insert into tb_stocks (id, name, description) values (1, '', '');

create table tb_stockitemevents (id integer primary key autoincrement not null, stock_item int, time bigint, description text, document_type int, document_id int, quantity_change int, updated_quantity int);
create index tb_stockitemevents_stock_item_index on tb_stockitemevents (stock_item);
create index tb_stockitemevents_document_type_index on tb_stockitemevents (document_type);
create index tb_stockitemevents_document_id_index on tb_stockitemevents (document_id);
create index tb_stockitemevents_quantity_change_index on tb_stockitemevents (quantity_change);
create index tb_stockitemevents_updated_quantity_index on tb_stockitemevents (updated_quantity);

create table tb_inventorydocumentdata (id integer primary key autoincrement not null, stock int, accepted bool, referential_document varchar(255));
create index tb_inventorydocumentdata_stock_index on tb_inventorydocumentdata (stock);

create table tb_gdnrecords (id integer primary key autoincrement not null, note int, product int, quantity int);
create index tb_gdnrecords_note_index on tb_gdnrecords (note);
create index tb_gdnrecords_product_index on tb_gdnrecords (product);
create index tb_gdnrecords_quantity_index on tb_gdnrecords (quantity);

create table tb_gdndata (id integer primary key autoincrement not null, discount_type int, discount double, calculation_mode int);
create index tb_gdndata_discount_type_index on tb_gdndata (discount_type);
create index tb_gdndata_calculation_mode_index on tb_gdndata (calculation_mode);

create table tb_gdns (id integer primary key autoincrement not null, basic_document_data int, inventory_document_data int, goods_dispatched_note_data int);
create index tb_gdns_basic_document_data_index on tb_gdns (basic_document_data);
create index tb_gdns_inventory_document_data_index on tb_gdns (inventory_document_data);
create index tb_gdns_goods_dispatched_note_data_index on tb_gdns (goods_dispatched_note_data);

create table tb_grnsimplerecords (id integer primary key autoincrement not null, product int, quantity int, note int);
create index tb_grnsimplerecords_product_index on tb_grnsimplerecords (product);
create index tb_grnsimplerecords_quantity_index on tb_grnsimplerecords (quantity);
create index tb_grnsimplerecords_note_index on tb_grnsimplerecords (note);

create table tb_grndata (id integer primary key autoincrement not null);

create table tb_grns (id integer primary key autoincrement not null, basic_document_data int, inventory_document_data int, goods_received_note_data int);
create index tb_grns_basic_document_data_index on tb_grns (basic_document_data);
create index tb_grns_inventory_document_data_index on tb_grns (inventory_document_data);
create index tb_grns_goods_received_note_data_index on tb_grns (goods_received_note_data);

create table tb_fiscalreceiptdata (id integer primary key autoincrement not null, printed bool, invoice_id int, invoice_object_type int, payment_mode int, time bigint, ordinal_number int);
create index tb_fiscalreceiptdata_invoice_id_index on tb_fiscalreceiptdata (invoice_id);
create index tb_fiscalreceiptdata_invoice_object_type_index on tb_fiscalreceiptdata (invoice_object_type);
create index tb_fiscalreceiptdata_payment_mode_index on tb_fiscalreceiptdata (payment_mode);

create table tb_fiscalreceipts (id integer primary key autoincrement not null, basic_document_data int, basic_invoice_data int, sale_document_data int, fiscal_receipt_data int);
create index tb_fiscalreceipts_basic_document_data_index on tb_fiscalreceipts (basic_document_data);
create index tb_fiscalreceipts_basic_invoice_data_index on tb_fiscalreceipts (basic_invoice_data);
create index tb_fiscalreceipts_sale_document_data_index on tb_fiscalreceipts (sale_document_data);
create index tb_fiscalreceipts_fiscal_receipt_data_index on tb_fiscalreceipts (fiscal_receipt_data);

create table tb_fiscalreceiptrecords (id integer primary key autoincrement not null, receipt int, product int, quantity int);
create index tb_fiscalreceiptrecords_receipt_index on tb_fiscalreceiptrecords (receipt);
create index tb_fiscalreceiptrecords_product_index on tb_fiscalreceiptrecords (product);
create index tb_fiscalreceiptrecords_quantity_index on tb_fiscalreceiptrecords (quantity);

create table tb_documenttranslations (id integer primary key autoincrement not null, code int, contents text, parent_id int, parent_type int);
create index tb_documenttranslations_code_index on tb_documenttranslations (code);
create index tb_documenttranslations_parent_id_index on tb_documenttranslations (parent_id);
create index tb_documenttranslations_parent_type_index on tb_documenttranslations (parent_type);

create table tb_designerimages (id integer primary key autoincrement not null, image longblob, thumb longblob, parent_type int, parent_id int, designer_type int, image_type int, control_sum varchar(255), filename varchar(255));
create index tb_designerimages_parent_type_index on tb_designerimages (parent_type);
create index tb_designerimages_parent_id_index on tb_designerimages (parent_id);
create index tb_designerimages_designer_type_index on tb_designerimages (designer_type);
create index tb_designerimages_image_type_index on tb_designerimages (image_type);

update tb_database set custom_version = 'KV100ORV14';

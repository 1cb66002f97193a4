alter table tb_basicdocumentdata add exchange_rate_table_no varchar(255);
update tb_basicdocumentdata set exchange_rate_table_no = '';
alter table tb_basicdocumentdata add currency_recalc_visibility int;
update tb_basicdocumentdata set currency_recalc_visibility = 1;
create index tb_basicdocumentdata_currency_recalc_visibility_index on tb_basicdocumentdata (currency_recalc_visibility);

update tb_database set custom_version = 'KV170ORV23';

create table tb_bankaccounts (id integer primary key autoincrement not null, number varchar(255), swift varchar(255), banks_own_account int, bank_name varchar(255), description varchar(255), `default` bool, render bool, ksef bool, parent_id int, parent_type int);
create index tb_bankaccounts_banks_own_account_index on tb_bankaccounts (banks_own_account);
create index tb_bankaccounts_parent_id_index on tb_bankaccounts (parent_id);
create index tb_bankaccounts_parent_type_index on tb_bankaccounts (parent_type);

alter table tb_customers add legacy_account bool;
update tb_customers set legacy_account = true;

alter table tb_basicinvoicedata add legacy_exempted_dates bool;
update tb_basicinvoicedata set legacy_exempted_dates = true;
alter table tb_basicinvoicedata add render_ksef_additional_descriptions bool;
update tb_basicinvoicedata set render_ksef_additional_descriptions = false;
alter table tb_basicinvoicedata add export_transaction_rate double;
update tb_basicinvoicedata set export_transaction_rate = 0.0;

alter table tb_orderdata add export_transaction_rate double;
update tb_orderdata set export_transaction_rate = 0.0;

update tb_database set custom_version = 'KV210ORV26';

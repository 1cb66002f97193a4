alter table tb_basicinvoicedata add taxated_by_customer bool;
update tb_basicinvoicedata set taxated_by_customer = 0;

alter table tb_orderdata add taxated_by_customer bool;
update tb_orderdata set taxated_by_customer = 0;

create table tb_translatedvalues (id integer primary key autoincrement not null, column int, language int, varchar_value varchar(255), text_value text, max_length int, text_mode bool, parent_id int, parent_type int);
create index tb_translatedvalues_column_index on tb_translatedvalues (column);
create index tb_translatedvalues_language_index on tb_translatedvalues (language);
create index tb_translatedvalues_parent_id_index on tb_translatedvalues (parent_id);
create index tb_translatedvalues_parent_type_index on tb_translatedvalues (parent_type);

update tb_database set custom_version = 'KV164ORV22';

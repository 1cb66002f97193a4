create table tb_actualissuers (id integer primary key autoincrement not null, document_id int, issuer int);
create index tb_actualissuers_document_id_index on tb_actualissuers (document_id);
create index tb_actualissuers_issuer_index on tb_actualissuers (issuer);

create table tb_actualrecipients (id integer primary key autoincrement not null, customer int, recipient int, type int, use bool);
create index tb_actualrecipients_customer_index on tb_actualrecipients (customer);
create index tb_actualrecipients_recipient_index on tb_actualrecipients (recipient);
create index tb_actualrecipients_type_index on tb_actualrecipients (type);

alter table tb_basicdocumentdata add use_actual_issuers bool;
update tb_basicdocumentdata set use_actual_issuers = 0;

update tb_database set custom_version = 'KV110ORV16';

alter table tb_basicdocumentdata add language_2 int;
update tb_basicdocumentdata set language_2 = 0;
create index tb_basicdocumentdata_language_2_index on tb_basicdocumentdata (language_2);
alter table tb_basicdocumentdata add use_language_2 bool;
update tb_basicdocumentdata set use_language_2 = 0;

update tb_database set custom_version = 'KV161ORV21';

create table tb_customfields (id integer primary key autoincrement not null, name varchar(255), value varchar(255), category int, parent_id int, parent_type int, document_type int, language int, position int);
create index tb_customfields_category_index on tb_customfields (category);
create index tb_customfields_parent_id_index on tb_customfields (parent_id);
create index tb_customfields_parent_type_index on tb_customfields (parent_type);
create index tb_customfields_document_type_index on tb_customfields (document_type);
create index tb_customfields_language_index on tb_customfields (language);

update tb_database set custom_version = 'KV152ORV20';

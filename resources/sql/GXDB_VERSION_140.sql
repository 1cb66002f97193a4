alter table tb_users add provide_objects_history bool;
update tb_users set provide_objects_history = 0;
alter table tb_users add customer_assistant int;
update tb_users set customer_assistant = 0;

update tb_database set custom_version = 'KV140ORV17';

alter table tb_users add actions int;
alter table tb_users add departments int;
alter table tb_users add custom_settings_scope int;
alter table tb_users add custom_settings text;

alter table tb_settings add global_settings text;
insert into tb_settings (id, session_timeout, global_settings) values (1, 1200, '');

update tb_database set custom_version = 'KV100ORV14';

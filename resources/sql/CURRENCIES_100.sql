drop table if exists tb_currencies;

create table tb_currencies (id integer primary key autoincrement not null, name_pl varchar(128), name_pl_plural_24 varchar(128), name_pl_plural_59 varchar(128), name_en varchar(128), iso varchar(16), sign varchar(16), nbp_table varchar(16), denominator int, current_rate double, rate_date bigint);

create table tb_countries (id integer primary key autoincrement not null, value varchar(128), pl varchar(128), en varchar(128), de varchar(128), nl varchar(128));

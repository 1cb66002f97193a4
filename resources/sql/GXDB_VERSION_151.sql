alter table tb_products add groups int;
update tb_products set groups = 0;
create index tb_products_groups_index on tb_products (groups);

alter table tb_basicinvoicedata add product_groups int;
update tb_basicinvoicedata set product_groups = 0;
create index tb_basicinvoicedata_product_groups_index on tb_basicinvoicedata (product_groups);
alter table tb_basicinvoicedata add render_product_groups bool;
update tb_basicinvoicedata set render_product_groups = 0;
alter table tb_basicinvoicedata add procedures int;
update tb_basicinvoicedata set procedures = 0;
create index tb_basicinvoicedata_procedures_index on tb_basicinvoicedata (procedures);
alter table tb_basicinvoicedata add render_procedures bool;
update tb_basicinvoicedata set render_procedures = 0;

alter table tb_orderdata add product_groups int;
update tb_orderdata set product_groups = 0;
create index tb_orderdata_product_groups_index on tb_orderdata (product_groups);
alter table tb_orderdata add render_product_groups bool;
update tb_orderdata set render_product_groups = 0;
alter table tb_orderdata add procedures int;
update tb_orderdata set procedures = 0;
create index tb_orderdata_procedures_index on tb_orderdata (procedures);
alter table tb_orderdata add render_procedures bool;
update tb_orderdata set render_procedures = 0;

update tb_database set custom_version = 'KV151ORV20';

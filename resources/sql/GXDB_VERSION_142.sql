alter table tb_basicdocumentdata add render_currency_recalc bool;
update tb_basicdocumentdata set render_currency_recalc = 1;

alter table tb_basicinvoicedata add order_specification_mode int;
update tb_basicinvoicedata set order_specification_mode = 3;
create index tb_basicinvoicedata_order_specification_mode_index on tb_basicinvoicedata (order_specification_mode);
alter table tb_basicinvoicedata add render_order_specification bool;
update tb_basicinvoicedata set render_order_specification = 0;
alter table tb_basicinvoicedata add invoice_chain_mode int;
update tb_basicinvoicedata set invoice_chain_mode = 3;
create index tb_basicinvoicedata_invoice_chain_mode_index on tb_basicinvoicedata (invoice_chain_mode);
alter table tb_basicinvoicedata add render_invoice_chain bool;
update tb_basicinvoicedata set render_invoice_chain = 0;

create table tb_invoicechainitems (id integer primary key autoincrement not null, seq_no varchar(255), date_of_issue bigint, invoice int);
create index tb_invoicechainitems_invoice_index on tb_invoicechainitems (invoice);

create table tb_orderspecificationitems (id integer primary key autoincrement not null, invoice int, product int, quantity int);
create index tb_orderspecificationitems_invoice_index on tb_orderspecificationitems (invoice);
create index tb_orderspecificationitems_product_index on tb_orderspecificationitems (product);
create index tb_orderspecificationitems_quantity_index on tb_orderspecificationitems (quantity);

update tb_database set custom_version = 'KV142ORV19';

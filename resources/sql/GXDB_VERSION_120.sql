create table tb_orderitems (id integer primary key autoincrement not null, order_id int, status int, product int, quantity int, dispatched_qty double, completion_date bigint);
create index tb_orderitems_order_id_index on tb_orderitems (order_id);
create index tb_orderitems_status_index on tb_orderitems (status);
create index tb_orderitems_product_index on tb_orderitems (product);
create index tb_orderitems_quantity_index on tb_orderitems (quantity);

create table tb_materials (id integer primary key autoincrement not null, type int, owner int, status int, order_id int, product int, quantity int, processed int);
create index tb_materials_type_index on tb_materials (type);
create index tb_materials_owner_index on tb_materials (owner);
create index tb_materials_status_index on tb_materials (status);
create index tb_materials_order_index on tb_materials (order_id);
create index tb_materials_product_index on tb_materials (product);
create index tb_materials_quantity_index on tb_materials (quantity);
create index tb_materials_processed_index on tb_materials (processed);

create table tb_orderdata (id integer primary key autoincrement not null, status int, type int, completion_date bigint, territoriality int, discount double, discount_type int, calculation_mode int, reverse_charge bool, delayed_ownership_transfer bool, payment_terms int, production_remarks text, management_remarks text);
create index tb_orderdata_status_index on tb_orderdata (status);
create index tb_orderdata_type_index on tb_orderdata (type);
create index tb_orderdata_territoriality_index on tb_orderdata (territoriality);
create index tb_orderdata_discount_type_index on tb_orderdata (discount_type);
create index tb_orderdata_calculation_mode_index on tb_orderdata (calculation_mode);
create index tb_orderdata_payment_terms_index on tb_orderdata (payment_terms);

create table tb_orders (id integer primary key autoincrement not null, basic_document_data int, order_data int);
create index tb_orders_basic_document_data_index on tb_orders (basic_document_data);
create index tb_orders_order_data_index on tb_orders (order_data);

alter table tb_basicinvoicedata add order_id int;
update tb_basicinvoicedata set order_id = 0;
create index tb_basicinvoicedata_order_index on tb_basicinvoicedata (order_id);
alter table tb_basicinvoicedata add scope int;
update tb_basicinvoicedata set scope = 0;
create index tb_basicinvoicedata_scope_index on tb_basicinvoicedata (scope);

alter table tb_inventorydocumentdata add order_id int;
update tb_inventorydocumentdata set order_id = 0;
create index tb_inventorydocumentdata_order_index on tb_inventorydocumentdata (order_id);

update tb_database set custom_version = 'KV120ORV16';

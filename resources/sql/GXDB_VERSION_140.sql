alter table tb_customers add relation int;
update tb_customers set relation = 1;
create index tb_customers_relation_index on tb_customers (relation);
alter table tb_customers add price_list int;
update tb_customers set price_list = 0;
create index tb_customers_price_list_index on tb_customers (price_list);
alter table tb_customers add active bool;
update tb_customers set active = 1;

create table tb_supplyitems (id integer primary key autoincrement not null, supply int, product int, quantity int, accepted_quantity double, purchase_price double, purchase_price_resolution tinyint);
create index tb_supplyitems_supply_index on tb_supplyitems (supply);
create index tb_supplyitems_product_index on tb_supplyitems (product);
create index tb_supplyitems_quantity_index on tb_supplyitems (quantity);

create table tb_supplydata (id integer primary key autoincrement not null, planned_delivery bigint, status int);
create index tb_supplydata_status_index on tb_supplydata (status);

create table tb_supplies (id integer primary key autoincrement not null, basic_document_data int, supply_data int);
create index tb_supplies_basic_document_data_index on tb_supplies (basic_document_data);
create index tb_supplies_supply_data_index on tb_supplies (supply_data);

create table tb_producttosupplierassignments (id integer primary key autoincrement not null, supplier int, product int);
create index tb_producttosupplierassignments_supplier_index on tb_producttosupplierassignments (supplier);
create index tb_producttosupplierassignments_product_index on tb_producttosupplierassignments (product);

create table tb_pricelistitems (id integer primary key autoincrement not null, product int, net_price double, gross_price double, calc_by int, price_resolution tinyint, price_list int);
create index tb_pricelistitems_product_index on tb_pricelistitems (product);
create index tb_pricelistitems_calc_by_index on tb_pricelistitems (calc_by);
create index tb_pricelistitems_price_list_index on tb_pricelistitems (price_list);

create table tb_pricelists (id integer primary key autoincrement not null, name varchar(255), description text, type int);
create index tb_pricelists_type_index on tb_pricelists (type);

create table tb_dispatchqueueitems (id integer primary key autoincrement not null, stock_item int, ordering_index int, stock_pointer int, used_quantity double);
create index tb_dispatchqueueitems_stock_item_index on tb_dispatchqueueitems (stock_item);
create index tb_dispatchqueueitems_stock_pointer_index on tb_dispatchqueueitems (stock_pointer);

create table tb_customerassistants (id integer primary key autoincrement not null, full_name varchar(255), active bool);

create table tb_stocktakingdata (id integer primary key autoincrement not null, inventory int, description varchar(255), accepted bool, acceptation_time bigint, remarks text);
create index tb_stocktakingdata_inventory_index on tb_stocktakingdata (inventory);

create table tb_stocktakingitems (id integer primary key autoincrement not null, stock_item int, actual_quantity int, accepted_inventory_quantity int, stock_taking int);
create index tb_stocktakingitems_stock_item_index on tb_stocktakingitems (stock_item);
create index tb_stocktakingitems_actual_quantity_index on tb_stocktakingitems (actual_quantity);
create index tb_stocktakingitems_accepted_inventory_quantity_index on tb_stocktakingitems (accepted_inventory_quantity);
create index tb_stocktakingitems_stock_taking_index on tb_stocktakingitems (stock_taking);

create table tb_stocktakings (id integer primary key autoincrement not null, basic_document_data int, stock_taking_data int);
create index tb_stocktakings_basic_document_data_index on tb_stocktakings (basic_document_data);
create index tb_stocktakings_stock_taking_data_index on tb_stocktakings (stock_taking_data);

create table tb_orderitemtoproductlinks (id integer primary key autoincrement not null, dictionary_ref int);
create index tb_orderitemtoproductlinks_dictionary_ref_index on tb_orderitemtoproductlinks (dictionary_ref);

create table tb_supplyitemtoproductlinks (id integer primary key autoincrement not null, dictionary_ref int);
create index tb_supplyitemtoproductlinks_dictionary_ref_index on tb_supplyitemtoproductlinks (dictionary_ref);

alter table tb_products add ean varchar(255);
update tb_products set ean = '';
alter table tb_products add producers_code varchar(255);
update tb_products set producers_code = '';
alter table tb_products add remarks text;
update tb_products set remarks = '';
alter table tb_products add dictionary_ref int;
update tb_products set dictionary_ref = 0;
create index tb_products_dictionary_ref_index on tb_products (dictionary_ref);
alter table tb_products add bloz varchar(255);
update tb_products set bloz = '';
alter table tb_products add active bool;
update tb_products set active = 1;

alter table tb_stockitemevents add stock_pointer int;
update tb_stockitemevents set stock_pointer = 0;
create index tb_stockitemevents_stock_pointer_index on tb_stockitemevents (stock_pointer);
alter table tb_stockitemevents add purchase_price double;
update tb_stockitemevents set purchase_price = 0.0;
alter table tb_stockitemevents add purchase_price_resolution tinyint;
update tb_stockitemevents set purchase_price_resolution = 2;
alter table tb_stockitemevents add sale_price double;
update tb_stockitemevents set sale_price = 0.0;
alter table tb_stockitemevents add sale_price_resolution tinyint;
update tb_stockitemevents set sale_price_resolution = 2;
alter table tb_stockitemevents add order_id int;
update tb_stockitemevents set order_id = 0;
create index tb_stockitemevents_order_id_index on tb_stockitemevents (order_id);
alter table tb_stockitemevents add supply int;
update tb_stockitemevents set supply = 0;
create index tb_stockitemevents_supply_index on tb_stockitemevents (supply);
alter table tb_stockitemevents add used_quantity_change int;
update tb_stockitemevents set used_quantity_change = 0;
create index tb_stockitemevents_used_quantity_change_index on tb_stockitemevents (used_quantity_change);
alter table tb_stockitemevents add supply_source_id int;
update tb_stockitemevents set supply_source_id = 0;
create index tb_stockitemevents_supply_source_id_index on tb_stockitemevents (supply_source_id);
alter table tb_stockitemevents add supply_source_type int;
update tb_stockitemevents set supply_source_type = 0;
create index tb_stockitemevents_supply_source_type_index on tb_stockitemevents (supply_source_type);

alter table tb_inventorydocumentdata add supply int;
update tb_inventorydocumentdata set supply = 0;
create index tb_inventorydocumentdata_supply_index on tb_inventorydocumentdata (supply);

alter table tb_grndata add include_purchase_prices bool;
update tb_grndata set include_purchase_prices = 0;

alter table tb_users add provide_objects_history bool;
update tb_users set provide_objects_history = 0;
alter table tb_users add customer_assistant int;
update tb_users set customer_assistant = 0;
create index tb_users_customer_assistant_index on tb_users (customer_assistant);

alter table tb_stockitems add purchase_price double;
update tb_stockitems set purchase_price = 0.0;
alter table tb_stockitems add purchase_price_resolution tinyint;
update tb_stockitems set purchase_price_resolution = 0;
alter table tb_stockitems add min_inventory int;
update tb_stockitems set min_inventory = 0;
create index tb_stockitems_min_inventory_index on tb_stockitems (min_inventory);
alter table tb_stockitems add min_total int;
update tb_stockitems set min_total = 0;
create index tb_stockitems_min_total_index on tb_stockitems (min_total);
alter table tb_stockitems add min_available int;
update tb_stockitems set min_available = 0;
create index tb_stockitems_min_available_index on tb_stockitems (min_available);

update tb_database set custom_version = 'KV140ORV17';

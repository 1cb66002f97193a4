alter table tb_basicinvoicedata add split_payment bool;
update tb_basicinvoicedata set split_payment = 0;

alter table tb_orderdata add split_payment bool;
update tb_orderdata set split_payment = 0;

update tb_database set custom_version = 'KV141ORV19';

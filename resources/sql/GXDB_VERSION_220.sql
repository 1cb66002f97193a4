alter table tb_customers add gln varchar(13);
update tb_customers set gln = '';
alter table tb_customers add correspondence_gln varchar(13);
update tb_customers set correspondence_gln = '';

alter table tb_crtdocumentdata add ci_margin_procedure int;
update tb_crtdocumentdata set ci_margin_procedure = 0;
create index tb_crtdocumentdata_ci_margin_procedure_index on tb_crtdocumentdata (ci_margin_procedure);

alter table tb_crtinvoicedata add crt_margin_procedure int;
update tb_crtinvoicedata set crt_margin_procedure = 0;
create index tb_crtinvoicedata_crt_margin_procedure_index on tb_crtinvoicedata (crt_margin_procedure);
alter table tb_crtinvoicedata add crt_values_mode int;
update tb_crtinvoicedata set crt_values_mode = 1;
create index tb_crtinvoicedata_crt_values_mode_index on tb_crtinvoicedata (crt_values_mode);

update tb_database set custom_version = 'KV220ORV26';

update tb_database set custom_version = 'KV162ORV22';

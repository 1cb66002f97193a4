update tb_database set custom_version = 'KV163ORV22';

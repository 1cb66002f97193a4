update tb_database set custom_version = 'KV160ORV21';

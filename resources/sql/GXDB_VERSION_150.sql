update tb_database set custom_version = 'KV150ORV20';

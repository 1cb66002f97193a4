update tb_database set custom_version = 'KV171ORV25';

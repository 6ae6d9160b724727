bad_value.json

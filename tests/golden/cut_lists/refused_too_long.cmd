too_long.json

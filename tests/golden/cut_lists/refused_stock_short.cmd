stock_short.json

carport.json

namespace trelvane {}

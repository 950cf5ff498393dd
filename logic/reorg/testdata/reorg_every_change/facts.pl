% A reorganisation with every kind of change, on a DB2 model (store 1)
% and an Oracle data store (store 2): CUSTOMER gains a column; INVOICE is
% rebuilt through its temporary table, its conversion program retyping
% InvCode (from text to number), renaming InvRef to InvMemo and leaving
% out the removed column InvOld (the old model's, not in these facts); ORDLINE is renamed ORDERLINE through its temporary
% table (kind pk); PRODUCT, on the Oracle store under the schema APP, is
% renamed ITEM keeping its structure (kind same) and has an alternate
% unique index on ProdName; LOG, on the Oracle store, is renamed EVENTLOG
% through a temporary table without key (kind nopk); REGION is new.
spec_i([ce, 24, 'Reorganization', 'Reorg', 0, reo]).
ddl_option('DTASRC', '5').
datastore_i([2, ora, 7]).
rule_i(1, p(0, 0, fv, k4, [table, 4])). rule_i(1, p(0, 0, fv, k4, [datastore, 2])).
rule_i(1, p(0, 0, fv, k5, [table, 5])). rule_i(1, p(0, 0, fv, k5, [datastore, 2])).
rule_i(1, p(0, 7, fv, k4, ['SCHEMA', 'APP'])).
attri_i(1, ['CustId', int, 6, 0]).
attri_i(2, ['CustName', char, 30, 0]).
attri_i(3, ['CustMail', char, 40, 0]).
attri_i(5, ['InvId', int, 8, 0]).
attri_i(6, ['InvCode', int, 6, 0]).
attri_i(7, ['InvMemo', char, 20, 0]).
attri_i(8, ['LineNo', int, 4, 0]).
attri_i(9, ['ProdId', int, 6, 0]).
attri_i(10, ['Qty', int, 6, 0]).
attri_i(11, ['ProdName', char, 20, 0]).
attri_i(12, ['LogId', int, 8, 0]).
attri_i(13, ['LogText', char, 60, 0]).
attri_i(14, ['RegionId', int, 4, 0]).
attri_i(15, ['RegionName', char, 30, 0]).
kb_table(1, 'Customers', [1, 2, 3], [1]).
kb_table(2, 'Invoices', [5, 1, 6, 7], [5]).
kb_table(3, 'Order lines', [5, 8, 9, 10], [5, 8]).
kb_table(4, 'Products', [9, 11], [9]).
kb_table(5, 'Log', [12, 13], [12]).
kb_table(6, 'Regions', [14, 15], [14]).
kb_tblname(1, 'CUSTOMER').
kb_tblname(2, 'INVOICE').
kb_tblname(3, 'ORDLINE').
kb_tblname(4, 'PRODUCT').
kb_tblname(5, 'LOG').
kb_tblname(6, 'REGION').
kb_index(1, 1, 'ICUSTOMER1', 1, [1]).
kb_index(2, 1, 'IINVOICE1', 1, [5]).
kb_index(2, 2, 'IINVOICE2', 0, [1]).
kb_index(3, 1, 'IORDLINE1', 1, [5, 8]).
kb_index(4, 1, 'IPRODUCT1', 1, [9]).
kb_index(4, 2, 'IPRODUCT2', 1, [11]).
kb_index(5, 1, 'ILOG1', 1, [12]).
kb_index(6, 1, 'IREGION1', 1, [14]).
new_tables(1, pk, ['P001', 'TMPCUST', att([[3, nn]])]).
new_tables(2, pk, ['P002', 'TMPINV']).
new_tables(3, pk, ['P003', 'TMPLINE', ren]).
new_tables(4, same, ['P004', 'TMPPROD', ren]).
new_tables(5, nopk, ['P005', 'TMPLOG', ren]).
new_tables(6, new, ['P006', 'REGION']).
ren_i(3, ['ORDERLINE']).
ren_i(4, ['ITEM']).
ren_i(5, ['EVENTLOG']).
% The model's conversion procedures.
kb_pgm(2, 'P002'). kb_pgm(3, 'P003'). kb_pgm(5, 'P005').

% A reorganisation of a DB2 model that rebuilds CUSTOMER and INVOICE
% through their temporary tables, with the conversion programs P001 and
% P002; the model holds P001 only.
spec_i([ce, 25, 'Reorganization', 'Reorg', 0, reo]).
ddl_option('DTASRC', '5').
attri_i(1, ['CustId', int, 6, 0]).
attri_i(2, ['CustName', char, 30, 0]).
attri_i(5, ['InvId', int, 8, 0]).
attri_i(6, ['InvCode', int, 6, 0]).
kb_table(1, 'Customers', [1, 2], [1]).
kb_table(2, 'Invoices', [5, 1, 6], [5]).
kb_tblname(1, 'CUSTOMER').
kb_tblname(2, 'INVOICE').
kb_index(1, 1, 'ICUSTOMER1', 1, [1]).
kb_index(2, 1, 'IINVOICE1', 1, [5]).
new_tables(1, pk, ['P001', 'TMPCUST']).
new_tables(2, pk, ['P002', 'TMPINV']).
% The model's conversion procedures.
kb_pgm(1, 'P001').

/* A procedure that asks for a customer, a region (its own picture), a
   moment and the output device before it runs. */
spec_i([proc, 7, 'Asks for a customer', 'AskCust', 0, 0]).
level_i(1, []).
attri_i('&CustId', ['&CustId', int, 6, 0, '']).
attri_i('&Region', ['&Region', char, 20, 0, '@!']).
attri_i('&When', ['&When', dtime, 10, 5, '']).
function_i(1, 1, yes, ask, ask, [t('\'Customer\'', 3)], x, '&CustId', ['&CustId']).
function_i(1, 2, yes, ask, ask, [], x, '&Region', ['&Region']).
function_i(1, 3, yes, ask, ask, [], x, '&When', ['&When']).
function_i(1, 4, yes, ask, ask, [], x, outdev, [outdev]).

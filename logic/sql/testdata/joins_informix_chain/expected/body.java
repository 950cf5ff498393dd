protected short Aregid ;
protected int Ainvid ;
protected int Acustid ;
protected int Count ;
protected int Ids ;
protected String Acustname ;
protected String Aregname ;
protected dbcINVOICE dboinvoice ;
protected fP00052 P00052 ;
protected fP00053 P00053 ;
protected dbcCUSTOMER dbocustomer ;
protected fP00054 P00054 ;
protected dbcREGION dboregion ;
protected fP00055 P00055 ;

/*
   The DBMS does not support FOR UPDATE clause in ORDERed SELECT
   statements. Two statements are generated to warranty ORDER and
   locking requirements.
*/
P00052.fetchFirst(dboinvoice);
while (!P00052.eof())
{
   /*
      The following code locks the record read by the previous read-only
      SELECT statement.
   */
   Ainvid = dboinvoice.getInvid();
   P00053.fetchFirst(dboinvoice, Ainvid);
   if (!P00053.eof()) {
      Ainvid = dboinvoice.getInvid();
      Acustid = dboinvoice.getCustid();
      Acustname = dbocustomer.getCustname();
      Aregid = dbocustomer.getRegid();
      Aregname = dboregion.getRegname();
      P00054.fetchFirst(dbocustomer, Acustid);
      Acustname = dbocustomer.getCustname();
      Aregid = dbocustomer.getRegid();
      P00055.fetchFirst(dboregion, Aregid);
      Aregname = dboregion.getRegname();
      Count = Count+1 ;
      Ids = Ids+Ainvid ;
   }
   P00053.close() ;
   /* Check if program is canceled. */
   P00052.readNext();
}
P00052.close() ;
P00054.close() ;
P00055.close() ;

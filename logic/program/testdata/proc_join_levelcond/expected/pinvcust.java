/*
               File: pinvcust
        Description: Invoices with their customers
             Author: Quenora Java Generator version 619
       Generated on: <when>
       Program type: Callable routine
         Connection: Explicit (dbms)
        Target DBMS: db2
   Operating System: aix
 Main access method: qndata
    Use ODBC Access: Yes
*/
import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;
public final class pinvcust extends QNProcedure
{
   public pinvcust(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pinvcust.class ), "" );
   }

   public pinvcust(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNString aP0 ,
                        QNInt aP1 ,
                        QNInt aP2 ,
                        QNInt aP3 )
   {
      execute_int(aP0, aP1, aP2, aP3);
   }

   private void execute_int( QNString aP0 ,
                             QNInt aP1 ,
                             QNInt aP2 ,
                             QNInt aP3 )
   {
      this.Name = aP0.getValue();
      this.aP0 = aP0 ;
      this.Count = aP1.getValue();
      this.aP1 = aP1 ;
      this.Ids = aP2.getValue();
      this.aP2 = aP2 ;
      this.Ranks = aP3.getValue();
      this.aP3 = aP3 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      P00312.fetchFirst(dboinvoice);
      while (!P00312.eof())
      {
         Ainvid = dboinvoice.getInvid();
         Acustid = dboinvoice.getCustid();
         Acustname = dbocustomer.getCustname();
         Acustrank = dbocustomer.getCustrank();
         P00313.fetchFirst(dbocustomer, Acustid);
         Acustname = dbocustomer.getCustname();
         Acustrank = dbocustomer.getCustrank();
         if ( ( QNutil.strcmp(Acustname, Name) >= 0 ) )
         {
            Count = Count+1 ;
            Ids = Ids+Ainvid ;
            Ranks = Ranks+Acustrank ;
         }
         /* Check if program is canceled. */
         P00312.readNext();
      }
      P00312.close() ;
      P00313.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.Name);
      aP1.setValue( this.Count);
      aP2.setValue( this.Ids);
      aP3.setValue( this.Ranks);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboinvoice = new dbcINVOICE(context, remoteHandle, false) ;
      P00312 = new fP00312(context, remoteHandle) ;
      Ainvid = 0 ;
      Acustid = 0 ;
      Acustname = "" ;
      Acustrank = 0 ;
      dbocustomer = new dbcCUSTOMER(context, remoteHandle, false) ;
      P00313 = new fP00313(context, remoteHandle) ;
      /* Quenora formulas. */
   }

   protected short Acustrank ;
   protected int Count ;
   protected int Ids ;
   protected int Ranks ;
   protected int Ainvid ;
   protected int Acustid ;
   protected String Name ;
   protected String Acustname ;
   protected boolean isRemote = false ;
   protected QNString aP0 ;
   protected QNInt aP1 ;
   protected QNInt aP2 ;
   protected QNInt aP3 ;
   protected dbcINVOICE dboinvoice ;
   protected fP00312 P00312 ;
   protected dbcCUSTOMER dbocustomer ;
   protected fP00313 P00313 ;
}

final class fP00312 extends QNDBForwardSupplier
{
   private dbcINVOICE dboinvoice ;

   public fP00312(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00312" ;
      supplierName = "fP00312" ;
      SQL = "SELECT T1.InvId, T1.CustId, T2.CustName, T2.CustRank  FROM (INVOICE T1 LEFT JOIN CUSTOMER T2 ON T2.CustId = T1.CustId)  ORDER BY T1.InvId  FOR FETCH ONLY" ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboinvoice ;
   }

   public void newDBO()
   {
      dboinvoice = new dbcINVOICE ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboinvoice.setInvid(rslt.getInt(1));
      dboinvoice.setCustid(rslt.getInt(2));
      // Warning 002: cannot get attribute 3
      // Warning 002: cannot get attribute 4
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcINVOICE dboinvoice)
   {
      this.dboinvoice = dboinvoice ;
      dboinvoice.unloadAll();
      try {
         prepare();
         setParameters();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00312" + ".fetchFirst", e); }
   }

}

final class fP00313 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fP00313(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00313" ;
      supplierName = "fP00313" ;
      SQL = "SELECT CustName, CustRank  FROM CUSTOMER WHERE CustId = ?   FOR UPDATE OF CustId" ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dbocustomer ;
   }

   public void newDBO()
   {
      dbocustomer = new dbcCUSTOMER ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dbocustomer.setCustname(rslt.getString(1, 30));
      dbocustomer.setCustrank(rslt.getShort(2));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcCUSTOMER dbocustomer, int P1)
   {
      this.dbocustomer = dbocustomer ;
      dbocustomer.unloadAll();
      try {
         prepare();
         setParameters( P1 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00313" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


/*
               File: pinvregion
        Description: Invoices with their customers' regions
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
public final class pinvregion extends QNProcedure
{
   public pinvregion(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pinvregion.class ), "" );
   }

   public pinvregion(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 ,
                        QNInt aP1 ,
                        QNInt aP2 )
   {
      execute_int(aP0, aP1, aP2);
   }

   private void execute_int( QNInt aP0 ,
                             QNInt aP1 ,
                             QNInt aP2 )
   {
      this.Count = aP0.getValue();
      this.aP0 = aP0 ;
      this.Ids = aP1.getValue();
      this.aP1 = aP1 ;
      this.Codes = aP2.getValue();
      this.aP2 = aP2 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      P00322.fetchFirst(dboinvoice);
      while (!P00322.eof())
      {
         Ainvid = dboinvoice.getInvid();
         Acustid = dboinvoice.getCustid();
         Aregid = dbocustomer.getRegid();
         Aregcode = dboregion.getRegcode();
         P00323.fetchFirst(dbocustomer, Acustid);
         Aregid = dbocustomer.getRegid();
         P00324.fetchFirst(dboregion, Aregid);
         Aregcode = dboregion.getRegcode();
         Count = Count+1 ;
         Ids = Ids+Ainvid ;
         Codes = Codes+Aregcode ;
         /* Check if program is canceled. */
         P00322.readNext();
      }
      P00322.close() ;
      P00323.close() ;
      P00324.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.Count);
      aP1.setValue( this.Ids);
      aP2.setValue( this.Codes);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboinvoice = new dbcINVOICE(context, remoteHandle, false) ;
      P00322 = new fP00322(context, remoteHandle) ;
      Ainvid = 0 ;
      Acustid = 0 ;
      Aregid = 0 ;
      Aregcode = 0 ;
      dbocustomer = new dbcCUSTOMER(context, remoteHandle, false) ;
      P00323 = new fP00323(context, remoteHandle) ;
      dboregion = new dbcREGION(context, remoteHandle, false) ;
      P00324 = new fP00324(context, remoteHandle) ;
      /* Quenora formulas. */
   }

   protected short Aregid ;
   protected short Aregcode ;
   protected int Count ;
   protected int Ids ;
   protected int Codes ;
   protected int Ainvid ;
   protected int Acustid ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNInt aP1 ;
   protected QNInt aP2 ;
   protected dbcINVOICE dboinvoice ;
   protected fP00322 P00322 ;
   protected dbcCUSTOMER dbocustomer ;
   protected fP00323 P00323 ;
   protected dbcREGION dboregion ;
   protected fP00324 P00324 ;
}

final class fP00322 extends QNDBForwardSupplier
{
   private dbcINVOICE dboinvoice ;

   public fP00322(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00322" ;
      supplierName = "fP00322" ;
      SQL = "SELECT T1.InvId, T1.CustId, T2.RegId, T3.RegCode  FROM ((INVOICE T1 LEFT JOIN CUSTOMER T2 ON T2.CustId = T1.CustId) LEFT JOIN REGION T3 ON T3.RegId = T2.RegId)  ORDER BY T1.InvId  FOR FETCH ONLY" ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00322" + ".fetchFirst", e); }
   }

}

final class fP00323 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fP00323(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00323" ;
      supplierName = "fP00323" ;
      SQL = "SELECT RegId  FROM CUSTOMER WHERE CustId = ?   FOR UPDATE OF CustId" ;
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
      dbocustomer.setRegid(rslt.getShort(1));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00323" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fP00324 extends QNDBForwardSupplier
{
   private dbcREGION dboregion ;

   public fP00324(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00324" ;
      supplierName = "fP00324" ;
      SQL = "SELECT RegCode  FROM REGION WHERE RegId = ?   FOR UPDATE OF RegId" ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboregion ;
   }

   public void newDBO()
   {
      dboregion = new dbcREGION ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboregion.setRegcode(rslt.getShort(1));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcREGION dboregion, short P1)
   {
      this.dboregion = dboregion ;
      dboregion.unloadAll();
      try {
         prepare();
         setParameters( P1 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00324" + ".fetchFirst", e); }
   }

   public void setParameters(short P1)
   {
      try {
         stmt.setShort(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


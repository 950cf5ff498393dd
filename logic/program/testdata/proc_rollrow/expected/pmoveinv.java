/*
               File: pmoveinv
        Description: Moves invoices to a customer
             Author: Quenora Java Generator version 619
       Generated on: <when>
       Program type: Callable routine
         Connection: Explicit (dbms)
        Target DBMS: oracle7
   Operating System: Neither specified nor inferred.
 Main access method: qndata
    Use ODBC Access: Yes
*/
import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;
public final class pmoveinv extends QNProcedure
{
   public pmoveinv(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pmoveinv.class ), "" );
   }

   public pmoveinv(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 )
   {
      execute_int(aP0);
   }

   private void execute_int( QNInt aP0 )
   {
      this.CustId = aP0.getValue();
      this.aP0 = aP0 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      QNT151 = 0 ;
      P00412.fetchFirst(dboinvoice);
      while (!P00412.eof())
      {
         Ainvid = dboinvoice.getInvid();
         Acustid = dboinvoice.getCustid();
         Acustid = CustId ;
         if ( ( Ainvid == 1 ) )
         {
            QNT151 = (byte)(2) ;
         }
         if (P00412.getStatus() == 0) {
            P00413.executeUpd(Acustid, Ainvid) ;
         }
         if ( ( QNT151 == 2 ) )
         {
            Application.rollback(context, remoteHandle, "DEFAULT");
            QNT151 = 0 ;
         }
         /* Check if program is canceled. */
         P00412.readNext();
      }
      P00412.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.CustId);
      Application.commit(context, remoteHandle, "DEFAULT");
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      QNT151 = 0 ;
      dboinvoice = new dbcINVOICE(context, remoteHandle, false) ;
      P00412 = new fP00412(context, remoteHandle) ;
      Ainvid = 0 ;
      Acustid = 0 ;
      P00413 = new dP00413(context, remoteHandle) ;
      /* Quenora formulas. */
   }

   protected byte QNT151 ;
   protected int CustId ;
   protected int Ainvid ;
   protected int Acustid ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected dbcINVOICE dboinvoice ;
   protected fP00412 P00412 ;
   protected dP00413 P00413 ;
}

final class fP00412 extends QNDBForwardSupplier
{
   private dbcINVOICE dboinvoice ;

   public fP00412(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00412" ;
      supplierName = "fP00412" ;
      SQL = "SELECT InvId, CustId  FROM INVOICE    " ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00412" + ".fetchFirst", e); }
   }

}

final class dP00413 extends QNDBUpdateSupplier
{
   public dP00413(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcINVOICE.getDataSourceName();
      supplierName = "dP00413" ;
      cursorId = "P00413" ;
      SQL = "UPDATE INVOICE SET CustId = ? WHERE InvId = ?" ;
   }

   public void executeUpd(int P1, int P2)
   {
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00413" + ".executeUpd", e); }
   }

   public void setParameters(int P1, int P2)
   {
      try {
         stmt.setInt(1, P1);
         stmt.setInt(2, P2);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setInt(1, qnu.readInt());
         stmt.setInt(2, qnu.readInt());
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


/*
               File: pdelcancel
        Description: Deletes the cancelled orders
             Author: Quenora Java Generator version 619
       Generated on: <when>
       Program type: Callable routine
         Connection: Explicit (dbms)
        Target DBMS: qedbase
   Operating System: Neither specified nor inferred.
 Main access method: qndata
    Use ODBC Access: Yes
*/
import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;
public final class pdelcancel extends QNProcedure
{
   public pdelcancel(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pdelcancel.class ), "" );
   }

   public pdelcancel(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( )
   {
      execute_int();
   }

   private void execute_int( )
   {
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      /*
         The DBMS does not support FOR UPDATE clause in ORDERed SELECT
         statements. Two statements are generated to warranty ORDER and
         locking requirements.
      */
      P00532.fetchFirst(dboordhdr);
      while (!P00532.eof())
      {
         /*
            The following code locks the record read by the previous read-only
            SELECT statement.
         */
         Aordid = dboordhdr.getOrdid();
         P00533.fetchFirst(dboordhdr, Aordid);
         if (!P00533.eof()) {
            Aordid = dboordhdr.getOrdid();
            Aordstat = dboordhdr.getOrdstat();
            /* Optimized DELETE. */
            P00534.executeUpd(Aordid) ;
            /* End optimized DELETE. */
            if (P00532.getStatus() == 0) {
               P00535.executeUpd(Aordid) ;
            }
         }
         P00533.close() ;
         /* Check if program is canceled. */
         P00532.readNext();
      }
      P00532.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      Application.commit(context, remoteHandle, "DEFAULT");
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboordhdr = new dbcORDHDR(context, remoteHandle, false) ;
      P00532 = new fP00532(context, remoteHandle) ;
      P00533 = new fP00533(context, remoteHandle) ;
      Aordid = 0 ;
      Aordstat = "" ;
      dboordline = new dbcORDLINE(context, remoteHandle, false) ;
      P00534 = new dP00534(context, remoteHandle) ;
      P00535 = new dP00535(context, remoteHandle) ;
      /* Quenora formulas. */
   }

   protected int Aordid ;
   protected String Aordstat ;
   protected boolean isRemote = false ;
   protected dbcORDHDR dboordhdr ;
   protected fP00532 P00532 ;
   protected fP00533 P00533 ;
   protected dbcORDLINE dboordline ;
   protected dP00534 P00534 ;
   protected dP00535 P00535 ;
}

final class fP00532 extends QNDBForwardSupplier
{
   private dbcORDHDR dboordhdr ;

   public fP00532(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00532" ;
      supplierName = "fP00532" ;
      SQL = "SELECT OrdId, OrdStat  FROM ORDHDR (LOCKING=RECORD) WHERE OrdStat = 'C' ORDER BY OrdId  " ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboordhdr ;
   }

   public void newDBO()
   {
      dboordhdr = new dbcORDHDR ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboordhdr.setOrdid(rslt.getInt(1));
      dboordhdr.setOrdstat(rslt.getString(2, 1));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcORDHDR dboordhdr)
   {
      this.dboordhdr = dboordhdr ;
      dboordhdr.unloadAll();
      try {
         prepare();
         setParameters();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00532" + ".fetchFirst", e); }
   }

}

final class fP00533 extends QNDBForwardSupplier
{
   private dbcORDHDR dboordhdr ;

   public fP00533(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00533" ;
      supplierName = "fP00533" ;
      SQL = "SELECT OrdId, OrdStat  FROM ORDHDR (LOCKING=RECORD) WHERE OrdId = ?   FOR UPDATE OF OrdId" ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboordhdr ;
   }

   public void newDBO()
   {
      dboordhdr = new dbcORDHDR ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboordhdr.setOrdid(rslt.getInt(1));
      dboordhdr.setOrdstat(rslt.getString(2, 1));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcORDHDR dboordhdr, int P1)
   {
      this.dboordhdr = dboordhdr ;
      dboordhdr.unloadAll();
      try {
         prepare();
         setParameters( P1 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00533" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dP00534 extends QNDBUpdateSupplier
{
   public dP00534(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcORDLINE.getDataSourceName();
      supplierName = "dP00534" ;
      cursorId = "P00534" ;
      SQL = "DELETE FROM ORDLINE WHERE (OrdId = ?)" ;
   }

   public void executeUpd(int P1)
   {
      try {
         prepare();
         setParameters( P1 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00534" + ".executeUpd", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setInt(1, qnu.readInt());
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dP00535 extends QNDBUpdateSupplier
{
   public dP00535(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcORDHDR.getDataSourceName();
      supplierName = "dP00535" ;
      cursorId = "P00535" ;
      SQL = "DELETE FROM ORDHDR WHERE OrdId = ?" ;
   }

   public void executeUpd(int P1)
   {
      try {
         prepare();
         setParameters( P1 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00535" + ".executeUpd", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setInt(1, qnu.readInt());
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


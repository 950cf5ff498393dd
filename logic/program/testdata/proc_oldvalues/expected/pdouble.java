/*
               File: pdouble
        Description: Doubles the open orders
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
public final class pdouble extends QNProcedure
{
   public pdouble(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pdouble.class ), "" );
   }

   public pdouble(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNDouble aP0 )
   {
      execute_int(aP0);
   }

   private void execute_int( QNDouble aP0 )
   {
      this.Grow = aP0.getValue();
      this.aP0 = aP0 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      /*
         The DBMS does not support FOR UPDATE clause in ORDERed SELECT
         statements. Two statements are generated to warranty ORDER and
         locking requirements.
      */
      P00572.fetchFirst(dboordhdr);
      while (!P00572.eof())
      {
         /*
            The following code locks the record read by the previous read-only
            SELECT statement.
         */
         Aordid = dboordhdr.getOrdid();
         P00573.fetchFirst(dboordhdr, Aordid);
         if (!P00573.eof()) {
            Aordid = dboordhdr.getOrdid();
            Aordtotal = dboordhdr.getOrdtotal();
            Oordtotal = Aordtotal ;
            if ( ( Oordtotal > 0 ) )
            {
               Aordtotal = Aordtotal*2 ;
               Oordstat = Aordstat ;
               Aordstat = "D" ;
               Grow = Grow+Aordtotal-Oordtotal ;
               if (P00572.getStatus() == 0) {
                  P00574.executeUpd(Aordtotal, Aordstat, Aordid) ;
               }
            }
         }
         P00573.close() ;
         /* Check if program is canceled. */
         P00572.readNext();
      }
      P00572.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.Grow);
      Application.commit(context, remoteHandle, "DEFAULT");
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboordhdr = new dbcORDHDR(context, remoteHandle, false) ;
      P00572 = new fP00572(context, remoteHandle) ;
      P00573 = new fP00573(context, remoteHandle) ;
      Aordid = 0 ;
      Aordtotal = 0 ;
      Oordtotal = 0 ;
      Oordstat = "" ;
      Aordstat = "" ;
      P00574 = new dP00574(context, remoteHandle) ;
      /* Quenora formulas. */
      Aordtotal = Aordtotal*2 ;
   }

   protected int Aordid ;
   protected double Grow ;
   protected double Aordtotal ;
   protected double Oordtotal ;
   protected String Oordstat ;
   protected String Aordstat ;
   protected boolean isRemote = false ;
   protected QNDouble aP0 ;
   protected dbcORDHDR dboordhdr ;
   protected fP00572 P00572 ;
   protected fP00573 P00573 ;
   protected dP00574 P00574 ;
}

final class fP00572 extends QNDBForwardSupplier
{
   private dbcORDHDR dboordhdr ;

   public fP00572(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00572" ;
      supplierName = "fP00572" ;
      SQL = "SELECT OrdId, OrdTotal  FROM ORDHDR (LOCKING=RECORD)  ORDER BY OrdId  " ;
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
      dboordhdr.setOrdtotal(rslt.getDouble(2));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00572" + ".fetchFirst", e); }
   }

}

final class fP00573 extends QNDBForwardSupplier
{
   private dbcORDHDR dboordhdr ;

   public fP00573(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00573" ;
      supplierName = "fP00573" ;
      SQL = "SELECT OrdId, OrdTotal  FROM ORDHDR (LOCKING=RECORD) WHERE OrdId = ?   FOR UPDATE OF OrdId" ;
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
      dboordhdr.setOrdtotal(rslt.getDouble(2));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00573" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dP00574 extends QNDBUpdateSupplier
{
   public dP00574(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcORDHDR.getDataSourceName();
      supplierName = "dP00574" ;
      cursorId = "P00574" ;
      SQL = "UPDATE ORDHDR SET OrdTotal = ?, OrdStat = ? WHERE OrdId = ?" ;
   }

   public void executeUpd(double P1, String P2, int P3)
   {
      try {
         prepare();
         setParameters( P1, P2, P3 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00574" + ".executeUpd", e); }
   }

   public void setParameters(double P1, String P2, int P3)
   {
      try {
         stmt.setDouble(1, P1);
         stmt.setString(2, P2, 1);
         stmt.setInt(3, P3);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setDouble(1, qnu.readDouble());
         stmt.setString(2, qnu.readString(), 1);
         stmt.setInt(3, qnu.readInt());
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


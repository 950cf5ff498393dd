/*
               File: pcloseord
        Description: Closes the open orders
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
public final class pcloseord extends QNProcedure
{
   public pcloseord(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pcloseord.class ), "" );
   }

   public pcloseord(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNDouble aP0 ,
                        QNInt aP1 )
   {
      execute_int(aP0, aP1);
   }

   private void execute_int( QNDouble aP0 ,
                             QNInt aP1 )
   {
      this.Limit = aP0.getValue();
      this.aP0 = aP0 ;
      this.N = aP1.getValue();
      this.aP1 = aP1 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      QNT1J1 = 0 ;
      /*
         The DBMS does not support FOR UPDATE clause in ORDERed SELECT
         statements. Two statements are generated to warranty ORDER and
         locking requirements.
      */
      P00552.fetchFirst(dboordhdr);
      while (!P00552.eof())
      {
         /*
            The following code locks the record read by the previous read-only
            SELECT statement.
         */
         Aordid = dboordhdr.getOrdid();
         P00553.fetchFirst(dboordhdr, Aordid);
         if (!P00553.eof()) {
            Aordid = dboordhdr.getOrdid();
            Aordtotal = dboordhdr.getOrdtotal();
            Aordstat = dboordhdr.getOrdstat();
            Aordstat = "D" ;
            N = N+1 ;
            if ( ( Aordtotal > Limit ) )
            {
               QNT1J1 = (byte)(2) ;
            }
            else
            {
               if ( ( ((N) % (2)) == 0 ) )
               {
                  QNT1J1 = (byte)(1) ;
               }
            }
            if (P00552.getStatus() == 0) {
               P00554.executeUpd(Aordstat, Aordid) ;
            }
         }
         P00553.close() ;
         if ( ( QNT1J1 == 1 ) )
         {
            Application.commit(context, remoteHandle, "DEFAULT");
            QNT1J1 = 0 ;
         }
         if ( ( QNT1J1 == 2 ) )
         {
            Application.rollback(context, remoteHandle, "DEFAULT");
            QNT1J1 = 0 ;
         }
         /* Check if program is canceled. */
         P00552.readNext();
      }
      P00552.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.Limit);
      aP1.setValue( this.N);
      Application.commit(context, remoteHandle, "DEFAULT");
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      QNT1J1 = 0 ;
      dboordhdr = new dbcORDHDR(context, remoteHandle, false) ;
      P00552 = new fP00552(context, remoteHandle) ;
      P00553 = new fP00553(context, remoteHandle) ;
      Aordid = 0 ;
      Aordtotal = 0 ;
      Aordstat = "" ;
      P00554 = new dP00554(context, remoteHandle) ;
      /* Quenora formulas. */
   }

   protected byte QNT1J1 ;
   protected int N ;
   protected int Aordid ;
   protected double Limit ;
   protected double Aordtotal ;
   protected String Aordstat ;
   protected boolean isRemote = false ;
   protected QNDouble aP0 ;
   protected QNInt aP1 ;
   protected dbcORDHDR dboordhdr ;
   protected fP00552 P00552 ;
   protected fP00553 P00553 ;
   protected dP00554 P00554 ;
}

final class fP00552 extends QNDBForwardSupplier
{
   private dbcORDHDR dboordhdr ;

   public fP00552(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00552" ;
      supplierName = "fP00552" ;
      SQL = "SELECT OrdId, OrdTotal, OrdStat  FROM ORDHDR (LOCKING=RECORD) WHERE OrdStat = 'O' ORDER BY OrdId  " ;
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
      dboordhdr.setOrdstat(rslt.getString(3, 1));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00552" + ".fetchFirst", e); }
   }

}

final class fP00553 extends QNDBForwardSupplier
{
   private dbcORDHDR dboordhdr ;

   public fP00553(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00553" ;
      supplierName = "fP00553" ;
      SQL = "SELECT OrdId, OrdTotal, OrdStat  FROM ORDHDR (LOCKING=RECORD) WHERE OrdId = ?   FOR UPDATE OF OrdId" ;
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
      dboordhdr.setOrdstat(rslt.getString(3, 1));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00553" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dP00554 extends QNDBUpdateSupplier
{
   public dP00554(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcORDHDR.getDataSourceName();
      supplierName = "dP00554" ;
      cursorId = "P00554" ;
      SQL = "UPDATE ORDHDR SET OrdStat = ? WHERE OrdId = ?" ;
   }

   public void executeUpd(String P1, int P2)
   {
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00554" + ".executeUpd", e); }
   }

   public void setParameters(String P1, int P2)
   {
      try {
         stmt.setString(1, P1, 1);
         stmt.setInt(2, P2);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setString(1, qnu.readString(), 1);
         stmt.setInt(2, qnu.readInt());
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


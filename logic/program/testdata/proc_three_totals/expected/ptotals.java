/*
               File: ptotals
        Description: Totals the orders from their lines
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
public final class ptotals extends QNProcedure
{
   public ptotals(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( ptotals.class ), "" );
   }

   public ptotals(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 ,
                        QNDouble aP1 )
   {
      execute_int(aP0, aP1);
   }

   private void execute_int( QNInt aP0 ,
                             QNDouble aP1 )
   {
      this.Count = aP0.getValue();
      this.aP0 = aP0 ;
      this.Max = aP1.getValue();
      this.aP1 = aP1 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      /*
         The DBMS does not support FOR UPDATE clause in ORDERed SELECT
         statements. Two statements are generated to warranty ORDER and
         locking requirements.
      */
      P00542.fetchFirst(dboordhdr);
      while (!P00542.eof())
      {
         /*
            The following code locks the record read by the previous read-only
            SELECT statement.
         */
         Aordid = dboordhdr.getOrdid();
         P00543.fetchFirst(dboordhdr, Aordid);
         if (!P00543.eof()) {
            Aordid = dboordhdr.getOrdid();
            Aordtotal = dboordhdr.getOrdtotal();
            Sum = 0 ;
            /*
               The DBMS does not support FOR UPDATE clause in ORDERed SELECT
               statements. Two statements are generated to warranty ORDER and
               locking requirements.
            */
            P00544.fetchFirst(dboordline, Aordid);
            while (!P00544.eof())
            {
               /*
                  The following code locks the record read by the previous read-only
                  SELECT statement.
               */
               Aordid = dboordline.getOrdid();
               Alineno = dboordline.getLineno();
               P00545.fetchFirst(dboordline, Aordid, Alineno);
               if (!P00545.eof()) {
                  Alineno = dboordline.getLineno();
                  Alineamt = dboordline.getLineamt();
                  Sum = Sum+Alineamt ;
                  Count = Count+1 ;
                  if ( ( Alineamt > Max ) )
                  {
                     Max = Alineamt ;
                  }
               }
               P00545.close() ;
               /* Check if program is canceled. */
               P00544.readNext();
            }
            P00544.close() ;
            Aordtotal = Sum ;
            if (P00542.getStatus() == 0) {
               P00546.executeUpd(Aordtotal, Aordid) ;
            }
         }
         P00543.close() ;
         /* Check if program is canceled. */
         P00542.readNext();
      }
      P00542.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.Count);
      aP1.setValue( this.Max);
      Application.commit(context, remoteHandle, "DEFAULT");
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboordhdr = new dbcORDHDR(context, remoteHandle, false) ;
      P00542 = new fP00542(context, remoteHandle) ;
      P00543 = new fP00543(context, remoteHandle) ;
      Aordid = 0 ;
      Aordtotal = 0 ;
      Sum = 0 ;
      dboordline = new dbcORDLINE(context, remoteHandle, false) ;
      P00544 = new fP00544(context, remoteHandle) ;
      P00545 = new fP00545(context, remoteHandle) ;
      Alineno = 0 ;
      Alineamt = 0 ;
      P00546 = new dP00546(context, remoteHandle) ;
      /* Quenora formulas. */
   }

   protected short Alineno ;
   protected int Count ;
   protected int Aordid ;
   protected double Max ;
   protected double Aordtotal ;
   protected double Sum ;
   protected double Alineamt ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNDouble aP1 ;
   protected dbcORDHDR dboordhdr ;
   protected fP00542 P00542 ;
   protected fP00543 P00543 ;
   protected dbcORDLINE dboordline ;
   protected fP00544 P00544 ;
   protected fP00545 P00545 ;
   protected dP00546 P00546 ;
}

final class fP00542 extends QNDBForwardSupplier
{
   private dbcORDHDR dboordhdr ;

   public fP00542(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00542" ;
      supplierName = "fP00542" ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00542" + ".fetchFirst", e); }
   }

}

final class fP00543 extends QNDBForwardSupplier
{
   private dbcORDHDR dboordhdr ;

   public fP00543(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00543" ;
      supplierName = "fP00543" ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00543" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fP00544 extends QNDBForwardSupplier
{
   private dbcORDLINE dboordline ;

   public fP00544(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00544" ;
      supplierName = "fP00544" ;
      SQL = "SELECT LineNo, LineAmt, OrdId  FROM ORDLINE (LOCKING=NONE) WHERE OrdId = ? ORDER BY LineNo  " ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboordline ;
   }

   public void newDBO()
   {
      dboordline = new dbcORDLINE ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboordline.setLineno(rslt.getShort(1));
      dboordline.setLineamt(rslt.getDouble(2));
      dboordline.setOrdid(rslt.getInt(3));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcORDLINE dboordline, int P1)
   {
      this.dboordline = dboordline ;
      dboordline.unloadAll();
      try {
         prepare();
         setParameters( P1 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00544" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fP00545 extends QNDBForwardSupplier
{
   private dbcORDLINE dboordline ;

   public fP00545(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00545" ;
      supplierName = "fP00545" ;
      SQL = "SELECT LineNo, LineAmt  FROM ORDLINE (LOCKING=NONE) WHERE OrdId = ? AND LineNo = ?   FOR UPDATE OF OrdId, LineNo" ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboordline ;
   }

   public void newDBO()
   {
      dboordline = new dbcORDLINE ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboordline.setLineno(rslt.getShort(1));
      dboordline.setLineamt(rslt.getDouble(2));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcORDLINE dboordline, int P1, short P2)
   {
      this.dboordline = dboordline ;
      dboordline.unloadAll();
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00545" + ".fetchFirst", e); }
   }

   public void setParameters(int P1, short P2)
   {
      try {
         stmt.setInt(1, P1);
         stmt.setShort(2, P2);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dP00546 extends QNDBUpdateSupplier
{
   public dP00546(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcORDHDR.getDataSourceName();
      supplierName = "dP00546" ;
      cursorId = "P00546" ;
      SQL = "UPDATE ORDHDR SET OrdTotal = ? WHERE OrdId = ?" ;
   }

   public void executeUpd(double P1, int P2)
   {
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00546" + ".executeUpd", e); }
   }

   public void setParameters(double P1, int P2)
   {
      try {
         stmt.setDouble(1, P1);
         stmt.setInt(2, P2);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setDouble(1, qnu.readDouble());
         stmt.setInt(2, qnu.readInt());
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


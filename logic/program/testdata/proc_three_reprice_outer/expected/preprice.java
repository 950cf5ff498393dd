/*
               File: preprice
        Description: Reprices the lines of open orders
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
public final class preprice extends QNProcedure
{
   public preprice(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( preprice.class ), "" );
   }

   public preprice(int remoteHandle, ModelContext context)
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
      P00522.fetchFirst(dboordhdr);
      while (!P00522.eof())
      {
         /*
            The following code locks the record read by the previous read-only
            SELECT statement.
         */
         Aordid = dboordhdr.getOrdid();
         P00523.fetchFirst(dboordhdr, Aordid);
         if (!P00523.eof()) {
            Aordid = dboordhdr.getOrdid();
            Aordstat = dboordhdr.getOrdstat();
            /*
               The DBMS does not support FOR UPDATE clause in ORDERed SELECT
               statements. Two statements are generated to warranty ORDER and
               locking requirements.
            */
            P00524.fetchFirst(dboordline, Aordid);
            while (!P00524.eof())
            {
               /*
                  The following code locks the record read by the previous read-only
                  SELECT statement.
               */
               Aordid = dboordline.getOrdid();
               Alineno = dboordline.getLineno();
               P00525.fetchFirst(dboordline, Aordid, Alineno);
               if (!P00525.eof()) {
                  Alineno = dboordline.getLineno();
                  Aprodid = dboordline.getProdid();
                  Alineqty = dboordline.getLineqty();
                  Alineamt = dboordline.getLineamt();
                  P00526.fetchFirst(dboproduct, Aprodid);
                  Aprodprice = dboproduct.getProdprice();
                  Alineamt = Alineqty*Aprodprice ;
                  if (P00524.getStatus() == 0) {
                     P00527.executeUpd(Alineamt, Aordid, Alineno) ;
                  }
               }
               P00525.close() ;
               /* Check if program is canceled. */
               P00524.readNext();
            }
            P00524.close() ;
            P00526.close() ;
         }
         P00523.close() ;
         /* Check if program is canceled. */
         P00522.readNext();
      }
      P00522.close() ;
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
      P00522 = new fP00522(context, remoteHandle) ;
      P00523 = new fP00523(context, remoteHandle) ;
      Aordid = 0 ;
      Aordstat = "" ;
      dboordline = new dbcORDLINE(context, remoteHandle, false) ;
      P00524 = new fP00524(context, remoteHandle) ;
      P00525 = new fP00525(context, remoteHandle) ;
      Alineno = 0 ;
      Aprodid = 0 ;
      Alineqty = 0 ;
      Alineamt = 0 ;
      dboproduct = new dbcPRODUCT(context, remoteHandle, false) ;
      P00526 = new fP00526(context, remoteHandle) ;
      Aprodprice = 0 ;
      Alineamt = 0 ;
      P00527 = new dP00527(context, remoteHandle) ;
      /* Quenora formulas. */
   }

   protected short Alineno ;
   protected int Aordid ;
   protected int Aprodid ;
   protected int Alineqty ;
   protected double Alineamt ;
   protected double Aprodprice ;
   protected double lineamt ;
   protected String Aordstat ;
   protected boolean isRemote = false ;
   protected dbcORDHDR dboordhdr ;
   protected fP00522 P00522 ;
   protected fP00523 P00523 ;
   protected dbcORDLINE dboordline ;
   protected fP00524 P00524 ;
   protected fP00525 P00525 ;
   protected dbcPRODUCT dboproduct ;
   protected fP00526 P00526 ;
   protected dP00527 P00527 ;
}

final class fP00522 extends QNDBForwardSupplier
{
   private dbcORDHDR dboordhdr ;

   public fP00522(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00522" ;
      supplierName = "fP00522" ;
      SQL = "SELECT OrdId, OrdStat  FROM ORDHDR WHERE OrdStat = 'O' ORDER BY OrdId  " ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00522" + ".fetchFirst", e); }
   }

}

final class fP00523 extends QNDBForwardSupplier
{
   private dbcORDHDR dboordhdr ;

   public fP00523(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00523" ;
      supplierName = "fP00523" ;
      SQL = "SELECT OrdId, OrdStat  FROM ORDHDR WHERE OrdId = ?   FOR UPDATE OF OrdId" ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00523" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fP00524 extends QNDBForwardSupplier
{
   private dbcORDLINE dboordline ;

   public fP00524(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00524" ;
      supplierName = "fP00524" ;
      SQL = "SELECT LineNo, ProdId, LineQty, LineAmt, OrdId  FROM ORDLINE WHERE OrdId = ? ORDER BY LineNo  " ;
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
      dboordline.setProdid(rslt.getInt(2));
      dboordline.setLineqty(rslt.getInt(3));
      dboordline.setLineamt(rslt.getDouble(4));
      dboordline.setOrdid(rslt.getInt(5));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00524" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fP00525 extends QNDBForwardSupplier
{
   private dbcORDLINE dboordline ;

   public fP00525(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00525" ;
      supplierName = "fP00525" ;
      SQL = "SELECT LineNo, ProdId, LineQty, LineAmt  FROM ORDLINE WHERE OrdId = ? AND LineNo = ?   FOR UPDATE OF OrdId, LineNo" ;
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
      dboordline.setProdid(rslt.getInt(2));
      dboordline.setLineqty(rslt.getInt(3));
      dboordline.setLineamt(rslt.getDouble(4));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00525" + ".fetchFirst", e); }
   }

   public void setParameters(int P1, short P2)
   {
      try {
         stmt.setInt(1, P1);
         stmt.setShort(2, P2);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fP00526 extends QNDBForwardSupplier
{
   private dbcPRODUCT dboproduct ;

   public fP00526(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00526" ;
      supplierName = "fP00526" ;
      SQL = "SELECT ProdPrice  FROM PRODUCT WHERE ProdId = ?   FOR UPDATE OF ProdId" ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboproduct ;
   }

   public void newDBO()
   {
      dboproduct = new dbcPRODUCT ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboproduct.setProdprice(rslt.getDouble(1));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcPRODUCT dboproduct, int P1)
   {
      this.dboproduct = dboproduct ;
      dboproduct.unloadAll();
      try {
         prepare();
         setParameters( P1 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00526" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dP00527 extends QNDBUpdateSupplier
{
   public dP00527(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcORDLINE.getDataSourceName();
      supplierName = "dP00527" ;
      cursorId = "P00527" ;
      SQL = "UPDATE ORDLINE SET LineAmt = ? WHERE OrdId = ? AND LineNo = ?" ;
   }

   public void executeUpd(double P1, int P2, short P3)
   {
      try {
         prepare();
         setParameters( P1, P2, P3 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00527" + ".executeUpd", e); }
   }

   public void setParameters(double P1, int P2, short P3)
   {
      try {
         stmt.setDouble(1, P1);
         stmt.setInt(2, P2);
         stmt.setShort(3, P3);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setDouble(1, qnu.readDouble());
         stmt.setInt(2, qnu.readInt());
         stmt.setShort(3, qnu.readShort());
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


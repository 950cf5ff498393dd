/*
               File: pactorder
        Description: Counts the large lines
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
public final class pactorder extends QNProcedure
{
   public pactorder(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pactorder.class ), "" );
   }

   public pactorder(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNShort aP0 ,
                        QNDouble aP1 )
   {
      execute_int(aP0, aP1);
   }

   private void execute_int( QNShort aP0 ,
                             QNDouble aP1 )
   {
      this.N = aP0.getValue();
      this.aP0 = aP0 ;
      this.Sum = aP1.getValue();
      this.aP1 = aP1 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      /*
         The DBMS does not support FOR UPDATE clause in ORDERed SELECT
         statements. Two statements are generated to warranty ORDER and
         locking requirements.
      */
      P00562.fetchFirst(dboordline);
      while (!P00562.eof())
      {
         /*
            The following code locks the record read by the previous read-only
            SELECT statement.
         */
         Aordid = dboordline.getOrdid();
         Alineno = dboordline.getLineno();
         P00563.fetchFirst(dboordline, Aordid, Alineno);
         if (!P00563.eof()) {
            Aordid = dboordline.getOrdid();
            Alineno = dboordline.getLineno();
            Aprodid = dboordline.getProdid();
            Alineqty = dboordline.getLineqty();
            Aprodkey = Aprodid ;
            Alistamt = Alineqty*Aprodprice ;
            P00564.fetchFirst(dboproduct, Aprodkey);
            Aprodprice = dboproduct.getProdprice();
            if (!P00564.eof()) {
               Aamount = Alineqty*Aprodprice ;
               Alistamt = Alineqty*Aprodprice ;
               if ( ( Aamount > 100 ) )
               {
                  N = (short)(N+1) ;
                  Sum = Sum+Alistamt ;
               }
            }
         }
         P00563.close() ;
         /* Check if program is canceled. */
         P00562.readNext();
      }
      P00562.close() ;
      P00564.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.N);
      aP1.setValue( this.Sum);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboordline = new dbcORDLINE(context, remoteHandle, false) ;
      P00562 = new fP00562(context, remoteHandle) ;
      P00563 = new fP00563(context, remoteHandle) ;
      Aordid = 0 ;
      Alineno = 0 ;
      Aprodid = 0 ;
      Alineqty = 0 ;
      Aprodkey = 0 ;
      Alistamt = 0 ;
      Aprodprice = 0 ;
      dboproduct = new dbcPRODUCT(context, remoteHandle, false) ;
      P00564 = new fP00564(context, remoteHandle) ;
      Aamount = 0 ;
      /* Quenora formulas. */
      Aprodkey = Aprodid ;
      Alistamt = Alineqty*Aprodprice ;
      Aamount = Alineqty*Aprodprice ;
      Alistamt = Alineqty*Aprodprice ;
   }

   protected short N ;
   protected short Alineno ;
   protected int Aordid ;
   protected int Aprodid ;
   protected int Alineqty ;
   protected int Aprodkey ;
   protected double Sum ;
   protected double Alistamt ;
   protected double Aprodprice ;
   protected double Aamount ;
   protected boolean isRemote = false ;
   protected QNShort aP0 ;
   protected QNDouble aP1 ;
   protected dbcORDLINE dboordline ;
   protected fP00562 P00562 ;
   protected fP00563 P00563 ;
   protected dbcPRODUCT dboproduct ;
   protected fP00564 P00564 ;
}

final class fP00562 extends QNDBForwardSupplier
{
   private dbcORDLINE dboordline ;

   public fP00562(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00562" ;
      supplierName = "fP00562" ;
      SQL = "SELECT OrdId, LineNo, ProdId, LineQty  FROM ORDLINE (LOCKING=NONE)  ORDER BY OrdId, LineNo  " ;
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
      dboordline.setOrdid(rslt.getInt(1));
      dboordline.setLineno(rslt.getShort(2));
      dboordline.setProdid(rslt.getInt(3));
      dboordline.setLineqty(rslt.getInt(4));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcORDLINE dboordline)
   {
      this.dboordline = dboordline ;
      dboordline.unloadAll();
      try {
         prepare();
         setParameters();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00562" + ".fetchFirst", e); }
   }

}

final class fP00563 extends QNDBForwardSupplier
{
   private dbcORDLINE dboordline ;

   public fP00563(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00563" ;
      supplierName = "fP00563" ;
      SQL = "SELECT OrdId, LineNo, ProdId, LineQty  FROM ORDLINE (LOCKING=NONE) WHERE OrdId = ? AND LineNo = ?   FOR UPDATE OF OrdId, LineNo" ;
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
      dboordline.setOrdid(rslt.getInt(1));
      dboordline.setLineno(rslt.getShort(2));
      dboordline.setProdid(rslt.getInt(3));
      dboordline.setLineqty(rslt.getInt(4));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00563" + ".fetchFirst", e); }
   }

   public void setParameters(int P1, short P2)
   {
      try {
         stmt.setInt(1, P1);
         stmt.setShort(2, P2);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fP00564 extends QNDBForwardSupplier
{
   private dbcPRODUCT dboproduct ;

   public fP00564(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00564" ;
      supplierName = "fP00564" ;
      SQL = "SELECT ProdPrice  FROM PRODUCT (LOCKING=NONE) WHERE ProdId = ?   FOR UPDATE OF ProdId" ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00564" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


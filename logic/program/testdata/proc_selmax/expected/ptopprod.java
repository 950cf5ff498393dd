/*
               File: ptopprod
        Description: Top products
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
public final class ptopprod extends QNProcedure
{
   public ptopprod(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( ptopprod.class ), "" );
   }

   public ptopprod(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 ,
                        QNInt aP1 ,
                        QNInt aP2 ,
                        QNInt aP3 ,
                        QNInt aP4 ,
                        QNInt aP5 ,
                        QNInt aP6 )
   {
      execute_int(aP0, aP1, aP2, aP3, aP4, aP5, aP6);
   }

   private void execute_int( QNInt aP0 ,
                             QNInt aP1 ,
                             QNInt aP2 ,
                             QNInt aP3 ,
                             QNInt aP4 ,
                             QNInt aP5 ,
                             QNInt aP6 )
   {
      this.Min = aP0.getValue();
      this.aP0 = aP0 ;
      this.Top = aP1.getValue();
      this.aP1 = aP1 ;
      this.TopBig = aP2.getValue();
      this.aP2 = aP2 ;
      this.LowBig = aP3.getValue();
      this.aP3 = aP3 ;
      this.MaxQty = aP4.getValue();
      this.aP4 = aP4 ;
      this.SumBig = aP5.getValue();
      this.aP5 = aP5 ;
      this.Later = aP6.getValue();
      this.aP6 = aP6 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      Top = er1901top( ) ;
      TopBig = er1902topbig( ) ;
      LowBig = er1903lowbig( ) ;
      MaxQty = er1904maxqty( ) ;
      SumBig = er1905sumbig( ) ;
      Later = er1906qncount( ) ;
      cleanup();
      return  ;
   }

   protected int er1901top( )
   {
      Xqty = 0 ;
      Xprodid = 0 ;
      P00452.fetchFirst(dboinvline);
      if ( !P00452.eof() )
      {
         Xqty = (int)(dboinvline.getNumericFormula(1)) ;
         P00452.close() ;
         P00453.fetchFirst(dboinvline, Xqty);
         if ( !P00453.eof() )
         {
            Xprodid = dboinvline.getProdid();
         }
         P00453.close() ;
      }
      else
      {
         P00452.close() ;
      }
      return Xprodid ;
   }

   protected int er1902topbig( )
   {
      Xqty = 0 ;
      Xprodid = 0 ;
      Qn_first = true ;
      P00454.fetchFirst(dboinvline);
      while (!P00454.eof())
      {
         Aqty = dboinvline.getQty();
         Aprodid = dboinvline.getProdid();
         if ( ( Aqty > Min * 2 ) )
         {
            if ( Qn_first || ( Xqty < Aqty ) )
            {
               Xqty = Aqty ;
               Qn_first = false ;
               /* Set return value */
               Xprodid = Aprodid ;
            }
         }
         P00454.readNext();
      }
      P00454.close() ;
      return Xprodid ;
   }

   protected int er1903lowbig( )
   {
      Xqty = 0 ;
      Xprodid = 0 ;
      Qn_first = true ;
      P00455.fetchFirst(dboinvline);
      while (!P00455.eof())
      {
         Aqty = dboinvline.getQty();
         Aprodid = dboinvline.getProdid();
         if ( ( Aqty > Min * 2 ) )
         {
            if ( Qn_first || ( Xqty > Aqty ) )
            {
               Xqty = Aqty ;
               Qn_first = false ;
               /* Set return value */
               Xprodid = Aprodid ;
            }
         }
         P00455.readNext();
      }
      P00455.close() ;
      return Xprodid ;
   }

   protected int er1904maxqty( )
   {
      Xqty = 0 ;
      P00456.fetchFirst(dboinvline);
      if ( !P00456.eof() )
      {
         Xqty = (int)(dboinvline.getNumericFormula(1)) ;
      }
      P00456.close() ;
      return Xqty ;
   }

   protected int er1905sumbig( )
   {
      Xqty = 0 ;
      Qn_first = true ;
      P00457.fetchFirst(dboinvline);
      while (!P00457.eof())
      {
         Aqty = dboinvline.getQty();
         if ( ( Aqty > Min * 2 ) )
         {
            if ( Qn_first )
            {
               Xqty = Aqty ;
               Qn_first = false ;
            }
            else
            {
               Xqty = Xqty+Aqty ;
            }
         }
         P00457.readNext();
      }
      P00457.close() ;
      return Xqty ;
   }

   protected int er1906qncount( )
   {
      Qncount = 0 ;
      P00458.fetchFirst(dboinvline);
      if ( !P00458.eof() )
      {
         Qncount = (int)(dboinvline.getNumericFormula(1)) ;
      }
      P00458.close() ;
      return Qncount ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.Min);
      aP1.setValue( this.Top);
      aP2.setValue( this.TopBig);
      aP3.setValue( this.LowBig);
      aP4.setValue( this.MaxQty);
      aP5.setValue( this.SumBig);
      aP6.setValue( this.Later);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      Xqty = 0 ;
      Xprodid = 0 ;
      dboinvline = new dbcINVLINE(context, remoteHandle, false) ;
      P00452 = new fP00452(context, remoteHandle) ;
      P00453 = new fP00453(context, remoteHandle) ;
      Qn_first = false ;
      P00454 = new fP00454(context, remoteHandle) ;
      Aqty = 0 ;
      Aprodid = 0 ;
      P00455 = new fP00455(context, remoteHandle) ;
      P00456 = new fP00456(context, remoteHandle) ;
      P00457 = new fP00457(context, remoteHandle) ;
      Qn_cnt = 0 ;
      P00458 = new fP00458(context, remoteHandle) ;
      /* Quenora formulas. */
   }

   protected int Min ;
   protected int Top ;
   protected int TopBig ;
   protected int LowBig ;
   protected int MaxQty ;
   protected int SumBig ;
   protected int Later ;
   protected int Xqty ;
   protected int Xprodid ;
   protected int Aqty ;
   protected int Aprodid ;
   protected int Qncount ;
   protected int Qn_cnt ;
   protected boolean Qn_first ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNInt aP1 ;
   protected QNInt aP2 ;
   protected QNInt aP3 ;
   protected QNInt aP4 ;
   protected QNInt aP5 ;
   protected QNInt aP6 ;
   protected dbcINVLINE dboinvline ;
   protected fP00452 P00452 ;
   protected fP00453 P00453 ;
   protected fP00454 P00454 ;
   protected fP00455 P00455 ;
   protected fP00456 P00456 ;
   protected fP00457 P00457 ;
   protected fP00458 P00458 ;
}

final class fP00452 extends QNDBForwardSupplier
{
   private dbcINVLINE dboinvline ;

   public fP00452(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00452" ;
      supplierName = "fP00452" ;
      SQL = "SELECT MAX(Qty)  FROM INVLINE    " ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboinvline ;
   }

   public void newDBO()
   {
      dboinvline = new dbcINVLINE ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboinvline.setFormula(1, rslt.getDouble(1));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcINVLINE dboinvline)
   {
      this.dboinvline = dboinvline ;
      dboinvline.unloadAll();
      try {
         prepare();
         setParameters();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00452" + ".fetchFirst", e); }
   }

}

final class fP00453 extends QNDBForwardSupplier
{
   private dbcINVLINE dboinvline ;

   public fP00453(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00453" ;
      supplierName = "fP00453" ;
      SQL = "SELECT ProdId  FROM INVLINE WHERE Qty = ?   FOR UPDATE OF Qty NOWAIT" ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboinvline ;
   }

   public void newDBO()
   {
      dboinvline = new dbcINVLINE ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboinvline.setProdid(rslt.getInt(1));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcINVLINE dboinvline, int P1)
   {
      this.dboinvline = dboinvline ;
      dboinvline.unloadAll();
      try {
         prepare();
         setParameters( P1 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00453" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fP00454 extends QNDBForwardSupplier
{
   private dbcINVLINE dboinvline ;

   public fP00454(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00454" ;
      supplierName = "fP00454" ;
      SQL = "SELECT Qty, ProdId  FROM INVLINE    " ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboinvline ;
   }

   public void newDBO()
   {
      dboinvline = new dbcINVLINE ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboinvline.setQty(rslt.getInt(1));
      dboinvline.setProdid(rslt.getInt(2));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcINVLINE dboinvline)
   {
      this.dboinvline = dboinvline ;
      dboinvline.unloadAll();
      try {
         prepare();
         setParameters();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00454" + ".fetchFirst", e); }
   }

}

final class fP00455 extends QNDBForwardSupplier
{
   private dbcINVLINE dboinvline ;

   public fP00455(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00455" ;
      supplierName = "fP00455" ;
      SQL = "SELECT Qty, ProdId  FROM INVLINE    " ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboinvline ;
   }

   public void newDBO()
   {
      dboinvline = new dbcINVLINE ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboinvline.setQty(rslt.getInt(1));
      dboinvline.setProdid(rslt.getInt(2));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcINVLINE dboinvline)
   {
      this.dboinvline = dboinvline ;
      dboinvline.unloadAll();
      try {
         prepare();
         setParameters();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00455" + ".fetchFirst", e); }
   }

}

final class fP00456 extends QNDBForwardSupplier
{
   private dbcINVLINE dboinvline ;

   public fP00456(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00456" ;
      supplierName = "fP00456" ;
      SQL = "SELECT MAX(Qty)  FROM INVLINE    " ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboinvline ;
   }

   public void newDBO()
   {
      dboinvline = new dbcINVLINE ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboinvline.setFormula(1, rslt.getDouble(1));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcINVLINE dboinvline)
   {
      this.dboinvline = dboinvline ;
      dboinvline.unloadAll();
      try {
         prepare();
         setParameters();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00456" + ".fetchFirst", e); }
   }

}

final class fP00457 extends QNDBForwardSupplier
{
   private dbcINVLINE dboinvline ;

   public fP00457(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00457" ;
      supplierName = "fP00457" ;
      SQL = "SELECT Qty  FROM INVLINE    " ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboinvline ;
   }

   public void newDBO()
   {
      dboinvline = new dbcINVLINE ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboinvline.setQty(rslt.getInt(1));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcINVLINE dboinvline)
   {
      this.dboinvline = dboinvline ;
      dboinvline.unloadAll();
      try {
         prepare();
         setParameters();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00457" + ".fetchFirst", e); }
   }

}

final class fP00458 extends QNDBForwardSupplier
{
   private dbcINVLINE dboinvline ;

   public fP00458(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00458" ;
      supplierName = "fP00458" ;
      SQL = "SELECT COUNT(*)  FROM INVLINE WHERE (LineNo > 1)   " ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboinvline ;
   }

   public void newDBO()
   {
      dboinvline = new dbcINVLINE ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboinvline.setFormula(1, rslt.getDouble(1));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcINVLINE dboinvline)
   {
      this.dboinvline = dboinvline ;
      dboinvline.unloadAll();
      try {
         prepare();
         setParameters();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00458" + ".fetchFirst", e); }
   }

}


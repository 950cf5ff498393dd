/*
               File: pdroplines
        Description: Drops lines and products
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
public final class pdroplines extends QNProcedure
{
   public pdroplines(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pdroplines.class ), "" );
   }

   public pdroplines(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 ,
                        QNInt aP1 ,
                        QNShort aP2 )
   {
      execute_int(aP0, aP1, aP2);
   }

   private void execute_int( QNInt aP0 ,
                             QNInt aP1 ,
                             QNShort aP2 )
   {
      this.InvId = aP0.getValue();
      this.aP0 = aP0 ;
      this.Min = aP1.getValue();
      this.aP1 = aP1 ;
      this.N = aP2.getValue();
      this.aP2 = aP2 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      P00442.fetchFirst(dboinvline, InvId);
      while (!P00442.eof())
      {
         Ainvid = dboinvline.getInvid();
         Alineno = dboinvline.getLineno();
         N = (short)(N+1) ;
         if (P00442.getStatus() == 0) {
            P00443.executeUpd(Ainvid, Alineno) ;
         }
         /* Check if program is canceled. */
         P00442.readNext();
      }
      P00442.close() ;
      P00444.fetchFirst(dboproduct);
      while (!P00444.eof())
      {
         Aprodid = dboproduct.getProdid();
         if ( ( Aprodid > Min * 2 ) )
         {
            if (P00444.getStatus() == 0) {
               P00445.executeUpd(Aprodid) ;
            }
         }
         /* Check if program is canceled. */
         P00444.readNext();
      }
      P00444.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.InvId);
      aP1.setValue( this.Min);
      aP2.setValue( this.N);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboinvline = new dbcINVLINE(context, remoteHandle, false) ;
      P00442 = new fP00442(context, remoteHandle) ;
      Ainvid = 0 ;
      Alineno = 0 ;
      P00443 = new dP00443(context, remoteHandle) ;
      dboproduct = new dbcPRODUCT(context, remoteHandle, false) ;
      P00444 = new fP00444(context, remoteHandle) ;
      Aprodid = 0 ;
      P00445 = new dP00445(context, remoteHandle) ;
      /* Quenora formulas. */
   }

   protected short N ;
   protected short Alineno ;
   protected int InvId ;
   protected int Min ;
   protected int Ainvid ;
   protected int Aprodid ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNInt aP1 ;
   protected QNShort aP2 ;
   protected dbcINVLINE dboinvline ;
   protected fP00442 P00442 ;
   protected dP00443 P00443 ;
   protected dbcPRODUCT dboproduct ;
   protected fP00444 P00444 ;
   protected dP00445 P00445 ;
}

final class fP00442 extends QNDBForwardSupplier
{
   private dbcINVLINE dboinvline ;

   public fP00442(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00442" ;
      supplierName = "fP00442" ;
      SQL = "SELECT InvId, LineNo  FROM INVLINE WHERE InvId = ?   FOR UPDATE OF InvId NOWAIT" ;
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
      dboinvline.setInvid(rslt.getInt(1));
      dboinvline.setLineno(rslt.getShort(2));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00442" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dP00443 extends QNDBUpdateSupplier
{
   public dP00443(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcINVLINE.getDataSourceName();
      supplierName = "dP00443" ;
      cursorId = "P00443" ;
      SQL = "DELETE FROM INVLINE WHERE InvId = ? AND LineNo = ?" ;
   }

   public void executeUpd(int P1, short P2)
   {
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00443" + ".executeUpd", e); }
   }

   public void setParameters(int P1, short P2)
   {
      try {
         stmt.setInt(1, P1);
         stmt.setShort(2, P2);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setInt(1, qnu.readInt());
         stmt.setShort(2, qnu.readShort());
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fP00444 extends QNDBForwardSupplier
{
   private dbcPRODUCT dboproduct ;

   public fP00444(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00444" ;
      supplierName = "fP00444" ;
      SQL = "SELECT ProdId  FROM PRODUCT    " ;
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
      dboproduct.setProdid(rslt.getInt(1));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcPRODUCT dboproduct)
   {
      this.dboproduct = dboproduct ;
      dboproduct.unloadAll();
      try {
         prepare();
         setParameters();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00444" + ".fetchFirst", e); }
   }

}

final class dP00445 extends QNDBUpdateSupplier
{
   public dP00445(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcPRODUCT.getDataSourceName();
      supplierName = "dP00445" ;
      cursorId = "P00445" ;
      SQL = "DELETE FROM PRODUCT WHERE ProdId = ?" ;
   }

   public void executeUpd(int P1)
   {
      try {
         prepare();
         setParameters( P1 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00445" + ".executeUpd", e); }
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


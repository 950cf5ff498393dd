/*
               File: pfirstbig
        Description: First big line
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
public final class pfirstbig extends QNProcedure
{
   public pfirstbig(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pfirstbig.class ), "" );
   }

   public pfirstbig(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 ,
                        QNInt aP1 ,
                        QNShort aP2 ,
                        QNInt aP3 ,
                        QNShort aP4 )
   {
      execute_int(aP0, aP1, aP2, aP3, aP4);
   }

   private void execute_int( QNInt aP0 ,
                             QNInt aP1 ,
                             QNShort aP2 ,
                             QNInt aP3 ,
                             QNShort aP4 )
   {
      this.InvId = aP0.getValue();
      this.aP0 = aP0 ;
      this.Min = aP1.getValue();
      this.aP1 = aP1 ;
      this.Line = aP2.getValue();
      this.aP2 = aP2 ;
      this.Qty = aP3.getValue();
      this.aP3 = aP3 ;
      this.N = aP4.getValue();
      this.aP4 = aP4 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      P00442.fetchFirst(dboinvline, InvId);
      while (!P00442.eof())
      {
         Ainvid = dboinvline.getInvid();
         Alineno = dboinvline.getLineno();
         Aqty = dboinvline.getQty();
         if ( ( Aqty > Min * 2 ) )
         {
            Line = Alineno ;
            Qty = Aqty ;
            N = (short)(N+1) ;
            if (true) break;
         }
         P00442.readNext();
      }
      P00442.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.InvId);
      aP1.setValue( this.Min);
      aP2.setValue( this.Line);
      aP3.setValue( this.Qty);
      aP4.setValue( this.N);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboinvline = new dbcINVLINE(context, remoteHandle, false) ;
      P00442 = new fP00442(context, remoteHandle) ;
      Ainvid = 0 ;
      Alineno = 0 ;
      Aqty = 0 ;
      /* Quenora formulas. */
   }

   protected short Line ;
   protected short N ;
   protected short Alineno ;
   protected int InvId ;
   protected int Min ;
   protected int Qty ;
   protected int Ainvid ;
   protected int Aqty ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNInt aP1 ;
   protected QNShort aP2 ;
   protected QNInt aP3 ;
   protected QNShort aP4 ;
   protected dbcINVLINE dboinvline ;
   protected fP00442 P00442 ;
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
      SQL = "SELECT InvId, LineNo, Qty  FROM INVLINE WHERE InvId = ?   FOR UPDATE OF InvId NOWAIT" ;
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
      dboinvline.setQty(rslt.getInt(3));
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


/*
               File: pbiglines
        Description: Counts big lines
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
public final class pbiglines extends QNProcedure
{
   public pbiglines(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pbiglines.class ), "" );
   }

   public pbiglines(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 ,
                        QNInt aP1 ,
                        QNShort aP2 ,
                        QNInt aP3 )
   {
      execute_int(aP0, aP1, aP2, aP3);
   }

   private void execute_int( QNInt aP0 ,
                             QNInt aP1 ,
                             QNShort aP2 ,
                             QNInt aP3 )
   {
      this.InvId = aP0.getValue();
      this.aP0 = aP0 ;
      this.Min = aP1.getValue();
      this.aP1 = aP1 ;
      this.N = aP2.getValue();
      this.aP2 = aP2 ;
      this.Sum = aP3.getValue();
      this.aP3 = aP3 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      P00432.fetchFirst(dboinvline, InvId);
      while (!P00432.eof())
      {
         Ainvid = dboinvline.getInvid();
         Alineno = dboinvline.getLineno();
         Aqty = dboinvline.getQty();
         if ( ( Aqty > Min * 2 ) )
         {
            N = (short)(N+1) ;
            Sum = Sum+Aqty ;
         }
         /* Check if program is canceled. */
         P00432.readNext();
      }
      P00432.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.InvId);
      aP1.setValue( this.Min);
      aP2.setValue( this.N);
      aP3.setValue( this.Sum);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboinvline = new dbcINVLINE(context, remoteHandle, false) ;
      P00432 = new fP00432(context, remoteHandle) ;
      Ainvid = 0 ;
      Alineno = 0 ;
      Aqty = 0 ;
      /* Quenora formulas. */
   }

   protected short N ;
   protected short Alineno ;
   protected int InvId ;
   protected int Min ;
   protected int Sum ;
   protected int Ainvid ;
   protected int Aqty ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNInt aP1 ;
   protected QNShort aP2 ;
   protected QNInt aP3 ;
   protected dbcINVLINE dboinvline ;
   protected fP00432 P00432 ;
}

final class fP00432 extends QNDBForwardSupplier
{
   private dbcINVLINE dboinvline ;

   public fP00432(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00432" ;
      supplierName = "fP00432" ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00432" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


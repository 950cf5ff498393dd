/*
               File: psellines
        Description: Selected lines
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
public final class psellines extends QNProcedure
{
   public psellines(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( psellines.class ), "" );
   }

   public psellines(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 ,
                        QNString aP1 ,
                        QNShort aP2 ,
                        QNInt aP3 )
   {
      execute_int(aP0, aP1, aP2, aP3);
   }

   private void execute_int( QNInt aP0 ,
                             QNString aP1 ,
                             QNShort aP2 ,
                             QNInt aP3 )
   {
      this.X = aP0.getValue();
      this.aP0 = aP0 ;
      this.S = aP1.getValue();
      this.aP1 = aP1 ;
      this.N = aP2.getValue();
      this.aP2 = aP2 ;
      this.Sum = aP3.getValue();
      this.aP3 = aP3 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      P00482.fetchFirst(dboinvline, X, S, S);
      while (!P00482.eof())
      {
         Ainvid = dboinvline.getInvid();
         Alineno = dboinvline.getLineno();
         Aqty = dboinvline.getQty();
         if ( ( ( Ainvid != X + 1 ) ) && ( ( Aqty < X * 2 ) ) )
         {
            N = (short)(N+1) ;
            Sum = Sum+Aqty ;
         }
         /* Check if program is canceled. */
         P00482.readNext();
      }
      P00482.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.X);
      aP1.setValue( this.S);
      aP2.setValue( this.N);
      aP3.setValue( this.Sum);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboinvline = new dbcINVLINE(context, remoteHandle, false) ;
      P00482 = new fP00482(context, remoteHandle) ;
      Ainvid = 0 ;
      Alineno = 0 ;
      Aqty = 0 ;
      /* Quenora formulas. */
   }

   protected short N ;
   protected short Alineno ;
   protected int X ;
   protected int Sum ;
   protected int Ainvid ;
   protected int Aqty ;
   protected String S ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNString aP1 ;
   protected QNShort aP2 ;
   protected QNInt aP3 ;
   protected dbcINVLINE dboinvline ;
   protected fP00482 P00482 ;
}

final class fP00482 extends QNDBForwardSupplier
{
   private dbcINVLINE dboinvline ;

   public fP00482(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00482" ;
      supplierName = "fP00482" ;
      SQL = "SELECT InvId, LineNo, Qty  FROM INVLINE WHERE (Qty > 100 AND InvId <= 100) AND ((? > 1) AND (? <> '') AND (? = 'A'))   FOR UPDATE OF Qty, InvId NOWAIT" ;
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

   public void fetchFirst(dbcINVLINE dboinvline, int P1, String P2, String P3)
   {
      this.dboinvline = dboinvline ;
      dboinvline.unloadAll();
      try {
         prepare();
         setParameters( P1, P2, P3 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00482" + ".fetchFirst", e); }
   }

   public void setParameters(int P1, String P2, String P3)
   {
      try {
         stmt.setInt(1, P1);
         stmt.setString(2, P2, 10);
         stmt.setString(3, P3, 10);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


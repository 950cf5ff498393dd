/*
               File: pbigtotals
        Description: Invoice totals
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
public final class pbigtotals extends QNProcedure
{
   public pbigtotals(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pbigtotals.class ), "" );
   }

   public pbigtotals(int remoteHandle, ModelContext context)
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
      this.Big = aP1.getValue();
      this.aP1 = aP1 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      P00472.fetchFirst(dboinvoice);
      while (!P00472.eof())
      {
         Ainvid = dboinvoice.getInvid();
         vr1b7( Ainvid) ;
         if ( ( Ainvtotal > 100 ) )
         {
            N = (short)(N+1) ;
            Big = Big+Ainvtotal ;
         }
         /* Check if program is canceled. */
         P00472.readNext();
      }
      P00472.close() ;
      cleanup();
      return  ;
   }

   protected void vr1b7( int Ainvid )
   {
      /* Navigation */
      Ainvtotal = 0 ;
      Qn_first = true ;
      P00473.fetchFirst(dboinvline, Ainvid);
      while (!P00473.eof())
      {
         Alineamoun = dboinvline.getLineamount();
         if ( Qn_first )
         {
            Ainvtotal = Alineamoun ;
            Qn_first = false ;
         }
         else
         {
            Ainvtotal = Ainvtotal+Alineamoun ;
         }
         P00473.readNext();
      }
      P00473.close() ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.N);
      aP1.setValue( this.Big);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboinvoice = new dbcINVOICE(context, remoteHandle, false) ;
      P00472 = new fP00472(context, remoteHandle) ;
      Ainvid = 0 ;
      Ainvtotal = 0 ;
      Qn_first = false ;
      dboinvline = new dbcINVLINE(context, remoteHandle, false) ;
      P00473 = new fP00473(context, remoteHandle) ;
      Alineamoun = 0 ;
      /* Quenora formulas. */
   }

   protected short N ;
   protected int Ainvid ;
   protected double Big ;
   protected double Ainvtotal ;
   protected double Alineamoun ;
   protected boolean Qn_first ;
   protected boolean isRemote = false ;
   protected QNShort aP0 ;
   protected QNDouble aP1 ;
   protected dbcINVOICE dboinvoice ;
   protected fP00472 P00472 ;
   protected dbcINVLINE dboinvline ;
   protected fP00473 P00473 ;
}

final class fP00472 extends QNDBForwardSupplier
{
   private dbcINVOICE dboinvoice ;

   public fP00472(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00472" ;
      supplierName = "fP00472" ;
      SQL = "SELECT InvId  FROM INVOICE  ORDER BY InvId  " ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboinvoice ;
   }

   public void newDBO()
   {
      dboinvoice = new dbcINVOICE ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboinvoice.setInvid(rslt.getInt(1));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcINVOICE dboinvoice)
   {
      this.dboinvoice = dboinvoice ;
      dboinvoice.unloadAll();
      try {
         prepare();
         setParameters();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00472" + ".fetchFirst", e); }
   }

}

final class fP00473 extends QNDBForwardSupplier
{
   private dbcINVLINE dboinvline ;

   public fP00473(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00473" ;
      supplierName = "fP00473" ;
      SQL = "SELECT LineAmount  FROM INVLINE WHERE InvId = ?   FOR UPDATE OF InvId NOWAIT" ;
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
      dboinvline.setLineamount(rslt.getDouble(1));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00473" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


/*
               File: pbycust
        Description: Invoices by customer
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
public final class pbycust extends QNProcedure
{
   public pbycust(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pbycust.class ), "" );
   }

   public pbycust(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 ,
                        QNInt aP1 ,
                        QNInt aP2 )
   {
      execute_int(aP0, aP1, aP2);
   }

   private void execute_int( QNInt aP0 ,
                             QNInt aP1 ,
                             QNInt aP2 )
   {
      this.Custs = aP0.getValue();
      this.aP0 = aP0 ;
      this.Invs = aP1.getValue();
      this.aP1 = aP1 ;
      this.Most = aP2.getValue();
      this.aP2 = aP2 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      P00462.fetchFirst(dboinvoice);
      while (!P00462.eof())
      {
         BRK1A1 = false;
         Acustid = dboinvoice.getCustid();
         Custs = Custs+1 ;
         Sum = 0 ;
         while (!P00462.eof() && dboinvoice.getCustid() == Acustid)
         {
            BRK1A1 = false;
            Ainvid = dboinvoice.getInvid();
            Invs = Invs+1 ;
            Sum = Sum+Ainvid ;
            /* Check if program is canceled. */
            BRK1A1 = true;
            P00462.readNext();
         }
         if ( ( Sum > Most ) )
         {
            Most = Sum ;
         }
         /* Check if program is canceled. */
         if (!BRK1A1)
         {
            BRK1A1 = true;
            P00462.readNext();
         }
      }
      P00462.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.Custs);
      aP1.setValue( this.Invs);
      aP2.setValue( this.Most);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboinvoice = new dbcINVOICE(context, remoteHandle, false) ;
      P00462 = new fP00462(context, remoteHandle) ;
      BRK1A1 = false ;
      Acustid = 0 ;
      Sum = 0 ;
      Ainvid = 0 ;
      /* Quenora formulas. */
   }

   protected int Custs ;
   protected int Invs ;
   protected int Most ;
   protected int Acustid ;
   protected int Sum ;
   protected int Ainvid ;
   protected boolean BRK1A1 ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNInt aP1 ;
   protected QNInt aP2 ;
   protected dbcINVOICE dboinvoice ;
   protected fP00462 P00462 ;
}

final class fP00462 extends QNDBForwardSupplier
{
   private dbcINVOICE dboinvoice ;

   public fP00462(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00462" ;
      supplierName = "fP00462" ;
      SQL = "SELECT CustId, InvId  FROM INVOICE  ORDER BY CustId, InvId  " ;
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
      dboinvoice.setCustid(rslt.getInt(1));
      dboinvoice.setInvid(rslt.getInt(2));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00462" + ".fetchFirst", e); }
   }

}


/*
               File: pbynote
        Description: Invoices by customer and note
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
public final class pbynote extends QNProcedure
{
   public pbynote(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pbynote.class ), "" );
   }

   public pbynote(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 ,
                        QNInt aP1 ,
                        QNInt aP2 ,
                        QNInt aP3 ,
                        QNInt aP4 ,
                        QNInt aP5 )
   {
      execute_int(aP0, aP1, aP2, aP3, aP4, aP5);
   }

   private void execute_int( QNInt aP0 ,
                             QNInt aP1 ,
                             QNInt aP2 ,
                             QNInt aP3 ,
                             QNInt aP4 ,
                             QNInt aP5 )
   {
      this.Custs = aP0.getValue();
      this.aP0 = aP0 ;
      this.Groups = aP1.getValue();
      this.aP1 = aP1 ;
      this.Invs = aP2.getValue();
      this.aP2 = aP2 ;
      this.Most = aP3.getValue();
      this.aP3 = aP3 ;
      this.Top = aP4.getValue();
      this.aP4 = aP4 ;
      this.Ones = aP5.getValue();
      this.aP5 = aP5 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      P00482.fetchFirst(dboinvoice);
      while (!P00482.eof())
      {
         BRK1C1 = false;
         Acustid = dboinvoice.getCustid();
         Custs = Custs+1 ;
         while (!P00482.eof() && dboinvoice.getCustid() == Acustid)
         {
            BRK1C1 = false;
            Ainvnote = dboinvoice.getInvnote();
            Groups = Groups+1 ;
            Sum = 0 ;
            N = 0 ;
            while (!P00482.eof() && dboinvoice.getCustid() == Acustid && dboinvoice.getInvnote().equals(Ainvnote))
            {
               BRK1C1 = false;
               Ainvid = dboinvoice.getInvid();
               Invs = Invs+1 ;
               Sum = Sum+Ainvid ;
               N = N+1 ;
               /* Check if program is canceled. */
               BRK1C1 = true;
               P00482.readNext();
            }
            if ( ( Sum > Most ) )
            {
               Most = Sum ;
            }
            if ( ( N > Top ) )
            {
               Top = N ;
            }
            if ( ( N == 1 ) )
            {
               Ones = Ones+1 ;
            }
            /* Check if program is canceled. */
            if (!BRK1C1)
            {
               BRK1C1 = true;
               P00482.readNext();
            }
         }
         /* Check if program is canceled. */
         if (!BRK1C1)
         {
            BRK1C1 = true;
            P00482.readNext();
         }
      }
      P00482.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.Custs);
      aP1.setValue( this.Groups);
      aP2.setValue( this.Invs);
      aP3.setValue( this.Most);
      aP4.setValue( this.Top);
      aP5.setValue( this.Ones);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboinvoice = new dbcINVOICE(context, remoteHandle, false) ;
      P00482 = new fP00482(context, remoteHandle) ;
      BRK1C1 = false ;
      Acustid = 0 ;
      Ainvnote = "" ;
      Sum = 0 ;
      N = 0 ;
      Ainvid = 0 ;
      /* Quenora formulas. */
   }

   protected int Custs ;
   protected int Groups ;
   protected int Invs ;
   protected int Most ;
   protected int Top ;
   protected int Ones ;
   protected int Acustid ;
   protected int Sum ;
   protected int N ;
   protected int Ainvid ;
   protected String Ainvnote ;
   protected boolean BRK1C1 ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNInt aP1 ;
   protected QNInt aP2 ;
   protected QNInt aP3 ;
   protected QNInt aP4 ;
   protected QNInt aP5 ;
   protected dbcINVOICE dboinvoice ;
   protected fP00482 P00482 ;
}

final class fP00482 extends QNDBForwardSupplier
{
   private dbcINVOICE dboinvoice ;

   public fP00482(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00482" ;
      supplierName = "fP00482" ;
      SQL = "SELECT CustId, InvNote, InvId  FROM INVOICE  ORDER BY CustId, InvNote, InvId  " ;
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
      dboinvoice.setInvnote(rslt.getString(2, 10));
      dboinvoice.setInvid(rslt.getInt(3));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00482" + ".fetchFirst", e); }
   }

}


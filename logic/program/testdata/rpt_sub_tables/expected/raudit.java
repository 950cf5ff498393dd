/*
               File: raudit
        Description: Audits customers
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
public final class raudit extends QNReport
{
   public raudit(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( raudit.class ), "" );
   }

   public raudit(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 ,
                        QNInt aP1 )
   {
      execute_int(aP0, aP1);
   }

   private void execute_int( QNInt aP0 ,
                             QNInt aP1 )
   {
      this.From = aP0.getValue();
      this.aP0 = aP0 ;
      this.Count = aP1.getValue();
      this.aP1 = aP1 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      getPrinter().QnClearAttris() ;
      lineHeight = 16 ;
      PrtOffset = 0 ;
      qnXPage = 96 ;
      qnYPage = 96 ;
      try {
         if (!initPrinter ( Qn_out, qnXPage, qnYPage, "QNPRN.INI", "", "", 1, 1, 1, 0, 0, 0, 1, 1, 0, 1, 1 ) )
         {
            cleanup();
            return;
         }
         getPrinter().QnSetDocName("Audits customers") ;
         P_lines = qnYPage - (lineHeight * 6) ;
         getPrinter().setPageLines(P_lines) ;
         getPrinter().setLineHeight(lineHeight) ;
         R00302.fetchFirst(dbocustomer, From);
         while (!R00302.eof())
         {
            Acustid = dbocustomer.getCustid();
            Acustname = dbocustomer.getCustname();
            Name = Acustname ;
            /* Execute user subroutine: S110U */
            S110U();
            /* Check if program is canceled. */
            R00302.readNext();
         }
         R00302.close() ;
         nUserReturn = 1;
         testPage(0, true);
         getPrinter().QnEndPage() ;
         getPrinter().QnEndDocument() ;
      }
      catch ( ProcessInterruptedException e )
      {
      }
      finally
      {
         R00302.close() ;
         endPrinter();
      }
      cleanup();
      return  ;
   }

   protected void S110U() throws ProcessInterruptedException
   {
      /* AuditRoutine */
      try {
         R00303.fetchFirst(dbocustomeraudit, From);
         while (!R00303.eof())
         {
            Acustid = dbocustomeraudit.getCustid();
            testPage(20, false);
            getPrinter().QnAttris("", 0, false, false, false, false, 0, 0, 0, 0, 0, 255, 255, 255) ;
            getPrinter().QnDrawText(format(Acustid, "ZZZZZ9"), 0, Qn_line + 2, 60, Qn_line + 18, 2) ;
            Qn_OldLine = Line;
            Line = Line + 20;
            Count = Count+Acustid ;
            /* Check if program is canceled. */
            R00303.readNext();
         }
         R00303.close() ;
      }
      finally
      {
         R00303.close() ;
      }
   }

   protected void printHeaders() throws ProcessInterruptedException
   {
   }

   protected void printFooters() throws ProcessInterruptedException
   {
   }

   protected void cleanup( )
   {
      aP0.setValue( this.From);
      aP1.setValue( this.Count);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      Qn_OldLine = 0 ;
      dbocustomer = new dbcCUSTOMER(context, remoteHandle, true) ;
      R00302 = new fR00302(context, remoteHandle) ;
      Acustid = 0 ;
      Acustname = "" ;
      Name = "" ;
      nUserReturn = 0 ;
      dbocustomeraudit = new dbcCUSTOMER(context, remoteHandle, true) ;
      R00303 = new fR00303(context, remoteHandle) ;
      /* Quenora formulas. */
   }

   protected byte nUserReturn ;
   protected int From ;
   protected int Count ;
   protected int Qn_OldLine ;
   protected int Acustid ;
   protected String Acustname ;
   protected String Name ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNInt aP1 ;
   protected dbcCUSTOMER dbocustomer ;
   protected fR00302 R00302 ;
   protected dbcCUSTOMER dbocustomeraudit ;
   protected fR00303 R00303 ;
}

final class fR00302 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fR00302(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = true ;
      cursorId = "R00302" ;
      supplierName = "fR00302" ;
      SQL = "SELECT CustId, CustName  FROM CUSTOMER (LOCKING=NONE) WHERE CustId >= ? ORDER BY CustName  " ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dbocustomer ;
   }

   public void newDBO()
   {
      dbocustomer = new dbcCUSTOMER ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dbocustomer.setCustid(rslt.getInt(1));
      dbocustomer.setCustname(rslt.getString(2, 30));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcCUSTOMER dbocustomer, int P1)
   {
      this.dbocustomer = dbocustomer ;
      dbocustomer.unloadAll();
      try {
         prepare();
         setParameters( P1 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fR00302" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fR00303 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fR00303(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = true ;
      cursorId = "R00303" ;
      supplierName = "fR00303" ;
      SQL = "SELECT CustId  FROM CUSTOMER (LOCKING=NONE) WHERE CustId >= ? ORDER BY CustId  " ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dbocustomer ;
   }

   public void newDBO()
   {
      dbocustomer = new dbcCUSTOMER ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dbocustomer.setCustid(rslt.getInt(1));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcCUSTOMER dbocustomer, int P1)
   {
      this.dbocustomer = dbocustomer ;
      dbocustomer.unloadAll();
      try {
         prepare();
         setParameters( P1 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fR00303" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


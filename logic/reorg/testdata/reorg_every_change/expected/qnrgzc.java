import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
public final class qnrgzc extends QNProcedure
{
   public qnrgzc(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( qnrgzc.class ), "" );
   }

   public qnrgzc(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( )
   {
      execute_int();
   }

   private void execute_int( )
   {
      /*

         This program controls table creation either for the creation or
         reorganization processes.


         Rename auxiliary tables to the appropriate name.
      */
      QNReorganization.addMsg("Step 6: renaming tables");
      QNReorganization.addMsg("Renaming table INVOICE");
      cmdBuffer = "DROP TABLE INVOICE";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "FNF") ;
      cmdBuffer = "CREATE TABLE INVOICE (InvId NUMERIC(8) NOT null, CustId NUMERIC(6), InvCode ";
      cmdBuffer += "NUMERIC(6), InvMemo CHAR(20), PRIMARY KEY(InvId)) ";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer) ;
      cmdBuffer = "INSERT INTO INVOICE (InvId, CustId, InvCode, InvMemo) SELECT InvId, CustId, ";
      cmdBuffer += "InvCode, InvMemo FROM TMPINV T1";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer) ;
      cmdBuffer = "DROP TABLE TMPINV";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "FNF") ;
      QNReorganization.addMsg("Renaming table ORDERLINE");
      cmdBuffer = "DROP TABLE ORDERLINE";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "FNF") ;
      cmdBuffer = "CREATE TABLE ORDERLINE (InvId NUMERIC(8) NOT null, LineNo NUMERIC(4) NOT null, ";
      cmdBuffer += "ProdId NUMERIC(6), Qty NUMERIC(6), PRIMARY KEY(InvId, LineNo)) ";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer) ;
      cmdBuffer = "INSERT INTO ORDERLINE (InvId, LineNo, ProdId, Qty) SELECT InvId, LineNo, ";
      cmdBuffer += "ProdId, Qty FROM TMPLINE T1";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer) ;
      cmdBuffer = "DROP TABLE TMPLINE";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "FNF") ;
      cmdBuffer = "DROP TABLE ORDLINE";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "FNF") ;
      QNReorganization.addMsg("Renaming table ITEM");
      if ( ( QNutil.strcmp(QNutil.upper( QNutil.userId( "Server", context, remoteHandle, "db2")), "APP") == 0 ) )
      {
         cmdBuffer = "DROP TABLE APP.ITEM";
         ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer, "FNF") ;
         cmdBuffer = "ALTER TABLE APP.PRODUCT RENAME TO ITEM";
         ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer) ;
      }
      else
      {
         cmdBuffer = "DROP TABLE APP.ITEM";
         ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer, "FNF") ;
         cmdBuffer = "CREATE TABLE APP.ITEM (ProdId NUMERIC(6) NOT null, ProdName CHAR(20), PRIMARY ";
         cmdBuffer += "KEY(ProdId)) ";
         ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer) ;
         cmdBuffer = "INSERT INTO APP.ITEM (ProdId, ProdName) SELECT ProdId, ProdName FROM ";
         cmdBuffer += "APP.PRODUCT T1";
         ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer) ;
         cmdBuffer = "DROP TABLE APP.PRODUCT";
         ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer, "FNF") ;
      }
      QNReorganization.addMsg("Renaming table EVENTLOG");
      cmdBuffer = "DROP TABLE EVENTLOG";
      ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer, "FNF") ;
      cmdBuffer = "RENAME TMPLOG TO EVENTLOG";
      ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer) ;
      cmdBuffer = "DROP TABLE LOG";
      ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer, "FNF") ;
      /* Adding attributes to tables' structure. */
      cmdBuffer = "ALTER TABLE CUSTOMER ADD CustMail CHAR(40)";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer) ;
      QNReorganization.addMsg("Step 7: building indexes");
      /* Indices for table CUSTOMER */
      /* Referential constraints on table CUSTOMER */
      /* Indices for table INVOICE */
      cmdBuffer = "DROP INDEX IINVOICE2";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "FNF") ;
      cmdBuffer = "CREATE  INDEX IINVOICE2 ON INVOICE (CustId)";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer) ;
      /* Referential constraints on table INVOICE */
      /* Indices for table ORDERLINE */
      /* Referential constraints on table ORDERLINE */
      /* Indices for table ITEM */
      cmdBuffer = "DROP INDEX APP.IPRODUCT2";
      ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer, "FNF") ;
      cmdBuffer = "CREATE UNIQUE INDEX APP.IPRODUCT2 ON APP.ITEM (ProdName)";
      ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer) ;
      /* Referential constraints on table ITEM */
      /* Indices for table EVENTLOG */
      cmdBuffer = "DROP INDEX ILOG1";
      ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer, "FNF") ;
      cmdBuffer = "CREATE UNIQUE INDEX ILOG1 ON EVENTLOG (LogId)";
      ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer) ;
      /* Referential constraints on table EVENTLOG */
      /* Indices for table REGION */
      /* Referential constraints on table REGION */
      /* Dropping attributes from tables' structure. */
      cleanup();
   }

   protected void cleanup( )
   {
   }

   public void initialize( )
   {
      cmdBuffer = "" ;
      /* Quenora formulas. */
   }

   protected String cmdBuffer ;
}


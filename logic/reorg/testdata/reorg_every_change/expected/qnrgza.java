import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
public final class qnrgza extends QNProcedure
{
   public qnrgza(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( qnrgza.class ), "" );
   }

   public qnrgza(int remoteHandle, ModelContext context)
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

         This is the first program in the reorganization process.
         It must be compiled and run before any other reorganization
         program.

      */
      /* Lock tables */
      QNReorganization.addMsg("Step 1: locking tables");
      QNReorganization.addMsg("Locking table CUSTOMER");
      cmdBuffer = "LOCK TABLE CUSTOMER IN EXCLUSIVE MODE";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "ULCK") ;
      QNReorganization.addMsg("Locking table INVOICE");
      cmdBuffer = "LOCK TABLE INVOICE IN EXCLUSIVE MODE";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "ULCK") ;
      QNReorganization.addMsg("Locking table ORDLINE");
      cmdBuffer = "LOCK TABLE ORDLINE IN EXCLUSIVE MODE";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "ULCK") ;
      cmdBuffer = "LOCK TABLE ORDERLINE IN EXCLUSIVE MODE";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "FNF;ULCK") ;
      QNReorganization.addMsg("Locking table PRODUCT");
      cmdBuffer = "LOCK TABLE APP.PRODUCT IN EXCLUSIVE MODE NOWAIT";
      ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer, "ULCK") ;
      cmdBuffer = "LOCK TABLE APP.ITEM IN EXCLUSIVE MODE NOWAIT";
      ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer, "FNF;ULCK") ;
      QNReorganization.addMsg("Locking table LOG");
      cmdBuffer = "LOCK TABLE LOG IN EXCLUSIVE MODE NOWAIT";
      ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer, "ULCK") ;
      cmdBuffer = "LOCK TABLE EVENTLOG IN EXCLUSIVE MODE NOWAIT";
      ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer, "FNF;ULCK") ;
      QNReorganization.addMsg("Locking table REGION");
      cmdBuffer = "LOCK TABLE REGION IN EXCLUSIVE MODE";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "FNF;ULCK") ;
      /* Drop integrity constraints (if any). */
      QNReorganization.addMsg("Step 2: dropping integrity constraints");
      /* Create new and temporary tables. */
      QNReorganization.addMsg("Step 3: creating new and temporary tables");
      QNReorganization.addMsg("Creating table TMPINV");
      cmdBuffer = "DROP TABLE TMPINV";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "FNF") ;
      cmdBuffer = "CREATE TABLE TMPINV (InvId NUMERIC(8) NOT null, CustId NUMERIC(6), InvCode ";
      cmdBuffer += "NUMERIC(6), InvMemo CHAR(20)) ";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer) ;
      QNReorganization.addMsg("Creating table TMPLINE");
      cmdBuffer = "DROP TABLE TMPLINE";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "FNF") ;
      cmdBuffer = "CREATE TABLE TMPLINE (InvId NUMERIC(8) NOT null, LineNo NUMERIC(4) NOT null, ";
      cmdBuffer += "ProdId NUMERIC(6), Qty NUMERIC(6)) ";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer) ;
      QNReorganization.addMsg("Creating table TMPLOG");
      cmdBuffer = "DROP TABLE TMPLOG";
      ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer, "FNF") ;
      cmdBuffer = "CREATE TABLE TMPLOG (LogId NUMERIC(8) NOT null, LogText CHAR(60)) ";
      ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer) ;
      QNReorganization.addMsg("Creating table REGION");
      cmdBuffer = "DROP TABLE REGION";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "FNF") ;
      cmdBuffer = "CREATE TABLE REGION (RegionId NUMERIC(4) NOT null, RegionName CHAR(30), PRIMARY ";
      cmdBuffer += "KEY(RegionId)) ";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer) ;
      /* Creating temporary indexes. */
      QNReorganization.addMsg("Creating index TMPLOG (temp)");
      cmdBuffer = "CREATE UNIQUE INDEX ITMPLOG ON TMPLOG (LogId)";
      ExecuteDirectSQL.execute(context, remoteHandle, "ORA", cmdBuffer) ;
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


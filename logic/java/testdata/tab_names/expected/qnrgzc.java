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
      QNReorganization.addMsg("Renaming table ORD-LINE");
      cmdBuffer = "DROP TABLE \"ORD-LINE\"";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "FNF") ;
      cmdBuffer = "CREATE TABLE \"ORD-LINE\" (ORDID NUMERIC(6) NOT null, ORDCODE CHAR(4) NOT null, ";
      cmdBuffer += "DUEDATE DATE, STAMP TIMESTAMP, NOTE LONG VARCHAR, PRIMARY KEY(ORDID, ORDCODE)) ";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer) ;
      cmdBuffer = "INSERT INTO \"ORD-LINE\" (ORDID, ORDCODE, DUEDATE, STAMP, NOTE) SELECT ORDID, ";
      cmdBuffer += "ORDCODE, DUEDATE, STAMP, NOTE FROM \"TMP-LINE\" T1";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer) ;
      cmdBuffer = "DROP TABLE \"TMP-LINE\"";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", cmdBuffer, "FNF") ;
      /* Adding attributes to tables' structure. */
      QNReorganization.addMsg("Step 7: building indexes");
      /* Indices for table ORD-LINE */
      /* Referential constraints on table ORD-LINE */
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


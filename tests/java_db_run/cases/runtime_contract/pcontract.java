// A procedure written as the generator writes them, to hold the runtime to
// its contract where no generated program does yet: a cursor that outlives
// the commits of its loop, a duplicate insert inside a transaction that goes
// on, a tolerated direct statement in the middle of a transaction, the empty
// date and blank texts stored and read back, a database error handed to the
// program's error handler.
import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;

public final class pcontract extends QNProcedure
{
   public pcontract(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 , QNString aP1 , QNDate aP2 , QNInt aP3 )
   {
      dbo = new dbcITEM(context, remoteHandle, false);
      read = new fITEM(context, remoteHandle);
      ins = new iITEM(context, remoteHandle);
      one = new fONE(context, remoteHandle);
      // Every item read: its copy inserted under id + 100, committed row by
      // row; the cursor goes on after each commit.
      read.fetchFirst(dbo);
      while (!read.eof())
      {
         ins.executeUpd(dbo.getId() + 100, dbo.getName(), dbo.getDue());
         Application.commit(context, remoteHandle, "DEFAULT");
         read.readNext();
      }
      read.close();
      // The same key again: a duplicate, and the transaction goes on.
      ins.executeUpd(101, "again", QNutil.nullDate());
      aP0.setValue(ins.duplicated() ? 1 : 0);
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", "DROP TABLE NOSUCHTABLE", "FNF");
      ins.executeUpd(200, "  padded  ", QNutil.nullDate());
      // Item 200 read back: its name without trailing blanks, its empty date.
      one.fetchFirst(dbo, 200);
      aP1.setValue("[" + dbo.getName() + "]");
      aP2.setValue(dbo.getDue());
      one.close();
      // An error no status covers, under the error handler U100P2: the
      // handler sees it, the program goes on.
      QNCSERH = "U100P2";
      ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", "UPDATE NOSUCHTABLE SET X = 1");
      QNCSERH = "";
      aP3.setValue(Handled);
      ins.executeUpd(300, "after", QNutil.nullDate());
      Application.commit(context, remoteHandle, "DEFAULT");
      exitApplication();
   }

   protected void U100P2()
   {
      Handled = Qn_err ;
   }

   protected String QNCSERH = "" ;
   protected int Qn_err ;
   protected int Handled ;
   protected dbcITEM dbo ;
   protected fITEM read ;
   protected iITEM ins ;
   protected fONE one ;
}

final class fITEM extends QNDBForwardSupplier
{
   private dbcITEM dbo ;

   public fITEM(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      cursorId = "C1" ;
      supplierName = "fITEM" ;
      SQL = "SELECT Id, Name, Due FROM ITEM WHERE Id < 100 ORDER BY Id FOR UPDATE OF Id" ;
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dbo.setId(rslt.getInt(1));
      dbo.setName(rslt.getString(2));
      dbo.setDue(rslt.getQNDate(3));
   }

   public void fetchFirst(dbcITEM dbo)
   {
      this.dbo = dbo ;
      try {
         prepare();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fITEM.fetchFirst", e); }
   }
}

final class fONE extends QNDBForwardSupplier
{
   private dbcITEM dbo ;

   public fONE(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      cursorId = "C2" ;
      supplierName = "fONE" ;
      SQL = "SELECT Id, Name, Due FROM ITEM WHERE Id = ?" ;
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dbo.setId(rslt.getInt(1));
      dbo.setName(rslt.getString(2));
      dbo.setDue(rslt.getQNDate(3));
   }

   public void fetchFirst(dbcITEM dbo, int P1)
   {
      this.dbo = dbo ;
      try {
         prepare();
         stmt.setInt(1, P1);
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fONE.fetchFirst", e); }
   }
}

final class iITEM extends QNDBUpdateSupplier
{
   public iITEM(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      cursorId = "C3" ;
      supplierName = "iITEM" ;
      SQL = "INSERT INTO ITEM (Id, Name, Due) VALUES (?, ?, ?)" ;
   }

   public void executeUpd(int P1, String P2, java.util.Date P3)
   {
      try {
         prepare();
         stmt.setInt(1, P1);
         stmt.setString(2, P2, 10);
         stmt.setDate(3, P3);
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "iITEM.executeUpd", e); }
   }
}

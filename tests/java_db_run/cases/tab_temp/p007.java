// The conversion program of ORDLINE, which this generation does not write:
// written as the generator writes programs, it copies every row of ORDLINE
// into the temporary table TMPLINE through TMPLINE's data class and
// supplier (their getFields reads a row, their setPK and setFields bind it).
import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;

public final class p007 extends QNProcedure
{
   public p007(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( )
   {
      dbo = new dbcTMPLINE(context, remoteHandle, false);
      sup = (supcTMPLINE) dbo.getLocalSupplier();
      read = new fORDLINE(context, remoteHandle, sup);
      ins = new iTMPLINE(context, remoteHandle, sup, dbo.getBaseTable());
      read.fetchFirst();
      while (!read.eof())
      {
         ins.executeUpd();
         read.readNext();
      }
      read.close();
      exitApplication();
   }

   protected dbcTMPLINE dbo ;
   protected supcTMPLINE sup ;
   protected fORDLINE read ;
   protected iTMPLINE ins ;
}

final class fORDLINE extends QNDBForwardSupplier
{
   private final supcTMPLINE sup ;

   public fORDLINE(ModelContext context, int remoteHandle, supcTMPLINE sup)
   {
      super( context, remoteHandle );
      this.sup = sup ;
      cursorId = "P00072" ;
      supplierName = "fORDLINE" ;
      SQL = "SELECT ORDID, ORDCODE, DUEDATE, STAMP, NOTE FROM ORDLINE ORDER BY ORDID, ORDCODE" ;
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      sup.getFields(rslt);
   }

   public void fetchFirst()
   {
      try {
         prepare();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fORDLINE.fetchFirst", e); }
   }
}

final class iTMPLINE extends QNDBUpdateSupplier
{
   private final supcTMPLINE sup ;

   public iTMPLINE(ModelContext context, int remoteHandle, supcTMPLINE sup, String table)
   {
      super( context, remoteHandle );
      this.sup = sup ;
      cursorId = "P00073" ;
      supplierName = "iTMPLINE" ;
      SQL = "INSERT INTO " + table + " (ORDID, ORDCODE, DUEDATE, STAMP, NOTE) VALUES (?, ?, ?, ?, ?)" ;
   }

   public void executeUpd()
   {
      try {
         prepare();
         sup.setPK(stmt, false);
         sup.setFields(stmt, false);
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "iTMPLINE.executeUpd", e); }
   }
}

// The conversion program of ORD-LINE, which this generation does not write:
// written as the generator writes programs, it copies every row of
// ORD-LINE into the temporary table TMP-LINE through TMP-LINE's data class
// and supplier (their getFields reads a row, their setPK and setFields bind
// it); both names are no regular SQL names, so its SELECT delimits them.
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
      dbo = new dbcTMP$2DLINE(context, remoteHandle, false);
      sup = (supcTMP$2DLINE) dbo.getLocalSupplier();
      read = new fORD$2DLINE(context, remoteHandle, sup);
      ins = new iTMP$2DLINE(context, remoteHandle, sup, dbo.getBaseTable());
      read.fetchFirst();
      while (!read.eof())
      {
         ins.executeUpd();
         read.readNext();
      }
      read.close();
      exitApplication();
   }

   protected dbcTMP$2DLINE dbo ;
   protected supcTMP$2DLINE sup ;
   protected fORD$2DLINE read ;
   protected iTMP$2DLINE ins ;
}

final class fORD$2DLINE extends QNDBForwardSupplier
{
   private final supcTMP$2DLINE sup ;

   public fORD$2DLINE(ModelContext context, int remoteHandle, supcTMP$2DLINE sup)
   {
      super( context, remoteHandle );
      this.sup = sup ;
      cursorId = "P00072" ;
      supplierName = "fORD$2DLINE" ;
      SQL = "SELECT ORDID, ORDCODE, DUEDATE, STAMP, NOTE FROM \"ORD-LINE\" ORDER BY ORDID, ORDCODE" ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fORD$2DLINE.fetchFirst", e); }
   }
}

final class iTMP$2DLINE extends QNDBUpdateSupplier
{
   private final supcTMP$2DLINE sup ;

   public iTMP$2DLINE(ModelContext context, int remoteHandle, supcTMP$2DLINE sup, String table)
   {
      super( context, remoteHandle );
      this.sup = sup ;
      cursorId = "P00073" ;
      supplierName = "iTMP$2DLINE" ;
      SQL = "INSERT INTO " + table + " (ORDID, ORDCODE, DUEDATE, STAMP, NOTE) VALUES (?, ?, ?, ?, ?)" ;
   }

   public void executeUpd()
   {
      try {
         prepare();
         sup.setPK(stmt, false);
         sup.setFields(stmt, false);
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "iTMP$2DLINE.executeUpd", e); }
   }
}

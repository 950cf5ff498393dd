import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;

public class PSqljoins_db2 extends QNProcedure
{
   protected int Ainvid ;
   protected int Acustid ;
   protected int Count ;
   protected int Ids ;
   protected String Acustname ;
   protected String Name ;
   protected java.util.Date Ainvdate ;
   protected dbcINVOICE dboinvoice ;
   protected fP00052 P00052 ;
   protected fP00053 P00053 ;
   protected dbcCUSTOMER dbocustomer ;
   protected fP00054 P00054 ;
   void levels() throws Exception
   {
      /*
         The DBMS does not support FOR UPDATE clause in ORDERed SELECT
         statements. Two statements are generated to warranty ORDER and
         locking requirements.
      */
      P00052.fetchFirst(dboinvoice);
      while (!P00052.eof())
      {
         /*
            The following code locks the record read by the previous read-only
            SELECT statement.
         */
         Ainvid = dboinvoice.getInvid();
         P00053.fetchFirst(dboinvoice, Ainvid);
         if (!P00053.eof()) {
            Ainvid = dboinvoice.getInvid();
            Ainvdate = dboinvoice.getInvdate();
            Acustid = dboinvoice.getCustid();
            Acustname = dbocustomer.getCustname();
            P00054.fetchFirst(dbocustomer, Acustid);
            Acustname = dbocustomer.getCustname();
            if ( ( QNutil.strcmp(Acustname, Name) >= 0 ) )
            {
               Count = Count+1 ;
               Ids = Ids+Ainvid ;
            }
         }
         P00053.close() ;
         /* Check if program is canceled. */
         P00052.readNext();
      }
      P00052.close() ;
      P00054.close() ;
   }
}
final class fP00052 extends QNDBForwardSupplier
{
   private dbcINVOICE dboinvoice ;

   public fP00052(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00052" ;
      supplierName = "fP00052" ;
      SQL = "SELECT T1.InvId, T1.InvDate, T1.CustId, T2.CustName  FROM (INVOICE T1 LEFT JOIN CUSTOMER T2 ON T2.CustId = T1.CustId)  ORDER BY T1.InvId  FOR FETCH ONLY" ;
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
      dboinvoice.setInvdate(rslt.getQNDate(2));
      dboinvoice.setCustid(rslt.getInt(3));
      // Warning 002: cannot get attribute 4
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00052" + ".fetchFirst", e); }
   }

}

final class fP00053 extends QNDBForwardSupplier
{
   private dbcINVOICE dboinvoice ;

   public fP00053(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00053" ;
      supplierName = "fP00053" ;
      SQL = "SELECT InvId, InvDate, CustId  FROM INVOICE WHERE InvId = ?   FOR UPDATE OF InvId" ;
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
      dboinvoice.setInvdate(rslt.getQNDate(2));
      dboinvoice.setCustid(rslt.getInt(3));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcINVOICE dboinvoice, int P1)
   {
      this.dboinvoice = dboinvoice ;
      dboinvoice.unloadAll();
      try {
         prepare();
         setParameters( P1 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00053" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fP00054 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fP00054(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00054" ;
      supplierName = "fP00054" ;
      SQL = "SELECT CustName  FROM CUSTOMER WHERE CustId = ?   FOR UPDATE OF CustId" ;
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
      dbocustomer.setCustname(rslt.getString(1, 30));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00054" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;

public class PSqljoins_sqlserver7 extends QNProcedure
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
   protected dbcCUSTOMER dbocustomer ;
   protected fP00053 P00053 ;
   void levels() throws Exception
   {
      P00052.fetchFirst(dboinvoice);
      while (!P00052.eof())
      {
         Ainvid = dboinvoice.getInvid();
         Ainvdate = dboinvoice.getInvdate();
         Acustid = dboinvoice.getCustid();
         Acustname = dbocustomer.getCustname();
         P00053.fetchFirst(dbocustomer, Acustid);
         Acustname = dbocustomer.getCustname();
         if ( ( QNutil.strcmp(Acustname, Name) >= 0 ) )
         {
            Count = Count+1 ;
            Ids = Ids+Ainvid ;
         }
         /* Check if program is canceled. */
         P00052.readNext();
      }
      P00052.close() ;
      P00053.close() ;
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
      SQL = "SELECT T1.InvId, T1.InvDate, T1.CustId, T2.CustName  FROM (INVOICE T1 (NOLOCK) LEFT JOIN CUSTOMER T2 (NOLOCK) ON T2.CustId = T1.CustId)  ORDER BY T1.InvId  " ;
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
   private dbcCUSTOMER dbocustomer ;

   public fP00053(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00053" ;
      supplierName = "fP00053" ;
      SQL = "SELECT CustName  FROM CUSTOMER (NOLOCK) WHERE CustId = ?   " ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00053" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


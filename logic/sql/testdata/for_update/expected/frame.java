import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;

public class PSqlfor_update extends QNProcedure
{
   protected int Acustid ;
   protected int Id ;
   protected int Ainvid ;
   protected int Atotal ;
   protected String Acustname ;
   protected java.util.Date Acustdate ;
   protected java.util.Date Since ;
   protected java.util.Date Ainvdate ;
   protected dbcCUSTOMER dbocustomer ;
   protected fP00032 P00032 ;
   protected fP00033 P00033 ;
   protected dP00034 P00034 ;
   protected dbcINVOICE dboinvoice ;
   protected fP00035 P00035 ;
   protected dP00036 P00036 ;
   void levels() throws Exception
   {
      /*
         The DBMS does not support FOR UPDATE clause in ORDERed SELECT
         statements. Two statements are generated to warranty ORDER and
         locking requirements.
      */
      P00032.fetchFirst(dbocustomer);
      while (!P00032.eof())
      {
         /*
            The following code locks the record read by the previous read-only
            SELECT statement.
         */
         Acustid = dbocustomer.getCustid();
         Acustname = dbocustomer.getCustname();
         P00033.fetchFirst(dbocustomer, Acustid, Acustname);
         if (!P00033.eof()) {
            Acustid = dbocustomer.getCustid();
            Acustname = dbocustomer.getCustname();
            Acustdate = dbocustomer.getCustdate();
            Acustdate = Since ;
            if (P00032.getStatus() == 0) {
               P00034.executeUpd(Acustdate, Acustid) ;
            }
         }
         P00033.close() ;
         /* Check if program is canceled. */
         P00032.readNext();
      }
      P00032.close() ;
      P00035.fetchFirst(dboinvoice, Id);
      while (!P00035.eof())
      {
         Ainvid = dboinvoice.getInvid();
         Ainvdate = dboinvoice.getInvdate();
         Acustid = dboinvoice.getCustid();
         Atotal = dboinvoice.getTotal();
         Atotal = 0 ;
         if (P00035.getStatus() == 0) {
            P00036.executeUpd(Atotal, Ainvid) ;
         }
         /* Check if program is canceled. */
         P00035.readNext();
      }
      P00035.close() ;
   }
}
final class fP00032 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fP00032(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00032" ;
      supplierName = "fP00032" ;
      SQL = "SELECT CustId, CustName, CustDate  FROM CUSTOMER  ORDER BY CustName  FOR FETCH ONLY" ;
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
      dbocustomer.setCustdate(rslt.getQNDate(3));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcCUSTOMER dbocustomer)
   {
      this.dbocustomer = dbocustomer ;
      dbocustomer.unloadAll();
      try {
         prepare();
         setParameters();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00032" + ".fetchFirst", e); }
   }

}

final class fP00033 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fP00033(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00033" ;
      supplierName = "fP00033" ;
      SQL = "SELECT CustId, CustName, CustDate  FROM CUSTOMER WHERE CustId = ? AND CustName = ?   FOR UPDATE OF CustId, CustName" ;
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
      dbocustomer.setCustdate(rslt.getQNDate(3));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcCUSTOMER dbocustomer, int P1, String P2)
   {
      this.dbocustomer = dbocustomer ;
      dbocustomer.unloadAll();
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00033" + ".fetchFirst", e); }
   }

   public void setParameters(int P1, String P2)
   {
      try {
         stmt.setInt(1, P1);
         stmt.setString(2, P2, 30);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dP00034 extends QNDBUpdateSupplier
{
   public dP00034(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcCUSTOMER.getDataSourceName();
      supplierName = "dP00034" ;
      cursorId = "P00034" ;
      SQL = "UPDATE CUSTOMER SET CustDate = ? WHERE CustId = ?" ;
   }

   public void executeUpd(java.util.Date P1, int P2)
   {
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00034" + ".executeUpd", e); }
   }

   public void setParameters(java.util.Date P1, int P2)
   {
      try {
         stmt.setDate(1, P1);
         stmt.setInt(2, P2);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setDate(1, qnu.readDate());
         stmt.setInt(2, qnu.readInt());
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fP00035 extends QNDBForwardSupplier
{
   private dbcINVOICE dboinvoice ;

   public fP00035(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00035" ;
      supplierName = "fP00035" ;
      SQL = "SELECT InvId, InvDate, CustId, Total  FROM INVOICE WHERE CustId = ? ORDER BY InvDate  FOR UPDATE OF CustId NOWAIT" ;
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
      dboinvoice.setTotal(rslt.getInt(4));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00035" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dP00036 extends QNDBUpdateSupplier
{
   public dP00036(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcINVOICE.getDataSourceName();
      supplierName = "dP00036" ;
      cursorId = "P00036" ;
      SQL = "UPDATE INVOICE SET Total = ? WHERE InvId = ?" ;
   }

   public void executeUpd(int P1, int P2)
   {
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00036" + ".executeUpd", e); }
   }

   public void setParameters(int P1, int P2)
   {
      try {
         stmt.setInt(1, P1);
         stmt.setInt(2, P2);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setInt(1, qnu.readInt());
         stmt.setInt(2, qnu.readInt());
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


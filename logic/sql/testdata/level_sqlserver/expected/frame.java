import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;

public class PSqllevel_sqlserver extends QNProcedure
{
   protected int Id ;
   protected int Acustid ;
   protected String Name ;
   protected String Acustname ;
   protected java.util.Date Since ;
   protected java.util.Date Acustdate ;
   protected dbcCUSTOMER dbocustomer ;
   protected fP00022 P00022 ;
   protected dP00023 P00023 ;
   void levels() throws Exception
   {
      P00022.fetchFirst(dbocustomer, Id, Name, Since);
      while (!P00022.eof())
      {
         Acustid = dbocustomer.getCustid();
         Acustname = dbocustomer.getCustname();
         Acustdate = dbocustomer.getCustdate();
         Acustname = Name ;
         if (P00022.getStatus() == 0) {
            P00023.executeUpd(Acustname, Acustid) ;
         }
         /* Check if program is canceled. */
         P00022.readNext();
      }
      P00022.close() ;
   }
}
final class fP00022 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fP00022(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00022" ;
      supplierName = "fP00022" ;
      SQL = "SELECT CustId, CustName, CustDate  FROM CUSTOMER (UPDLOCK) WHERE (CustId >= ?) AND ((CustName LIKE (rtrim(?) + '%')) AND (CustDate < ?))   " ;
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

   public void fetchFirst(dbcCUSTOMER dbocustomer, int P1, String P2, java.util.Date P3)
   {
      this.dbocustomer = dbocustomer ;
      dbocustomer.unloadAll();
      try {
         prepare();
         setParameters( P1, P2, P3 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00022" + ".fetchFirst", e); }
   }

   public void setParameters(int P1, String P2, java.util.Date P3)
   {
      try {
         stmt.setInt(1, P1);
         stmt.setString(2, P2, 30);
         stmt.setDate(3, P3);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dP00023 extends QNDBUpdateSupplier
{
   public dP00023(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcCUSTOMER.getDataSourceName();
      supplierName = "dP00023" ;
      cursorId = "P00023" ;
      SQL = "UPDATE CUSTOMER SET CustName = ? WHERE CustId = ?" ;
   }

   public void executeUpd(String P1, int P2)
   {
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00023" + ".executeUpd", e); }
   }

   public void setParameters(String P1, int P2)
   {
      try {
         stmt.setString(1, P1, 30);
         stmt.setInt(2, P2);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setString(1, qnu.readString(), 30);
         stmt.setInt(2, qnu.readInt());
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;

public class PSqlfor_update_trn extends QNProcedure
{
   protected int Acustid ;
   protected String Acustname ;
   protected java.util.Date Acustdate ;
   protected dbcCUSTOMER dbocustomer ;
   protected fT00042 T00042 ;
   protected dT00043 T00043 ;
   void levels() throws Exception
   {
      T00042.fetchFirst(dbocustomer);
      while (!T00042.eof())
      {
         Acustid = dbocustomer.getCustid();
         Acustname = dbocustomer.getCustname();
         Acustdate = dbocustomer.getCustdate();
         if (T00042.getStatus() == 0) {
            T00043.executeUpd(Acustdate, Acustid) ;
         }
         /* Check if program is canceled. */
         T00042.readNext();
      }
      T00042.close() ;
   }
}
final class fT00042 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fT00042(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "T00042" ;
      supplierName = "fT00042" ;
      SQL = "SELECT CustId, CustName, CustDate  FROM CUSTOMER  ORDER BY CustName  FOR FETCH ONLY OPTIMIZE FOR 10 ROWS" ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fT00042" + ".fetchFirst", e); }
   }

}

final class dT00043 extends QNDBUpdateSupplier
{
   public dT00043(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcCUSTOMER.getDataSourceName();
      supplierName = "dT00043" ;
      cursorId = "T00043" ;
      SQL = "UPDATE CUSTOMER SET CustDate = ? WHERE CustId = ?" ;
   }

   public void executeUpd(java.util.Date P1, int P2)
   {
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dT00043" + ".executeUpd", e); }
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


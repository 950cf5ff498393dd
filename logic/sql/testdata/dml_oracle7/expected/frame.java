import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;

public class PSqldml_oracle7 extends QNProcedure
{
   protected short Qn_err ;
   protected int Id ;
   protected int Acustid ;
   protected int Ainvid ;
   protected int Inv ;
   protected String Acustname ;
   protected String Name ;
   protected String Qn_emsg ;
   protected dbcCUSTOMER dbocustomer ;
   protected fP00062 P00062 ;
   protected dP00063 P00063 ;
   protected dbcINVOICE dboinvoice ;
   protected dP00064 P00064 ;
   void levels() throws Exception
   {
      P00062.fetchFirst(dbocustomer, Id);
      while (!P00062.eof())
      {
         Acustid = dbocustomer.getCustid();
         Acustname = dbocustomer.getCustname();
         Acustname = Name ;
         if (P00062.getStatus() == 0) {
            P00063.executeUpd(Acustname, Acustid) ;
         }
         /* Check if program is canceled. */
         P00062.readNext();
      }
      P00062.close() ;
      /*
         INSERT RECORD ON TABLE INVOICE
      */

      Ainvid = Inv ;
      Acustid = Id ;
      P00064.executeUpd(Ainvid, Acustid) ;
      if (P00064.duplicated())
      {
         Qn_err = 1;
         Qn_emsg = localUtil.getMessages().getMessage("noupdate");
      }
      else
      {
         Qn_err = 0;
         Qn_emsg = "";
      }
      /* End Insert */
   }
}
final class fP00062 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fP00062(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00062" ;
      supplierName = "fP00062" ;
      SQL = "SELECT CustId, CustName  FROM CUSTOMER WHERE CustId >= ?   FOR UPDATE OF CustId NOWAIT" ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00062" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dP00063 extends QNDBUpdateSupplier
{
   public dP00063(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcCUSTOMER.getDataSourceName();
      supplierName = "dP00063" ;
      cursorId = "P00063" ;
      SQL = "UPDATE CUSTOMER SET CustName = ? WHERE CustId = ?" ;
   }

   public void executeUpd(String P1, int P2)
   {
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00063" + ".executeUpd", e); }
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

final class dP00064 extends QNDBUpdateSupplier
{
   public dP00064(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcINVOICE.getDataSourceName();
      supplierName = "dP00064" ;
      cursorId = "P00064" ;
      SQL = "INSERT INTO INVOICE (InvId, CustId, InvDate, Total) VALUES (?, ?, TO_DATE('0001-01-01', 'YYYY-MM-DD'), 0)" ;
   }

   public void executeUpd(int P1, int P2)
   {
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00064" + ".executeUpd", e); }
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


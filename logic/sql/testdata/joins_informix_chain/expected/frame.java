import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;

public class PSqljoins_informix_chain extends QNProcedure
{
   protected short Aregid ;
   protected int Ainvid ;
   protected int Acustid ;
   protected int Count ;
   protected int Ids ;
   protected String Acustname ;
   protected String Aregname ;
   protected dbcINVOICE dboinvoice ;
   protected fP00052 P00052 ;
   protected fP00053 P00053 ;
   protected dbcCUSTOMER dbocustomer ;
   protected fP00054 P00054 ;
   protected dbcREGION dboregion ;
   protected fP00055 P00055 ;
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
            Acustid = dboinvoice.getCustid();
            Acustname = dbocustomer.getCustname();
            Aregid = dbocustomer.getRegid();
            Aregname = dboregion.getRegname();
            P00054.fetchFirst(dbocustomer, Acustid);
            Acustname = dbocustomer.getCustname();
            Aregid = dbocustomer.getRegid();
            P00055.fetchFirst(dboregion, Aregid);
            Aregname = dboregion.getRegname();
            Count = Count+1 ;
            Ids = Ids+Ainvid ;
         }
         P00053.close() ;
         /* Check if program is canceled. */
         P00052.readNext();
      }
      P00052.close() ;
      P00054.close() ;
      P00055.close() ;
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
      SQL = "SELECT T1.InvId, T1.CustId, T2.CustName, T2.RegId, T3.RegName  FROM INVOICE T1, OUTER (CUSTOMER T2, OUTER REGION T3) WHERE T2.CustId = T1.CustId AND T3.RegId = T2.RegId ORDER BY T1.InvId  " ;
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
      dboinvoice.setCustid(rslt.getInt(2));
      // Warning 002: cannot get attribute 3
      // Warning 002: cannot get attribute 4
      // Warning 002: cannot get attribute 5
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
      SQL = "SELECT InvId, CustId  FROM INVOICE WHERE InvId = ?   FOR UPDATE OF InvId" ;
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
      dboinvoice.setCustid(rslt.getInt(2));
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
      SQL = "SELECT CustName, RegId  FROM CUSTOMER WHERE CustId = ?   FOR UPDATE OF CustId" ;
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
      dbocustomer.setRegid(rslt.getShort(2));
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

final class fP00055 extends QNDBForwardSupplier
{
   private dbcREGION dboregion ;

   public fP00055(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00055" ;
      supplierName = "fP00055" ;
      SQL = "SELECT RegName  FROM REGION WHERE RegId = ?   FOR UPDATE OF RegId" ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboregion ;
   }

   public void newDBO()
   {
      dboregion = new dbcREGION ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboregion.setRegname(rslt.getString(1, 20));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcREGION dboregion, short P1)
   {
      this.dboregion = dboregion ;
      dboregion.unloadAll();
      try {
         prepare();
         setParameters( P1 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00055" + ".fetchFirst", e); }
   }

   public void setParameters(short P1)
   {
      try {
         stmt.setShort(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


/*
               File: paddcust
        Description: Adds a customer
             Author: Quenora Java Generator version 619
       Generated on: <when>
       Program type: Callable routine
         Connection: Explicit (dbms)
        Target DBMS: oracle7
   Operating System: Neither specified nor inferred.
 Main access method: qndata
    Use ODBC Access: Yes
*/
import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;
public final class paddcust extends QNProcedure
{
   public paddcust(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( paddcust.class ), "" );
   }

   public paddcust(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 ,
                        QNString aP1 ,
                        QNShort aP2 )
   {
      execute_int(aP0, aP1, aP2);
   }

   private void execute_int( QNInt aP0 ,
                             QNString aP1 ,
                             QNShort aP2 )
   {
      this.CustId = aP0.getValue();
      this.aP0 = aP0 ;
      this.Name = aP1.getValue();
      this.aP1 = aP1 ;
      this.Dups = aP2.getValue();
      this.aP2 = aP2 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      /*
         INSERT RECORD ON TABLE CUSTOMER
      */

      Acustid = CustId ;
      Acustname = Name ;
      Qn_ope = "Insert" ;
      Qn_etb = "CUSTOMER" ;
      P00402.executeUpd(Acustid, Acustname) ;
      if (P00402.duplicated())
      {
         Qn_err = 1;
         Qn_emsg = localUtil.getMessages().getMessage("noupdate");
         Dups = (short)(Dups+1) ;
      }
      else
      {
         Qn_err = 0;
         Qn_emsg = "";
      }
      /* End Insert */
      nUserReturn = 1;
      cleanup();
      return  ;
   }

   protected void U11142( )
   {
      S1214();
   }

   protected void S1214()
   {
      /* 'Oops'Routine */
      Dups = (short)(Dups+100) ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.CustId);
      aP1.setValue( this.Name);
      aP2.setValue( this.Dups);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dbocustomer = new dbcCUSTOMER(context, remoteHandle, false) ;
      Acustid = 0 ;
      Acustname = "" ;
      Qn_err = 0 ;
      Qn_emsg = "" ;
      Qn_ope = "" ;
      Qn_etb = "" ;
      P00402 = new dP00402(context, remoteHandle) ;
      nUserReturn = 0 ;
      QNCSERH = "U11142" ;
      /* Quenora formulas. */
   }

   protected byte nUserReturn ;
   protected short Dups ;
   protected short Qn_err ;
   protected int CustId ;
   protected int Acustid ;
   protected String Name ;
   protected String Acustname ;
   protected String Qn_emsg ;
   protected String Qn_ope ;
   protected String Qn_etb ;
   protected String QNCSERH ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNString aP1 ;
   protected QNShort aP2 ;
   protected dbcCUSTOMER dbocustomer ;
   protected dP00402 P00402 ;
}

final class dP00402 extends QNDBUpdateSupplier
{
   public dP00402(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcCUSTOMER.getDataSourceName();
      supplierName = "dP00402" ;
      cursorId = "P00402" ;
      SQL = "INSERT INTO CUSTOMER (CustId, CustName) VALUES (?, ?)" ;
   }

   public void executeUpd(int P1, String P2)
   {
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00402" + ".executeUpd", e); }
   }

   public void setParameters(int P1, String P2)
   {
      try {
         stmt.setInt(1, P1);
         stmt.setString(2, P2, 30);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setInt(1, qnu.readInt());
         stmt.setString(2, qnu.readString(), 30);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


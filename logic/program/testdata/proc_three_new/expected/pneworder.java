/*
               File: pneworder
        Description: Enters an order and one of its lines
             Author: Quenora Java Generator version 619
       Generated on: <when>
       Program type: Callable routine
         Connection: Explicit (dbms)
        Target DBMS: qedbase
   Operating System: Neither specified nor inferred.
 Main access method: qndata
    Use ODBC Access: Yes
*/
import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;
public final class pneworder extends QNProcedure
{
   public pneworder(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pneworder.class ), "" );
   }

   public pneworder(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 ,
                        QNDate aP1 ,
                        QNString aP2 ,
                        QNShort aP3 ,
                        QNInt aP4 ,
                        QNInt aP5 ,
                        QNByte aP6 )
   {
      execute_int(aP0, aP1, aP2, aP3, aP4, aP5, aP6);
   }

   private void execute_int( QNInt aP0 ,
                             QNDate aP1 ,
                             QNString aP2 ,
                             QNShort aP3 ,
                             QNInt aP4 ,
                             QNInt aP5 ,
                             QNByte aP6 )
   {
      this.OrdId = aP0.getValue();
      this.aP0 = aP0 ;
      this.Date = aP1.getValue();
      this.aP1 = aP1 ;
      this.Cust = aP2.getValue();
      this.aP2 = aP2 ;
      this.LineNo = aP3.getValue();
      this.aP3 = aP3 ;
      this.ProdId = aP4.getValue();
      this.aP4 = aP4 ;
      this.Qty = aP5.getValue();
      this.aP5 = aP5 ;
      this.Status = aP6.getValue();
      this.aP6 = aP6 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      /*
         INSERT RECORD ON TABLE ORDHDR
      */

      Aordid = OrdId ;
      Aorddate = Date ;
      Aordcust = Cust ;
      Aordtotal = 0 ;
      Aordstat = "O" ;
      P00512.executeUpd(Aordid, Aorddate, Aordcust, Aordtotal, Aordstat) ;
      if (P00512.duplicated())
      {
         Qn_err = 1;
         Qn_emsg = localUtil.getMessages().getMessage("noupdate");
         Status = (byte)(1) ;
      }
      else
      {
         Qn_err = 0;
         Qn_emsg = "";
      }
      /* End Insert */
      /*
         INSERT RECORD ON TABLE ORDLINE
      */

      Aordid = OrdId ;
      Alineno = LineNo ;
      Aprodid = ProdId ;
      Alineqty = Qty ;
      Alineamt = 0 ;
      P00513.executeUpd(Aordid, Alineno, Aprodid, Alineqty, Alineamt) ;
      if (P00513.duplicated())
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
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.OrdId);
      aP1.setValue( this.Date);
      aP2.setValue( this.Cust);
      aP3.setValue( this.LineNo);
      aP4.setValue( this.ProdId);
      aP5.setValue( this.Qty);
      aP6.setValue( this.Status);
      Application.commit(context, remoteHandle, "DEFAULT");
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboordhdr = new dbcORDHDR(context, remoteHandle, false) ;
      Aordid = 0 ;
      Aorddate = QNutil.nullDate() ;
      Aordcust = "" ;
      Aordtotal = 0 ;
      Aordstat = "" ;
      Qn_err = 0 ;
      Qn_emsg = "" ;
      P00512 = new dP00512(context, remoteHandle) ;
      dboordline = new dbcORDLINE(context, remoteHandle, false) ;
      Alineno = 0 ;
      Alineno = 0 ;
      Aprodid = 0 ;
      Alineqty = 0 ;
      Alineqty = 0 ;
      Alineamt = 0 ;
      Alineamt = 0 ;
      P00513 = new dP00513(context, remoteHandle) ;
      /* Quenora formulas. */
   }

   protected byte Status ;
   protected short LineNo ;
   protected short Qn_err ;
   protected short Alineno ;
   protected short lineno ;
   protected int OrdId ;
   protected int ProdId ;
   protected int Qty ;
   protected int Aordid ;
   protected int Aprodid ;
   protected int Alineqty ;
   protected int lineqty ;
   protected double Aordtotal ;
   protected double Alineamt ;
   protected double lineamt ;
   protected String Cust ;
   protected String Aordcust ;
   protected String Aordstat ;
   protected String Qn_emsg ;
   protected java.util.Date Date ;
   protected java.util.Date Aorddate ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNDate aP1 ;
   protected QNString aP2 ;
   protected QNShort aP3 ;
   protected QNInt aP4 ;
   protected QNInt aP5 ;
   protected QNByte aP6 ;
   protected dbcORDHDR dboordhdr ;
   protected dP00512 P00512 ;
   protected dbcORDLINE dboordline ;
   protected dP00513 P00513 ;
}

final class dP00512 extends QNDBUpdateSupplier
{
   public dP00512(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcORDHDR.getDataSourceName();
      supplierName = "dP00512" ;
      cursorId = "P00512" ;
      SQL = "INSERT INTO ORDHDR (OrdId, OrdDate, OrdCust, OrdTotal, OrdStat) VALUES (?, ?, ?, ?, ?)" ;
   }

   public void executeUpd(int P1, java.util.Date P2, String P3, double P4, String P5)
   {
      try {
         prepare();
         setParameters( P1, P2, P3, P4, P5 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00512" + ".executeUpd", e); }
   }

   public void setParameters(int P1, java.util.Date P2, String P3, double P4, String P5)
   {
      try {
         stmt.setInt(1, P1);
         stmt.setDate(2, P2);
         stmt.setString(3, P3, 20);
         stmt.setDouble(4, P4);
         stmt.setString(5, P5, 1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setInt(1, qnu.readInt());
         stmt.setDate(2, qnu.readDate());
         stmt.setString(3, qnu.readString(), 20);
         stmt.setDouble(4, qnu.readDouble());
         stmt.setString(5, qnu.readString(), 1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dP00513 extends QNDBUpdateSupplier
{
   public dP00513(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcORDLINE.getDataSourceName();
      supplierName = "dP00513" ;
      cursorId = "P00513" ;
      SQL = "INSERT INTO ORDLINE (OrdId, LineNo, ProdId, LineQty, LineAmt) VALUES (?, ?, ?, ?, ?)" ;
   }

   public void executeUpd(int P1, short P2, int P3, int P4, double P5)
   {
      try {
         prepare();
         setParameters( P1, P2, P3, P4, P5 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00513" + ".executeUpd", e); }
   }

   public void setParameters(int P1, short P2, int P3, int P4, double P5)
   {
      try {
         stmt.setInt(1, P1);
         stmt.setShort(2, P2);
         stmt.setInt(3, P3);
         stmt.setInt(4, P4);
         stmt.setDouble(5, P5);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setInt(1, qnu.readInt());
         stmt.setShort(2, qnu.readShort());
         stmt.setInt(3, qnu.readInt());
         stmt.setInt(4, qnu.readInt());
         stmt.setDouble(5, qnu.readDouble());
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


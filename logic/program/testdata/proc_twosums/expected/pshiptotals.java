/*
               File: pshiptotals
        Description: Sums shipments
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
public final class pshiptotals extends QNProcedure
{
   public pshiptotals(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pshiptotals.class ), "" );
   }

   public pshiptotals(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 ,
                        QNInt aP1 )
   {
      execute_int(aP0, aP1);
   }

   private void execute_int( QNInt aP0 ,
                             QNInt aP1 )
   {
      this.TotalA = aP0.getValue();
      this.aP0 = aP0 ;
      this.TotalB = aP1.getValue();
      this.aP1 = aP1 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      P00462.fetchFirst(dboshipment);
      while (!P00462.eof())
      {
         Ashipid = dboshipment.getShipid();
         Ashipamoun = dboshipment.getShipamounta();
         Ashipamoun2 = dboshipment.getShipamountb();
         TotalA = TotalA+Ashipamoun ;
         TotalB = TotalB+Ashipamoun2 ;
         /* Check if program is canceled. */
         P00462.readNext();
      }
      P00462.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.TotalA);
      aP1.setValue( this.TotalB);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboshipment = new dbcSHIPMENT(context, remoteHandle, false) ;
      P00462 = new fP00462(context, remoteHandle) ;
      Ashipid = 0 ;
      Ashipamoun = 0 ;
      Ashipamoun2 = 0 ;
      /* Quenora formulas. */
   }

   protected int TotalA ;
   protected int TotalB ;
   protected int Ashipid ;
   protected int Ashipamoun ;
   protected int Ashipamoun2 ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNInt aP1 ;
   protected dbcSHIPMENT dboshipment ;
   protected fP00462 P00462 ;
}

final class fP00462 extends QNDBForwardSupplier
{
   private dbcSHIPMENT dboshipment ;

   public fP00462(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00462" ;
      supplierName = "fP00462" ;
      SQL = "SELECT ShipId, ShipAmountA, ShipAmountB  FROM SHIPMENT    " ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboshipment ;
   }

   public void newDBO()
   {
      dboshipment = new dbcSHIPMENT ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboshipment.setShipid(rslt.getInt(1));
      dboshipment.setShipamounta(rslt.getInt(2));
      dboshipment.setShipamountb(rslt.getInt(3));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcSHIPMENT dboshipment)
   {
      this.dboshipment = dboshipment ;
      dboshipment.unloadAll();
      try {
         prepare();
         setParameters();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00462" + ".fetchFirst", e); }
   }

}


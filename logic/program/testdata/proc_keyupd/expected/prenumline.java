/*
               File: prenumline
        Description: Renumbers a line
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
public final class prenumline extends QNProcedure
{
   public prenumline(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( prenumline.class ), "" );
   }

   public prenumline(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( QNInt aP0 ,
                        QNShort aP1 ,
                        QNShort aP2 )
   {
      execute_int(aP0, aP1, aP2);
   }

   private void execute_int( QNInt aP0 ,
                             QNShort aP1 ,
                             QNShort aP2 )
   {
      this.InvId = aP0.getValue();
      this.aP0 = aP0 ;
      this.Old = aP1.getValue();
      this.aP1 = aP1 ;
      this.New = aP2.getValue();
      this.aP2 = aP2 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      P00452.fetchFirst(dboinvline, InvId, Old);
      while (!P00452.eof())
      {
         Ainvid = dboinvline.getInvid();
         Alineno = dboinvline.getLineno();
         Alineno = New ;
         if (P00452.getStatus() == 0) {
            P00453.executeUpd(Alineno, Ainvid, dboinvline.getLineno()) ;
         }
         /* Check if program is canceled. */
         P00452.readNext();
      }
      P00452.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.InvId);
      aP1.setValue( this.Old);
      aP2.setValue( this.New);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboinvline = new dbcINVLINE(context, remoteHandle, false) ;
      P00452 = new fP00452(context, remoteHandle) ;
      Ainvid = 0 ;
      Alineno = 0 ;
      Alineno = 0 ;
      P00453 = new dP00453(context, remoteHandle) ;
      /* Quenora formulas. */
   }

   protected short Old ;
   protected short New ;
   protected short Alineno ;
   protected short lineno ;
   protected int InvId ;
   protected int Ainvid ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNShort aP1 ;
   protected QNShort aP2 ;
   protected dbcINVLINE dboinvline ;
   protected fP00452 P00452 ;
   protected dP00453 P00453 ;
}

final class fP00452 extends QNDBForwardSupplier
{
   private dbcINVLINE dboinvline ;

   public fP00452(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00452" ;
      supplierName = "fP00452" ;
      SQL = "SELECT InvId, LineNo  FROM INVLINE WHERE InvId = ? AND LineNo = ?   FOR UPDATE OF InvId, LineNo NOWAIT" ;
      readBuffer = 16384;
   }

   public DatabaseClass getDBO()
   {
      return dboinvline ;
   }

   public void newDBO()
   {
      dboinvline = new dbcINVLINE ( context, remoteHandle , readOnly);
   }

   public void getFields(QNResultSet rslt) throws SQLException
   {
      dboinvline.setInvid(rslt.getInt(1));
      dboinvline.setLineno(rslt.getShort(2));
   }

   public void getFieldsStream(QNResultSet rslt) throws SQLException
   {
   }

   public void fetchFirst(dbcINVLINE dboinvline, int P1, short P2)
   {
      this.dboinvline = dboinvline ;
      dboinvline.unloadAll();
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00452" + ".fetchFirst", e); }
   }

   public void setParameters(int P1, short P2)
   {
      try {
         stmt.setInt(1, P1);
         stmt.setShort(2, P2);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dP00453 extends QNDBUpdateSupplier
{
   public dP00453(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcINVLINE.getDataSourceName();
      supplierName = "dP00453" ;
      cursorId = "P00453" ;
      SQL = "UPDATE INVLINE SET LineNo = ? WHERE InvId = ? AND LineNo = ?" ;
   }

   public void executeUpd(short P1, int P2, short P3)
   {
      try {
         prepare();
         setParameters( P1, P2, P3 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dP00453" + ".executeUpd", e); }
   }

   public void setParameters(short P1, int P2, short P3)
   {
      try {
         stmt.setShort(1, P1);
         stmt.setInt(2, P2);
         stmt.setShort(3, P3);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setShort(1, qnu.readShort());
         stmt.setInt(2, qnu.readInt());
         stmt.setShort(3, qnu.readShort());
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


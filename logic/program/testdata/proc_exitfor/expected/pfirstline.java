/*
               File: pfirstline
        Description: Leaves at the first line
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
public final class pfirstline extends QNProcedure
{
   public pfirstline(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( pfirstline.class ), "" );
   }

   public pfirstline(int remoteHandle, ModelContext context)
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
      this.Seen = aP1.getValue();
      this.aP1 = aP1 ;
      this.Turns = aP2.getValue();
      this.aP2 = aP2 ;
      initialize();
      /* Quenora formulas */
      /* Output device settings */
      P00422.fetchFirst(dboinvline, InvId);
      QNFE161:
      while (!P00422.eof())
      {
         Ainvid = dboinvline.getInvid();
         Alineno = dboinvline.getLineno();
         Seen = (short)(Seen+1) ;
         while ( ( Turns < 10 ) )
         {
            Turns = (short)(Turns+1) ;
            /* Exit For each command. Update data (if necessary), close cursors & exit. */
            if (true) break QNFE161;
         }
         /* Check if program is canceled. */
         P00422.readNext();
      }
      P00422.close() ;
      cleanup();
      return  ;
   }

   protected void cleanup( )
   {
      aP0.setValue( this.InvId);
      aP1.setValue( this.Seen);
      aP2.setValue( this.Turns);
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      dboinvline = new dbcINVLINE(context, remoteHandle, false) ;
      P00422 = new fP00422(context, remoteHandle) ;
      Ainvid = 0 ;
      Alineno = 0 ;
      /* Quenora formulas. */
   }

   protected short Seen ;
   protected short Turns ;
   protected short Alineno ;
   protected int InvId ;
   protected int Ainvid ;
   protected boolean isRemote = false ;
   protected QNInt aP0 ;
   protected QNShort aP1 ;
   protected QNShort aP2 ;
   protected dbcINVLINE dboinvline ;
   protected fP00422 P00422 ;
}

final class fP00422 extends QNDBForwardSupplier
{
   private dbcINVLINE dboinvline ;

   public fP00422(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "P00422" ;
      supplierName = "fP00422" ;
      SQL = "SELECT InvId, LineNo  FROM INVLINE WHERE InvId = ?   FOR UPDATE OF InvId NOWAIT" ;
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

   public void fetchFirst(dbcINVLINE dboinvline, int P1)
   {
      this.dboinvline = dboinvline ;
      dboinvline.unloadAll();
      try {
         prepare();
         setParameters( P1 );
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fP00422" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


/*
               File: paskcust
        Description: Asks for a customer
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
import com.quenora.uifactory.*;
public final class paskcust extends QNProcedure
{
   public paskcust(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( paskcust.class ), "" );
   }

   public paskcust(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   public void execute( )
   {
      execute_int();
   }

   private void execute_int( )
   {
      initialize();
      if (askCanceled) return;
      /* Quenora formulas */
      /* Output device settings */
      cleanup();
      return  ;
   }

   private boolean doAsk()
   {
      GUIObjectInt askCustId = new GUIObjectInt ( new QNEdit( 6 , "999999" , QNTypeConstants.NUMERIC ));
      GUIObjectString askRegion = new GUIObjectString ( new QNEdit( 20 , "@!" , QNTypeConstants.CHAR ));
      GUIObjectDate askWhen = new GUIObjectDate ( new QNEdit( 16 , "99/99/9999 99:99" , QNTypeConstants.DATETIME ));
      askCustId.setValue(CustId);
      askRegion.setValue(Region);
      askWhen.setValue(When);
      QNAsk ask = new QNAsk( "Asks for a customer" , true , new QNAskObject[] {
                  new QNAskObject ( askCustId , "Customer" , 6 ) ,
                  new QNAskObject ( askRegion , "&Region" , 20 ) ,
                  new QNAskObject ( askWhen , "&When" , 16 )
      });
      CustId = askCustId.getValue();
      Region = askRegion.getValue();
      When = askWhen.getValue();
      Qn_out = ask.getOutput();
      return ask.getConfirmed();
   }

   protected void cleanup( )
   {
      if (!isRemote) exitApplication();
   }

   public void initialize( )
   {
      askCanceled = false ;
      CustId = 0 ;
      Region = "" ;
      When = QNutil.nullDate() ;
      Qn_out = "" ;
      /* Quenora formulas. */
      askCanceled = !doAsk();
   }

   protected int CustId ;
   protected String Region ;
   protected String Qn_out ;
   protected java.util.Date When ;
   protected boolean askCanceled ;
   protected boolean isRemote = false ;
}


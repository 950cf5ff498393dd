/*
               File: winvqty
        Description: Invoice quantities
             Author: Quenora Java Generator version 619
       Generated on: <when>
       Program type: Callable routine
         Connection: Explicit (dbms)
        Target DBMS: qedbase
   Operating System: Neither specified nor inferred.
 Main access method: qndata
    Use ODBC Access: Yes
*/
import com.quenora.*;
import com.quenora.db.driver.*;
import com.quenora.distributed.*;
import com.quenora.uifactory.*;
import java.sql.*;
public final class winvqty extends QNWorkpanel
{
   public winvqty(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( winvqty.class ));
   }

   public winvqty(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context);
   }

   protected String getFrmTitle() {
      return "Quantities" ;
   }
   protected QNMenuBar getMenuBar() {
      return Application.getDefaultMenuBar(this) ;
   }
   protected int getFrmTop() {
      return 0 ;
   }
   protected int getFrmLeft() {
      return 0 ;
   }
   protected int getFrmWidth() {
      return 300 ;
   }
   protected int getFrmHeight() {
      return 200 ;
   }
   protected int getFrmBackground() {
      return UIFactory.getColor(255, 255, 255) ;
   }
   protected int getFrmForeground() {
      return UIFactory.getColor(0, 0, 0) ;
   }
   protected boolean isMainProgram() {
      return false ;
   }
   protected boolean isModal() {
      return false ;
   }
   protected boolean hasDBAccess() {
      return true ;
   }
   protected int getRefreshTimeout() {
      return 0 ;
   }
   public boolean getRefreshTimeoutAlways() {
      return true ;
   }
   protected boolean getPaintAfterStart() {
      return true ;
   }
   protected int getBorderStyle() {
      return 2 ;
   }
   protected boolean getMaxButton() {
      return true ;
   }
   protected boolean getMinButton() {
      return true ;
   }
   protected boolean getCtrlBox() {
      return true ;
   }
   protected boolean getShowInTaskbar() {
      return true ;
   }
   protected String getFormIcon() {
      return "" ;
   }
   public void execute( )
   {
      execute_int();
   }

   private void execute_int( )
   {
      start();
      return  ;
   }

   protected void standAlone() {
      Shown = (short)(7) ;
   }
   public final class winvqty_load01 extends QNLoadProducer
   {
      public void loadToBuffer()
      {
         loadToBuffer01();
      }

      public synchronized void runLoad() throws QNLoadInterruptException
      {
         W00252.fetchFirst(dboinvoice);
         while (!W00252.eof())
         {
            Ainvid = dboinvoice.getInvid();
            vev0p7( Ainvid) ;
            loadToBuffer();
            /* Check if program is canceled. */
            W00252.readNext();
         }
         W00252.close() ;
      }

      public void closeCursors()
      {
         closeCursors01();
      }

   }

   public void loadToBuffer01() {
      variablesToSubfile01();
      subInvoices.addElement(subw0100025);
      subw0100025 = new subW0100025 ();
   }
   protected void closeCursors01()
   {
      W00252.close() ;
   }

   public final class winvqty_flow01 implements QNSubfileFlow
   {
      public boolean isLoadAtStartup() {
         return true;
      }
      public void autoRefresh(QNSubfile subfile, boolean loadedFirstTime) {
         if ((false) || (!loadedFirstTime && !isLoadAtStartup())) {
            QNRefresh();
            subfile.load();
            resetSubfileConditions();
         }
      }
      public void resetSubfileConditions() {
      }
      public void refreshScreen() {
         VariablesToControls();
      }
      public QNSubfileElement getNewSubfileElement() {
         return new subW0100025 ();
      }
      public boolean getSearch(QNSubfileElement subfileElement) {
         return true;
      }
      public void setConditionalColor(GUIObject comp, QNSubfileElement element) {

      }
      public boolean getNoaccept(int col, QNSubfileElement element, boolean enabled) {
         return !enabled;
      }
   }
   protected void QNRefresh() {
      ControlsToVariables();
      standAlone();
      VariablesToControls();
      /* Quenora Refresh */
   }
   protected void vev0p7( int Ainvid )
   {
      /* Navigation */
      Ainvqty = 0 ;
      Qn_first = true ;
      W00253.fetchFirst(dboinvline, Ainvid);
      while (!W00253.eof())
      {
         Aqty = dboinvline.getQty();
         if ( Qn_first )
         {
            Ainvqty = Aqty ;
            Qn_first = false ;
         }
         else
         {
            Ainvqty = Ainvqty+Aqty ;
         }
         W00253.readNext();
      }
      W00253.close() ;
   }

   protected void screen() {
      QNPanel1 = new QNPanel(this, 0 , 0 , 300 , 200 );
      this.setIBackground(UIFactory.getColor(255, 255, 255));
      this.setIForeground(UIFactory.getColor(0, 0, 0));
      QNPanel1.refreshFrame();
      addSubfile ( subInvoices = new QNSubfile ( new winvqty_load01(), new winvqty_flow01(), false , new QNColumnDefinition[] {
         new QNColumnDefinition( new GUIObjectInt ( new QNEdit(8, "ZZZZZZZ9", UIFactory.getFont( "MS Sans Serif", IFont.BOLD, 8),0, 0, 80, 18, null, false, ILabel.BORDER_NONE, QNTypeConstants.NUMERIC, false) , null, 0 , 0 , 80 , 18 , Integer.MAX_VALUE , UIFactory.getColor(0, 0, 0) , UIFactory.getFont( "MS Sans Serif", IFont.BOLD, 8) , true , "Ainvid" ), "InvId" , UIFactory.getColor(0, 0, 0) , UIFactory.getColor(0, 0, 0) , 80 , UIFactory.getFont( "MS Sans Serif", IFont.BOLD, 8) , true ),
         new QNColumnDefinition( new GUIObjectInt ( new QNEdit(9, "999999999", UIFactory.getFont( "MS Sans Serif", IFont.BOLD, 8),0, 0, 100, 18, null, false, ILabel.BORDER_NONE, QNTypeConstants.NUMERIC, false) , null, 0 , 0 , 100 , 18 , Integer.MAX_VALUE , UIFactory.getColor(0, 0, 0) , UIFactory.getFont( "MS Sans Serif", IFont.BOLD, 8) , true , "Ainvqty" ), "InvQty" , UIFactory.getColor(0, 0, 0) , UIFactory.getColor(0, 0, 0) , 100 , UIFactory.getFont( "MS Sans Serif", IFont.BOLD, 8) , true )
      }, 8 , 20 , QNPanel1 , 10 , 10 , 280 , 180 , 18 ));
      subInvoices.addActionListener(this);
      subInvoices.addFocusListener(this);
      focusManager.setControlList(new IFocusableControl[] {
                subInvoices
      });
   }
   protected void setFocusFirst() {
      setFocus(subInvoices);
   }
   public void setNoAccept(Object eventSource) {
   }
   protected void variablesToSubfile01() {
      subw0100025.setInvId(Ainvid);
      subw0100025.setInvQty(Ainvqty);
   }
   protected void subfileToVariables01() {
      Ainvid = subw0100025.getInvId();
      Ainvqty = subw0100025.getInvQty();
   }
   protected void VariablesToControls() {
   }
   protected void ControlsToVariables() {
   }
   protected void eventNoLevelContext() {
      ControlsToVariables();
   }
   protected void eventLevelContext() {
      ControlsToVariables();
      if ( subInvoices.inValidElement() )
      {
         subw0100025 = ( subW0100025 ) subInvoices.getCurrentElement() ;
         subfileToVariables01();
      }
   }
   protected void eventLevelResetContext() {
      variablesToSubfile01();
      subInvoices.refreshLineValue(subw0100025);
   }
   public void setConditionalColor(boolean all, Object control) {
   }
   protected void actionEventDispatch(Object eventSource) {
      if (subInvoices.isEventSource(eventSource)) {
         return;
      }
   }
   protected void setCurrentQNCursor(Object eventSource) {
   }
   protected void gotFocusEventDispatch(Object eventSource) {
   }
   protected void focusEventDispatch(Object eventSource) {
   }
   protected void updateAttributes(Object eventSource) {
   }
   protected void itemEventDispatch(Object eventSource) {
   }
   public void mouseEventDispatch(Object eventSource, int modifier) {
   }
   public void keyEventDispatch(Object eventSource, int keyCode) {
      if (triggerEventEnter(eventSource, keyCode)) {
         return;
      }
   }
   public boolean menuActionPerformed(String action)
   {
      return false;
   }

   public void refreshArray(String array) {
   }
   protected void cleanup( )
   {
      stopThreads();
      super.cleanup();
      Application.cleanup(context, this, remoteHandle);
   }

   public void initialize( )
   {
      Shown = 0 ;
      dboinvoice = new dbcINVOICE(context, remoteHandle, true) ;
      W00252 = new fW00252(context, remoteHandle) ;
      Ainvid = 0 ;
      Ainvqty = 0 ;
      Qn_first = false ;
      dboinvline = new dbcINVLINE(context, remoteHandle, true) ;
      W00253 = new fW00253(context, remoteHandle) ;
      Aqty = 0 ;
      subw0100025 = new subW0100025();
      /* Quenora formulas. */
      Shown = (short)(7) ;
   }

   protected short Shown ;
   protected int Ainvid ;
   protected int Ainvqty ;
   protected int Aqty ;
   protected boolean Qn_first ;
   protected dbcINVOICE dboinvoice ;
   protected fW00252 W00252 ;
   protected dbcINVLINE dboinvline ;
   protected fW00253 W00253 ;
   protected QNPanel QNPanel1 ;
   protected QNSubfile subInvoices ;
   protected subW0100025 subw0100025 ;
}

final class fW00252 extends QNDBForwardSupplier
{
   private dbcINVOICE dboinvoice ;

   public fW00252(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = true ;
      cursorId = "W00252" ;
      supplierName = "fW00252" ;
      SQL = "SELECT InvId  FROM INVOICE (LOCKING=NONE)  ORDER BY InvId  " ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fW00252" + ".fetchFirst", e); }
   }

}

final class fW00253 extends QNDBForwardSupplier
{
   private dbcINVLINE dboinvline ;

   public fW00253(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = true ;
      cursorId = "W00253" ;
      supplierName = "fW00253" ;
      SQL = "SELECT Qty  FROM INVLINE (LOCKING=NONE) WHERE InvId = ?   FOR UPDATE OF InvId" ;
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
      dboinvline.setQty(rslt.getInt(1));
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fW00253" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


/*
               File: wcustpick
        Description: Pick a customer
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
public final class wcustpick extends QNWorkpanel
{
   public wcustpick(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( wcustpick.class ));
   }

   public wcustpick(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context);
   }

   protected String getFrmTitle() {
      return "Pick a customer" ;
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
      return 400 ;
   }
   protected int getFrmHeight() {
      return 300 ;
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
      return true ;
   }
   protected boolean hasDBAccess() {
      return false ;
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
   public void execute( QNInt aP0 )
   {
      execute_int(aP0);
   }

   private void execute_int( QNInt aP0 )
   {
      this.CustId = aP0.getValue();
      this.aP0 = aP0 ;
      start();
      return  ;
   }

   protected void standAlone() {
   }
   public final class wcustpick_load01 extends QNLoadProducer
   {
      public void loadToBuffer()
      {
         loadToBuffer01();
      }

      public synchronized void runLoad() throws QNLoadInterruptException
      {
      }

      public void closeCursors()
      {
         closeCursors01();
      }

   }

   public void loadToBuffer01() {
      variablesToSubfile01();
      subRows.addElement(subw0100031);
      subw0100031 = new subW0100031 ();
   }
   protected void closeCursors01()
   {
   }

   public final class wcustpick_flow01 implements QNSubfileFlow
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
         return new subW0100031 ();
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
   public void QNEnter()
   {
      /* Execute user event: E11V0V */
      E11V0V();
   }

   protected void E11V0V()
   {
      /* EnterRoutine */
      eventLevelContext();
      CustId = Acustid ;
      nUserReturn = 1;
      cleanup();
      if (true) return;
      eventLevelResetContext();
   }

   protected void screen() {
      QNPanel1 = new QNPanel(this, 0 , 0 , 400 , 300 );
      this.setIBackground(UIFactory.getColor(255, 255, 255));
      this.setIForeground(UIFactory.getColor(0, 0, 0));
      QNPanel1.refreshFrame();
      edtRegion = new GUIObjectString ( new QNEdit(3, "XXX", UIFactory.getFont( "MS Sans Serif", 0, 8),10, 10, 50, 20, QNPanel1, false, ILabel.BORDER_NONE, QNTypeConstants.CHAR, false) , QNPanel1 , 10 , 10 , 50 , 20 , Integer.MAX_VALUE , UIFactory.getColor(0, 0, 0) , UIFactory.getFont( "MS Sans Serif", 0, 8) , true , "Region" );
      ((QNEdit) edtRegion.getQNComponent()).setAlignment(ILabel.LEFT);
      edtRegion.addFocusListener(this);
      addSubfile ( subRows = new QNSubfile ( new wcustpick_load01(), new wcustpick_flow01(), false , new QNColumnDefinition[] {
         new QNColumnDefinition( new GUIObjectInt ( new QNEdit(6, "ZZZZZ9", UIFactory.getFont( "MS Sans Serif", IFont.BOLD, 8),0, 0, 80, 20, null, false, ILabel.BORDER_NONE, QNTypeConstants.NUMERIC, false) , null, 0 , 0 , 80 , 20 , Integer.MAX_VALUE , UIFactory.getColor(0, 0, 0) , UIFactory.getFont( "MS Sans Serif", IFont.BOLD, 8) , true , "Acustid" ), "Number" , UIFactory.getColor(0, 0, 0) , UIFactory.getColor(0, 0, 0) , 80 , UIFactory.getFont( "MS Sans Serif", IFont.BOLD, 8) , true ),
         new QNColumnDefinition( new GUIObjectString ( new QNEdit(20, "XXXXXXXXXXXXXXXXXXXX", UIFactory.getFont( "MS Sans Serif", IFont.BOLD, 8),0, 0, 160, 20, null, false, ILabel.BORDER_NONE, QNTypeConstants.CHAR, false) , null, 0 , 0 , 160 , 20 , Integer.MAX_VALUE , UIFactory.getColor(0, 0, 0) , UIFactory.getFont( "MS Sans Serif", IFont.BOLD, 8) , true , "Acustname" ), "Name" , UIFactory.getColor(0, 0, 0) , UIFactory.getColor(0, 0, 0) , 160 , UIFactory.getFont( "MS Sans Serif", IFont.BOLD, 8) , true )
      }, 8 , 20 , QNPanel1 , 10 , 40 , 380 , 190 , 20 ));
      subRows.addActionListener(this);
      subRows.addFocusListener(this);
      focusManager.setControlList(new IFocusableControl[] {
                edtRegion,
                subRows
      });
      edtRegion.setLink("prompt_1_1");
      subRows.setLink("row_return_1");
   }
   protected void setFocusFirst() {
      setFocus(subRows);
   }
   public void setNoAccept(Object eventSource) {
   }
   protected void variablesToSubfile01() {
      subw0100031.setCustId(Acustid);
      subw0100031.setCustName(Acustname);
   }
   protected void subfileToVariables01() {
      Acustid = subw0100031.getCustId();
      Acustname = subw0100031.getCustName();
   }
   protected void VariablesToControls() {
      edtRegion.setValue( Region );
   }
   protected void ControlsToVariables() {
      Region = edtRegion.getValue() ;
   }
   protected void eventNoLevelContext() {
      ControlsToVariables();
   }
   protected void eventLevelContext() {
      ControlsToVariables();
      if ( subRows.inValidElement() )
      {
         subw0100031 = ( subW0100031 ) subRows.getCurrentElement() ;
         subfileToVariables01();
      }
   }
   protected void eventLevelResetContext() {
      variablesToSubfile01();
      subRows.refreshLineValue(subw0100031);
   }
   public void setConditionalColor(boolean all, Object control) {
   }
   protected void row_return_1( )
   {
      eventLevelContext( );
      CustId = Acustid ;
      nUserReturn = 1;
      cleanup();
      if (true) return;
      /* End function row_return_1 */
   }

   protected void prompt_1_1( )
   {
      QNt_QNString1 = new QNString(Region);
      new wregionpick(remoteHandle, context).execute( QNt_QNString1) ;
      Region = QNt_QNString1.getValue();
      /* End function prompt_1_1 */
   }

   protected void actionEventDispatch(Object eventSource) {
      if (subRows.isEventSource(eventSource)) {
         /* Execute user event: E11V0V */
         E11V0V();
         return;
      }
   }
   protected void setCurrentQNCursor(Object eventSource) {
      if (edtRegion.isEventSource(eventSource)) {
         setQNCursor(edtRegion.getQNCursor());
         return;
      }
   }
   protected void gotFocusEventDispatch(Object eventSource) {
   }
   protected void focusEventDispatch(Object eventSource) {
   }
   protected void updateAttributes(Object eventSource) {
      if (edtRegion.isEventSource(eventSource)) {
         Region = edtRegion.getValue() ;
         return;
      }
   }
   protected void itemEventDispatch(Object eventSource) {
   }
   public void mouseEventDispatch(Object eventSource, int modifier) {
   }
   public void keyEventDispatch(Object eventSource, int keyCode) {
      if (triggerEventEnter(eventSource, keyCode)) {
         /* Execute user event: E11V0V */
         E11V0V();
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
      aP0.setValue( this.CustId);
      stopThreads();
      super.cleanup();
      Application.cleanup(context, this, remoteHandle);
   }

   public void initialize( )
   {
      Acustid = 0 ;
      nUserReturn = 0 ;
      subw0100031 = new subW0100031();
      Acustname = "" ;
      Region = "" ;
      QNt_QNString1 = new QNString();
      /* Quenora formulas. */
   }

   protected byte nUserReturn ;
   protected int CustId ;
   protected int Acustid ;
   protected String Acustname ;
   protected String Region ;
   protected QNInt aP0 ;
   protected QNPanel QNPanel1 ;
   protected GUIObjectString edtRegion ;
   protected QNSubfile subRows ;
   protected subW0100031 subw0100031 ;
   protected QNString QNt_QNString1 ;
}


/*
               File: tcustomer
        Description: Customers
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
/* Client and Server side code */
public final class tcustomer extends QNTransaction
{
   public tcustomer(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( tcustomer.class ), "" );
   }

   public tcustomer(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context, "" );
   }

   protected void init_no_key061( )
   {
      Acustname = "" ;
   }

   protected void init_all061( )
   {
      Acustid = 0 ;
      init_no_key061( ) ;
   }

   protected void after_trn061( )
   {
      if ( ( trnEnded == 1 ) )
      {
         trnEnded = 0 ;
         if (!cleanedUp) {
            sanomod( ) ;
            if ( ( QNutil.strcmp(Mode, "INS") == 0 ) )
            {
               /* Clear variables for new insertion. */
               init_all061( ) ;
            }
         }
      }
   }

   protected void sa_startup061( )
   {
      sa_startup_srv061( ) ;
      set_caption( ) ;
      PreviousCaption = btt3.getCaption() ;
      PreviousTooltip = btt3.getTooltip() ;
   }

   protected void sa_startup_srv061( )
   {
      if ( ( AnyError == 0 ) )
      {
         sanomod( ) ;
      }
      sCallerURL = CGI_Referer ;
      geteq_nomod( ) ;
      samod_061( ) ;
   }

   protected void clear( )
   {
      init_no_key061( ) ;
   }

   protected void reset_caption_061( )
   {
      btt3.setCaption(PreviousCaption);
      btt3.setTooltip(PreviousTooltip);
      IsConfirmed = 0 ;
   }

   protected void set_caption( )
   {
      if ( ( IsConfirmed == 1 ) )
      {
         msgStatus( localUtil.getMessages().getMessage("mustconfirm") );
         btt3.setCaption( localUtil.getMessages().getMessage("captionconfirm") );
         btt3.setTooltip( localUtil.getMessages().getMessage("captionconfirm") );
      }
      else if ( ( QNutil.strcmp(Mode, "INS") == 0 ) )
      {
         btt3.setCaption( localUtil.getMessages().getMessage("captionadd") );
         btt3.setTooltip( localUtil.getMessages().getMessage("captionadd") );
      }
      else if ( ( QNutil.strcmp(Mode, "UPD") == 0 ) )
      {
         btt3.setCaption( localUtil.getMessages().getMessage("captionupdate") );
         btt3.setTooltip( localUtil.getMessages().getMessage("captionupdate") );
      }
      else if ( ( QNutil.strcmp(Mode, "DLT") == 0 ) )
      {
         btt3.setCaption( localUtil.getMessages().getMessage("captiondelete") );
         btt3.setTooltip( localUtil.getMessages().getMessage("captiondelete") );
      }
   }

   protected void zm061( int QN_JID )
   {
      if ( ( QN_JID == 1 ) || ( QN_JID == 0 ) )
      {
         if ( ( QNutil.strcmp(Mode, "INS") != 0 ) )
         {
            Zcustid = dbocustomer.getCustid() ;
            Zcustname = dbocustomer.getCustname() ;
         }
         else
         {
            Zcustid = Acustid ;
            Zcustname = Acustname ;
         }
      }
   }

   protected void sanomod( )
   {
   }

   protected void samod_061( )
   {
   }

   protected void ld061( )
   {
   }

   protected void checket_061( )
   {
      samod_061( ) ;
   }

   protected void getkey_061( )
   {
      Qn_ope = "Fetch" ;
      Qn_etb = "CUSTOMER" ;
      T00062.fetchFirst(dbocustomer, Acustid);
      if (!T00062.eof() || T00062.locked())
      {
         RcdFound = (short)(1) ;
      }
      else
      {
         RcdFound = 0 ;
      }
      T00062.close() ;
   }

   protected void geteq( )
   {
      Qn_ope = "Fetch" ;
      Qn_etb = "CUSTOMER" ;
      T00063.fetchFirst(dbocustomer, Acustid);
      zm061( 1) ;
      if (!T00063.eof())
      {
         Acustid = dbocustomer.getCustid();
         Acustname = dbocustomer.getCustname();
         RcdFound = (short)(1) ;
         Zcustid = Acustid ;
         sMode1 = Mode ;
         Mode = "DSP" ;
         samod_061( ) ;
         ld061( ) ;
         Mode = sMode1 ;
      }
      else
      {
         init_no_key061( ) ;
         RcdFound = 0 ;
      }
      T00063.close() ;
   }

   protected void geteq_nomod( )
   {
      getkey_061( ) ;
      if ( ( RcdFound == 0 ) )
      {
         Mode = "INS" ;
      }
      else
      {
         Mode = "UPD" ;
      }
      geteq( ) ;
   }

   protected void chkps_061( )
   {
   }

   protected void insert_061( )
   {
      checket_061( ) ;
      if ( ( AnyError == 0 ) )
      {
         chkps_061( ) ;
         if ( ( AnyError == 0 ) )
         {
            after_confirm_061( ) ;
            if ( ( AnyError == 0 ) )
            {
               Qn_ope = "Insert" ;
               Qn_etb = "CUSTOMER" ;
               T00064.executeUpd(Acustid, Acustname) ;
               if (T00064.getStatus() != 0)
               {
                  AnyError = (short)(1) ;
               }
               if ( ( AnyError == 0 ) )
               {
                  /* Start of After( Insert) rules */
                  /* End of After( Insert) rules */
                  if ( ( AnyError == 0 ) )
                  {
                     geteq( ) ;
                     msgStatus( localUtil.getMessages().getMessage("sucadded") );
                     reset_caption_061( ) ;
                  }
               }
               else
               {
                  QNutil.msg( me(),  localUtil.getMessages().getMessage("unexp") );
                  AnyError = (short)(1) ;
               }
            }
         }
         else
         {
            ld061( ) ;
         }
         endlvl_061( ) ;
      }
   }

   protected void update_061( )
   {
      checket_061( ) ;
      if ( ( AnyError == 0 ) )
      {
         chkps_061( ) ;
         if ( ( AnyError == 0 ) )
         {
            after_confirm_061( ) ;
            if ( ( AnyError == 0 ) )
            {
               if ( ( QNutil.strcmp(Mode, "INS") != 0 ) )
               {
                  Qn_ope = "Fetch" ;
                  Qn_etb = "CUSTOMER" ;
                  T00065.fetchFirst(dbocustomer, Acustid);
                  if (T00065.locked())
                  {
                     arguments = new Object[ 1 ];
                     arguments[ 0 ] = "CUSTOMER" ;
                     QNutil.msg( me(),  localUtil.getMessages().getMessage("lock", arguments) );
                     AnyError = (short)(1) ;
                  }
                  else
                  {
                     Qn_longc = false ;
                     if (T00065.eof() || dbocustomer.getCustid() != Zcustid || QNutil.strcmp(dbocustomer.getCustname(), Zcustname) != 0)
                     {
                        arguments = new Object[ 1 ];
                        arguments[ 0 ] = "CUSTOMER" ;
                        QNutil.msg( me(),  localUtil.getMessages().getMessage("waschg", arguments) );
                        AnyError = (short)(1) ;
                     }
                  }
                  T00065.close() ;
               }
               if ( ( AnyError == 0 ) )
               {
                  Qn_ope = "Update" ;
                  Qn_etb = "CUSTOMER" ;
                  T00066.executeUpd(Acustname, Acustid) ;
                  if (T00066.getStatus() != 0)
                  {
                     AnyError = (short)(1) ;
                  }
                  if ( ( AnyError == 0 ) )
                  {
                     /* Start of After( update) rules */
                     /* End of After( update) rules */
                     if ( ( AnyError == 0 ) )
                     {
                        geteq( ) ;
                        msgStatus( localUtil.getMessages().getMessage("sucupdated") );
                        reset_caption_061( ) ;
                     }
                  }
                  else
                  {
                     QNutil.msg( me(),  localUtil.getMessages().getMessage("unexp") );
                     AnyError = (short)(1) ;
                  }
               }
            }
         }
         endlvl_061( ) ;
      }
   }

   protected void delete( )
   {
      Mode = "DLT" ;
      /* Delete mode formulas */
      if ( ( AnyError == 0 ) )
      {
         chkps_061( ) ;
         after_confirm_061( ) ;
         if ( ( QNutil.strcmp(Mode, "INS") != 0 ) )
         {
            Qn_ope = "Fetch" ;
            Qn_etb = "CUSTOMER" ;
            T00067.fetchFirst(dbocustomer, Acustid);
            if (T00067.locked())
            {
               arguments = new Object[ 1 ];
               arguments[ 0 ] = "CUSTOMER" ;
               QNutil.msg( me(),  localUtil.getMessages().getMessage("lock", arguments) );
               AnyError = (short)(1) ;
            }
            else
            {
               Qn_longc = false ;
               if (T00067.eof() || dbocustomer.getCustid() != Zcustid || QNutil.strcmp(dbocustomer.getCustname(), Zcustname) != 0)
               {
                  arguments = new Object[ 1 ];
                  arguments[ 0 ] = "CUSTOMER" ;
                  QNutil.msg( me(),  localUtil.getMessages().getMessage("waschg", arguments) );
                  AnyError = (short)(1) ;
               }
            }
            T00067.close() ;
         }
         if ( ( AnyError == 0 ) )
         {
            if ( ( AnyError == 0 ) )
            {
               Qn_ope = "Delete" ;
               Qn_etb = "CUSTOMER" ;
               T00068.executeUpd(Acustid) ;
               if (T00068.getStatus() != 0)
               {
                  AnyError = (short)(1) ;
               }
               if ( ( AnyError == 0 ) )
               {
                  /* Start of After( delete) rules */
                  /* End of After( delete) rules */
                  init_all061( ) ;
                  move_next( ) ;
                  if ( ( RcdFound == 0 ) )
                  {
                     Mode = "INS" ;
                     geteq( ) ;
                  }
                  else
                  {
                     Mode = "UPD" ;
                     geteq( ) ;
                  }
                  msgStatus( localUtil.getMessages().getMessage("sucdeleted") );
               }
               else
               {
                  QNutil.msg( me(),  localUtil.getMessages().getMessage("unexp") );
                  AnyError = (short)(1) ;
               }
            }
         }
         endlvl_061( ) ;
      }
   }

   protected void updtn1_061( )
   {
   }

   protected void endlvl_061( )
   {
      if ( ( AnyError == 0 ) )
      {
         /* After transaction rules */
         /* Execute 'After Trn' event if defined. */
         trnEnded = 1 ;
         Application.commit(context, remoteHandle, "DEFAULT");
      }
      else
      {
         Application.rollback(context, remoteHandle, "DEFAULT");
      }
   }

   protected void scanstart_061( )
   {
      Qn_ope = "Declare" ;
      Qn_etb = "CUSTOMER" ;
      T00069.fetchFirst(dbocustomer);
      RcdFound = 0 ;
      if (!T00069.eof())
      {
         RcdFound = (short)(1) ;
         Acustid = dbocustomer.getCustid();
         Acustname = dbocustomer.getCustname();
      }
   }

   protected void scannext_061( )
   {
      T00069.readNext();
      RcdFound = 0 ;
      if (!T00069.eof())
      {
         RcdFound = (short)(1) ;
         Acustid = dbocustomer.getCustid();
         Acustname = dbocustomer.getCustname();
      }
   }

   protected void scanend_061( )
   {
      T00069.close() ;
   }

   protected void after_confirm_061( )
   {
      /* After confirm rules */
   }

   /* Client side code */
   protected String getFrmTitle() {
      return "Customers" ;
   }
   protected QNMenuBar getMenuBar() {
      return new QNMenuBarDefaultTRN(this) ;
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
      return 160 ;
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

   protected void screen() {
      QNPanel1 = new QNPanel(this, 0 , 0 , 400 , 160 );
      this.setIBackground(UIFactory.getColor(255, 255, 255));
      this.setIForeground(UIFactory.getColor(0, 0, 0));
      QNPanel1.refreshFrame();
      edtcustid = new GUIObjectInt ( new QNEdit(6, "ZZZZZ9", UIFactory.getFont( "MS Sans Serif", 0, 8),120, 10, 60, 20, QNPanel1, false, ILabel.BORDER_NONE, QNTypeConstants.NUMERIC, false) , QNPanel1 , 120 , 10 , 60 , 20 , Integer.MAX_VALUE , UIFactory.getColor(0, 0, 0) , UIFactory.getFont( "MS Sans Serif", 0, 8) , true , "Acustid" );
      ((QNEdit) edtcustid.getQNComponent()).setAlignment(ILabel.LEFT);
      edtcustid.addFocusListener(this);
      edtcustname = new GUIObjectString ( new QNEdit(30, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", UIFactory.getFont( "MS Sans Serif", 0, 8),120, 40, 240, 20, QNPanel1, false, ILabel.BORDER_NONE, QNTypeConstants.CHAR, false) , QNPanel1 , 120 , 40 , 240 , 20 , Integer.MAX_VALUE , UIFactory.getColor(0, 0, 0) , UIFactory.getFont( "MS Sans Serif", 0, 8) , true , "Acustname" );
      ((QNEdit) edtcustname.getQNComponent()).setAlignment(ILabel.LEFT);
      edtcustname.addFocusListener(this);
      btt_QNGet_ = UIFactory.getQNButton(QNPanel1 , "get.bmp" , 183 , 10 , 16 , 20 );
      btt_QNGet_.setTooltip("_QNGet_");
      btt_QNGet_.addActionListener(this);
      btt7 = UIFactory.getQNButton(QNPanel1 , "Cancel" , 330 , 100 , 60 , 25 , UIFactory.getFont( "MS Sans Serif", 0, 8) );
      btt7.setTooltip("Cancel");
      btt7.addActionListener(this);
      btt6 = UIFactory.getQNButton(QNPanel1 , "Next" , 250 , 100 , 70 , 25 , UIFactory.getFont( "MS Sans Serif", 0, 8) );
      btt6.setTooltip("Next");
      btt6.addActionListener(this);
      btt5 = UIFactory.getQNButton(QNPanel1 , "First" , 170 , 100 , 70 , 25 , UIFactory.getFont( "MS Sans Serif", 0, 8) );
      btt5.setTooltip("First");
      btt5.addActionListener(this);
      btt4 = UIFactory.getQNButton(QNPanel1 , "Delete" , 90 , 100 , 70 , 25 , UIFactory.getFont( "MS Sans Serif", 0, 8) );
      btt4.setTooltip("Delete");
      btt4.addActionListener(this);
      btt3 = UIFactory.getQNButton(QNPanel1 , "Enter" , 10 , 100 , 70 , 25 , UIFactory.getFont( "MS Sans Serif", 0, 8) );
      btt3.setTooltip("Enter");
      btt3.addActionListener(this);
      focusManager.setControlList(new IFocusableControl[] {
                edtcustid,
                edtcustname,
                btt_QNGet_,
                btt3,
                btt4,
                btt5,
                btt6,
                btt7
      });
   }
   protected void setFocusFirst() {
      setFocus(edtcustid, true);
   }
   public void setConditionalColor(boolean all, Object control) {
   }
   protected boolean hasStatusBar() {
      return true;
   }
   public void refreshArray(String array) {
   }
   protected void QNStart() {
      sa_startup061( ) ;
   }
   protected void actionEventDispatch(Object eventSource) {
      AnyError = 0;
      if (btt7.isEventSource(eventSource)) {
         cleanup();
         return;
      }
      if (btt3.isEventSource(eventSource)) {
         btn_enter( ) ;
         if (!cleanedUp) {
            VariablesToControls();
            set_caption( );
         }
         return;
      }
      if (btt4.isEventSource(eventSource)) {
         btn_delete( ) ;
         if (!cleanedUp) {
            VariablesToControls();
            set_caption( );
         }
         return;
      }
      if (btt5.isEventSource(eventSource)) {
         btn_first( ) ;
         if (!cleanedUp) {
            VariablesToControls();
            set_caption( );
         }
         return;
      }
      if (btt6.isEventSource(eventSource)) {
         btn_next( ) ;
         if (!cleanedUp) {
            VariablesToControls();
            set_caption( );
         }
         return;
      }
      if (btt_QNGet_.isEventSource(eventSource)) {
         btn_get( ) ;
         if (!cleanedUp) {
            VariablesToControls();
            set_caption( );
         }
         return;
      }
   }
   protected void setCurrentQNCursor(Object eventSource) {
      if (edtcustid.isEventSource(eventSource)) {
         setQNCursor(edtcustid.getQNCursor());
         return;
      }
      if (edtcustname.isEventSource(eventSource)) {
         setQNCursor(edtcustname.getQNCursor());
         return;
      }
   }
   protected void gotFocusEventDispatch(Object eventSource) {
   }
   protected void focusEventDispatch(Object eventSource) {
   }
   protected void updateAttributes(Object eventSource) {
      if (edtcustid.isEventSource(eventSource)) {
         Acustid = edtcustid.getValue() ;
         return;
      }
      if (edtcustname.isEventSource(eventSource)) {
         Acustname = edtcustname.getValue() ;
         return;
      }
   }
   protected void itemEventDispatch(Object eventSource) {
   }
   public void mouseEventDispatch(Object eventSource, int modifier) {
   }
   public void keyEventDispatch(Object eventSource, int keyCode) {
      if (triggerEventEnter(eventSource, keyCode)) {
         btn_enter( ) ;
         if (!cleanedUp) {
            VariablesToControls();
            set_caption( );
         }
         return;
      }
      if (keyCode == getContext().getClientPreferences().getKEY_PROMPT()) {
         keyPromptHandler(eventSource);
         return;
      }
   }
   public boolean isKeyControl(Object eventSource) {
      if ((edtcustid.isEventSource(eventSource)) && !((Acustid==edtcustid.getValue()))) {
         return true;
      }
      return false;
   }
   public boolean isBodyControl(Object eventSource) {
      if ((edtcustname.isEventSource(eventSource)) && !((QNutil.strcmp(Acustname, edtcustname.getValue())==0))) {
         return true;
      }
      return false;
   }
   protected void resetCaption() {
      reset_caption_061( ) ;
   }
   protected void setAddCaption() {
      btt3.setCaption( localUtil.getMessages().getMessage("captionadd") );
      btt3.setTooltip( localUtil.getMessages().getMessage("captionadd") );
   }
   public IQNButton getCancelButton() {
      return btt7 ;
   }
   public IQNButton getConfirmButton() {
      return btt3 ;
   }
   protected void keyPromptHandler(Object eventSource) {
   }
   public void setNoAccept(Object eventSource) {
      if ( edtcustid.isEventSource(eventSource) )
      {
         edtcustid.setEnabled(!(( QNutil.strcmp(Mode, "DLT") == 0 ) || ( QNutil.strcmp(Mode, "UPD") == 0 )));
      }
   }
   protected void VariablesToControls() {
      edtcustid.setValue( Acustid );
      edtcustname.setValue( Acustname );
   }
   protected void ControlsToVariables() {
      Acustid = edtcustid.getValue() ;
      Acustname = edtcustname.getValue() ;
   }
   protected void eventNoLevelContext() {
      ControlsToVariables();
   }
   protected void eventLevelContext() {
      ControlsToVariables();
   }
   protected void eventLevelResetContext() {
   }
   protected void S1106()
   {
      /* 'DbErr'Routine */
      ErrCode = Qn_err ;
      ErrOp = Qn_ope ;
      ErrTbl = Qn_etb ;
      ErrMsg = Qn_emsg ;
   }

   /* Server side code */
   /* Aggregate/select formulas */
   /* Vertical formulas */
   protected void btn_delete( )
   {
      if ( ( Acustid != Zcustid ) )
      {
         Acustid = Zcustid ;
         QNutil.msg( me(),  localUtil.getMessages().getMessage("getbeforedlt") );
         AnyError = (short)(1) ;
      }
      else
      {
         QNutil.confirm( me(), localUtil.getMessages().getMessage("deleinfo") , true );
         if (QNutil.Confirmed) {
            delete( ) ;
            after_trn061( ) ;
            setNextFocus(edtcustid);
         }
      }
      setFocusNext();
   }

   protected void btn_enter( )
   {
      nKeyPressed = (byte)(1) ;
      getkey_061( ) ;
      if ( ( RcdFound == 1 ) )
      {
         if ( ( QNutil.strcmp(Mode, "INS") == 0 ) )
         {
            QNutil.msg( me(),  localUtil.getMessages().getMessage("noupdate") );
            AnyError = (short)(1) ;
         }
         else if ( ( Acustid != Zcustid ) )
         {
            Acustid = Zcustid ;
            QNutil.msg( me(),  localUtil.getMessages().getMessage("getbeforeupd") );
            AnyError = (short)(1) ;
         }
         else
         {
            Mode = "UPD" ;
            if ( ( IsConfirmed == 1 ) )
            {
               /* Update record */
               update_061( ) ;
               setNextFocus(edtcustid);
            }
            else
            {
               /* Confirm record */
               confirm_061( ) ;
               setNextFocus(btt3);
            }
         }
      }
      else
      {
         if ( ( Acustid != Zcustid ) )
         {
            Mode = "INS" ;
            if ( ( IsConfirmed == 1 ) )
            {
               /* Insert record */
               insert_061( ) ;
               setNextFocus(edtcustid);
            }
            else
            {
               /* Confirm record */
               confirm_061( ) ;
               setNextFocus(btt3);
            }
         }
         else
         {
            if ( ( QNutil.strcmp(Mode, "UPD") == 0 ) )
            {
               QNutil.msg( me(),  localUtil.getMessages().getMessage("recdeleted") );
               AnyError = (short)(1) ;
            }
            else
            {
               Mode = "INS" ;
               if ( ( IsConfirmed == 1 ) )
               {
                  /* Insert record */
                  insert_061( ) ;
                  setNextFocus(edtcustid);
               }
               else
               {
                  /* Confirm record */
                  confirm_061( ) ;
                  setNextFocus(btt3);
               }
            }
         }
      }
      after_trn061( ) ;
      setFocusNext();
   }

   protected void btn_get( )
   {
      nKeyPressed = (byte)(2) ;
      geteq_nomod( ) ;
      if ( ( RcdFound == 0 ) )
      {
         QNutil.msg( me(),  localUtil.getMessages().getMessage("keynfound") );
         AnyError = (short)(1) ;
      }
      else
      {
         setNextFocus(edtcustid);
      }
      after_trn061( ) ;
   }

   protected void btn_first( )
   {
      nKeyPressed = (byte)(2) ;
      scanstart_061( ) ;
      if ( ( RcdFound == 0 ) )
      {
         msgStatus( localUtil.getMessages().getMessage("norectobrow") );
      }
      else
      {
         Mode = "UPD" ;
         setNextFocus(edtcustid);
      }
      scanend_061( ) ;
      geteq( ) ;
      after_trn061( ) ;
   }

   protected void btn_next( )
   {
      nKeyPressed = (byte)(2) ;
      move_next( ) ;
      if ( ( RcdFound == 0 ) )
      {
         msgStatus( localUtil.getMessages().getMessage("norectobrow") );
      }
      else
      {
         Mode = "UPD" ;
         setNextFocus(edtcustid);
      }
      geteq( ) ;
      after_trn061( ) ;
   }

   protected void confirm_061( )
   {
      checket_061( ) ;
      if ( ( AnyError == 0 ) )
      {
         sMode1 = Mode ;
         Mode = sMode1 ;
         PreviousCaption = btt3.getCaption() ;
         PreviousTooltip = btt3.getTooltip() ;
         IsConfirmed = (short)(1) ;
      }
   }

   protected void move_next( )
   {
      Qn_ope = "Declare" ;
      Qn_etb = "CUSTOMER" ;
      T000610.fetchFirst(dbocustomer, Acustid);
      while (!T000610.eof() && dbocustomer.getCustid() == Acustid)
      {
         T000610.readNext();
      }
      RcdFound = 0 ;
      if (!T000610.eof())
      {
         Acustid = dbocustomer.getCustid();
         Acustname = dbocustomer.getCustname();
         RcdFound = (short)(1) ;
      }
      T000610.close() ;
   }

   protected void move_previous( )
   {
      Qn_ope = "Declare" ;
      Qn_etb = "CUSTOMER" ;
      T000611.fetchFirst(dbocustomer, Acustid);
      while (!T000611.eof() && dbocustomer.getCustid() == Acustid)
      {
         T000611.readNext();
      }
      RcdFound = 0 ;
      if (!T000611.eof())
      {
         Acustid = dbocustomer.getCustid();
         Acustname = dbocustomer.getCustname();
         RcdFound = (short)(1) ;
      }
      T000611.close() ;
   }

   protected void U12062( )
   {
      S1106();
   }

   protected void cleanup( )
   {
      super.cleanup();
      Application.cleanup(context, this, remoteHandle);
   }

   public void initialize( )
   {
      IsConfirmed = 0 ;
      RcdFound = 0 ;
      trnEnded = 0 ;
      nKeyPressed = 0 ;
      nUserReturn = 0 ;
      Mode = "" ;
      sCallerURL = "" ;
      PreviousTooltip = "" ;
      PreviousCaption = "" ;
      sMode1 = "" ;
      Zcustid = 0 ;
      Zcustname = "" ;
      Acustname = "" ;
      Acustid = 0 ;
      CGI_Referer = "" ;
      Qn_longc = false ;
      QN_JID = 0 ;
      Qn_ope = "" ;
      Qn_etb = "" ;
      dbocustomer = new dbcCUSTOMER(context, remoteHandle, false) ;
      T00062 = new fT00062(context, remoteHandle) ;
      T00063 = new fT00063(context, remoteHandle) ;
      T00064 = new dT00064(context, remoteHandle) ;
      T00065 = new fT00065(context, remoteHandle) ;
      T00066 = new dT00066(context, remoteHandle) ;
      T00067 = new fT00067(context, remoteHandle) ;
      T00068 = new dT00068(context, remoteHandle) ;
      T00069 = new fT00069(context, remoteHandle) ;
      ErrCode = 0 ;
      Qn_err = 0 ;
      ErrOp = "" ;
      ErrTbl = "" ;
      ErrMsg = "" ;
      Qn_emsg = "" ;
      T000610 = new fT000610(context, remoteHandle) ;
      T000611 = new fT000611(context, remoteHandle) ;
      QNCSERH = "U12062" ;
   }

   protected byte nKeyPressed ;
   protected byte nUserReturn ;
   protected short IsConfirmed ;
   protected short RcdFound ;
   protected short ErrCode ;
   protected short Qn_err ;
   protected int trnEnded ;
   protected int Zcustid ;
   protected int Acustid ;
   protected int QN_JID ;
   protected String Mode ;
   protected String sCallerURL ;
   protected String PreviousTooltip ;
   protected String PreviousCaption ;
   protected String sMode1 ;
   protected String Zcustname ;
   protected String Acustname ;
   protected String CGI_Referer ;
   protected String Qn_ope ;
   protected String Qn_etb ;
   protected String ErrOp ;
   protected String ErrTbl ;
   protected String ErrMsg ;
   protected String Qn_emsg ;
   protected String QNCSERH ;
   protected boolean Qn_longc ;
   protected dbcCUSTOMER dbocustomer ;
   protected fT00062 T00062 ;
   protected fT00063 T00063 ;
   protected dT00064 T00064 ;
   protected fT00065 T00065 ;
   protected Object[] arguments ;
   protected dT00066 T00066 ;
   protected fT00067 T00067 ;
   protected dT00068 T00068 ;
   protected fT00069 T00069 ;
   protected QNPanel QNPanel1 ;
   public GUIObjectInt edtcustid ;
   public GUIObjectString edtcustname ;
   public IQNButton btt_QNGet_ ;
   public IQNButton btt7 ;
   public IQNButton btt6 ;
   public IQNButton btt5 ;
   public IQNButton btt4 ;
   public IQNButton btt3 ;
   protected fT000610 T000610 ;
   protected fT000611 T000611 ;
}

final class fT00062 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fT00062(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "T00062" ;
      supplierName = "fT00062" ;
      SQL = "SELECT CustId  FROM CUSTOMER (LOCKING=NONE) WHERE CustId = ?   FOR UPDATE OF CustId" ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fT00062" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fT00063 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fT00063(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "T00063" ;
      supplierName = "fT00063" ;
      SQL = "SELECT CustId, CustName  FROM CUSTOMER (LOCKING=NONE) WHERE CustId = ?   FOR UPDATE OF CustId" ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fT00063" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dT00064 extends QNDBUpdateSupplier
{
   public dT00064(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcCUSTOMER.getDataSourceName();
      supplierName = "dT00064" ;
      cursorId = "T00064" ;
      SQL = "INSERT INTO CUSTOMER (CustId, CustName) VALUES (?, ?)" ;
   }

   public void executeUpd(int P1, String P2)
   {
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dT00064" + ".executeUpd", e); }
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

final class fT00065 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fT00065(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "T00065" ;
      supplierName = "fT00065" ;
      SQL = "SELECT CustId, CustName  FROM CUSTOMER (LOCKING=RECORD) WHERE CustId = ?   FOR UPDATE OF CustId" ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fT00065" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dT00066 extends QNDBUpdateSupplier
{
   public dT00066(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcCUSTOMER.getDataSourceName();
      supplierName = "dT00066" ;
      cursorId = "T00066" ;
      SQL = "UPDATE CUSTOMER SET CustName = ? WHERE CustId = ?" ;
   }

   public void executeUpd(String P1, int P2)
   {
      try {
         prepare();
         setParameters( P1, P2 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dT00066" + ".executeUpd", e); }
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

final class fT00067 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fT00067(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "T00067" ;
      supplierName = "fT00067" ;
      SQL = "SELECT CustId, CustName  FROM CUSTOMER (LOCKING=RECORD) WHERE CustId = ?   FOR UPDATE OF CustId" ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fT00067" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class dT00068 extends QNDBUpdateSupplier
{
   public dT00068(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      dataSourceName = dbcCUSTOMER.getDataSourceName();
      supplierName = "dT00068" ;
      cursorId = "T00068" ;
      SQL = "DELETE FROM CUSTOMER WHERE CustId = ?" ;
   }

   public void executeUpd(int P1)
   {
      try {
         prepare();
         setParameters( P1 );
         execute();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "dT00068" + ".executeUpd", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

   public void setParameters(byte[] parms)
   {
      qnu.reset(parms);
      try {
         stmt.setInt(1, qnu.readInt());
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fT00069 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fT00069(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "T00069" ;
      supplierName = "fT00069" ;
      SQL = "SELECT CustId, CustName  FROM CUSTOMER (LOCKING=NONE)  ORDER BY CustId  " ;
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

   public void fetchFirst(dbcCUSTOMER dbocustomer)
   {
      this.dbocustomer = dbocustomer ;
      dbocustomer.unloadAll();
      try {
         prepare();
         setParameters();
         execute();
         readNext();
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fT00069" + ".fetchFirst", e); }
   }

}

final class fT000610 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fT000610(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "T000610" ;
      supplierName = "fT000610" ;
      SQL = "SELECT CustId, CustName  FROM CUSTOMER (LOCKING=NONE) WHERE (CustId >= ?) ORDER BY CustId  " ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fT000610" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}

final class fT000611 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fT000611(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = false ;
      cursorId = "T000611" ;
      supplierName = "fT000611" ;
      SQL = "SELECT CustId, CustName  FROM CUSTOMER (LOCKING=NONE) WHERE (CustId <= ?) ORDER BY CustId DESC  " ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fT000611" + ".fetchFirst", e); }
   }

   public void setParameters(int P1)
   {
      try {
         stmt.setInt(1, P1);
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, supplierName + ".setParameters", e); }
   }

}


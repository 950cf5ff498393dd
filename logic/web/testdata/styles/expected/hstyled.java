/*
               File: hstyled
        Description: Styled customers
             Author: Quenora Java Generator version 619
       Generated on: <when>
       Program type: Main program
         Connection: Explicit (dbms)
        Target DBMS: qedbase
   Operating System: Neither specified nor inferred.
 Main access method: qndata
    Use ODBC Access: Yes
*/
import com.quenora.*;
import com.quenora.db.driver.*;
import com.quenora.distributed.*;
import com.quenora.webpanels.*;
import java.sql.*;
public final class hstyled extends QNWebPanel
{
   /* Program does not have any parameters */
   public static void main(String args[])
   {
      Application.setCurrentLocation( "" );
      Application.init(QNcfg.class);
      hstyled pgm = new hstyled (-1);
      Application.realMainProgram = pgm;
      pgm.execute( args);
      QNWebPanel.copyFiles();
   }

   public void execute(String args[])
   {
      execute_int();
   }

   public hstyled()
   {
      super();
   }

   public hstyled(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( hstyled.class ));
   }

   public hstyled(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context);
   }

   public void execute( )
   {
      execute_int();
   }

   private void execute_int( )
   {
      isStatic = false;
      webExecute();
   }

   public static boolean  isStatic()
   {
      return false;
   }

   protected void initContext()
   {
      Application.init(QNcfg.class, false);
      context = new ModelContext(getClass());
   }

   protected void createObjects()
   {
      lbl1 = UIFactory.getLabel(this);
      lbl2 = UIFactory.getLabel(this);
   }

   public String getServletInfo()
   {
      return "Styled customers" ;
   }

   public void webExecute( )
   {
      pa0o1( ) ;
      /* Quenora formulas. */
      ws0o1( ) ;
      we0o1( ) ;
      cleanup();
      return  ;
   }

   protected void wb0o1( )
   {
      if ( ( wbLoad == false ) )
      {
         wbLoad = true ;
         qnhtml_text( "<html>" );
         qnhtml_text( "<head>" );
         qnhtml_text( "<meta name=\"GENERATOR\" content=\"Quenora\">" );
         qnhtml_text( "<meta name=\"DESCRIPTION\" content=\"Styled customers\">" );
         qnhtml_text( "<title>" );
         qnhtml_send_web_value( Form_Caption );
         qnhtml_text( "</title>" );
         define_styles( ) ;
         include_jscripts( ) ;
         qnhtml_text( "</head>" );
         qnhtml_text( "<body" );
         if ( !( ((QNutil.strcmp(QNutil.rtrim( Form_Background), "")==0)) ) )
         {
            qnhtml_text( " background=\"" );
            qnhtml_send_web_value( com.quenora.webpanels.QNWebPanel.convertURL( Form_Background) );
            qnhtml_text( "\"" );
         }
         qnhtml_text( " bgcolor="+getHTMLColor( (long)(Form_Backcolor))+">" );
         qnhtml_text( "<form id=\"MAINFORM\" name=\"MAINFORM\" method=\"POST\">" );
         qnhtml_text( "<h1>" );
         if ( ( lbl1_Visible != 0 ) )
         {
            if ( !( ((QNutil.strcmp(QNutil.rtrim( lbl1_Link), "")==0)) ) )
            {
               qnhtml_text( "<a href=\"" );
               qnhtml_send_web_value( QNutil.rtrim( lbl1_Link) );
               qnhtml_text( "\">" );
            }
            qnhtml_text( "<span id=\"LBL1\" name=\"LBL1\" class=\"LBL1\">" );
            qnhtml_send_web_value( lbl1_Caption );
            qnhtml_text( "</span>" );
            if ( !( ((QNutil.strcmp(QNutil.rtrim( lbl1_Link), "")==0)) ) )
            {
               qnhtml_text( "</a>" );
            }
         }
         qnhtml_text( "</h1><p>" );
         if ( ( lbl2_Visible != 0 ) )
         {
            if ( !( ((QNutil.strcmp(QNutil.rtrim( lbl2_Link), "")==0)) ) )
            {
               qnhtml_text( "<a href=\"" );
               qnhtml_send_web_value( QNutil.rtrim( lbl2_Link) );
               qnhtml_text( "\">" );
            }
            qnhtml_text( "<span id=\"LBL2\" name=\"LBL2\" class=\"LBL2\">" );
            qnhtml_send_web_value( lbl2_Caption );
            qnhtml_text( "</span>" );
            if ( !( ((QNutil.strcmp(QNutil.rtrim( lbl2_Link), "")==0)) ) )
            {
               qnhtml_text( "</a>" );
            }
         }
         if ( ( Code_Visible != 0 ) )
         {
            if ( ( Code_Enabled == 1 ) )
            {
               qnhtml_text( "<input type="+((Code_Ispassword==1) ? "password" : "text")+" id=\"_CODE\" name=\"_CODE\" size=\"10\" maxlength=\"10\" value=\"" );
               qnhtml_send_web_value( Code );
               qnhtml_text( "\" class=\"_CODE\">" );
            }
            else
            {
               qnhtml_text( "<span class=\"_CODE\">" );
               qnhtml_send_web_value( Code );
               qnhtml_text( "</span>" );
            }
         }
         if ( ( Alert_Visible != 0 ) )
         {
            StyleString = "font-family:'"+com.quenora.webpanels.QNWebPanel.cssText( Alert_Fontname)+"';"+"font-size:"+QNutil.ltrim( QNutil.str( (double)(Alert_Fontsize), 10, 0))+"pt;"+((Alert_Fontbold==1) ? "font-weight:bold;" : "")+((Alert_Fontitalic==1) ? "font-style:italic;" : "")+((Alert_Fontunderline==1)&&(Alert_Fontstrikethru==0) ? "text-decoration:underline;" : "")+((Alert_Fontstrikethru==1) ? "text-decoration:line-through;" : "")+"color:"+getHTMLColor( (long)(Alert_Forecolor))+";"+((Alert_Backstyle==1) ? "background:"+
               getHTMLColor( (long)(Alert_Backcolor))+";" : "") ;
            if ( ( Alert_Enabled == 1 ) )
            {
               qnhtml_text( "<input type="+((Alert_Ispassword==1) ? "password" : "text")+" id=\"_ALERT\" name=\"_ALERT\" size=\"20\" maxlength=\"20\" value=\"" );
               qnhtml_send_web_value( Alert );
               qnhtml_text( "\" style=\""+StyleString+"\">" );
            }
            else
            {
               qnhtml_text( "<span style=\""+StyleString+"\">" );
               qnhtml_send_web_value( Alert );
               qnhtml_text( "</span>" );
            }
         }
         qnhtml_text( "</p>" );
         /* Subfile start */
         qnhtml_text( "<table BORDER>" );
         /* Subfile titles */
         qnhtml_text( "<tr>" );
         qnhtml_text( "<th align=\"left\" class=\"_CUSTID_title\">Number</th>" );
         qnhtml_text( "<th align=\"left\">Name</th>" );
         qnhtml_text( "</tr>" );
         rf0o2( ) ;
         qnhtml_text( "</table>" );
         /* Subfile end */
         qnhtml_text( "<p>" );
         if ( ( Note_Visible != 0 ) )
         {
            StyleString = "font-family:'"+com.quenora.webpanels.QNWebPanel.cssText( Note_Fontname)+"';"+"font-size:"+QNutil.ltrim( QNutil.str( (double)(Note_Fontsize), 10, 0))+"pt;"+((Note_Fontbold==1) ? "font-weight:bold;" : "")+((Note_Fontitalic==1) ? "font-style:italic;" : "")+((Note_Fontunderline==1)&&(Note_Fontstrikethru==0) ? "text-decoration:underline;" : "")+((Note_Fontstrikethru==1) ? "text-decoration:line-through;" : "")+"color:"+getHTMLColor( (long)(Note_Forecolor))+";"+((Note_Backstyle==1) ? "background:"+
               getHTMLColor( (long)(Note_Backcolor))+";" : "") ;
            if ( ( Note_Enabled == 1 ) )
            {
               qnhtml_text( "<input type="+((Note_Ispassword==1) ? "password" : "text")+" id=\"_NOTE\" name=\"_NOTE\" size=\"20\" maxlength=\"20\" value=\"" );
               qnhtml_send_web_value( Note );
               qnhtml_text( "\" style=\""+StyleString+"\">" );
            }
            else
            {
               qnhtml_text( "<span style=\""+StyleString+"\">" );
               qnhtml_send_web_value( Note );
               qnhtml_text( "</span>" );
            }
         }
         qnhtml_text( "</p>" );
      }
      /* End function WB0O1 */
   }

   protected void ws0o1( )
   {
      wbLoad = false ;
      wbEnd = 0 ;
      wbTemp = 0 ;
      wjLoc = "" ;
      nUserReturn = 0 ;
      QN_FocusControl = "_CODE" ;
      if ( ( QNutil.strcmp(CGI_RequestMethod, "POST") == 0 ) )
      {
         sCallerURL = ownPageURL( cgiGet( "sCallerURL")) ;
      }
      else
      {
         sCallerURL = ownPageURL( CGI_Referer) ;
      }
      /* Execute user event: E110O */
      E110O();
      /* Stand alone formulas. */
      wbErr = false ;
      if ( ( QNutil.strcmp(CGI_RequestMethod, "POST") == 0 ) )
      {
         if ( ((QNutil.strcmp(QNutil.rtrim( wjLoc), "")==0)) && ( nUserReturn != 1 ) )
         {
            /* Read saved values. */
            /* Read variables values. */
            Code = cgiGet( "_CODE") ;
            Alert = cgiGet( "_ALERT") ;
            Note = cgiGet( "_NOTE") ;
            /* Read hidden variables. */
            /* Read Web Panel buttons. */
         }
      }
      /* End function WS0O1 */
   }

   protected void we0o1( )
   {
      if ( ( nUserReturn == 1 ) )
      {
         redirect( sCallerURL );
      }
      else if ( ((QNutil.strcmp(QNutil.rtrim( wjLoc), "")==0)) )
      {
         Rfr0gs = true ;
         refresh( ) ;
         if ( ( nUserReturn == 1 ) )
         {
            redirect( sCallerURL );
         }
         else if ( ((QNutil.strcmp(QNutil.rtrim( wjLoc), "")==0)) )
         {
            /* Send hidden variables. */
            qnhtml_text( "<input type=hidden name=\"sCallerURL\" value=\"" );
            qnhtml_send_web_value( sCallerURL );
            qnhtml_text( "\">" );
            /* Send saved values. */
            /* Set focus on 'active' control (if any). */
            if ( !( ((QNutil.strcmp(QNutil.rtrim( QN_FocusControl), "")==0)) ) )
            {
               qnhtml_text( "<script language=\"JavaScript\" type=\"text/javascript\">" );
               qnhtml_text( "if (document.MAINFORM."+QN_FocusControl+" != null && document.MAINFORM."+QN_FocusControl+".type != \"hidden\") document.MAINFORM."+QN_FocusControl+".focus();" );
               qnhtml_text( "</script>" );
            }
            qnhtml_text( "</form>" );
            qnhtml_text( "</body>" );
            qnhtml_text( "</html>" );
         }
         else
         {
            redirect( wjLoc );
         }
      }
      else
      {
         redirect( wjLoc );
      }
      /* End function WE0O1 */
   }

   protected void pa0o1( )
   {
      initpars( ) ;
      Form_Backcolor = UIFactory.getColor( 255, 255, 255) ;
      Form_Background = "" ;
      Form_Caption = "Styled customers" ;
      Form_Jump = "" ;
      lbl1_Visible = (byte)(1) ;
      lbl1_Name = "lbl1" ;
      lbl1_Caption = "Styled" ;
      lbl1_Fontname = "Arial" ;
      lbl1_Fontsize = 16 ;
      lbl1_Fontbold = (byte)(1) ;
      lbl1_Fontitalic = (byte)(1) ;
      lbl1_Forecolor = UIFactory.getColor( 128, 0, 0) ;
      lbl1_Backcolor = UIFactory.getColor( 255, 255, 192) ;
      lbl1_Backstyle = (byte)(1) ;
      lbl2_Visible = (byte)(1) ;
      lbl2_Name = "lbl2" ;
      lbl2_Caption = "Plain back" ;
      lbl2_Fontname = "Times New Roman" ;
      lbl2_Fontsize = 10 ;
      lbl2_Backcolor = UIFactory.getColor( 0, 0, 255) ;
      Code_Visible = (byte)(1) ;
      Code_Enabled = (byte)(1) ;
      Code_Ispassword = 0 ;
      Code_Fontname = "Courier New" ;
      Code_Fontsize = 9 ;
      Code_Fontunderline = (byte)(1) ;
      Code_Fontstrikethru = (byte)(1) ;
      Alert_Visible = (byte)(1) ;
      Alert_Enabled = (byte)(1) ;
      Alert_Ispassword = 0 ;
      Alert_Fontname = "Verdana" ;
      Alert_Fontsize = 10 ;
      Alert_Fontbold = (byte)(1) ;
      Alert_Fontitalic = 0 ;
      Alert_Fontunderline = 0 ;
      Alert_Fontstrikethru = 0 ;
      Alert_Forecolor = UIFactory.getColor( 0, 128, 0) ;
      Alert_Backstyle = 0 ;
      sub5_Visible = (byte)(1) ;
      Note_Visible = (byte)(1) ;
      Note_Enabled = (byte)(1) ;
      Note_Ispassword = 0 ;
      Note_Fontname = "Extended Condensed Display Font Family Name Number 01 Extended Condensed Display Font Family Name Number 02 Extended Condensed Display Font Family Name Number 03 Extended Condensed Display Font Family Name Number 04 Extended Condensed Display Font Family Name Number 05 Extended Condensed Display Font Family Name Number 06 Extended Condensed Display Font Family Name Number 07 Extended Condensed Display Font Family Name Number 08 Extended Condensed Display Font Family Name Number 09 Extended Condensed Display Font Family Name Number 10 Extended Condensed Display Font Family Name Number 11 Extended Condensed Display Font Family Name Number 12 Extended Condensed Display Font Family Name Number 13 Extended Condensed Display Font Family Name Number 14 Extended Condensed Display Font Family Name Number 15 Extended Condensed Display Font Family Name Number 16 Extended Condensed Display Font Family Name Number 17 Extended Condensed Display Font Family Name Number 18 Extended Condensed Display Font Family Name Number 19 Extended Condensed Display Font Family Name Number 20 Extended Condensed Display Font Family Name Number 21" ;
      Note_Fontsize = 10 ;
      Note_Fontbold = 0 ;
      Note_Fontitalic = 0 ;
      Note_Fontunderline = 0 ;
      Note_Fontstrikethru = 0 ;
      Note_Backstyle = 0 ;
      custid_Visible = (byte)(1) ;
      custid_Enabled = (byte)(1) ;
      custid_Ispassword = 0 ;
      custid_Titlefontname = "Georgia" ;
      custid_Titlefontsize = 11 ;
      custid_Titlefontbold = (byte)(1) ;
      custid_Titleforecolor = UIFactory.getColor( 255, 255, 255) ;
      custid_Titlebackcolor = UIFactory.getColor( 0, 0, 128) ;
      custid_Titlebackstyle = (byte)(1) ;
      custname_Visible = (byte)(1) ;
      custname_Enabled = (byte)(1) ;
      custname_Ispassword = 0 ;
      /* End function PA0O1 */
   }

   protected void refresh( )
   {
      wb0o1( ) ;
      /* End function Refresh */
   }

   protected void rf0o2( )
   {
      /* Load Method */
      nQNsfl_1_idx = 0 ;
      H00242.fetchFirst(dbocustomer);
      while (!H00242.eof())
      {
         Acustid = dbocustomer.getCustid();
         Acustname = dbocustomer.getCustname();
         nQNsfl_1_idx = (short)(nQNsfl_1_idx+1) ;
         sQNsfl_1_idx = QNutil.padl( QNutil.ltrim( QNutil.str( (double)(nQNsfl_1_idx), 4, 0)), (short)(4), "0") ;
         qnhtml_text( "<tr>" );
         qnhtml_text( "<td valign=top align=\"left\">" );
         qnhtml_send_web_value( Acustid );
         qnhtml_text( "</td>" );
         qnhtml_text( "<td valign=top align=\"left\">" );
         qnhtml_send_web_value( Acustname );
         qnhtml_text( "</td>" );
         qnhtml_text( "</tr>" );
         /* Check if program is canceled. */
         H00242.readNext();
      }
      H00242.close() ;
      wbEnd = (short)(1) ;
      wb0o1( ) ;
      /* End function RF0O2 */
   }

   protected void QNStart()
   {
      /* Execute user event: E110O */
      E110O();
   }

   protected void E110O()
   {
      /* StartRoutine */
      Alert_Forecolor = UIFactory.getColor( 255, 0, 0) ;
      Note_Backcolor = UIFactory.getColor( 255, 255, 0) ;
   }

   protected void define_styles( )
   {
      qnhtml_text( "<style type=\"text/css\">" );
      qnhtml_text( ".LBL1 {font-family:'Arial';font-size:16pt;font-weight:bold;font-style:italic;color:#800000;background:#FFFFC0;}" );
      qnhtml_text( ".LBL2 {font-family:'Times New Roman';font-size:10pt;}" );
      qnhtml_text( "._CODE {font-family:'Courier New';font-size:9pt;text-decoration:line-through;}" );
      qnhtml_text( "._CUSTID_title {font-family:'Georgia';font-size:11pt;font-weight:bold;color:#FFFFFF;background:#000080;}" );
      qnhtml_text( "</style>" );
      /* End function define_styles */
   }

   protected void include_jscripts( )
   {
      qnhtml_text( "<script language=\"JavaScript\" type=\"text/javascript\">" );
      if ( ( nUserReturn == 0 ) )
      {
         qnhtml_text( "var QNPARAMETERS = new Array();" );
         qnhtml_text( "function QN_js_close()" );
         qnhtml_text( "{" );
         qnhtml_text( "if (document.forms[0].sCallerURL.value != \"\")" );
         qnhtml_text( "{" );
         qnhtml_text( "location.assign(document.forms[0].sCallerURL.value);" );
         qnhtml_text( "}" );
         qnhtml_text( "else" );
         qnhtml_text( "{" );
         qnhtml_text( "self.close();" );
         qnhtml_text( "}" );
         qnhtml_text( "}" );
      }
      qnhtml_text( "</script>" );
      /* End function include_jscripts */
   }

   public ILabel lbl1;
   public ILabel lbl2;
   protected void cleanup( )
   {
      flushBuffer();
   }

   public void initialize( )
   {
      wbLoad = false ;
      wbEnd = 0 ;
      Form_Caption = "" ;
      Form_Background = "" ;
      Form_Backcolor = 0 ;
      lbl1_Visible = 0 ;
      lbl1_Link = "" ;
      lbl1_Caption = "" ;
      lbl2_Visible = 0 ;
      lbl2_Link = "" ;
      lbl2_Caption = "" ;
      Code_Visible = 0 ;
      Code_Enabled = 0 ;
      Code_Ispassword = 0 ;
      Code = "" ;
      Alert_Visible = 0 ;
      Alert_Enabled = 0 ;
      Alert_Fontname = "" ;
      Alert_Fontsize = 0 ;
      Alert_Fontbold = 0 ;
      Alert_Fontitalic = 0 ;
      Alert_Fontunderline = 0 ;
      Alert_Fontstrikethru = 0 ;
      Alert_Forecolor = 0 ;
      Alert_Backstyle = 0 ;
      Alert_Backcolor = 0 ;
      StyleString = "" ;
      Alert_Ispassword = 0 ;
      Alert = "" ;
      Note_Visible = 0 ;
      Note_Enabled = 0 ;
      Note_Fontname = "" ;
      Note_Fontsize = 0 ;
      Note_Fontbold = 0 ;
      Note_Fontitalic = 0 ;
      Note_Fontunderline = 0 ;
      Note_Fontstrikethru = 0 ;
      Note_Forecolor = 0 ;
      Note_Backstyle = 0 ;
      Note_Backcolor = 0 ;
      Note_Ispassword = 0 ;
      Note = "" ;
      wbTemp = 0 ;
      wjLoc = "" ;
      nUserReturn = 0 ;
      sCallerURL = "" ;
      QNSUBMITID = "" ;
      Rfr0gs = false ;
      QN_FocusControl = "" ;
      wbErr = false ;
      Form_Jump = "" ;
      lbl1_Name = "" ;
      lbl1_Fontname = "" ;
      lbl1_Fontsize = 0 ;
      lbl1_Fontbold = 0 ;
      lbl1_Fontitalic = 0 ;
      lbl1_Forecolor = 0 ;
      lbl1_Backcolor = 0 ;
      lbl1_Backstyle = 0 ;
      lbl2_Name = "" ;
      lbl2_Fontname = "" ;
      lbl2_Fontsize = 0 ;
      lbl2_Backcolor = 0 ;
      Code_Fontname = "" ;
      Code_Fontsize = 0 ;
      Code_Fontunderline = 0 ;
      Code_Fontstrikethru = 0 ;
      sub5_Visible = 0 ;
      custid_Visible = 0 ;
      custid_Enabled = 0 ;
      custid_Ispassword = 0 ;
      custid_Titlefontname = "" ;
      custid_Titlefontsize = 0 ;
      custid_Titlefontbold = 0 ;
      custid_Titleforecolor = 0 ;
      custid_Titlebackcolor = 0 ;
      custid_Titlebackstyle = 0 ;
      custname_Visible = 0 ;
      custname_Enabled = 0 ;
      custname_Ispassword = 0 ;
      nQNsfl_1_idx = 0 ;
      sQNsfl_1_idx = "" ;
      dbocustomer = new dbcCUSTOMER(context, remoteHandle, true) ;
      H00242 = new fH00242(context, remoteHandle) ;
      Acustid = 0 ;
      Acustname = "" ;
      /* Quenora formulas. */
   }

   protected byte lbl1_Visible ;
   protected byte lbl2_Visible ;
   protected byte Code_Visible ;
   protected byte Code_Enabled ;
   protected byte Code_Ispassword ;
   protected byte Alert_Visible ;
   protected byte Alert_Enabled ;
   protected byte Alert_Fontbold ;
   protected byte Alert_Fontitalic ;
   protected byte Alert_Fontunderline ;
   protected byte Alert_Fontstrikethru ;
   protected byte Alert_Backstyle ;
   protected byte Alert_Ispassword ;
   protected byte Note_Visible ;
   protected byte Note_Enabled ;
   protected byte Note_Fontbold ;
   protected byte Note_Fontitalic ;
   protected byte Note_Fontunderline ;
   protected byte Note_Fontstrikethru ;
   protected byte Note_Backstyle ;
   protected byte Note_Ispassword ;
   protected byte wbTemp ;
   protected byte nUserReturn ;
   protected byte lbl1_Fontbold ;
   protected byte lbl1_Fontitalic ;
   protected byte lbl1_Backstyle ;
   protected byte Code_Fontunderline ;
   protected byte Code_Fontstrikethru ;
   protected byte sub5_Visible ;
   protected byte custid_Visible ;
   protected byte custid_Enabled ;
   protected byte custid_Ispassword ;
   protected byte custid_Titlefontbold ;
   protected byte custid_Titlebackstyle ;
   protected byte custname_Visible ;
   protected byte custname_Enabled ;
   protected byte custname_Ispassword ;
   protected short wbEnd ;
   protected short nQNsfl_1_idx ;
   protected int Form_Backcolor ;
   protected int Alert_Fontsize ;
   protected int Alert_Forecolor ;
   protected int Alert_Backcolor ;
   protected int Note_Fontsize ;
   protected int Note_Forecolor ;
   protected int Note_Backcolor ;
   protected int lbl1_Fontsize ;
   protected int lbl1_Forecolor ;
   protected int lbl1_Backcolor ;
   protected int lbl2_Fontsize ;
   protected int lbl2_Backcolor ;
   protected int Code_Fontsize ;
   protected int custid_Titlefontsize ;
   protected int custid_Titleforecolor ;
   protected int custid_Titlebackcolor ;
   protected int Acustid ;
   protected String Form_Caption ;
   protected String Form_Background ;
   protected String lbl1_Link ;
   protected String lbl1_Caption ;
   protected String lbl2_Link ;
   protected String lbl2_Caption ;
   protected String Code ;
   protected String Alert_Fontname ;
   protected String StyleString ;
   protected String Alert ;
   protected String Note_Fontname ;
   protected String Note ;
   protected String wjLoc ;
   protected String sCallerURL ;
   protected String QNSUBMITID ;
   protected String QN_FocusControl ;
   protected String Form_Jump ;
   protected String lbl1_Name ;
   protected String lbl1_Fontname ;
   protected String lbl2_Name ;
   protected String lbl2_Fontname ;
   protected String Code_Fontname ;
   protected String custid_Titlefontname ;
   protected String sQNsfl_1_idx ;
   protected String Acustname ;
   protected boolean wbLoad ;
   protected boolean Rfr0gs ;
   protected boolean wbErr ;
   protected dbcCUSTOMER dbocustomer ;
   protected fH00242 H00242 ;
}

final class fH00242 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fH00242(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = true ;
      cursorId = "H00242" ;
      supplierName = "fH00242" ;
      SQL = "SELECT CustId, CustName  FROM CUSTOMER (LOCKING=NONE)  ORDER BY CustId  " ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fH00242" + ".fetchFirst", e); }
   }

}


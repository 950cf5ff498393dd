/*
               File: hnamepick
        Description: Pick a customer by name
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
public final class hnamepick extends QNWebPanel
{
   public static void main(String args[])
   {
      Application.setCurrentLocation( "" );
      Application.init(QNcfg.class);
      hnamepick pgm = new hnamepick (-1);
      Application.realMainProgram = pgm;
      pgm.execute( args);
      QNWebPanel.copyFiles();
   }

   public void execute(String args[])
   {
      QNInt aP0 = new QNInt ();
      QNString aP1 = new QNString ();

      try
      {
         aP0.setValue( args[0]);
         aP1.setValue( args[1]);
      }
      catch (ArrayIndexOutOfBoundsException e)
      {
      }

      execute_int(aP0, aP1);
   }

   public hnamepick()
   {
      super();
   }

   public hnamepick(int remoteHandle)
   {
      super(remoteHandle, new ModelContext( hnamepick.class ));
   }

   public hnamepick(int remoteHandle, ModelContext context)
   {
      super(remoteHandle, context);
   }

   public void execute( QNInt aP0 ,
                        QNString aP1 )
   {
      execute_int(aP0, aP1);
   }

   private void execute_int( QNInt aP0 ,
                             QNString aP1 )
   {
      this.CustId = aP0.getValue();
      this.aP0 = aP0 ;
      this.CustName = aP1.getValue();
      this.aP1 = aP1 ;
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
   }

   public String getServletInfo()
   {
      return "Pick a customer by name" ;
   }

   public void webExecute( )
   {
      pa0g1( ) ;
      /* Quenora formulas. */
      ws0g1( ) ;
      we0g1( ) ;
      cleanup();
      return  ;
   }

   protected void wb0g1( )
   {
      if ( ( wbLoad == false ) )
      {
         wbLoad = true ;
         qnhtml_text( "<html>" );
         qnhtml_text( "<head>" );
         qnhtml_text( "<meta name=\"GENERATOR\" content=\"Quenora\">" );
         qnhtml_text( "<meta name=\"DESCRIPTION\" content=\"Pick a customer by name\">" );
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
         qnhtml_text( "<h2>" );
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
         qnhtml_text( "</h2>" );
         if ( ( Qty_Visible != 0 ) )
         {
            if ( ( Qty_Enabled == 1 ) )
            {
               qnhtml_text( "<input type="+((Qty_Ispassword==1) ? "password" : "text")+" id=\"_QTY\" name=\"_QTY\" size=\"4\" maxlength=\"4\" value=\"" );
               qnhtml_send_web_value( Qty );
               qnhtml_text( "\" onChange=\"valid_integer( this)\">" );
            }
            else
            {
               qnhtml_text( "<span>" );
               qnhtml_send_web_value( Qty );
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
         if ( ( Font_Visible != 0 ) )
         {
            if ( ( Font_Enabled == 1 ) )
            {
               qnhtml_text( "<input type="+((Font_Ispassword==1) ? "password" : "text")+" id=\"_FONT\" name=\"_FONT\" size=\"40\" maxlength=\"40\" value=\"" );
               qnhtml_send_web_value( Font );
               qnhtml_text( "\">" );
            }
            else
            {
               qnhtml_text( "<span>" );
               qnhtml_send_web_value( Font );
               qnhtml_text( "</span>" );
            }
         }
         /* Subfile start */
         qnhtml_text( "<table BORDER>" );
         /* Subfile titles */
         qnhtml_text( "<tr>" );
         qnhtml_text( "<th align=\"left\">Number</th>" );
         qnhtml_text( "<th align=\"left\">Name</th>" );
         qnhtml_text( "</tr>" );
         rf0g2( ) ;
         qnhtml_text( "</table>" );
         /* Subfile end */
      }
      /* End function WB0G1 */
   }

   protected void ws0g1( )
   {
      wbLoad = false ;
      wbEnd = 0 ;
      wbTemp = 0 ;
      wjLoc = "" ;
      nUserReturn = 0 ;
      QN_FocusControl = "_QTY" ;
      if ( ( QNutil.strcmp(CGI_RequestMethod, "POST") == 0 ) )
      {
         sCallerURL = ownPageURL( cgiGet( "sCallerURL")) ;
      }
      else
      {
         sCallerURL = ownPageURL( CGI_Referer) ;
      }
      /* Execute user event: E110G */
      E110G();
      /* Stand alone formulas. */
      wbErr = false ;
      if ( ( QNutil.strcmp(CGI_RequestMethod, "POST") == 0 ) )
      {
         if ( ((QNutil.strcmp(QNutil.rtrim( wjLoc), "")==0)) && ( nUserReturn != 1 ) )
         {
            /* Read saved values. */
            /* Read variables values. */
            Qty = (short)(QNutil.val( cgiGet( "_QTY"))) ;
            if ( ( java.lang.Math.abs( QNutil.val( cgiGet( "_QTY"))) >= 10000 ) )
            {
               qncgi_pusherror( localUtil.getMessages().getMessage("badnum")) ;
               wbErr = true ;
            }
            Alert = cgiGet( "_ALERT") ;
            Font = cgiGet( "_FONT") ;
            /* Read hidden variables. */
            /* Read Web Panel buttons. */
         }
      }
      /* End function WS0G1 */
   }

   protected void we0g1( )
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
      /* End function WE0G1 */
   }

   protected void pa0g1( )
   {
      initpars( ) ;
      CustId = (int)(QNutil.val( GetNextPar( ))) ;
      CustName = GetNextPar( ) ;
      Form_Backcolor = UIFactory.getColor( 255, 255, 255) ;
      Form_Background = "" ;
      Form_Caption = "Pick a customer by name" ;
      Form_Jump = "" ;
      lbl1_Visible = (byte)(1) ;
      lbl1_Name = "lbl1" ;
      lbl1_Caption = "Pick a customer" ;
      lbl1_Fontname = "Arial" ;
      lbl1_Fontsize = 14 ;
      lbl1_Fontbold = (byte)(1) ;
      sub2_Visible = (byte)(1) ;
      custid_Visible = (byte)(1) ;
      custid_Enabled = (byte)(1) ;
      custid_Ispassword = 0 ;
      custname_Visible = (byte)(1) ;
      custname_Enabled = (byte)(1) ;
      custname_Ispassword = 0 ;
      Qty_Visible = (byte)(1) ;
      Qty_Enabled = (byte)(1) ;
      Qty_Ispassword = 0 ;
      Alert_Visible = (byte)(1) ;
      Alert_Enabled = (byte)(1) ;
      Alert_Ispassword = 0 ;
      Alert_Fontname = "Verdana" ;
      Alert_Fontsize = 10 ;
      Alert_Fontbold = (byte)(1) ;
      Alert_Fontitalic = 0 ;
      Alert_Fontunderline = 0 ;
      Alert_Fontstrikethru = 0 ;
      Alert_Backstyle = 0 ;
      Font_Visible = (byte)(1) ;
      Font_Enabled = (byte)(1) ;
      Font_Ispassword = 0 ;
      /* End function PA0G1 */
   }

   protected void refresh( )
   {
      wb0g1( ) ;
      /* End function Refresh */
   }

   protected void rf0g2( )
   {
      /* Load Method */
      nQNsfl_1_idx = 0 ;
      H00162.fetchFirst(dbocustomer);
      while (!H00162.eof())
      {
         Acustid = dbocustomer.getCustid();
         Acustname = dbocustomer.getCustname();
         nQNsfl_1_idx = (short)(nQNsfl_1_idx+1) ;
         sQNsfl_1_idx = QNutil.padl( QNutil.ltrim( QNutil.str( (double)(nQNsfl_1_idx), 4, 0)), (short)(4), "0") ;
         qnhtml_text( "<tr>" );
         qnhtml_text( "<td valign=top align=\"left\">" );
         qnhtml_text( "<a href=\"javascript:QN_js_return("+QNutil.ltrim( QNutil.str( (double)(Acustid), 10, 0))+", "+"'"+com.quenora.webpanels.QNWebPanel.jsText( QNutil.rtrim( Acustname))+"'"+")\">" );
         qnhtml_send_web_value( Acustid );
         qnhtml_text( "</a>" );
         qnhtml_text( "</td>" );
         qnhtml_text( "<td valign=top align=\"left\">" );
         qnhtml_send_web_value( Acustname );
         qnhtml_text( "</td>" );
         qnhtml_text( "</tr>" );
         /* Check if program is canceled. */
         H00162.readNext();
      }
      H00162.close() ;
      wbEnd = (short)(1) ;
      wb0g1( ) ;
      /* End function RF0G2 */
   }

   protected void QNStart()
   {
      /* Execute user event: E110G */
      E110G();
   }

   protected void E110G()
   {
      /* StartRoutine */
      Font = cgiGet( "_FONT") ;
      Alert_Fontname = Font ;
   }

   public void QNEnter()
   {
      /* Execute user event: E120G */
      E120G();
   }

   protected void E120G()
   {
      /* EnterRoutine */
      CustId = Acustid ;
      CustName = Acustname ;
      nUserReturn = 1;
      if (true) return;
   }

   protected void define_styles( )
   {
      qnhtml_text( "<style type=\"text/css\">" );
      qnhtml_text( ".LBL1 {font-family:'Arial';font-size:14pt;font-weight:bold;}" );
      qnhtml_text( "</style>" );
      /* End function define_styles */
   }

   protected void include_jscripts( )
   {
      qnhtml_text( "<script language=\"JavaScript\" type=\"text/javascript\">" );
      qnhtml_text( "function valid_integer( Elem)" );
      qnhtml_text( "{" );
      qnhtml_text( "   var qn_IntRegExp = /^[ ]*([+-]?[0-9]+)?[ ]*$/;" );
      qnhtml_text( "   if (! qn_IntRegExp.test( Elem.value))" );
      qnhtml_text( "      { alert('Invalid number'); Elem.focus();}" );
      qnhtml_text( "}" );
      if ( ( nUserReturn == 0 ) )
      {
         qnhtml_text( "var QNPARAMETERS = new Array();" );
         qnhtml_text( "function QN_js_return( CustId, CustName)" );
         qnhtml_text( "{" );
         qnhtml_text( "if (opener != null)" );
         qnhtml_text( "{" );
         qnhtml_text( "if (opener.QNPARAMETERS != null)" );
         qnhtml_text( "{" );
         qnhtml_text( "opener.QNPARAMETERS[0].value = CustId;" );
         qnhtml_text( "opener.QNPARAMETERS[1].value = CustName;" );
         qnhtml_text( "opener.QNPARAMETERS[0].focus();" );
         qnhtml_text( "}" );
         qnhtml_text( "self.close();" );
         qnhtml_text( "}" );
         qnhtml_text( "}" );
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
      Qty_Visible = 0 ;
      Qty_Enabled = 0 ;
      Qty_Ispassword = 0 ;
      Qty = 0 ;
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
      Font_Visible = 0 ;
      Font_Enabled = 0 ;
      Font_Ispassword = 0 ;
      Font = "" ;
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
      sub2_Visible = 0 ;
      custid_Visible = 0 ;
      custid_Enabled = 0 ;
      custid_Ispassword = 0 ;
      custname_Visible = 0 ;
      custname_Enabled = 0 ;
      custname_Ispassword = 0 ;
      nQNsfl_1_idx = 0 ;
      sQNsfl_1_idx = "" ;
      dbocustomer = new dbcCUSTOMER(context, remoteHandle, true) ;
      H00162 = new fH00162(context, remoteHandle) ;
      Acustid = 0 ;
      Acustname = "" ;
      /* Quenora formulas. */
   }

   protected byte lbl1_Visible ;
   protected byte Qty_Visible ;
   protected byte Qty_Enabled ;
   protected byte Qty_Ispassword ;
   protected byte Alert_Visible ;
   protected byte Alert_Enabled ;
   protected byte Alert_Fontbold ;
   protected byte Alert_Fontitalic ;
   protected byte Alert_Fontunderline ;
   protected byte Alert_Fontstrikethru ;
   protected byte Alert_Backstyle ;
   protected byte Alert_Ispassword ;
   protected byte Font_Visible ;
   protected byte Font_Enabled ;
   protected byte Font_Ispassword ;
   protected byte wbTemp ;
   protected byte nUserReturn ;
   protected byte lbl1_Fontbold ;
   protected byte sub2_Visible ;
   protected byte custid_Visible ;
   protected byte custid_Enabled ;
   protected byte custid_Ispassword ;
   protected byte custname_Visible ;
   protected byte custname_Enabled ;
   protected byte custname_Ispassword ;
   protected short wbEnd ;
   protected short Qty ;
   protected short nQNsfl_1_idx ;
   protected int CustId ;
   protected int Form_Backcolor ;
   protected int Alert_Fontsize ;
   protected int Alert_Forecolor ;
   protected int Alert_Backcolor ;
   protected int lbl1_Fontsize ;
   protected int Acustid ;
   protected String CustName ;
   protected String Form_Caption ;
   protected String Form_Background ;
   protected String lbl1_Link ;
   protected String lbl1_Caption ;
   protected String Alert_Fontname ;
   protected String StyleString ;
   protected String Alert ;
   protected String Font ;
   protected String wjLoc ;
   protected String sCallerURL ;
   protected String QNSUBMITID ;
   protected String QN_FocusControl ;
   protected String Form_Jump ;
   protected String lbl1_Name ;
   protected String lbl1_Fontname ;
   protected String sQNsfl_1_idx ;
   protected String Acustname ;
   protected boolean wbLoad ;
   protected boolean Rfr0gs ;
   protected boolean wbErr ;
   protected QNInt aP0 ;
   protected QNString aP1 ;
   protected dbcCUSTOMER dbocustomer ;
   protected fH00162 H00162 ;
}

final class fH00162 extends QNDBForwardSupplier
{
   private dbcCUSTOMER dbocustomer ;

   public fH00162(ModelContext context, int remoteHandle)
   {
      super( context, remoteHandle );
      readOnly = true ;
      cursorId = "H00162" ;
      supplierName = "fH00162" ;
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
      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "fH00162" + ".fetchFirst", e); }
   }

}


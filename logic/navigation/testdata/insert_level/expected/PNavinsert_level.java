import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;

public class PNavinsert_level extends QNProcedure
{
   protected short Qn_err ;
   protected short Dups ;
   protected int Acustid ;
   protected int Ainvid ;
   protected String Qn_emsg ;
   protected String Acustname ;
   protected dP00022 P00022 ;
   protected dP00023 P00023 ;
   static class dP00022 extends QNDBUpdateSupplier {
      dP00022(ModelContext c, int h) { super(c, h); }
      public void executeUpd(Object... values) {}
   }
   static class dP00023 extends QNDBUpdateSupplier {
      dP00023(ModelContext c, int h) { super(c, h); }
      public void executeUpd(Object... values) {}
   }
   QNDBSupplier ccustomer;
   QNDBSupplier cinvoice;
   QNDBSupplier NoTblObjErr;

   void levels()
   {
      /*
         INSERT RECORD ON TABLE customer
      */

      P00022.executeUpd(Acustid, Acustname) ;
      if (P00022.duplicated())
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
      /*
         INSERT RECORD ON TABLE invoice
      */

      Ainvid = 5 ;
      P00023.executeUpd(Ainvid) ;
      if (P00023.duplicated())
      {
         Qn_err = 1;
         Qn_emsg = localUtil.getMessages().getMessage("noupdate");
         Dups = (short)(Dups+1) ;
      }
      else
      {
         Qn_err = 0;
         Qn_emsg = "";
      }
      /* End Insert */
   }
}

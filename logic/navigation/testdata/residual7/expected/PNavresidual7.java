import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;

public class PNavresidual7 extends QNProcedure
{
   protected int X ;
   protected int Ainvid ;
   protected int Atotal ;
   protected String S ;
   protected fP00022 P00022 ;
   static class fP00022 extends QNDBForwardSupplier {
      fP00022(ModelContext c, int h) { super(c, h); }
      public void readNext() {}
      public void fetchFirst(Object... values) {}
   }
   QNDBSupplier cinvoice;
   QNDBSupplier NoTblObjErr;

   void levels()
   {
      P00022.fetchFirst();
      while (!P00022.eof() && ( X > 1 ) && ( QNutil.strcmp(S, "") != 0 ) && ( QNutil.strcmp(S, "A") == 0 ))
      {
         if ( ( ( Ainvid != X + 1 ) ) && ( ( Atotal < X * 2 ) ) )
         {
         }
         /* Check if program is canceled. */
         P00022.readNext();
      }
      P00022.close() ;
   }
}

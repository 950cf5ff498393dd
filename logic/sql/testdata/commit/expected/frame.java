import java.sql.*;
import com.quenora.db.driver.*;
import com.quenora.*;
import com.quenora.reports.*;
import com.quenora.distributed.*;

public class PSqlcommit extends QNProcedure
{
   protected int X ;
   void levels() throws Exception
   {
      if ( ( X > 1 ) )
      {
         Application.commit(context, remoteHandle, "DEFAULT");
         Application.commit(context, remoteHandle, "ORDERS");
      }
      else
      {
         Application.rollback(context, remoteHandle, "DEFAULT");
         Application.rollback(context, remoteHandle, "ORDERS");
      }
      /* Check if program is canceled. */
   }
}

import com.quenora.*;
import com.quenora.db.driver.*;

// The conversion program of INVOICE: copies every row of the old table into
// the temporary table TMPINV the reorganisation made for it: InvCode, a
// text before, as a number; InvRef into InvMemo; InvOld left out.
public final class p002 extends QNProcedure {
  public p002(int remoteHandle, ModelContext context) {
    super(remoteHandle, context, "");
  }

  public void execute() {
    ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT",
                             "INSERT INTO TMPINV (InvId, CustId, InvCode, InvMemo) SELECT InvId, CustId, CAST(TRIM(InvCode) AS NUMERIC(6)), InvRef FROM INVOICE");
    exitApplication();
  }
}

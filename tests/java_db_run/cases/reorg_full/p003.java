import com.quenora.*;
import com.quenora.db.driver.*;

// The conversion program of ORDLINE: copies every row of the old table
// into the temporary table the reorganisation made for it.
public final class p003 extends QNProcedure {
  public p003(int remoteHandle, ModelContext context) {
    super(remoteHandle, context, "");
  }

  public void execute() {
    ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", "INSERT INTO TMPLINE (InvId, LineNo, ProdId, Qty) SELECT InvId, LineNo, ProdId, Qty FROM ORDLINE");
    exitApplication();
  }
}

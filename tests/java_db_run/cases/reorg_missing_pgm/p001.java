import com.quenora.*;
import com.quenora.db.driver.*;

// The conversion program of CUSTOMER: copies every row of the old table
// into the temporary table the reorganisation made for it.
public final class p001 extends QNProcedure {
  public p001(int remoteHandle, ModelContext context) {
    super(remoteHandle, context, "");
  }

  public void execute() {
    ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", "INSERT INTO TMPCUST (CustId, CustName) SELECT CustId, CustName FROM CUSTOMER");
    exitApplication();
  }
}

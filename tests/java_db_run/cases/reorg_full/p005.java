import com.quenora.*;
import com.quenora.db.driver.*;

// The conversion program of LOG: copies every row of the old table
// into the temporary table the reorganisation made for it.
public final class p005 extends QNProcedure {
  public p005(int remoteHandle, ModelContext context) {
    super(remoteHandle, context, "");
  }

  public void execute() {
    ExecuteDirectSQL.execute(context, remoteHandle, "DEFAULT", "INSERT INTO TMPLOG (LogId, LogText) SELECT LogId, LogText FROM LOG");
    exitApplication();
  }
}

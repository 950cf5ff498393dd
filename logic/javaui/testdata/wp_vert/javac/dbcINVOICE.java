// The data class of the table INVOICE, which the database classes write:
// what the panel's load and its cursor class call.
import com.quenora.ModelContext;

public class dbcINVOICE extends com.quenora.db.driver.DatabaseClass {
  public dbcINVOICE(ModelContext context, int remoteHandle, boolean readOnly) {
    super(context, remoteHandle, readOnly);
  }
  public static String getDataSourceName() { return "DEFAULT"; }
  public int getInvid() { return 0; }
  public void setInvid(int v) {}
}

// The data class of the table INVOICE, which the database classes write:
// what the program and its cursor classes call.
import com.quenora.ModelContext;

public class dbcINVOICE extends com.quenora.db.driver.DatabaseClass {
  public dbcINVOICE(ModelContext context, int remoteHandle, boolean readOnly) {
    super(context, remoteHandle, readOnly);
  }
  public static String getDataSourceName() { return "DEFAULT"; }
  private int invid;
  private int custid;
  private String invnote;
  public int getInvid() { return invid; }
  public void setInvid(int v) { invid = v; }
  public int getCustid() { return custid; }
  public void setCustid(int v) { custid = v; }
  public String getInvnote() { return invnote; }
  public void setInvnote(String v) { invnote = v; }
}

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
  private java.util.Date invdate;
  public int getInvid() { return invid; }
  public void setInvid(int v) { invid = v; }
  public int getCustid() { return custid; }
  public void setCustid(int v) { custid = v; }
  public java.util.Date getInvdate() { return invdate; }
  public void setInvdate(java.util.Date v) { invdate = v; }
}

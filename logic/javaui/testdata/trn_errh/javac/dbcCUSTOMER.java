// The data class of the table CUSTOMER, which the database classes write:
// what the transaction and its cursor classes call. It keeps the row last
// fetched, so that a run's scripted rows reach the form.
import com.quenora.ModelContext;

public class dbcCUSTOMER extends com.quenora.db.driver.DatabaseClass {
  private int custid;
  private String custname = "";

  public dbcCUSTOMER(ModelContext context, int remoteHandle, boolean readOnly) {
    super(context, remoteHandle, readOnly);
  }
  public static String getDataSourceName() { return "DEFAULT"; }
  public int getCustid() { return custid; }
  public String getCustname() { return custname; }
  public void setCustid(int v) { custid = v; }
  public void setCustname(String v) { custname = v; }
}

// The data class of the table PRODUCT, which the database classes write:
// what the panel's load and its cursor class call. It holds the row its
// cursor last fetched.
import com.quenora.ModelContext;

public class dbcPRODUCT extends com.quenora.db.driver.DatabaseClass {
  private int prodid;
  private String proddsc = "";

  public dbcPRODUCT(ModelContext context, int remoteHandle, boolean readOnly) {
    super(context, remoteHandle, readOnly);
  }
  public static String getDataSourceName() { return "DEFAULT"; }
  public int getProdid() { return prodid; }
  public String getProddsc() { return proddsc; }
  public void setProdid(int v) { prodid = v; }
  public void setProddsc(String v) { proddsc = v; }
}

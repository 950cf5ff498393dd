// The data class of the table PRODUCT, which the database classes write:
// what the transaction and its cursor classes call.
import com.quenora.ModelContext;

public class dbcPRODUCT extends com.quenora.db.driver.DatabaseClass {
  public dbcPRODUCT(ModelContext context, int remoteHandle, boolean readOnly) {
    super(context, remoteHandle, readOnly);
  }
  public static String getDataSourceName() { return "DEFAULT"; }
  public int getProdid() { return 0; }
  public int getPrice() { return 0; }
  public void setProdid(int v) {}
  public void setPrice(int v) {}
}

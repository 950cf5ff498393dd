// The data class of the table ORDHDR, which the database classes write:
// what the program and its cursor classes call.
import com.quenora.ModelContext;

public class dbcORDHDR extends com.quenora.db.driver.DatabaseClass {
  public dbcORDHDR(ModelContext context, int remoteHandle, boolean readOnly) {
    super(context, remoteHandle, readOnly);
  }
  public static String getDataSourceName() { return "DEFAULT"; }
  public int getOrdid() { return 0; }
  public java.util.Date getOrddate() { return null; }
  public String getOrdcust() { return ""; }
  public double getOrdtotal() { return 0; }
  public String getOrdstat() { return ""; }
  public void setOrdid(int v) {}
  public void setOrddate(java.util.Date v) {}
  public void setOrdcust(String v) {}
  public void setOrdtotal(double v) {}
  public void setOrdstat(String v) {}
}

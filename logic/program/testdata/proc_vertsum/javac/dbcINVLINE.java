// The data class of the table INVLINE, which the database classes write:
// what the program and its cursor classes call.
import com.quenora.ModelContext;

public class dbcINVLINE extends com.quenora.db.driver.DatabaseClass {
  public dbcINVLINE(ModelContext context, int remoteHandle, boolean readOnly) {
    super(context, remoteHandle, readOnly);
  }
  public static String getDataSourceName() { return "DEFAULT"; }
  private int invid;
  private short lineno;
  private double lineamount;
  public int getInvid() { return invid; }
  public void setInvid(int v) { invid = v; }
  public short getLineno() { return lineno; }
  public void setLineno(short v) { lineno = v; }
  public double getLineamount() { return lineamount; }
  public void setLineamount(double v) { lineamount = v; }
}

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
  private int prodid;
  private int qty;
  public int getInvid() { return invid; }
  public void setInvid(int v) { invid = v; }
  public short getLineno() { return lineno; }
  public void setLineno(short v) { lineno = v; }
  public int getProdid() { return prodid; }
  public void setProdid(int v) { prodid = v; }
  public int getQty() { return qty; }
  public void setQty(int v) { qty = v; }
}

// The data class of the table ORDLINE, which the database classes write:
// what the program and its cursor classes call.
import com.quenora.ModelContext;

public class dbcORDLINE extends com.quenora.db.driver.DatabaseClass {
  public dbcORDLINE(ModelContext context, int remoteHandle, boolean readOnly) {
    super(context, remoteHandle, readOnly);
  }
  public static String getDataSourceName() { return "DEFAULT"; }
  public int getOrdid() { return 0; }
  public short getLineno() { return 0; }
  public int getProdid() { return 0; }
  public int getLineqty() { return 0; }
  public double getLineamt() { return 0; }
  public void setOrdid(int v) {}
  public void setLineno(short v) {}
  public void setProdid(int v) {}
  public void setLineqty(int v) {}
  public void setLineamt(double v) {}
}

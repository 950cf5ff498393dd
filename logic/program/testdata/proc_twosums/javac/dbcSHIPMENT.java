// The data class of the table SHIPMENT, which the database classes write:
// what the program and its cursor classes call.
import com.quenora.ModelContext;

public class dbcSHIPMENT extends com.quenora.db.driver.DatabaseClass {
  public dbcSHIPMENT(ModelContext context, int remoteHandle, boolean readOnly) {
    super(context, remoteHandle, readOnly);
  }
  public static String getDataSourceName() { return "DEFAULT"; }
  private int shipamounta;
  private int shipamountb;
  private int shipid;
  public int getShipamounta() { return shipamounta; }
  public void setShipamounta(int v) { shipamounta = v; }
  public int getShipamountb() { return shipamountb; }
  public void setShipamountb(int v) { shipamountb = v; }
  public int getShipid() { return shipid; }
  public void setShipid(int v) { shipid = v; }
}

// The data class of the table REGION, which the database classes write:
// what the program and its cursor classes call.
import com.quenora.ModelContext;

public class dbcREGION extends com.quenora.db.driver.DatabaseClass {
  public dbcREGION(ModelContext context, int remoteHandle, boolean readOnly) {
    super(context, remoteHandle, readOnly);
  }
  public short getRegid() { return 0; }
  public void setRegid(short v) {}
  public short getRegcode() { return 0; }
  public void setRegcode(short v) {}
}

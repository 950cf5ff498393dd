// The data class of the table CUSTOMER, which the database classes write:
// what the program and its cursor classes call.
import com.quenora.ModelContext;

public class dbcCUSTOMER extends com.quenora.db.driver.DatabaseClass {
  public dbcCUSTOMER(ModelContext context, int remoteHandle, boolean readOnly) {
    super(context, remoteHandle, readOnly);
  }
  public int getCustid() { return 0; }
  public void setCustid(int v) {}
  public String getCustname() { return ""; }
  public void setCustname(String v) {}
  public short getRegid() { return 0; }
  public void setRegid(short v) {}
  public short getCustrank() { return 0; }
  public void setCustrank(short v) {}
}

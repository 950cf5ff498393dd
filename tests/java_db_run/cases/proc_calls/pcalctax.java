// CalcTax as the case's callee: the tax (its second parameter) is the
// amount (its first) plus 10; it shows "amount>tax".
import com.quenora.*;

public final class pcalctax extends QNProcedure {
  public pcalctax(int remoteHandle, ModelContext context) {
    super(remoteHandle, context, "");
  }

  public void execute(QNInt aP0, QNInt aP1) {
    aP1.setValue(aP0.getValue() + 10);
    QNutil.msg(aP0.getValue() + ">" + aP1.getValue());
  }
}

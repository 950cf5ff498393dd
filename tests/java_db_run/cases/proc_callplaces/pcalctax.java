// CalcTax as the case's callee: the tax (its second parameter) is the
// amount (its first) plus 10; it shows "amount>tax". Both entries, as its
// generation writes them for a program with a protocol: the holders, and
// the packed parameters of a call from another place.
import com.quenora.*;
import com.quenora.distributed.*;

public final class pcalctax extends QNProcedure implements IRemoteProcedureWrapper {
  public pcalctax(int remoteHandle) {
    super(remoteHandle, new ModelContext(pcalctax.class), "");
  }

  public pcalctax(int remoteHandle, ModelContext context) {
    super(remoteHandle, context, "");
  }

  public void execute(QNInt aP0, QNInt aP1) {
    aP1.setValue(aP0.getValue() + 10);
    QNutil.msg(aP0.getValue() + ">" + aP1.getValue());
  }

  public byte[] execute(byte[] parms) {
    QNParameterUnpacker qnp_i = new QNParameterUnpacker(parms);
    QNInt aP0 = new QNInt(qnp_i.readInt());
    QNInt aP1 = new QNInt(qnp_i.readInt());
    execute(aP0, aP1);
    QNParameterPacker qnp_o = new QNParameterPacker();
    qnp_o.writeInt(aP0.getValue());
    qnp_o.writeInt(aP1.getValue());
    return qnp_o.toByteArray();
  }
}

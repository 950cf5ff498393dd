// The prompted object NamePick of the golden case trn_select (hand-written):
// the name it gives back is "Picked".
import com.quenora.*;

public final class namepick {
   public namepick(int remoteHandle, ModelContext context) {}
   public void execute(QNString... parameters) { parameters[0].setValue("Picked"); }
}

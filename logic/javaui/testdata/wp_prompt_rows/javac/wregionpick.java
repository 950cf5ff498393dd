// The panel the case's edit &Region opens as its prompt (hand-written).
import com.quenora.*;

public final class wregionpick {
   public wregionpick(int remoteHandle, ModelContext context) {}
   public void execute(QNString region) {}
}

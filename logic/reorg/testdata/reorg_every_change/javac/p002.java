import com.quenora.*;
// The conversion program the reorganisation calls, written elsewhere.
public class p002 {
  public p002(int remoteHandle, ModelContext context) {}
  public void execute() {}
}

// The developer menu: the main programs generated for this model.
// "java developermenu" lists them and starts the one chosen by its
// number or the name of its class; "java developermenu PROGRAM
// PARAMETERS..." starts one at once, handing it the parameters.
public class developermenu
{
   static final String[][] programs = {
   };

   public static void main(String args[]) throws java.io.IOException
   {
      String choice;
      String parameters[] = new String[0];
      if (args.length > 0)
      {
         choice = args[0];
         parameters = java.util.Arrays.copyOfRange(args, 1, args.length);
      }
      else
      {
         for (int i = 0; i < programs.length; i++)
            System.out.println((i + 1) + " " + programs[i][0] + " " + programs[i][1]);
         System.out.println("The number or name of the program to start (an empty line ends):");
         choice = new java.io.BufferedReader(new java.io.InputStreamReader(System.in)).readLine();
         if (choice == null || choice.trim().length() == 0) return;
      }
      int chosen = find(choice.trim());
      if (chosen < 0)
      {
         System.err.println("No program " + choice.trim() + " in the developer menu");
         System.exit(1);
      }
      start(chosen, parameters);
   }

   // The position of a program given by its number (from 1) or the name
   // of its class, with or without the package; -1 when none is.
   static int find(String choice)
   {
      for (int i = 0; i < programs.length; i++)
      {
         String cls = programs[i][0];
         if (choice.equals(String.valueOf(i + 1)) || choice.equalsIgnoreCase(cls) ||
             choice.equalsIgnoreCase(cls.substring(cls.lastIndexOf('.') + 1)))
            return i;
      }
      return -1;
   }

   static void start(int chosen, String parameters[])
   {
      switch (chosen)
      {
      }
   }
}

/**
 * Loads libironbulwark.so without the shell class (java MissingShellTests missingClass) or with
 * one that lacks showMessageBox(String, String) (missingMethod): a message box then reaches
 * nobody and leaves no Java exception pending.
 */
final class MissingShellTests {
    private MissingShellTests() {}

    public static void main(String[] args) throws Exception {
        String shell = System.getProperty("ib.shell");
        boolean classThere;
        try {
            Class.forName(shell);
            classThere = true;
        } catch (ClassNotFoundException e) {
            classThere = false;
        }
        Check.equal(args[0].equals("missingMethod"), classThere, "the shell class is there");

        System.load(System.getProperty("ib.library"));
        JvmProbe.load();
        Check.isTrue(JvmProbe.vmIsStored(), "loaded");
        for (int i = 0; i < 2; ++i) {
            Check.isTrue(JvmProbe.messageBox("text", "@cmd@"), "no exception pending");
        }
        System.out.println(args[0] + ": passed");
    }
}

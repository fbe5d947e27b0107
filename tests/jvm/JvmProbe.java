/** Test-only natives (libibjvmprobe.so) that look inside libironbulwark.so. */
final class JvmProbe {
    private JvmProbe() {}

    /** Loads the probe, which finds the libironbulwark.so already loaded. */
    static void load() {
        System.load(System.getProperty("ib.probe"));
    }

    static native int callLoadEntry();

    static native boolean vmIsStored();

    static native String[] environment();

    static native String packagePath();

    static native boolean captureStderr();

    static native String endCapture();

    static native void listenDownloads(String url);

    static native boolean download(String url, String path);

    static native boolean isPending(String url);

    static native void listenPurchases();

    static native void purchase(String product);

    static native void listenKeys();

    static native void listenMessages();

    static native void makeSurface(int width, int height);

    static native boolean makeGlContext(int width, int height);

    static native int pixel(int x, int y);

    static native void setWritablePath(String path);

    static native String[] gameState();

    /** What the probe's listeners saw since the last call, oldest first. */
    static native String[] reports();

    static native boolean messageBox(String text, String title);
}
